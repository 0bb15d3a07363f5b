/*
 * Decides what may be deleted from an installation directory, then deletes it. VerifieRepertoire
 * rejects unsuitable directories, PlanifieDesinstallation only reads the disk and sorts the
 * content into what goes and what stays, and Desinstalle carries out that plan. Below the root,
 * files are reached through directory descriptors opened one level at a time without following
 * links, so a link put in the path makes the access fail instead of leading outside. SHA-256
 * digests serve as proof of origin; an empty digest means missing, unreadable or not a regular
 * file, and such a file is not planned for removal.
 */
#include "Desinstallation.h"

#include <QCryptographicHash>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// A descriptor closed with its owner.
class CFd
{
  public:
    explicit CFd(int fd = -1) : m_fd(fd) {}
    CFd(CFd&& autre) noexcept : m_fd(std::exchange(autre.m_fd, -1)) {}
    CFd& operator=(CFd&& autre) noexcept
    {
        // The previous descriptor ends up in the source object and is closed with it. In
        // OuvreParent the source is a temporary, so each upper level closes as soon as the next
        // one is open.
        std::swap(m_fd, autre.m_fd);
        return *this;
    }
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    bool Valide() const { return m_fd >= 0; }

  private:
    int m_fd;
};

std::string SansBarreFinale(std::string str)
{
    // A trailing "/" would make the system resolve a link in spite of O_NOFOLLOW or lstat. The
    // size test keeps "/" itself from becoming empty.
    while (str.size() > 1 && str.back() == '/')
        str.pop_back();
    return str;
}

