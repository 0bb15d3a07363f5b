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
        const auto u = static_cast<unsigned char>(c);
        texte.append(QChar(static_cast<char16_t>(Cp1252VersCodePoint(u))));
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
