#include "files/FichierRaid.h"

#include "files/ArchiveEcriture.h"
#include "files/ArchiveLecture.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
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

SResultatFichier CFichierRaid::ChargeMemoire(const unsigned char* pDonnees, size_t nTaille, CSentolyDoc& doc)
{
    CArchiveLecture ar(pDonnees, nTaille);
    CSentolyDoc lu;
    const int nVersion = LitDocument(ar, lu);
    if (nVersion == 0)
        return Echec(MSG_FORMAT_INATTENDU);

    doc.ModifieTabLieux() = std::move(lu.ModifieTabLieux());
    doc.m_bFige = lu.m_bFige;
    if (nVersion >= 2) {
        doc.m_tDebut = lu.m_tDebut;
        doc.m_nPresentation = lu.m_nPresentation;
        doc.m_tabChamps = std::move(lu.m_tabChamps);
    }
    doc.MetAJourDescriptions();

    SResultatFichier res;
    res.m_bSucces = true;
    res.m_nVersion = nVersion;
    return res;
}

SResultatFichier CFichierRaid::Charge(const std::string& strChemin, CSentolyDoc& doc)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; only regular
    // files are read, and those ignore the flag.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Echec(MSG_ECHEC_OUVERTURE);
    std::vector<unsigned char> tabOctets;
    bool bOk = true;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        bOk = false;
    } else {
        unsigned char tampon[65536];
        for (;;) {
            const ssize_t n = ::read(fd, tampon, sizeof tampon);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                bOk = false;
                break;
            }
            if (n == 0)
                break;
            tabOctets.insert(tabOctets.end(), tampon, tampon + n);
        }
    }
    ::close(fd);
    if (!bOk)
        return Echec(MSG_ECHEC_OUVERTURE);
    return ChargeMemoire(tabOctets.data(), tabOctets.size(), doc);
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

// Makes the temporary file beside strCible; its mode follows the umask like
// any new file, or the target's own mode when it exists.
int CreeTemporaire(const std::string& strCible, std::string& strTemp)
{
    struct stat st;
    const bool bExiste = ::stat(strCible.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // The temporary name is the target's, cut short enough that the suffix
    // never takes it past the longest name a directory entry can have.
    const size_t nBarre = strCible.rfind('/');
    const size_t nDebutNom = nBarre == std::string::npos ? 0 : nBarre + 1;
    const std::string strBase =
        strCible.substr(0, nDebutNom + std::min<size_t>(strCible.size() - nDebutNom, 200));
    for (int k = 0; k < 100; ++k) {
        strTemp = strBase + "." + std::to_string(::getpid()) + "." + std::to_string(k) + ".tmp";
        const int fd = ::open(strTemp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            if (bExiste)
                (void)::fchmod(fd, st.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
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
    // Saving through a symbolic link replaces the file it points to, not the link.
    std::string strCible = strChemin;
    std::error_code ec;
    if (std::filesystem::is_symlink(strChemin, ec)) {
        const auto chemin = std::filesystem::weakly_canonical(strChemin, ec);
        if (!ec)
            strCible = chemin.string();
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

    std::string strTemp;
    const int fd = CreeTemporaire(strCible, strTemp);
    if (fd < 0) {
        nErreur = errno;
        return false;
    }
    errno = 0;
    bool bOk = EcritTout(fd, tabOctets) && ::fsync(fd) == 0;
    nErreur = bOk ? 0 : errno;
    if (::close(fd) != 0 && bOk) {
        bOk = false;
        nErreur = errno;
    }
    if (bOk && ::rename(strTemp.c_str(), strCible.c_str()) != 0) {
        bOk = false;
        nErreur = errno;
    }
    if (!bOk) {
        if (nErreur == 0)
            nErreur = EIO;
        ::unlink(strTemp.c_str());
        return false;
    }
    // Make the rename itself durable.
    const std::string strDossier = std::filesystem::path(strCible).parent_path().string();
    const int fdDossier =
        ::open(strDossier.empty() ? "." : strDossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        (void)::fsync(fdDossier);
        ::close(fdDossier);
    }
    nErreur = 0;
    return true;
}
