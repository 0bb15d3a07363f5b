/*
 * Builds the archive stream in a growing block of memory, in the layout CArchiveLecture reads
 * back. Wider scalars are made from narrower ones, low byte first, and lengths and counts use a
 * short form with escape values leading to longer ones. Classes and objects share one numbering,
 * which must advance exactly as the reader's does.
 */
#include "files/ArchiveEcriture.h"
#include "files/ArchiveLecture.h"

#include <cstring>

void CArchiveEcriture::EcritByte(uint8_t n)
{
    m_tabOctets.push_back(n);
}

void CArchiveEcriture::EcritWord(uint16_t n)
{
    m_tabOctets.push_back(static_cast<unsigned char>(n));
    m_tabOctets.push_back(static_cast<unsigned char>(n >> 8));
}

void CArchiveEcriture::EcritDword(uint32_t n)
{
    EcritWord(static_cast<uint16_t>(n));
    EcritWord(static_cast<uint16_t>(n >> 16));
}

void CArchiveEcriture::EcritFloat(float f)
{
    uint32_t n;
    std::memcpy(&n, &f, sizeof n);
    EcritDword(n);
}

void CArchiveEcriture::EcritString(std::string_view str)
{
    // No file the reader would refuse: a longer text is cut.
    str = str.substr(0, CArchiveLecture::LONGUEUR_MAX_CHAINE);
    const size_t n = str.size();
    // 300 bytes are announced as FF 2C 01. The word form stops below 0xFFFE because the reader
    // takes that value as the marker of a 16-bit string.
    if (n < 0xFF) {
        EcritByte(static_cast<uint8_t>(n));
    } else if (n < 0xFFFE) {
        EcritByte(0xFF);
        EcritWord(static_cast<uint16_t>(n));
    } else {
        EcritByte(0xFF);
        EcritWord(0xFFFF);
        EcritDword(static_cast<uint32_t>(n));
    }
    m_tabOctets.insert(m_tabOctets.end(), str.begin(), str.end());
}

void CArchiveEcriture::EcritCount(uint32_t n)
{
    if (n < 0xFFFF) {
        EcritWord(static_cast<uint16_t>(n));
    } else {
        EcritWord(0xFFFF);
        EcritDword(n);
    }
}

void CArchiveEcriture::EcritDebutObjet(std::string_view szClasse, uint16_t nSchema)
{
    for (const auto& [strNom, nNumero] : m_tabClasses) {
        if (strNom == szClasse) {
            // The high bit marks a class tag. 0x7FFF is the escape to the 32-bit form, so only
            // smaller numbers fit in the word.
            if (nNumero < 0x7FFF) {
                EcritWord(static_cast<uint16_t>(0x8000 | nNumero));
            } else {
                EcritWord(0x7FFF);
                EcritDword(0x80000000u | nNumero);
            }
            ++m_nProchainNumero;
            return;
        }
    }
    EcritWord(0xFFFF);
    EcritWord(nSchema);
    EcritWord(static_cast<uint16_t>(szClasse.size()));
    m_tabOctets.insert(m_tabOctets.end(), szClasse.begin(), szClasse.end());
    m_tabClasses.emplace_back(std::string(szClasse), m_nProchainNumero);
    // The class takes one number and its first object the next. From the start: class 1, object 2;
    // a second object of that class is written as tag 0x8001 and takes number 3.
    m_nProchainNumero += 2;
}
