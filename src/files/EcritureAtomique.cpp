#include "files/EcritureAtomique.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace
{

bool EcritTout(int fd, const std::vector<unsigned char>& tabOctets)
{
    size_t nFait = 0;
    while (nFait < tabOctets.size()) {
        const ssize_t n = ::write(fd, tabOctets.data() + nFait, tabOctets.size() - nFait);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        nFait += static_cast<size_t>(n);
    }
    return true;
}

// The file a save writes: symbolic links are followed to the file they name,
// which need not exist yet. Empty for a loop of links or an unreadable one.
std::string ResoutLiens(const std::string& strChemin)
{
    std::string str = strChemin;
    for (int nSauts = 0; nSauts < 40; ++nSauts) {
        struct stat st;
        if (::lstat(str.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return str;
        std::string strLien(256, '\0');
        ssize_t n;
        while ((n = ::readlink(str.c_str(), strLien.data(), strLien.size())) >= 0 &&
               static_cast<size_t>(n) == strLien.size())
            strLien.resize(strLien.size() * 2);
        if (n <= 0)
            return {};
        strLien.resize(static_cast<size_t>(n));
        if (strLien.front() == '/')
            str = strLien;
        else
            str = str.substr(0, str.rfind('/') + 1) + strLien; // relative to the link's directory
    }
    return {};
}

// Temporary files of a target are named ".<target>.~sentoly.<pid>.<k>" beside
// it (hidden, with a marker no user picks), the target's name cut short
// enough that the suffix never takes it past the longest name a directory
// entry can have, and carry the extended attribute ATTRIBUT_TEMPORAIRE from
// before they have a name. Their writer holds a lock on them from creation to
// rename, so a marked one nobody holds is the remnant of a writer that was
// killed. A file with the name but not the mark is never ours.
struct STemporaires {
    std::string m_strDossier; // "" or ending in '/'
    std::string m_strPrefixe; // "." and the name of the target, cut

    explicit STemporaires(const std::string& strCible)
    {
        const size_t nDebutNom = strCible.rfind('/') + 1; // npos + 1 == 0
        m_strDossier = strCible.substr(0, nDebutNom);
        m_strPrefixe = "." + strCible.substr(nDebutNom, 200);
    }

    std::string Nom(long nPid, int k) const
    {
        return m_strDossier + m_strPrefixe + std::string(MARQUE) + std::to_string(nPid) + "." + std::to_string(k);
    }
    std::string Nom(int k) const { return Nom(static_cast<long>(::getpid()), k); }

    bool EstTemporaire(std::string_view strNom) const
    {
        if (!strNom.starts_with(m_strPrefixe) || !strNom.substr(m_strPrefixe.size()).starts_with(MARQUE))
            return false;
        strNom.remove_prefix(m_strPrefixe.size() + MARQUE.size());
        const size_t nPoint = strNom.find('.');
        auto chiffres = [](std::string_view str) {
            return !str.empty() &&
                   std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        return nPoint != std::string_view::npos && chiffres(strNom.substr(0, nPoint)) &&
               chiffres(strNom.substr(nPoint + 1));
    }

    static constexpr std::string_view MARQUE = ".~sentoly.";
};

// Marks fd as a temporary of ours; false where the file system keeps no
// extended attributes (such a temporary is then never taken for abandoned).
bool Marque(int fd)
{
    return ::fsetxattr(fd, ATTRIBUT_TEMPORAIRE, VALEUR_TEMPORAIRE, sizeof VALEUR_TEMPORAIRE - 1, 0) == 0;
}

bool EstMarque(int fd)
{
    char tab[sizeof VALEUR_TEMPORAIRE] = {};
    const ssize_t n = ::fgetxattr(fd, ATTRIBUT_TEMPORAIRE, tab, sizeof tab);
    return n == static_cast<ssize_t>(sizeof VALEUR_TEMPORAIRE - 1) &&
           std::string_view(tab, static_cast<size_t>(n)) == VALEUR_TEMPORAIRE;
}

// An open file description lock on the whole file: it lasts as long as the
// descriptor, whichever process or thread holds it, and dies with its holder.
bool Verrouille(int fd, short nType, bool bAttend)
{
    struct flock verrou = {};
    verrou.l_type = nType;
    verrou.l_whence = SEEK_SET;
    for (;;) {
        if (::fcntl(fd, bAttend ? F_OFD_SETLKW : F_OFD_SETLK, &verrou) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

// Removes the temporaries of the target that no writer holds any more.
void RetireTemporairesAbandonnes(const STemporaires& temp)
{
    DIR* pDossier = ::opendir(temp.m_strDossier.empty() ? "." : temp.m_strDossier.c_str());
    if (!pDossier)
        return;
    while (const dirent* pEntree = ::readdir(pDossier)) {
        if (!temp.EstTemporaire(pEntree->d_name))
            continue;
        const std::string strChemin = temp.m_strDossier + pEntree->d_name;
        const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st;
        // A writer that has created its file but not locked it yet finds it
        // unlinked once it holds the lock, and takes another name.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && EstMarque(fd) && Verrouille(fd, F_RDLCK, false))
            ::unlink(strChemin.c_str());
        ::close(fd);
    }
    ::closedir(pDossier);
}

// A named temporary beside the target, created and locked; strTemp gets its name.
int CreeTemporaireNomme(const STemporaires& temp, std::string& strTemp)
{
    for (int k = 0; k < 100; ++k) {
        strTemp = temp.Nom(k);
        const int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno != EEXIST)
                return -1;
            continue;
        }
        (void)Marque(fd);
        // Where the file system has no locks, nobody can take it for abandoned.
        struct stat st;
        if (!Verrouille(fd, F_WRLCK, true) || ::fstat(fd, &st) != 0 || st.st_nlink > 0)
            return fd;
        ::close(fd); // removed by a cleaner before it was locked
    }
    return -1;
}

// Gives the written unnamed file fd a temporary name beside the target.
bool LieTemporaire(int fd, const STemporaires& temp, std::string& strTemp)
{
    const std::string strFd = "/proc/self/fd/" + std::to_string(fd);
    for (int k = 0; k < 100; ++k) {
        strTemp = temp.Nom(k);
        if (::linkat(AT_FDCWD, strFd.c_str(), AT_FDCWD, strTemp.c_str(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    strTemp.clear();
    return false;
}

// Writes the file to a temporary and renames it over the target; returns 0
// or the errno value of the failure. The temporary has no name until it is
// complete (O_TMPFILE) where the file system allows it, so a writer killed
// while writing leaves nothing behind.
int EcritEtRemplace(const std::string& strCible, const std::vector<unsigned char>& tabOctets, bool bAnonyme)
{
    // The new file's mode follows the umask like any new file, or the
    // target's own mode when it exists.
    struct stat st;
    const bool bExiste = ::stat(strCible.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const STemporaires temp(strCible);
    std::string strTemp;
    int fd = -1;
    if (bAnonyme) {
        fd = ::open(temp.m_strDossier.empty() ? "." : temp.m_strDossier.c_str(),
                    O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd < 0)
            return EcritEtRemplace(strCible, tabOctets, false);
        // Held before the file has a name, so no cleaner ever takes it.
        (void)Verrouille(fd, F_WRLCK, false);
        (void)Marque(fd);
    } else {
        fd = CreeTemporaireNomme(temp, strTemp);
        if (fd < 0)
            return errno != 0 ? errno : EEXIST;
    }
    if (bExiste)
        (void)::fchmod(fd, st.st_mode & 07777);
    errno = 0;
    bool bOk = EcritTout(fd, tabOctets) && ::fsync(fd) == 0;
    if (bOk && bAnonyme && !LieTemporaire(fd, temp, strTemp)) {
        // No way to name it (no /proc): write a named temporary instead.
        ::close(fd);
        return EcritEtRemplace(strCible, tabOctets, false);
    }
    bOk = bOk && ::rename(strTemp.c_str(), strCible.c_str()) == 0;
    int nErreur = bOk ? 0 : (errno != 0 ? errno : EIO);
    if (!bOk && !strTemp.empty())
        ::unlink(strTemp.c_str());
    // Closing last keeps the lock until the temporary's name is gone.
    if (::close(fd) != 0 && bOk)
        nErreur = errno != 0 ? errno : EIO;
    return nErreur;
}

} // namespace

std::string NomTemporaire(const std::string& strCible, long nPid, int k)
{
    return STemporaires(strCible).Nom(nPid, k);
}

bool EcritAtomique(const std::string& strChemin, const std::vector<unsigned char>& tabOctets, int& nErreur)
{
    // Saving through a symbolic link writes the file it points to and keeps the link.
    const std::string strCible = ResoutLiens(strChemin);
    if (strCible.empty()) {
        nErreur = ELOOP;
        return false;
    }

    // Only a regular file may be replaced: renaming over a device or a pipe
    // would swap the special file itself for ours.
    // A read-only file stays protected, as when it is written in place.
    struct stat st;
    if (::stat(strCible.c_str(), &st) == 0 &&
        (!S_ISREG(st.st_mode) || ::access(strCible.c_str(), W_OK) != 0)) {
        nErreur = S_ISDIR(st.st_mode) ? EISDIR : EACCES;
        return false;
    }

    RetireTemporairesAbandonnes(STemporaires(strCible));
    nErreur = EcritEtRemplace(strCible, tabOctets, true);
    if (nErreur != 0)
        return false;
    // Make the rename itself durable.
    const std::string strDossier = STemporaires(strCible).m_strDossier;
    const int fdDossier =
        ::open(strDossier.empty() ? "." : strDossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        (void)::fsync(fdDossier);
        ::close(fdDossier);
    }
    nErreur = 0;
    return true;
}
