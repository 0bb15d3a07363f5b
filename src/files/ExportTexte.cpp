/*
 * Lays the raid out as fixed-width text and provides the file services the CSV and GPX exports
 * also use: the derived file name, the atomic write and the error messages. Texte builds the whole
 * content in memory, EcritOctets passes it to EcritAtomique, and a failure's errno value becomes a
 * message through MessageErreur.
 */
#include "files/ExportTexte.h"

#include "files/EcritureAtomique.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace
{

// A width read from a file may be anything; no field grows beyond this (the
// column dialog allows 1 ... 50).
constexpr int32_t LARGEUR_MAX = 1000;

// The field as "%-W.Ws" prints it: the text up to W bytes (a zero byte ends
// it), padded on the right with blanks to W. A negative width gives nothing.
void AjouteChamp(std::string& strLigne, const std::string& strTexte, int32_t nLargeur)
{
    // Clamped before the cast, since a negative width would become a huge size_t.
    const size_t nW = static_cast<size_t>(std::clamp<int32_t>(nLargeur, 0, LARGEUR_MAX));
    // Being at most nW, nTexte keeps the padding count below from wrapping round. With a width of
    // 5, "Col" gets two blanks and "Refuge" is cut to "Refug".
    const size_t nTexte = std::min({strTexte.size(), std::strlen(strTexte.c_str()), nW});
    strLigne.append(strTexte, 0, nTexte);
    strLigne.append(nW - nTexte, ' ');
}

} // namespace

std::string CExportTexte::NomFichier(const std::string& strCheminRaid)
{
    const size_t nSeparateur = strCheminRaid.find_last_of("/\\");
    const size_t nDebutNom = nSeparateur == std::string::npos ? 0 : nSeparateur + 1;
    const size_t nPoint = strCheminRaid.rfind('.');
    // The dot must lie beyond the first character of the name. In "/d.old/raid" the last dot (2)
    // comes before the name (7), and in "/d/.raid" it starts the name (3), so both get ".txt"
    // appended.
    if (nPoint != std::string::npos && nPoint > nDebutNom)
        return strCheminRaid.substr(0, nPoint) + ".txt";
    return strCheminRaid + ".txt";
}

std::string CExportTexte::Texte(CSentolyDoc& doc)
{
    const int nChamps = doc.GetNbChamps();
    std::string strTexte;
    std::string strLigne;
    for (int i = -1; i < doc.GetNbLieux(); ++i) {
        strLigne.clear();
        for (int j = 0; j < nChamps; ++j) {
            if (j > 0)
                strLigne += '\t';
            const CChamp* pChamp = doc.GetChamp(j);
            // The tab is already written, so a missing column leaves an empty cell and the others
            // keep their place.
            if (!pChamp)
                continue;
            AjouteChamp(strLigne, i < 0 ? pChamp->m_strTitre : doc.GetChampTexte(pChamp->m_nCode, i, false),
                        pChamp->m_nLargeur);
        }
        strTexte += strLigne;
        strTexte += "\r\n";
    }
    return strTexte;
}

std::string CExportTexte::Ecrit(const std::string& strChemin, CSentolyDoc& doc)
{
    return EcritOctets(strChemin, Texte(doc));
}

std::string CExportTexte::EcritOctets(const std::string& strChemin, const std::string& strOctets)
{
    int nErreur = 0;
    if (EcritAtomique(strChemin, std::vector<unsigned char>(strOctets.begin(), strOctets.end()), nErreur))
        return {};
    return MessageErreur(nErreur);
}

std::string CExportTexte::MessageErreur(int nErreur)
{
    // Each branch returns a non-empty text, so callers can take "" to mean success. Values not
    // listed, such as ENOMEM or EEXIST, get the general message.
    switch (nErreur) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return "%1 contains an invalid path.";
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
        return "Access to %1 was denied.";
    case EMFILE:
    case ENFILE:
        return "%1 could not be opened because there are too many open files.";
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return "Disk full while accessing %1.";
    case EIO:
        return "A hardware I/O error was reported while accessing %1.";
    default:
        return "An unknown error occurred while accessing %1.";
    }
}
