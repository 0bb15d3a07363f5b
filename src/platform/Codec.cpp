/*
 * Converts text between QString and byte strings in two independent ways. The Cp1252 functions
 * pair one byte with one UTF-16 unit through the table of base/Cp1252.h; conversion and check both
 * go through VersOctet, so they agree on what is representable. The path functions work on UTF-8
 * and carry a byte that does not decode as a single UTF-16 unit, ECHAPPEMENT_OCTET plus the byte.
 * No state is kept between calls.
 */
#include "Codec.h"

#include "base/Cp1252.h"

namespace
{

bool VersOctet(char16_t c, char& cOctet)
{
    unsigned char u;
    if (!CodePointVersCp1252(c, u))
        return false;
    cOctet = static_cast<char>(u);
    return true;
}

} // namespace

QString DepuisCp1252(std::string_view octets)
{
    QString texte;
    texte.reserve(static_cast<qsizetype>(octets.size()));
    for (char c : octets) {
        // Where char is signed, 0xE9 would otherwise reach the table as a negative value.
        const auto u = static_cast<unsigned char>(c);
        texte.append(QChar(static_cast<char16_t>(Cp1252VersCodePoint(u))));
    }
    return texte;
}

// The output is filled to the end even on failure. *pnPremierInvalide is left untouched on
// success, so test the result first; it counts UTF-16 units.
bool VersCp1252(const QString& texte, std::string& strOctets, int* pnPremierInvalide, char cRemplacement)
{
    strOctets.clear();
    strOctets.reserve(static_cast<size_t>(texte.size()));
    bool bOk = true;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const char16_t c = texte.at(i).unicode();
        char cOctet;
        if (VersOctet(c, cOctet)) {
            strOctets.push_back(cOctet);
            continue;
        }
        if (bOk && pnPremierInvalide)
            *pnPremierInvalide = static_cast<int>(i);
        bOk = false;
        strOctets.push_back(cRemplacement);
        // A surrogate pair is one character: one replacement.
        if (QChar::isHighSurrogate(c) && i + 1 < texte.size() && texte.at(i + 1).isLowSurrogate())
            ++i;
    }
    return bOk;
}

std::string VersCp1252Remplace(const QString& texte)
{
    std::string strOctets;
    VersCp1252(texte, strOctets);
    return strOctets;
}

bool EstRepresentableCp1252(const QString& texte)
{
    char cOctet;
    for (QChar c : texte) {
        if (!VersOctet(c.unicode(), cOctet))
            return false;
    }
    return true;
}

namespace
{

// Length of the valid UTF-8 sequence at p (n bytes available), 0 when none.
size_t LongueurSequenceUtf8(const unsigned char* p, size_t n)
{
    // Reads p[0] unconditionally, so n must be at least 1.
    const unsigned char c = p[0];
    size_t nLongueur;
    char32_t cp, nMin;
    if (c < 0x80)
        return 1;
    if (c >= 0xC2 && c <= 0xDF)
        nLongueur = 2, nMin = 0x80, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        nLongueur = 3, nMin = 0x800, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        nLongueur = 4, nMin = 0x10000, cp = c & 0x07;
    else
        return 0;
    if (n < nLongueur)
        return 0;
    for (size_t k = 1; k < nLongueur; ++k) {
        if ((p[k] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[k] & 0x3F);
    }
    // E0 80 80 decodes to 0, below the three-byte minimum 0x800, and is refused as overlong. ED B2
    // 80 gives 0xDC80, a surrogate: it is refused too, and its three bytes are escaped one by one.
    if (cp < nMin || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return nLongueur;
}

constexpr char16_t ECHAPPEMENT_OCTET = 0xDC00; // + the byte, 0x80 ... 0xFF

bool EstOctetEchappe(QChar c)
{
    return c.unicode() >= ECHAPPEMENT_OCTET + 0x80 && c.unicode() <= ECHAPPEMENT_OCTET + 0xFF;
}

} // namespace

QString DepuisCheminNatif(std::string_view octets)
{
    const auto* p = reinterpret_cast<const unsigned char*>(octets.data());
    const size_t n = octets.size();
    QString str;
    size_t nDebutValide = 0;
    // The extra pass at i == n flushes the last valid run. For 'a', 0xFF, 'b', the pass on 0xFF
    // appends "a" then U+DCFF and restarts the run at 2; the pass at i = 3 appends "b".
    for (size_t i = 0; i <= n;) {
        const size_t nLongueur = i < n ? LongueurSequenceUtf8(p + i, n - i) : 0;
        if (nLongueur > 0) {
            i += nLongueur;
            continue;
        }
        str += QString::fromUtf8(octets.data() + nDebutValide, static_cast<qsizetype>(i - nDebutValide));
        if (i < n)
            str += QChar(static_cast<char16_t>(ECHAPPEMENT_OCTET + p[i])); // never below 0x80 here
        nDebutValide = ++i;
    }
    return str;
}

std::string VersCheminNatif(const QString& strChemin)
{
    std::string str;
    qsizetype nDebut = 0;
    // Ends with the same extra pass as DepuisCheminNatif, to flush the text after the last escape.
    for (qsizetype i = 0; i <= strChemin.size(); ++i) {
        if (i < strChemin.size() && !EstOctetEchappe(strChemin[i]))
            continue;
        str += strChemin.mid(nDebut, i - nDebut).toStdString(); // UTF-8
        if (i < strChemin.size())
            str += static_cast<char>(strChemin[i].unicode() - ECHAPPEMENT_OCTET);
        nDebut = i + 1;
    }
    return str;
}
