/*
 * Searches, copies and deletes directory trees for the installer. CopieRepertoire and CopieElement
 * call each other down the tree, as do DetruitRepertoire and DetruitElement, and Cherche lists
 * each level for both pairs. Its lists can hold "." and "..", which the element functions must
 * skip before descending. A failed copy is undone with the deletion functions. File system calls
 * take an error_code, so a failure becomes a result instead of an exception.
 */
#include "Fichiers.h"

#include <QLabel>
#include <QProgressBar>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{

std::string Joint(const std::string& strRepertoire, const std::string& strNom)
{
    return strRepertoire + '/' + strNom;
}

bool EstPointOuPointPoint(const std::string& strNom)
{
    return strNom == "." || strNom == "..";
}

// symlink_status looks at the path itself; a missing path is no link and gives false.
bool EstLien(const std::string& strChemin)
{
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(strChemin, ec));
}

// Removes one file or link; false when it is still there.
bool SupprimeFichier(const std::string& strChemin)
{
    std::error_code ec;
    return fs::remove(strChemin, ec) && !ec;
}

// Owner read, write and search rights added to what the path already has.
void RendInscriptible(const fs::path& chemin)
{
    std::error_code ec;
    // The error is dropped because the caller's second deletion attempt shows whether the rights
    // were enough.
    fs::permissions(chemin, fs::perms::owner_all, fs::perm_options::add | fs::perm_options::nofollow, ec);
}

} // namespace

bool CorrespondMotif(std::string_view strNom, std::string_view strMotif)
{
    // Taken literally, the pattern would demand a dot and miss names such as "Sentoly".
    if (strMotif == "*.*")
        return true;
    // Greedy match with one backtrack point: the last "*" seen.
    size_t n = 0, m = 0, nEtoile = std::string_view::npos, nReprise = 0;
    // On a mismatch the last "*" swallows one more character and matching resumes behind it. For
    // "x.s.sen" and "*.sen", ".s" matches at 1 and fails at 3; the retries from 2 and 3 follow,
    // and ".sen" matches from 3 to the end.
    while (n < strNom.size()) {
        if (m < strMotif.size() && (strMotif[m] == '?' || strMotif[m] == strNom[n])) {
            ++n;
            ++m;
        } else if (m < strMotif.size() && strMotif[m] == '*') {
            nEtoile = m++;
            nReprise = n;
        } else if (nEtoile != std::string_view::npos) {
            m = nEtoile + 1;
            n = ++nReprise;
        } else {
            return false;
        }
    }
    // Leftover "*" match the empty run, so "a" matches "a**".
    while (m < strMotif.size() && strMotif[m] == '*')
        ++m;
    return m == strMotif.size();
}

std::vector<SElementTrouve> Cherche(const std::string& strRepertoire, std::string_view strMotif)
{
    std::vector<SElementTrouve> tab;
    std::error_code ec;
    fs::directory_iterator it(strRepertoire, ec);
    if (ec)
        return tab;
    // directory_iterator leaves these two out, so they are added by hand: "*.*" matches both,
    // "*.sen" neither.
    for (const char* szPoint : {".", ".."}) {
        if (CorrespondMotif(szPoint, strMotif))
            tab.push_back({szPoint, Joint(strRepertoire, szPoint), true, false});
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string strNom = it->path().filename().string();
        if (!CorrespondMotif(strNom, strMotif))
            continue;
        std::error_code ecType;
        const bool bLien = it->is_symlink(ecType);
        // is_directory follows links, so a link to a directory has both flags set; deletion has to
        // look at m_bLien before descending.
        const bool bRepertoire = it->is_directory(ecType);
        tab.push_back({strNom, Joint(strRepertoire, strNom), bRepertoire, bLien});
    }
    std::sort(tab.begin(), tab.end(),
              [](const SElementTrouve& a, const SElementTrouve& b) { return a.m_strNom < b.m_strNom; });
    return tab;
}

bool EstRepertoire(const std::string& strChemin)
{
    std::error_code ec;
    return !strChemin.empty() && fs::is_directory(strChemin, ec);
}

bool CreeRepertoire(const std::string& strChemin)
{
    std::error_code ec;
    // create_directory also returns false for a directory that already exists, so callers test
    // EstRepertoire first.
    return !strChemin.empty() && fs::create_directory(strChemin, ec) && !ec;
}

int Decoupe(std::vector<std::string>& tabParties, const std::string& strTexte, char cSeparateur)
{
    tabParties.clear();
    int nSeparateurs = 0;
    size_t nDebut = 0;
    for (size_t n = strTexte.find(cSeparateur); n != std::string::npos;
         n = strTexte.find(cSeparateur, nDebut)) {
        tabParties.push_back(strTexte.substr(nDebut, n - nDebut));
        nDebut = n + 1;
        ++nSeparateurs;
    }
    // The rest after the last separator is a part even when empty: "a//b" gives "a", "", "b" and
    // returns 2.
    tabParties.push_back(strTexte.substr(nDebut));
    return nSeparateurs;
}

bool CreeChemin(const std::string& strChemin)
{
    if (EstRepertoire(strChemin))
        return true;
    std::vector<std::string> tabParties;
    Decoupe(tabParties, strChemin, '/');
    std::string strAcc;
    // For "/a/b" the parts are "", "a", "b", and strAcc is tested as "/a" and then "/a/b".
    for (const std::string& strPartie : tabParties) {
        strAcc += strPartie;
        // An empty part is the root before a leading "/", or a doubled or
        // trailing "/": nothing to create there.
        if (!strPartie.empty() && !EstRepertoire(strAcc) && !CreeRepertoire(strAcc))
            break;
        strAcc += '/';
    }
    // The final state decides, whatever ended the loop. Levels created before a failure stay.
    return EstRepertoire(strChemin);
}

