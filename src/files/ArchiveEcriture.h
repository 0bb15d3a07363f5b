#pragma once
// Writer of the archive stream, the counterpart of CArchiveLecture. Every
// object it introduces is new: it never writes null or repeated references.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CArchiveEcriture
{
  public:
    // Room for at least n bytes: the stream then grows less often.
    void Reserve(size_t n) { m_tabOctets.reserve(n); }
    void EcritByte(uint8_t n);
    void EcritWord(uint16_t n);
    void EcritDword(uint32_t n);
    void EcritFloat(float f);
    // A length-prefixed string, cut at CArchiveLecture::LONGUEUR_MAX_CHAINE bytes.
    void EcritString(std::string_view str);
    void EcritCount(uint32_t n);
    // Class reference of a new object of class szClasse: the full class
    // record the first time, a class tag afterwards.
    void EcritDebutObjet(std::string_view szClasse, uint16_t nSchema);

    const std::vector<unsigned char>& GetOctets() const { return m_tabOctets; }
    std::vector<unsigned char> PrendOctets() { return std::move(m_tabOctets); }

  private:
    std::vector<unsigned char> m_tabOctets;
    uint32_t m_nProchainNumero = 1;
    std::vector<std::pair<std::string, uint32_t>> m_tabClasses;
};
