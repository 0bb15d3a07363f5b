#include "files/FichierRaid.h"

#include "files/ArchiveEcriture.h"
#include "files/ArchiveLecture.h"
#include "files/EcritureAtomique.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr std::string_view CLASSE_LIEU = "CLieu";
constexpr std::string_view CLASSE_CHAMP = "CChamp";
constexpr uint16_t SCHEMA = 2;

// The coordinates block, after the column list of a version-4 file:
//   TAG       the 4 bytes "COOR"
//   COUNT     n, the number of places
//   n times   BYTE 0 (no position), or BYTE 1 then the latitude and the
//             longitude as DOUBLE (IEEE 754, little-endian), decimal degrees
//             on WGS84 within -90 ... 90 and -180 ... 180
// A file of version 4 or above that ends after its columns, or goes on with
// anything but the tag, is read as version 3; a block that begins with the
// tag but is cut short, counts other places or holds a wrong value is a
// format error. Readers of version 3 stop before the block.
constexpr unsigned char TAG_COORDONNEES[4] = {'C', 'O', 'O', 'R'};
constexpr int VERSION_COORDONNEES = 4;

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
    ar.LitString(lieu.m_strNom);
    lieu.m_nProfondeur = nVersion >= 3 ? static_cast<int32_t>(ar.LitDword()) : 0;
    lieu.m_bEtape = ar.LitWord() != 0 ? 1 : 0;
    ar.LitString(lieu.m_strRestauration);
    ar.LitString(lieu.m_strCouchage);
    ar.LitString(lieu.m_strDeplacement);
    lieu.m_nAltitude = static_cast<int16_t>(ar.LitWord());
    lieu.m_fDistance = ar.LitFloat();
    if (nVersion >= 2) {
        lieu.m_tsArrivee = CTimeSpan(static_cast<int32_t>(ar.LitDword()));
        lieu.m_tsDepart = CTimeSpan(static_cast<int32_t>(ar.LitDword()));
    } else {
        lieu.m_tsArrivee = TexteVersTemps(ar.LitString());
        lieu.m_tsDepart = TexteVersTemps(ar.LitString());
    }
    ar.LitString(lieu.m_strLeader);
    ar.LitString(lieu.m_strCommentaire);
}

void EcritDouble(CArchiveEcriture& ar, double d)
{
    const auto n = std::bit_cast<uint64_t>(d);
    ar.EcritDword(static_cast<uint32_t>(n));
    ar.EcritDword(static_cast<uint32_t>(n >> 32));
}

double LitDouble(CArchiveLecture& ar)
{
    const uint64_t nBas = ar.LitDword();
    return std::bit_cast<double>(nBas | (uint64_t(ar.LitDword()) << 32));
}

void EcritCoordonnees(CArchiveEcriture& ar, const CSentolyDoc& doc)
{
    for (unsigned char c : TAG_COORDONNEES)
        ar.EcritByte(c);
    ar.EcritCount(static_cast<uint32_t>(doc.GetNbLieux()));
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        ar.EcritByte(lieu.APosition() ? 1 : 0);
        if (lieu.APosition()) {
            EcritDouble(ar, lieu.m_dLatitude);
            EcritDouble(ar, lieu.m_dLongitude);
        }
    }
}