bool CopieFichier(const std::string& strSource, const std::string& strDestination)
{
    std::error_code ec;
    if (!fs::is_regular_file(strSource, ec))
        return false;
    // Also true for two names of one file, for instance through a link. A missing destination
    // gives false and the copy goes on.
    if (fs::equivalent(strSource, strDestination, ec))
        return true;
    // Copied beside the destination, then renamed over it: a failed copy
    // leaves the previous file whole, and a running program is replaced
    // without writing into its file.
    const std::string strTemporaire = strDestination + ".installation-" + std::to_string(::getpid());
    if (!fs::copy_file(strSource, strTemporaire, fs::copy_options::overwrite_existing, ec) || ec) {
        fs::remove(strTemporaire, ec);
        return false;
    }
    // The temporary file is in the destination's directory, hence on the same file system, which
    // rename needs to replace the file in one step.
    fs::rename(strTemporaire, strDestination, ec);
    if (ec) {
        std::error_code ecNettoyage;
        fs::remove(strTemporaire, ecNettoyage);
        return false;
    }
    return true;
}

bool CopieRepertoire(const std::string& strSource, const std::string& strDestination,
                     std::string_view strMotif, bool bCopie, QLabel* pTexte, QProgressBar* pBarre)
{
    const bool bCree = !EstRepertoire(strDestination);
    if (bCree && !CreeRepertoire(strDestination))
        return false;
    if (strMotif.empty())
        strMotif = "*.*";
    bool bResultat = true;
    std::vector<std::string> tabAjouts; // entries this copy added to a directory that was there
    // A failed entry doesn't stop the loop; the remaining entries are still tried before
    // everything is undone.
    for (const SElementTrouve& element : Cherche(strSource, strMotif)) {
        std::string strCible = Joint(strDestination, element.m_strNom);
        std::error_code ec;
        // Must be known before the copy. symlink_status makes a dangling link count as present,
        // and "." and ".." exist too, so none of them gets on the list of entries to delete.
        const bool bNouveau = !fs::exists(fs::symlink_status(strCible, ec));
        if (!CopieElement(strCible, strDestination, element, bCopie, pTexte, pBarre))
            bResultat = false;
        if (bNouveau)
            tabAjouts.push_back(strCible);
    }
    if (bResultat)
        return true;
    // Undone: a directory this copy created goes whole; in one that was
    // there, only what the copy added goes, and what the user had stays.
    if (bCree) {
        DetruitRepertoire(strDestination, true);
    } else {
        for (const std::string& strAjout : tabAjouts) {
            if (EstRepertoire(strAjout) && !EstLien(strAjout))
                DetruitRepertoire(strAjout, true);
            else
                SupprimeFichier(strAjout);
        }
    }
    return false;
}

bool CopieElement(std::string& strCible, const std::string& strDestination, const SElementTrouve& element,
                  bool bCopie, QLabel* pTexte, QProgressBar* pBarre)
{
    // Set before any return, since the caller puts it on its undo list even when the copy fails.
    strCible = Joint(strDestination, element.m_strNom);
    if (!element.m_bRepertoire) {
        if (pTexte)
            pTexte->setText(QString::fromLocal8Bit(element.m_strNom));
        if (pBarre)
            pBarre->setValue(std::min(pBarre->value() + 1, pBarre->maximum()));
        if (!bCopie)
            return true;
        return CopieFichier(element.m_strChemin, strCible);
    }
    // Descending into "." would never end, and ".." would copy the parent directory.
    if (EstPointOuPointPoint(element.m_strNom))
        return true;
    // The empty pattern becomes "*.*", so the caller's filter holds for the top level only. A link
    // to a directory is copied as a real directory with its content.
    return CopieRepertoire(element.m_strChemin, strCible, {}, bCopie, pTexte, pBarre);
}

bool DetruitRepertoire(const std::string& strChemin, bool bFichiers)
{
    if (!EstRepertoire(strChemin) || EstLien(strChemin))
        return true;
    // Results of single entries are ignored: a leftover makes the final remove fail, because the
    // directory isn't empty.
    for (const SElementTrouve& element : Cherche(strChemin, "*.*"))
        DetruitElement(element, bFichiers);
    std::error_code ec;
    return fs::remove(strChemin, ec) && !ec;
}

bool DetruitElement(const SElementTrouve& element, bool bFichiers)
{
    if (element.m_bRepertoire && !element.m_bLien) {
        if (EstPointOuPointPoint(element.m_strNom))
            return true;
        // Always true here: bFichiers spares only the files directly in the first directory.
        return DetruitRepertoire(element.m_strChemin, true);
    }
    if (!bFichiers)
        return true;
    if (SupprimeFichier(element.m_strChemin))
        return true;
    // Deleting an entry needs write rights on its directory; a read-only
    // file is made writable as well.
    const fs::path chemin(element.m_strChemin);
    if (!element.m_bLien)
        RendInscriptible(chemin);
    RendInscriptible(chemin.parent_path());
    return SupprimeFichier(element.m_strChemin);
}
