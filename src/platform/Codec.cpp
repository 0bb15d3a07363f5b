#include "Codec.h"

namespace
{

// Code points of bytes 0x80-0x9F.
constexpr char16_t s_tabHaut[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool VersOctet(char16_t c, char& cOctet)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        cOctet = static_cast<char>(c);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (s_tabHaut[i] == c) {
            cOctet = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

QString DepuisCp1252(std::string_view octets)
{
    QString texte;
    texte.reserve(static_cast<qsizetype>(octets.size()));
    for (char c : octets) {
        const auto u = static_cast<unsigned char>(c);
        texte.append(QChar(u >= 0x80 && u < 0xA0 ? s_tabHaut[u - 0x80] : char16_t(u)));
    }
    return texte;
}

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
