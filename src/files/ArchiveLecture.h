#pragma once
// Reader of the archive stream: little-endian scalars, length-prefixed
// strings, counts, and the object protocol (class tags, new-class records,
// references). It knows nothing of raids.
//
// The stream is a block of memory or an open file read through a bounded
// buffer, so reading a file costs what the reader consumes, whatever its
// size. A length is checked against the bytes left before anything is
// allocated for it.
//
// Errors are sticky: the first malformed or truncated item sets the error
// flag, and every later read returns zero or empty without moving.
#include "base/TexteCompact.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class CArchiveLecture
{
  public:
    static constexpr size_t TAILLE_TAMPON = 65536;

    CArchiveLecture(const unsigned char* pDonnees, size_t nTaille);
    // The next nTaille bytes of the open file fd, which stays the caller's,
    // read nTailleTampon bytes at a time.
    CArchiveLecture(int fd, uint64_t nTaille, size_t nTailleTampon = TAILLE_TAMPON);

    bool EnErreur() const { return m_bErreur; }
    // The system refused a read (the error flag is set too).
    bool EnErreurLecture() const { return m_bErreurLecture; }
    void SetErreur() { m_bErreur = true; }
    uint64_t GetRestant() const { return m_nRestant; }
    // Room for n more objects in the number table (n bounded by the stream).
    void ReserveObjets(size_t n) { m_tabNumeros.reserve(m_tabNumeros.size() + n); }

    uint8_t LitByte() { return LitEntier<uint8_t>(); }
    uint16_t LitWord() { return LitEntier<uint16_t>(); }
    uint32_t LitDword() { return LitEntier<uint32_t>(); }
    float LitFloat();
    // A length-prefixed string; 16-bit strings are converted to Windows-1252
    // ('?' for characters it cannot hold).
    std::string LitString();
    // The same into str, whose storage is reused; empty on an error. A short
    // string the buffer holds is copied in place.
    void LitString(std::string& str)
    {
        if (!m_bErreur && m_nDispo > 0 && m_pCourant[0] < 0xFF && m_pCourant[0] < m_nDispo) {
            const size_t n = m_pCourant[0];
            str.assign(reinterpret_cast<const char*>(m_pCourant + 1), n);
            Avance(n + 1);
            return;
        }
        LitStringEnPlusieursFois(str);
    }
    void LitString(CTexteCompact& str)
    {
        if (!m_bErreur && m_nDispo > 0 && m_pCourant[0] < 0xFF && m_pCourant[0] < m_nDispo) {
            const size_t n = m_pCourant[0];
            str.assign(std::string_view(reinterpret_cast<const char*>(m_pCourant + 1), n));
            Avance(n + 1);
            return;
        }
        std::string strLu;
        LitStringEnPlusieursFois(strLu);
        str = strLu;
    }
    // A COUNT. Each element takes at least nTailleMinElement bytes, so a count
    // larger than the rest of the stream allows is an error.
    uint32_t LitCount(size_t nTailleMinElement);

    enum class EElement {
        Nouveau,   // a new object of the expected class: its fields follow
        Nul,       // a null reference
        Reference, // an object already read (number in *pNumero)
        Erreur,
    };
    // Reads the tag of a list element whose objects must be of class
    // szClasse with schema nSchema.
    EElement LitDebutObjet(std::string_view szClasse, uint16_t nSchema, uint32_t* pNumero = nullptr);

    static constexpr size_t TAILLE_MAX_NOM_CLASSE = 63;
    // The longest string a raid file carries, in bytes (or 16-bit
    // characters): the editors stop at 32,767 characters and the writer cuts
    // here, so a longer one is a damaged file, refused before anything is
    // allocated for it.
    static constexpr uint32_t LONGUEUR_MAX_CHAINE = 1u << 20;

  private:
    // A little-endian integer, read in place while the buffer holds it.
    template <class T> T LitEntier()
    {
        unsigned char p[sizeof(T)];
        const unsigned char* pOctets = m_pCourant;
        if (m_nDispo < sizeof(T) || m_bErreur) {
            if (!PrendEnPlusieursFois(sizeof(T), p))
                return 0;
            pOctets = p;
        } else {
            Avance(sizeof(T));
        }
        T n = 0;
        for (size_t k = 0; k < sizeof(T); ++k)
            n = static_cast<T>(n | (static_cast<T>(pOctets[k]) << (8 * k)));
        return n;
    }
    void LitStringEnPlusieursFois(std::string& str);
    // Copies the next n bytes to pDest.
    bool Prend(size_t n, unsigned char* pDest)
    {
        if (n > m_nDispo || m_bErreur)
            return PrendEnPlusieursFois(n, pDest);
        std::memcpy(pDest, m_pCourant, n);
        Avance(n);
        return true;
    }
    bool PrendEnPlusieursFois(size_t n, unsigned char* pDest);
    void Avance(size_t n)
    {
        m_pCourant += n;
        m_nDispo -= n;
        m_nRestant -= n;
    }
    bool Recharge();
    uint32_t LitLongueurString(bool& bUnicode, bool bPermetUnicode);

    const unsigned char* m_pCourant = nullptr; // next byte in memory
    size_t m_nDispo = 0;                       // bytes from m_pCourant on
    uint64_t m_nRestant = 0;                   // bytes not consumed, m_nDispo included
    int m_fd = -1;
    std::vector<unsigned char> m_tampon; // file buffer
    bool m_bErreur = false;
    bool m_bErreurLecture = false;

    // Number -> what it designates: for a class, the index in m_tabClasses;
    // for an object, OBJET_BIT | index of its class. Entry 0 is the null
    // reference and designates nothing.
    static constexpr uint32_t OBJET_BIT = 0x80000000u;
    std::vector<uint32_t> m_tabNumeros;
    struct SClasse {
        std::string m_strNom;
        uint16_t m_nSchema;
    };
    std::vector<SClasse> m_tabClasses;
};
