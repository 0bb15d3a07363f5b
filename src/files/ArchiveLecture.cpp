/*
 * Decodes the archive stream from memory or from a file through a buffer refilled on demand. Reads
 * that the buffer can satisfy are served in place by the header; the others come to
 * PrendEnPlusieursFois, which calls Recharge as often as needed. Lengths and counts are checked
 * against the bytes left before they are used. LitDebutObjet rebuilds the writer's numbering of
 * classes and objects as it goes, so the objects must be read in stream order.
 */
#include "files/ArchiveLecture.h"

#include "base/Cp1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

CArchiveLecture::CArchiveLecture(const unsigned char* pDonnees, size_t nTaille)
    : m_pCourant(pDonnees), m_nDispo(pDonnees ? nTaille : 0), m_nRestant(m_nDispo)
{
    // Takes entry 0, the null reference, so that real numbers start at 1 as in the writer.
    m_tabNumeros.push_back(0);
}

CArchiveLecture::CArchiveLecture(int fd, uint64_t nTaille, size_t nTailleTampon)
    : m_nRestant(nTaille), m_fd(fd)
{
    // No larger than the file: a small raid takes a small buffer.
    m_tampon.resize(
        static_cast<size_t>(std::clamp<uint64_t>(nTaille, 1, std::max<size_t>(nTailleTampon, 1))));
    m_tabNumeros.push_back(0);
}

// Call it only when m_nDispo is 0: the buffer is overwritten from its start, and unread bytes
// would be lost. The request is capped by m_nRestant so that nothing beyond the caller's nTaille
// bytes is taken from the descriptor.
bool CArchiveLecture::Recharge()
{
    if (m_fd < 0)
        return false;
    const size_t nVoulu = static_cast<size_t>(std::min<uint64_t>(m_tampon.size(), m_nRestant));
    for (;;) {
        const ssize_t n = ::read(m_fd, m_tampon.data(), nVoulu);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            m_bErreurLecture = true;
        if (n <= 0)
            return false; // a file that shrank ends inside an item
        m_pCourant = m_tampon.data();
        m_nDispo = static_cast<size_t>(n);
        return true;
    }
}

// A 4-byte integer with 1 byte left in the buffer is copied as 1, then 3 after a refill. A request
// larger than the rest of the stream fails before anything is copied.
bool CArchiveLecture::PrendEnPlusieursFois(size_t n, unsigned char* pDest)
{
    if (m_bErreur || n > m_nRestant) {
        m_bErreur = true;
        return false;
    }
    while (n > 0) {
        if (m_nDispo == 0 && !Recharge()) {
            m_bErreur = true;
            return false;
        }
        const size_t nPris = std::min(n, m_nDispo);
        std::memcpy(pDest, m_pCourant, nPris);
        Avance(nPris);
        pDest += nPris;
        n -= nPris;
    }
    return true;
}

float CArchiveLecture::LitFloat()
{
    const uint32_t n = LitDword();
    float f;
    std::memcpy(&f, &n, sizeof f);
    return f;
}

// Bytes 05 give 5; FF 2C 01 give 300; FF FE FF 05 give 5 with bUnicode set. The inner call forbids
// a second marker, so the recursion goes one level deep at most. On an error the value means
// nothing until the caller has tested m_bErreur.
uint32_t CArchiveLecture::LitLongueurString(bool& bUnicode, bool bPermetUnicode)
{
    const uint8_t b = LitByte();
    if (b < 0xFF)
        return b;
    const uint16_t w = LitWord();
    if (w == 0xFFFE) {
        // Marker of a 16-bit string; its length follows in the same form.
        if (!bPermetUnicode) {
            m_bErreur = true;
            return 0;
        }
        bUnicode = true;
        return LitLongueurString(bUnicode, false);
    }
    if (w < 0xFFFF)
        return w;
    return LitDword();
}

std::string CArchiveLecture::LitString()
{
    std::string str;
    LitString(str);
    return str;
}

