#include "files/FichierRaid.h"

#include "files/ArchiveEcriture.h"
#include "files/ArchiveLecture.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr std::string_view CLASSE_LIEU = "CLieu";
constexpr std::string_view CLASSE_CHAMP = "CChamp";
constexpr uint16_t SCHEMA = 2;

// Smallest record sizes, element tag included, by version (1, 2, 3).
constexpr size_t TAILLE_MIN_LIEU[4] = {0, 2 + 16, 2 + 22, 2 + 26};
constexpr size_t TAILLE_MIN_CHAMP = 2 + 9;

void EcritLieu(CArchiveEcriture& ar, const CLieu& lieu)
{
    ar.EcritString(lieu.m_strNom);
    ar.EcritDword(static_cast<uint32_t>(lieu.m_nProfondeur));
    ar.EcritWord(lieu.m_bEtape ? 1 : 0);
    ar.EcritString(lieu.m_strRestauration);
    ar.EcritString(lieu.m_strCouchage);
    ar.EcritString(lieu.m_strDeplacement);
    ar.EcritWord(static_cast<uint16_t>(lieu.m_nAltitude));
    ar.EcritFloat(lieu.m_fDistance);
    ar.EcritDword(static_cast<uint32_t>(lieu.m_tsArrivee.GetTotalSeconds()));
    ar.EcritDword(static_cast<uint32_t>(lieu.m_tsDepart.GetTotalSeconds()));
    ar.EcritString(lieu.m_strLeader);
    ar.EcritString(lieu.m_strCommentaire);
}

void LitLieu(CArchiveLecture& ar, CLieu& lieu, int nVersion)
{
    lieu.m_strNom = ar.LitString();
    lieu.m_nProfondeur = nVersion >= 3 ? static_cast<int32_t>(ar.LitDword()) : 0;
    lieu.m_bEtape = ar.LitWord() != 0 ? 1 : 0;
    lieu.m_strRestauration = ar.LitString();
    lieu.m_strCouchage = ar.LitString();
    lieu.m_strDeplacement = ar.LitString();
    lieu.m_nAltitude = static_cast<int16_t>(ar.LitWord());
    lieu.m_fDistance = ar.LitFloat();
    if (nVersion >= 2) {
        lieu.m_tsArrivee = CTimeSpan(static_cast<int32_t>(ar.LitDword()));
        lieu.m_tsDepart = CTimeSpan(static_cast<int32_t>(ar.LitDword()));
    } else {
        lieu.m_tsArrivee = TexteVersTemps(ar.LitString());
        lieu.m_tsDepart = TexteVersTemps(ar.LitString());
    }
    lieu.m_strLeader = ar.LitString();
    lieu.m_strCommentaire = ar.LitString();
}

// A list element must be a new object: null elements and references to
// objects already read never occur in files of this system.
bool LitNouvelObjet(CArchiveLecture& ar, std::string_view szClasse)
{
    if (ar.LitDebutObjet(szClasse, SCHEMA) == CArchiveLecture::EElement::Nouveau)
        return true;
    ar.SetErreur();
    return false;
}

// Reads the whole stream into lu, a scratch document. Returns the version,
// or 0 on a format error.
int LitDocument(CArchiveLecture& ar, CSentolyDoc& lu)
{
    int nVersion = 1;
    uint16_t nMot = ar.LitWord();
    if (nMot == 0xFFFF) {
        const uint16_t nLue = ar.LitWord();
        nVersion = nLue == 0 ? 1 : (nLue > VERSION_FICHIER ? VERSION_FICHIER : nLue);
        nMot = ar.LitWord();
    }
    lu.m_bFige = nMot;

    const uint32_t nLieux = ar.LitCount(TAILLE_MIN_LIEU[nVersion]);
    for (uint32_t k = 0; k < nLieux && !ar.EnErreur(); ++k) {
        if (!LitNouvelObjet(ar, CLASSE_LIEU))
            break;
        LitLieu(ar, *lu.AjouteLieuLu(), nVersion);
    }

    if (nVersion >= 2 && !ar.EnErreur()) {
        lu.m_tDebut = CTime(static_cast<int32_t>(ar.LitDword()));
        lu.m_nPresentation = static_cast<int32_t>(ar.LitDword());
        lu.VideChamps();
        const uint32_t nChamps = ar.LitCount(TAILLE_MIN_CHAMP);
        for (uint32_t k = 0; k < nChamps && !ar.EnErreur(); ++k) {
            if (!LitNouvelObjet(ar, CLASSE_CHAMP))
                break;
            const auto nCode = static_cast<int32_t>(ar.LitDword());
            std::string strTitre = ar.LitString();
            const auto nLargeur = static_cast<int32_t>(ar.LitDword());
            if (!ar.EnErreur())
                lu.m_tabChamps.AjouteChamp(nCode, strTitre, nLargeur);
        }
    }
    return ar.EnErreur() ? 0 : nVersion;
}

SResultatFichier Echec(const char* szMessage)
{
    SResultatFichier res;
    res.m_strMessage = szMessage;
    return res;
}

} // namespace