// The directory itself, never through a link.
CFd OuvreRacine(const std::string& strRepertoire)
{
    return CFd(::open(SansBarreFinale(strRepertoire).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The directory holding strRelatif inside fdRacine, every level reached
// without following a link; strNom receives the last level.
CFd OuvreParent(int fdRacine, const std::string& strRelatif, std::string& strNom)
{
    // A duplicate, because the result closes its descriptor and the caller still needs fdRacine.
    CFd fd(::fcntl(fdRacine, F_DUPFD_CLOEXEC, 0));
    size_t nDebut = 0;
    // "Exemples/a.sen" opens "Exemples" and leaves "a.sen" in strNom; "Install" opens nothing and
    // yields the root's duplicate. A level that can't be opened ends the loop with an invalid
    // descriptor, and strNom is then of no use.
    for (size_t n = strRelatif.find('/'); n != std::string::npos && fd.Valide();
         n = strRelatif.find('/', nDebut)) {
        fd = CFd(::openat(fd.Get(), strRelatif.substr(nDebut, n - nDebut).c_str(),
                          O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        nDebut = n + 1;
    }
    strNom = strRelatif.substr(nDebut);
    return fd;
}

std::string EmpreinteFd(int fd)
{
    QCryptographicHash hachage(QCryptographicHash::Sha256);
    char tab[65536];
    for (;;) {
        const ssize_t n = ::read(fd, tab, sizeof tab);
        if (n < 0 && errno == EINTR)
            continue;
        // A read error gives no digest at all, rather than the digest of the part read so far.
        if (n < 0)
            return {};
        if (n == 0)
            break;
        hachage.addData(QByteArrayView(tab, n));
    }
    return hachage.result().toHex().toStdString();
}

// The regular file strNom of fdParent, not followed; empty when there is none.
std::string EmpreinteEntree(int fdParent, const std::string& strNom, struct stat* pSt = nullptr)
{
    // O_NONBLOCK keeps the open from waiting on a named pipe. The type is tested on the open
    // descriptor, so it belongs to the very file that is then hashed.
    const CFd fd(::openat(fdParent, strNom.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.Valide() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    if (pSt)
        *pSt = st;
    return EmpreinteFd(fd.Get());
}

void Parcourt(int fdRepertoire, const std::string& strPrefixe, std::vector<std::string>& tab, int nProfondeur)
{
    const CFd fd(::fcntl(fdRepertoire, F_DUPFD_CLOEXEC, 0));
    // fdopendir takes over the descriptor it is given and closedir closes it, hence a second
    // duplicate; fd stays usable for fstatat and openat.
    DIR* pDossier = fd.Valide() ? ::fdopendir(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0)) : nullptr;
    if (!pDossier)
        return;
    bool bVide = true;
    while (const dirent* pEntree = ::readdir(pDossier)) {
        const std::string strNom = pEntree->d_name;
        if (strNom == "." || strNom == "..")
            continue;
        bVide = false;
        struct stat st;
        // A directory that can't be opened, or one met at depth 64, falls through and is listed by
        // its plain name, so it still shows up among the entries.
        if (::fstatat(fd.Get(), strNom.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode) &&
            nProfondeur < 64) {
            const CFd fdSous(::openat(fd.Get(), strNom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            if (fdSous.Valide()) {
                Parcourt(fdSous.Get(), strPrefixe + strNom + '/', tab, nProfondeur + 1);
                continue;
            }
        }
        tab.push_back(strPrefixe + strNom);
    }
    ::closedir(pDossier);
    // Directories with content appear only through their entries. The root has an empty prefix and
    // is not listed when empty.
    if (bVide && !strPrefixe.empty())
        tab.push_back(strPrefixe);
}

// Sort order for removal: more "/" first, then names in descending order. "." counts as -1 and
// comes last, as in "Exemples/x" (1), "Exemples" (0), "." (-1).
bool Profondeur(const std::string& a, const std::string& b)
{
    const auto nA = a == "." ? -1 : std::count(a.begin(), a.end(), '/');
    const auto nB = b == "." ? -1 : std::count(b.begin(), b.end(), '/');
    return nA != nB ? nA > nB : a > b;
}

} // namespace

ERefusDesinstallation VerifieRepertoire(const std::string& strRepertoire, const std::string& strPersonnel)
{
    if (strRepertoire.empty())
        return ERefusDesinstallation::SansProgramme;
    const std::string strChemin = SansBarreFinale(strRepertoire);
    if (strChemin.front() != '/' || (strChemin.size() > 1 && !EstCheminRelatifSur(strChemin.substr(1))))
        return ERefusDesinstallation::CheminDouteux;
    if (strChemin == "/")
        return ERefusDesinstallation::Racine;
    namespace fs = std::filesystem;
    std::error_code ec;
    // Links are resolved on both sides so that two spellings of one place compare equal. If
    // resolving strChemin fails, the path is empty, equals its own root_path() and is refused as
    // Racine.
    const fs::path chemin = fs::weakly_canonical(strChemin, ec);
    const fs::path personnel = fs::weakly_canonical(strPersonnel, ec);
    if (chemin == chemin.root_path())
        return ERefusDesinstallation::Racine;
    // The home directory, or a directory that holds it.
    auto itC = chemin.begin(), itP = personnel.begin();
    // Walks the levels both paths share. With the home at /home/u, "/home" and "/home/u" run out
    // first and are refused, while "/home/u/Sentoly" still has a level left and passes.
    for (; itC != chemin.end() && !itC->empty() && itP != personnel.end() && *itC == *itP; ++itC, ++itP) {
    }
    if (itC == chemin.end() || itC->empty())
        return ERefusDesinstallation::Personnel;
    struct stat st;
    // Tests the path as recorded, since the canonical one above no longer shows a link.
    if (::lstat(strChemin.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        return ERefusDesinstallation::Lien;
    const CFd fd = OuvreRacine(strChemin);
    if (!fd.Valide() || ::fstatat(fd.Get(), "Sentoly", &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
        return ERefusDesinstallation::SansProgramme;
    return ERefusDesinstallation::Aucun;
}

std::string EmpreinteDans(int fdRacine, const std::string& strRelatif)
{
    std::string strNom;
    const CFd fdParent = OuvreParent(fdRacine, strRelatif, strNom);
    return fdParent.Valide() ? EmpreinteEntree(fdParent.Get(), strNom) : std::string();
}

std::string EmpreinteFichier(const std::string& strChemin)
{
    const CFd fd(::open(strChemin.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st;
    if (!fd.Valide() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return EmpreinteFd(fd.Get());
}

std::vector<std::string> EntreesSous(const std::string& strRepertoire)
{
    std::vector<std::string> tab;
    const CFd fd = OuvreRacine(strRepertoire);
    if (fd.Valide())
        Parcourt(fd.Get(), {}, tab, 0);
    std::sort(tab.begin(), tab.end());
    return tab;
}

SPlanDesinstallation PlanifieDesinstallation(const std::string& strRepertoire, const SManifeste* pManifeste,
                                             const std::set<std::string>& setLivrees)
{
    SPlanDesinstallation plan;
    const CFd fd = OuvreRacine(strRepertoire);
    if (!fd.Valide())
        return plan;
    const std::vector<std::string> tabContenu = EntreesSous(strRepertoire);
    std::map<std::string, std::string> mapCandidats; // path -> SHA-256 expected ("" any shipped one)
    std::vector<std::string> tabRepertoires;
    // A manifest supplies names with their recorded digests. Without one, operator[] enters each
    // name with an empty digest, which any shipped digest will satisfy.
    if (pManifeste) {
        mapCandidats = pManifeste->m_mapFichiers;
        tabRepertoires.assign(pManifeste->m_setRepertoires.begin(), pManifeste->m_setRepertoires.end());
    } else {
        // An older installation: the names every installation writes.
        for (const char* szNom : {"Sentoly", "Install", "Sentoly.hlp", "Sentoly.png"})
            mapCandidats[szNom];
        for (const std::string& str : tabContenu) {
            // 9 is the length of "Exemples/": "Exemples/a.sen" qualifies, "Exemples/x/a.sen" has a
            // further "/" and doesn't.
            if (str.starts_with("Exemples/") && str.ends_with(".sen") &&
                str.find('/', 9) == std::string::npos)
                mapCandidats[str];
        }
        tabRepertoires = {"Exemples", "."};
    }
    std::set<std::string> setSupprimes;
    for (const auto& [strChemin, strAttendue] : mapCandidats) {
        const std::string strEmpreinte = EmpreinteDans(fd.Get(), strChemin);
        // Both proofs are required: the content is one the installer ships, and it is the content
        // recorded for this name. A file edited since then fails and is listed as kept.
        if (!strEmpreinte.empty() && setLivrees.count(strEmpreinte) &&
            (strAttendue.empty() || strAttendue == strEmpreinte)) {
            plan.m_tabSupprimes.emplace_back(strChemin, strEmpreinte);
            setSupprimes.insert(strChemin);
        }
    }
    // Subdirectories must go before their parents, as only an empty directory can be removed.
    std::sort(tabRepertoires.begin(), tabRepertoires.end(), Profondeur);
    plan.m_tabRepertoires = tabRepertoires;
    const std::set<std::string> setRepertoires(tabRepertoires.begin(), tabRepertoires.end());
    for (const std::string& str : tabContenu) {
        // Empty directories are listed as "Exemples/" but planned as "Exemples", so the last
        // character is cut before the lookup.
        if (setSupprimes.count(str) || (str.ends_with('/') && setRepertoires.count(str.substr(0, str.size() - 1))))
            continue;
        plan.m_tabConserves.push_back(str);
    }
    return plan;
}

std::vector<std::string> Desinstalle(const std::string& strRepertoire, const SPlanDesinstallation& plan)
{
    const std::string strChemin = SansBarreFinale(strRepertoire);
    {
        const CFd fd = OuvreRacine(strChemin);
        if (!fd.Valide())
            return {};
        for (const auto& [strRelatif, strEmpreinte] : plan.m_tabSupprimes) {
            std::string strNom;
            const CFd fdParent = OuvreParent(fd.Get(), strRelatif, strNom);
            // st describes the file that was hashed, stNom whatever the name designates
            // afterwards; the same device and inode show that the name wasn't given to another
            // file in between.
            struct stat st, stNom;
            // Checked again, and still the very file checked when it goes.
            if (fdParent.Valide() && EmpreinteEntree(fdParent.Get(), strNom, &st) == strEmpreinte &&
                ::fstatat(fdParent.Get(), strNom.c_str(), &stNom, AT_SYMLINK_NOFOLLOW) == 0 &&
                stNom.st_dev == st.st_dev && stNom.st_ino == st.st_ino)
                ::unlinkat(fdParent.Get(), strNom.c_str(), 0);
        }
        for (const std::string& strRelatif : plan.m_tabRepertoires) {
            if (strRelatif == ".")
                continue;
            std::string strNom;
            const CFd fdParent = OuvreParent(fd.Get(), strRelatif, strNom);
            if (fdParent.Valide())
                ::unlinkat(fdParent.Get(), strNom.c_str(), AT_REMOVEDIR); // only when empty
        }
    }
    // The directory's own entry lies in its parent, out of reach of the descriptors above, so it
    // is removed by path and last. Once it is gone, EntreesSous can't open it and returns an empty
    // list.
    if (std::find(plan.m_tabRepertoires.begin(), plan.m_tabRepertoires.end(), ".") != plan.m_tabRepertoires.end())
        ::rmdir(strChemin.c_str()); // only when empty; a link is not a directory here
    return EntreesSous(strChemin);
}
