/*
 * Turns numbers and printf arguments into strings, and the start of a text into a number. Formate
 * prints into a stack buffer and prints again when the text did not fit; the integer and
 * one-decimal writers use std::to_chars, then pad through Aligne. The two readers share
 * SauteBlancsEtSigne, then stop at the first character that does not belong, so trailing text is
 * no error. They scan without a length and need a zero-terminated string.
 */
#include "model/Texte.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>

std::string Formate(const char* szFormat, ...)
{
    char szTampon[256];
    va_list args;
    va_start(args, szFormat);
    // A va_list cannot be read twice: the second pass needs its own copy, taken before the first
    // pass uses up args.
    va_list copie;
    va_copy(copie, args);
    const int nLongueur = std::vsnprintf(szTampon, sizeof szTampon, szFormat, args);
    va_end(args);
    std::string strResultat;
    if (nLongueur < 0) {
        va_end(copie);
        return strResultat;
    }
    if (static_cast<size_t>(nLongueur) < sizeof szTampon) {
        strResultat.assign(szTampon, static_cast<size_t>(nLongueur));
    } else {
        // One more byte for the terminating zero vsnprintf writes, dropped again by the last
        // resize: a 300-character text gets 301 bytes, then 300.
        strResultat.resize(static_cast<size_t>(nLongueur) + 1);
        std::vsnprintf(strResultat.data(), strResultat.size(), szFormat, copie);
        strResultat.resize(static_cast<size_t>(nLongueur));
    }
    va_end(copie);
    return strResultat;
}

namespace
{
// Pads with spaces to the absolute width; text already that wide is returned whole, not cut. "42"
// goes to offset 3 for width 5 and to offset 0 for width -5.
std::string Aligne(const char* pDebut, const char* pFin, int nLargeur)
{
    const auto nTexte = size_t(pFin - pDebut);
    const size_t nLargeurAbs = size_t(nLargeur < 0 ? -nLargeur : nLargeur);
    if (nTexte >= nLargeurAbs)
        return std::string(pDebut, nTexte);
    std::string str(nLargeurAbs, ' ');
    str.replace(nLargeur < 0 ? 0 : nLargeurAbs - nTexte, nTexte, pDebut, nTexte);
    return str;
}
} // namespace

std::string FormateEntier(int64_t n, int nLargeur)
{
    char szTampon[24];
    const auto res = std::to_chars(szTampon, szTampon + sizeof szTampon, n);
    return Aligne(szTampon, res.ptr, nLargeur);
}

std::string FormateDecimal1(double f, int nLargeur)
{
    if (!std::isfinite(f)) {
        char szFormat[16];
        std::snprintf(szFormat, sizeof szFormat, "%%%d.1f", nLargeur);
        char szTampon[16];
        const int nLongueur = std::snprintf(szTampon, sizeof szTampon, szFormat, f);
        return std::string(szTampon, size_t(std::max(nLongueur, 0)));
    }
    // Fixed notation with a precision is specified as printf's in the C locale.
    char szTampon[400];
    // The largest double has 309 digits before the point; with sign, point and one decimal that is
    // 312 characters, so 400 are enough.
    const auto res = std::to_chars(szTampon, szTampon + sizeof szTampon, f, std::chars_format::fixed, 1);
    return Aligne(szTampon, res.ptr, nLargeur);
}

namespace
{
bool EstBlanc(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// Skips leading white space and an optional sign; true for a minus sign.
bool SauteBlancsEtSigne(const char*& p)
{
    while (EstBlanc(*p))
        ++p;
    if (*p == '+' || *p == '-')
        return *p++ == '-';
    return false;
}
} // namespace

int32_t LitEntierEnTete(const char* szTexte)
{
    const char* p = szTexte;
    const bool bNegatif = SauteBlancsEtSigne(p);
    int64_t nValeur = 0;
    // The negative limit is one larger (2147483648 against 2147483647), so the lowest 32-bit value
    // can be read; it is negated in 64 bits because 32 cannot hold it.
    const int64_t nLimite = bNegatif ? -int64_t(std::numeric_limits<int32_t>::min())
                                     : int64_t(std::numeric_limits<int32_t>::max());
    for (; EstChiffre(*p); ++p) {
        nValeur = nValeur * 10 + (*p - '0');
        // Clamping after each digit keeps the next multiplication within 64 bits, however many
        // digits follow.
        if (nValeur > nLimite)
            nValeur = nLimite;
    }
    return static_cast<int32_t>(bNegatif ? -nValeur : nValeur);
}

double LitDecimalEnTete(const char* szTexte)
{
    const char* p = szTexte;
    const bool bNegatif = SauteBlancsEtSigne(p);
    // from_chars skips no white space and takes no plus sign, so its range starts after both and
    // the sign is applied at the end.
    const char* pDebut = p;
    bool bChiffres = false;
    while (EstChiffre(*p)) {
        ++p;
        bChiffres = true;
    }
    if (*p == '.') {
        ++p;
        while (EstChiffre(*p)) {
            ++p;
            bChiffres = true;
        }
    }
    if (!bChiffres)
        return 0.0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        // The exponent counts only with a digit in it: "5e+" reads as 5.
        if (EstChiffre(*q)) {
            while (EstChiffre(*q))
                ++q;
            p = q;
        }
    }
    double fValeur = 0.0;
    const auto res = std::from_chars(pDebut, p, fValeur, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large gives infinity, too small 0, as strtod does.
        const char* e = pDebut;
        while (e < p && *e != 'e' && *e != 'E')
            ++e;
        const bool bExposantNegatif = e + 1 < p && e[1] == '-';
        fValeur = bExposantNegatif ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return bNegatif ? -fValeur : fValeur;
}