void CArchiveLecture::LitStringEnPlusieursFois(std::string& str)
{
    bool bUnicode = false;
    const uint32_t nLongueur = LitLongueurString(bUnicode, true);
    // Computed on 64 bits: twice a damaged 32-bit length could otherwise wrap round and pass the
    // check below.
    const uint64_t nOctets = bUnicode ? 2ull * nLongueur : nLongueur;
    if (m_bErreur || nLongueur > LONGUEUR_MAX_CHAINE || nOctets > m_nRestant) {
        m_bErreur = true;
        str.clear();
        return;
    }
    if (!bUnicode) {
        if (nOctets <= m_nDispo) {
            str.assign(reinterpret_cast<const char*>(m_pCourant), nLongueur);
            Avance(nLongueur);
        } else {
            str.resize(nLongueur);
            if (!Prend(nLongueur, reinterpret_cast<unsigned char*>(str.data())))
                str.clear();
        }
        return;
    }
    std::string strOctets(static_cast<size_t>(nOctets), '\0');
    str.clear();
    if (!Prend(strOctets.size(), reinterpret_cast<unsigned char*>(strOctets.data())))
        return;

    const auto* p = reinterpret_cast<const unsigned char*>(strOctets.data());
    for (uint32_t k = 0; k < nLongueur; ++k) {
        char32_t cp = p[2 * k] | (p[2 * k + 1] << 8);
        // A surrogate pair makes one character: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
        // 0x1F600, hence one '?' and not two. A half without its partner is converted on its own.
        if (cp >= 0xD800 && cp <= 0xDBFF && k + 1 < nLongueur) {
            const char32_t bas = p[2 * k + 2] | (p[2 * k + 3] << 8);
            if (bas >= 0xDC00 && bas <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (bas - 0xDC00);
                ++k;
            }
        }
        unsigned char c;
        str += CodePointVersCp1252(cp, c) ? static_cast<char>(c) : '?';
    }
}

uint32_t CArchiveLecture::LitCount(size_t nTailleMinElement)
{
    uint32_t n = LitWord();
    if (n == 0xFFFF)
        n = LitDword();
    if (m_bErreur)
        return 0;
    // Dividing avoids the overflow a product could have. With 100 bytes left and 8 per element, 12
    // passes and 13 is an error, so a caller can size a table from the result.
    if (nTailleMinElement > 0 && n > GetRestant() / nTailleMinElement) {
        m_bErreur = true;
        return 0;
    }
    return n;
}

CArchiveLecture::EElement CArchiveLecture::LitDebutObjet(std::string_view szClasse, uint16_t nSchema,
                                                         uint32_t* pNumero)
{
    const uint16_t nTag = LitWord();
    if (m_bErreur)
        return EElement::Erreur;

    uint32_t nIndexClasse;
    if (nTag == 0xFFFF) {
        const uint16_t nSchemaLu = LitWord();
        const uint16_t nLongueur = LitWord();
        // Must come before Prend, which would write past the 63 bytes of p.
        if (nLongueur > TAILLE_MAX_NOM_CLASSE)
            m_bErreur = true;
        unsigned char p[TAILLE_MAX_NOM_CLASSE];
        if (m_bErreur || !Prend(nLongueur, p))
            return EElement::Erreur;
        const std::string_view strNom(reinterpret_cast<const char*>(p), nLongueur);
        if (strNom != szClasse || nSchemaLu != nSchema) {
            m_bErreur = true;
            return EElement::Erreur;
        }
        nIndexClasse = static_cast<uint32_t>(m_tabClasses.size());
        m_tabClasses.push_back({std::string(strNom), nSchemaLu});
        m_tabNumeros.push_back(nIndexClasse);
    } else {
        uint32_t nRef;
        bool bClasse;
        if (nTag == 0x7FFF) {
            const uint32_t n = LitDword();
            bClasse = (n & 0x80000000u) != 0;
            nRef = n & 0x7FFFFFFFu;
        } else {
            bClasse = (nTag & 0x8000) != 0;
            nRef = nTag & 0x7FFFu;
        }
        if (m_bErreur)
            return EElement::Erreur;
        if (!bClasse && nRef == 0)
            return EElement::Nul;
        if (nRef == 0 || nRef >= m_tabNumeros.size()) {
            m_bErreur = true;
            return EElement::Erreur;
        }
        const uint32_t nEntree = m_tabNumeros[nRef];
        const bool bEstObjet = (nEntree & OBJET_BIT) != 0;
        nIndexClasse = nEntree & ~OBJET_BIT;
        // A class tag must designate a class entry and a reference an object entry, and in both
        // cases the class must be the expected one.
        if (bEstObjet == bClasse || m_tabClasses[nIndexClasse].m_strNom != szClasse) {
            m_bErreur = true;
            return EElement::Erreur;
        }
        if (!bClasse) {
            if (pNumero)
                *pNumero = nRef;
            return EElement::Reference;
        }
    }
    // The object gets its number before its fields are read, so objects nested in it take later
    // ones. After a new class record the class has just taken the number before.
    m_tabNumeros.push_back(OBJET_BIT | nIndexClasse);
    if (pNumero)
        *pNumero = static_cast<uint32_t>(m_tabNumeros.size() - 1);
    return EElement::Nouveau;
}