namespace
{

// Reads the stream into doc, which only changes on success. Memory running
// out is a failed open, like a file the system cannot read: the program goes on.
SResultatFichier Lit(CArchiveLecture& ar, CSentolyDoc& doc)
{
    try {
        CSentolyDoc lu;
        const int nVersion = LitDocument(ar, lu);
        if (ar.EnErreurLecture())
            return Echec(MSG_ECHEC_OUVERTURE);
        if (nVersion == 0)
            return Echec(MSG_FORMAT_INATTENDU);

        // The layout is completed before anything moves: nothing below allocates.
        if (nVersion >= 2)
            lu.MetAJourDescriptions();
        else
            doc.MetAJourDescriptions();
        doc.ModifieTabLieux() = std::move(lu.ModifieTabLieux());
        doc.m_bFige = lu.m_bFige;
        if (nVersion >= 2) {
            doc.m_tDebut = lu.m_tDebut;
            doc.m_nPresentation = lu.m_nPresentation;
            doc.m_tabChamps = std::move(lu.m_tabChamps);
        }

        SResultatFichier res;
        res.m_bSucces = true;
        res.m_nVersion = nVersion;
        return res;
    } catch (const std::bad_alloc&) {
        return Echec(MSG_ECHEC_OUVERTURE);
    }
}

} // namespace

SResultatFichier CFichierRaid::ChargeMemoire(const unsigned char* pDonnees, size_t nTaille, CSentolyDoc& doc)
{
    CArchiveLecture ar(pDonnees, nTaille);
    return Lit(ar, doc);
}

SResultatFichier CFichierRaid::ChargeDescripteur(int fd, CSentolyDoc& doc, size_t nTailleTampon)
{
    // Only regular files are read: their size bounds every count and length.
    struct stat st;
    const off_t nPos = ::lseek(fd, 0, SEEK_CUR);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || nPos < 0)
        return Echec(MSG_ECHEC_OUVERTURE);
    try {
        CArchiveLecture ar(fd, static_cast<uint64_t>(std::max<off_t>(st.st_size - nPos, 0)), nTailleTampon);
        return Lit(ar, doc);
    } catch (const std::bad_alloc&) {
        return Echec(MSG_ECHEC_OUVERTURE);
    }
}

SResultatFichier CFichierRaid::Charge(const std::string& strChemin, CSentolyDoc& doc)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; only regular
    // files are read, and those ignore the flag.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Echec(MSG_ECHEC_OUVERTURE);
    const SResultatFichier res = ChargeDescripteur(fd, doc);
    ::close(fd);
    return res;
}

std::vector<unsigned char> CFichierRaid::SauveOctets(const CSentolyDoc& doc)
{
    CArchiveEcriture ar;
    ar.EcritWord(0xFFFF);
    ar.EcritWord(VERSION_FICHIER);
    ar.EcritWord(static_cast<uint16_t>(doc.m_bFige));

    ar.EcritCount(static_cast<uint32_t>(doc.GetNbLieux()));
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        ar.EcritDebutObjet(CLASSE_LIEU, SCHEMA);
        EcritLieu(ar, *doc.GetLieu(i));
    }

    ar.EcritDword(static_cast<uint32_t>(doc.m_tDebut.GetTime()));
    ar.EcritDword(static_cast<uint32_t>(doc.m_nPresentation));

    const int nChamps = doc.m_tabChamps.GetNbChamps();
    ar.EcritCount(static_cast<uint32_t>(nChamps));
    for (int k = 0; k < nChamps; ++k) {
        const CChamp& champ = *doc.m_tabChamps.GetChamp(k);
        ar.EcritDebutObjet(CLASSE_CHAMP, SCHEMA);
        ar.EcritDword(static_cast<uint32_t>(champ.m_nCode));
        ar.EcritString(champ.m_strTitre);
        ar.EcritDword(static_cast<uint32_t>(champ.m_nLargeur));
    }
    return ar.PrendOctets();
}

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

// Temporary files of a target are named "<target>.<pid>.<k>.tmp" beside it,
// the target's name cut short enough that the suffix never takes it past the
// longest name a directory entry can have. Their writer holds a lock on them
// from creation to rename, so one nobody holds is the remnant of a writer
// that was killed.
struct STemporaires {
    std::string m_strDossier; // "" or ending in '/'
    std::string m_strPrefixe; // name of the target, cut, and "."

    explicit STemporaires(const std::string& strCible)
    {
        const size_t nDebutNom = strCible.rfind('/') + 1; // npos + 1 == 0
        m_strDossier = strCible.substr(0, nDebutNom);
        m_strPrefixe = strCible.substr(nDebutNom, 200) + ".";
    }

    std::string Nom(int k) const
    {
        return m_strDossier + m_strPrefixe + std::to_string(::getpid()) + "." + std::to_string(k) + ".tmp";
    }

    bool EstTemporaire(std::string_view strNom) const
    {
        if (!strNom.starts_with(m_strPrefixe) || !strNom.ends_with(".tmp"))
            return false;
        strNom = strNom.substr(m_strPrefixe.size(), strNom.size() - m_strPrefixe.size() - 4);
        const size_t nPoint = strNom.find('.');
        auto chiffres = [](std::string_view str) {
            return !str.empty() &&
                   std::all_of(str.begin(), str.end(), [](char c) { return c >= '0' && c <= '9'; });
        };
        return nPoint != std::string_view::npos && chiffres(strNom.substr(0, nPoint)) &&
               chiffres(strNom.substr(nPoint + 1));
    }
};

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
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && Verrouille(fd, F_RDLCK, false))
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

SResultatFichier CFichierRaid::Sauve(const std::string& strChemin, const CSentolyDoc& doc)
{
    int nErreur = 0;
    if (!EcritAtomique(strChemin, SauveOctets(doc), nErreur))
        return Echec(MSG_ECHEC_SAUVEGARDE);
    SResultatFichier res;
    res.m_bSucces = true;
    res.m_nVersion = VERSION_FICHIER;
    return res;
}

bool CFichierRaid::EcritAtomique(const std::string& strChemin, const std::vector<unsigned char>& tabOctets,
                                 int& nErreur)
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
