/*
 * Converts an SManifeste to line-based text and back, and computes the hashes stored in it.
 * TexteManifeste writes a header, then the directories, then the files; LitManifeste reads that
 * layout and passes paths through EstCheminRelatifSur. Reading checks only the form of a hash, not
 * the content of a file.
 */
#include "Manifeste.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <algorithm>

namespace
{

constexpr std::string_view ENTETE = "Sentoly manifeste 1";

bool EstEmpreinte(std::string_view str)
{
    return str.size() == 64 &&
           std::all_of(str.begin(), str.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

bool EstCheminRelatifSur(std::string_view strChemin)
{
    if (strChemin.empty() || strChemin.front() == '/')
        return false;
    for (;;) {
        const size_t n = strChemin.find('/');
        const std::string_view strNiveau = strChemin.substr(0, n);
        if (strNiveau.empty() || strNiveau == "." || strNiveau == ".." ||
            strNiveau.find('\0') != std::string_view::npos)
            return false;
        if (n == std::string_view::npos)
            return true;
        // After "a/" nothing is left, so the next round finds an empty level and refuses the
        // trailing slash.
        strChemin.remove_prefix(n + 1);
    }
}

std::string TexteManifeste(const SManifeste& manifeste)
{
    std::string str(ENTETE);
    str += '\n';
    for (const std::string& strRepertoire : manifeste.m_setRepertoires)
        str += "R " + strRepertoire + '\n';
    for (const auto& [strFichier, strEmpreinte] : manifeste.m_mapFichiers)
        str += "F " + strEmpreinte + ' ' + strFichier + '\n';
    return str;
}

bool LitManifeste(std::string_view strTexte, SManifeste& manifeste)
{
    // Cleared first, so a refused text leaves an empty manifest, not the caller's old entries.
    manifeste = {};
    bool bPremiere = true;
    while (!strTexte.empty()) {
        const size_t n = strTexte.find('\n');
        const std::string_view strLigne = strTexte.substr(0, n);
        // A last line without a newline gives npos, and npos + 1 wraps to 0: nothing would be
        // removed and the loop would not end.
        strTexte.remove_prefix(n == std::string_view::npos ? strTexte.size() : n + 1);
        if (bPremiere) {
            if (strLigne != ENTETE)
                return false;
            bPremiere = false;
        } else if (strLigne.starts_with("R ")) {
            const std::string_view strChemin = strLigne.substr(2);
            if (strChemin == "." || EstCheminRelatifSur(strChemin))
                manifeste.m_setRepertoires.emplace(strChemin);
        } else if (strLigne.starts_with("F ") && strLigne.size() > 67 && strLigne[66] == ' ') {
            // "F " fills 0 and 1, the hash 2 to 65, the space 66; the path starts at 67 and may
            // itself hold spaces.
            const std::string_view strEmpreinte = strLigne.substr(2, 64), strChemin = strLigne.substr(67);
            if (EstEmpreinte(strEmpreinte) && EstCheminRelatifSur(strChemin))
                manifeste.m_mapFichiers[std::string(strChemin)] = strEmpreinte;
        }
    }
    // Still true only for an empty text, which has no header.
    return !bPremiere;
}

std::string Empreinte(std::string_view octets)
{
    return QCryptographicHash::hash(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}
