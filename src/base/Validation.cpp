/*
 * Reads typed numbers strictly and words the messages for refused ones. Both readers strip the
 * outer blanks, take off the sign and check the remaining characters themselves, so the locale has
 * no say. LitFloat narrows what LitNombre returns. A refused text leaves the caller's value
 * untouched, so a default set beforehand survives.
 */
#include "base/Validation.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace Validation
{

namespace
{

bool EstBlanc(char c)
{
    return c == ' ' || c == '\t';
}

bool EstChiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The text without the blanks and tabs around it.
std::string_view SansBlancs(std::string_view str)
{
    while (!str.empty() && EstBlanc(str.front()))
        str.remove_prefix(1);
    while (!str.empty() && EstBlanc(str.back()))
        str.remove_suffix(1);
    return str;
}

// Removes a leading sign; true when it was "-".
bool OteSigne(std::string_view& str)
{
    // Blanks are not stripped again after the sign, so "- 5" is refused.
    if (str.empty() || (str.front() != '+' && str.front() != '-'))
        return false;
    const bool bNegatif = str.front() == '-';
    str.remove_prefix(1);
    return bNegatif;
}

// Digits, an optional "." fraction with at least one digit in all, and an
// optional exponent: the whole text or nothing.
bool EstDecimal(std::string_view str)
{
    size_t i = 0, nChiffres = 0;
    for (; i < str.size() && EstChiffre(str[i]); ++i)
        ++nChiffres;
    if (i < str.size() && str[i] == '.')
        for (++i; i < str.size() && EstChiffre(str[i]); ++i)
            ++nChiffres;
    // "5." and ".5" pass, a lone "." does not.
    if (nChiffres == 0)
        return false;
    if (i < str.size() && (str[i] == 'e' || str[i] == 'E')) {
        ++i;
        if (i < str.size() && (str[i] == '+' || str[i] == '-'))
            ++i;
        const size_t nDebut = i;
        while (i < str.size() && EstChiffre(str[i]))
            ++i;
        // An exponent needs a digit of its own: "1e" and "1e+" are refused.
        if (i == nDebut)
            return false;
    }
    return i == str.size();
}

std::string Formate(const char* szFormat, double f)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, szFormat, f);
    return sz;
}

} // namespace

bool LitEntier(std::string_view strTexte, int32_t& nValeur)
{
    std::string_view str = SansBlancs(strTexte);
    const bool bNegatif = OteSigne(str);
    if (str.empty())
        return false;
    int64_t n = 0;
    for (char c : str) {
        if (!EstChiffre(c))
            return false;
        n = n * 10 + (c - '0');
        // Testing after each digit keeps n far from 64-bit overflow however long the text is. The
        // extra 1 lets 2147483648 through, since it is valid after a minus sign.
        if (n > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            return false;
    }
    if (bNegatif)
        n = -n;
    // Now that the sign is known, 2147483648 is refused and -2147483648 kept.
    if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return false;
    nValeur = static_cast<int32_t>(n);
    return true;
}

bool LitNombre(std::string_view strTexte, double& fValeur)
{
    std::string_view str = SansBlancs(strTexte);
    const bool bNegatif = OteSigne(str);
    // from_chars alone would accept "inf", "nan" and a second minus sign, so the form is checked
    // first.
    if (!EstDecimal(str))
        return false;
    double f = 0.0;
    const auto res = std::from_chars(str.data(), str.data() + str.size(), f, std::chars_format::general);
    // Overflow and underflow share this error code, so the exponent's sign tells them apart: 1e400
    // is refused, 1e-400 gives 0.
    if (res.ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large is no number a dialog can use.
        const size_t nExposant = str.find_first_of("eE");
        if (nExposant == std::string_view::npos || nExposant + 1 >= str.size() || str[nExposant + 1] != '-')
            return false;
        f = 0.0;
    } else if (res.ec != std::errc() || res.ptr != str.data() + str.size() || !std::isfinite(f)) {
        return false;
    }
    // The sign goes on last, so "-0" gives negative zero.
    fValeur = bNegatif ? -f : f;
    return true;
}

bool LitFloat(std::string_view strTexte, float& fValeur)
{
    double f = 0.0;
    if (!LitNombre(strTexte, f))
        return false;
    // Compared as doubles, because converting a value outside the float range is undefined: 1e39
    // must become infinity explicitly.
    if (std::fabs(f) > double(std::numeric_limits<float>::max()))
        fValeur = std::copysign(std::numeric_limits<float>::infinity(), static_cast<float>(f > 0 ? 1 : -1));
    else
        fValeur = static_cast<float>(f);
    return true;
}

std::string TexteFloat(float fValeur)
{
    // Six digits hide the float's rounding: 0.1f shows as "0.1", where ten would give
    // "0.1000000015".
    return Formate("%.6g", static_cast<double>(fValeur));
}

std::string TexteDouble(double fValeur)
{
    return Formate("%.15g", fValeur);
}

std::string MessageEntier()
{
    return "Please enter an integer.";
}

std::string MessageEntierEntre(int64_t nMin, int64_t nMax)
{
    return "Please enter an integer between " + std::to_string(nMin) + " and " + std::to_string(nMax) + ".";
}

std::string MessageNombre()
{
    return "Please enter a number.";
}

std::string MessageNombreEntre(std::string_view strMin, std::string_view strMax)
{
    // The bounds come as text, so the caller settles how they are formatted.
    return "Please enter a number between " + std::string(strMin) + " and " + std::string(strMax) + ".";
}

std::string MessageMaxCaracteres(int nMax)
{
    return "Please enter no more than " + std::to_string(nMax) + " characters.";
}

std::string MessageDateHeure()
{
    return "Please enter a date and/or time.";
}

std::string MessageCp1252()
{
    return "Please enter only characters of the Western European set.";
}

} // namespace Validation