// The block after the columns, when there is one (see TAG_COORDONNEES);
// true when it was read.
bool LitCoordonnees(CArchiveLecture& ar, CSentolyDoc& lu)
{
    if (ar.GetRestant() < sizeof TAG_COORDONNEES)
        return false;
    for (unsigned char c : TAG_COORDONNEES)
        if (ar.LitByte() != c)
            return false; // something of a later version: ignored, as version 3 does
    const uint32_t n = ar.LitCount(1);
    if (n != static_cast<uint32_t>(lu.GetNbLieux())) {
        ar.SetErreur();
        return false;
    }
    // The scratch document is rebuilt whole after reading: its places are
    // written directly, not one by one through ModifieLieu.
    std::vector<std::unique_ptr<CLieu>>& tabLieux = lu.ModifieTabLieux();
    for (uint32_t i = 0; i < n && !ar.EnErreur(); ++i) {
        const uint8_t nDrapeau = ar.LitByte();
        if (nDrapeau == 0)
            continue;
        const double dLatitude = LitDouble(ar);
        const double dLongitude = LitDouble(ar);
        if (nDrapeau != 1 || !(std::fabs(dLatitude) <= 90) || !(std::fabs(dLongitude) <= 180)) {
            ar.SetErreur();
            return false;
        }
        if (!ar.EnErreur())
            tabLieux[i]->SetPosition(dLatitude, dLongitude);
    }
    return !ar.EnErreur();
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
    uint16_t nLue = 1;
    uint16_t nMot = ar.LitWord();
    if (nMot == 0xFFFF) {
        nLue = ar.LitWord();
        nVersion = nLue == 0 ? 1 : (nLue > VERSION_FICHIER ? VERSION_FICHIER : nLue);
        nMot = ar.LitWord();
    }
    lu.m_bFige = nMot;

    // The count is bounded by what the rest of the stream can hold.
    const uint32_t nLieux = ar.LitCount(TAILLE_MIN_LIEU[nVersion]);
    lu.ModifieTabLieux().reserve(nLieux);
    ar.ReserveObjets(size_t(nLieux) + 2);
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
        lu.m_tabChamps.Reserve(nChamps);
        ar.ReserveObjets(size_t(nChamps) + 2);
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
    if (nLue >= VERSION_COORDONNEES && !ar.EnErreur() && LitCoordonnees(ar, lu))
        nVersion = VERSION_COORDONNEES;
    return ar.EnErreur() ? 0 : nVersion;
}

SResultatFichier Echec(const char* szMessage, int nErreur = 0)
{
    SResultatFichier res;
    res.m_strMessage = szMessage;
    res.m_nErreur = nErreur;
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
        // The layout comes from the file (version 2 on) or stays doc's.
        CSentolyDoc lu{CSentolyDoc::SSansColonnes()};
        const int nVersion = LitDocument(ar, lu);
        if (ar.EnErreurLecture())
            return Echec(MSG_ECHEC_OUVERTURE, EIO);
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
        return Echec(MSG_ECHEC_OUVERTURE, ENOMEM);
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
    if (::fstat(fd, &st) != 0 || nPos < 0)
        return Echec(MSG_ECHEC_OUVERTURE, errno);
    if (!S_ISREG(st.st_mode))
        return Echec(MSG_ECHEC_OUVERTURE, S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
    try {
        CArchiveLecture ar(fd, static_cast<uint64_t>(std::max<off_t>(st.st_size - nPos, 0)), nTailleTampon);
        return Lit(ar, doc);
    } catch (const std::bad_alloc&) {
        return Echec(MSG_ECHEC_OUVERTURE, ENOMEM);
    }
}

SResultatFichier CFichierRaid::Charge(const std::string& strChemin, CSentolyDoc& doc)
{
    // O_NONBLOCK: opening a pipe must not wait for a writer; only regular
    // files are read, and those ignore the flag.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Echec(MSG_ECHEC_OUVERTURE, errno);
    const SResultatFichier res = ChargeDescripteur(fd, doc);
    ::close(fd);
    return res;
}

std::vector<unsigned char> CFichierRaid::SauveOctets(const CSentolyDoc& doc)
{
    CArchiveEcriture ar;
    const bool bCoordonnees = doc.APositions();
    // What the shortest places and columns take; never more than is written.
    ar.Reserve(16 + static_cast<size_t>(doc.GetNbLieux()) * (TAILLE_MIN_LIEU[3] + (bCoordonnees ? 1 : 0)) +
               static_cast<size_t>(doc.m_tabChamps.GetNbChamps()) * TAILLE_MIN_CHAMP);
    ar.EcritWord(0xFFFF);
    ar.EcritWord(bCoordonnees ? VERSION_COORDONNEES : VERSION_FICHIER);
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
    if (bCoordonnees)
        EcritCoordonnees(ar, doc);
    return ar.PrendOctets();
}


SResultatFichier CFichierRaid::Sauve(const std::string& strChemin, const CSentolyDoc& doc)
{
    int nErreur = 0;
    try {
        if (!::EcritAtomique(strChemin, SauveOctets(doc), nErreur))
            return Echec(MSG_ECHEC_SAUVEGARDE, nErreur);
    } catch (const std::bad_alloc&) {
        return Echec(MSG_ECHEC_SAUVEGARDE, ENOMEM);
    }
    SResultatFichier res;
    res.m_bSucces = true;
    res.m_nVersion = doc.APositions() ? VERSION_COORDONNEES : VERSION_FICHIER;
    return res;
}
