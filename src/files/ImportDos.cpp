/*
 * Turns the bytes of an old DOS file into places appended to a CSentolyDoc. A path or a memory
 * buffer is wrapped in an ISourceDos, so one decoding routine serves both. The version word is
 * read first because the header's length depends on it, then the rest of the header, then one
 * record at a time. Lit returning less than was asked is what ends the reading, and Erreur() then
 * separates a device error from the end of the data.
 */
#include "files/ImportDos.h"

#include "model/SentolyDoc.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

constexpr size_t OFFSET_NOMBRE = 20; // record count in the header
// This offset and those below count from the start of a record. The name fills bytes 17 to 47,
// right up to the altitude at 48.
constexpr size_t OFFSET_NOM = 17;
constexpr size_t TAILLE_NOM = 31;
constexpr size_t OFFSET_ALTITUDE = 48;
constexpr size_t OFFSET_DISTANCE = 50;

uint16_t Word(const unsigned char* p)
{
    // Built byte by byte, so neither alignment nor the machine's byte order matters: 0x34 0x12
    // gives 0x1234.
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

class CSourceFichier : public ISourceDos
{
  public:
    explicit CSourceFichier(int fd) : m_fd(fd) {}
    size_t Lit(unsigned char* pTampon, size_t nTaille) override
    {
        size_t nFait = 0;
        // read may return less than asked before the end, hence the loop. Once m_bErreur is set it
        // stays set, and later calls return 0 without touching the file.
        while (nFait < nTaille && !m_bErreur) {
            const ssize_t n = ::read(m_fd, pTampon + nFait, nTaille - nFait);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                m_bErreur = true;
            if (n <= 0)
                break;
            nFait += static_cast<size_t>(n);
        }
        return nFait;
    }
    bool Erreur() const override { return m_bErreur; }

  private:
    // Borrowed: the function that opened the descriptor closes it.
    int m_fd;
    bool m_bErreur = false;
};

class CSourceMemoire : public ISourceDos
{
  public:
    CSourceMemoire(const unsigned char* p, size_t n) : m_p(p), m_nReste(n) {}
    size_t Lit(unsigned char* pTampon, size_t nTaille) override
    {
        const size_t n = nTaille < m_nReste ? nTaille : m_nReste;
        // memcpy does not accept a null pointer even for zero bytes, so an empty buffer skips it.
        if (n)
            std::memcpy(pTampon, m_p, n);
        m_p += n;
        m_nReste -= n;
        return n;
    }
    bool Erreur() const override { return false; }

  private:
    const unsigned char* m_p;
    size_t m_nReste;
};

} // namespace

SResultatImportDos CImportDos::Importe(ISourceDos& source, CSentolyDoc& doc)
{
    SResultatImportDos res;
    unsigned char entete[TAILLE_ENTETE_DOS_V4];
    if (source.Lit(entete, 2) < 2) {
        res.m_eEtat = EEtatImportDos::EchecLecture;
        return res;
    }
    res.m_nVersion = Word(entete);
    if (res.m_nVersion != 3 && res.m_nVersion != 4) {
        res.m_eEtat = EEtatImportDos::VersionIncompatible;
        return res;
    }
    // The count must be whole; the last byte of a version-4 header only
    // precedes the records, so a file that ends there simply has none.
    const size_t nEntete = res.m_nVersion == 4 ? TAILLE_ENTETE_DOS_V4 : TAILLE_ENTETE_DOS_V3;
    // The 2 bytes of the version are added so that nLu compares directly with offsets in the
    // header.
    const size_t nLu = 2 + source.Lit(entete + 2, nEntete - 2);
    if (nLu < OFFSET_NOMBRE + 2) {
        res.m_eEtat = source.Erreur() ? EEtatImportDos::EchecLecture : EEtatImportDos::VersionIncompatible;
        return res;
    }
    res.m_nAnnonces = Word(entete + OFFSET_NOMBRE);
    // Reached by a version-4 file of exactly 22 bytes: the count is known, no place is added, and
    // the state stays Importe unless the source failed.
    if (nLu < nEntete) {
        if (source.Erreur())
            res.m_eEtat = EEtatImportDos::EchecLecture;
        return res;
    }

    unsigned char enreg[TAILLE_ENREGISTREMENT_DOS];
    for (int n = 0; n < res.m_nAnnonces; ++n) {
        // The record is read whole before AjouteLieu, so a truncated one leaves no half-filled
        // place.
        if (source.Lit(enreg, sizeof enreg) < sizeof enreg) {
            if (source.Erreur())
                res.m_eEtat = EEtatImportDos::EchecLecture;
            break;
        }
        const char* pNom = reinterpret_cast<const char*>(enreg + OFFSET_NOM);
        // The search stops at the end of the field; a name without a zero byte takes all 31 bytes.
        const void* pZero = std::memchr(pNom, 0, TAILLE_NOM);
        const size_t nNom = pZero ? static_cast<size_t>(static_cast<const char*>(pZero) - pNom) : TAILLE_NOM;
        // The bytes 00 00 20 41 give the words 0x0000 and 0x4120, so 0x41200000, which is 10.0.
        // memcpy then moves the bits without an aliasing cast.
        const uint32_t nBits =
            Word(enreg + OFFSET_DISTANCE) | (uint32_t{Word(enreg + OFFSET_DISTANCE + 2)} << 16);
        float fDistance;
        std::memcpy(&fDistance, &nBits, sizeof fDistance);

        CLieu* pLieu = doc.AjouteLieu();
        pLieu->m_bEtape = Word(enreg) != 0 ? 1 : 0;
        pLieu->m_strNom.assign(pNom, nNom);
        // The cast restores the sign: 0xFFF6 becomes -10.
        pLieu->m_nAltitude = static_cast<int16_t>(Word(enreg + OFFSET_ALTITUDE));
        pLieu->m_fDistance = fDistance;
        ++res.m_nLus;
    }
    return res;
}

SResultatImportDos CImportDos::Importe(const std::string& strChemin, CSentolyDoc& doc)
{
    // O_NONBLOCK: a pipe must not wait for a writer; only regular files are
    // read, and those ignore the flag.
    const int fd = ::open(strChemin.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (fd >= 0)
            ::close(fd);
        SResultatImportDos res;
        res.m_eEtat = EEtatImportDos::EchecOuverture;
        return res;
    }
    CSourceFichier source(fd);
    const SResultatImportDos res = Importe(source, doc);
    ::close(fd);
    return res;
}

SResultatImportDos CImportDos::ImporteMemoire(const unsigned char* pDonnees, size_t nTaille, CSentolyDoc& doc)
{
    CSourceMemoire source(pDonnees, nTaille);
    return Importe(source, doc);
}
