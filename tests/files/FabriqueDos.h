#pragma once
// Files of the MS-DOS predecessor built byte by byte for the tests. The
// unused bytes are filled with 0xAA so that a reader looking at them shows.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

struct SEnregistrementDos {
    uint16_t nEtape = 0;
    std::string strNom;     // up to 31 bytes; a shorter name gets its zero byte
    uint16_t nAltitude = 0; // as stored: 0xFF9C is -100 m
    float fDistance = 0.0f;
};

// Header of version nVersion (23 bytes for version 4, else 22) announcing
// nAnnonces records, then the records.
inline std::string FichierDos(uint16_t nVersion, uint16_t nAnnonces,
                              const std::vector<SEnregistrementDos>& tab)
{
    std::string str(nVersion == 4 ? 23 : 22, '\xAA');
    str[0] = static_cast<char>(nVersion & 0xFF);
    str[1] = static_cast<char>(nVersion >> 8);
    str[20] = static_cast<char>(nAnnonces & 0xFF);
    str[21] = static_cast<char>(nAnnonces >> 8);
    for (const SEnregistrementDos& e : tab) {
        std::string r(78, '\xAA');
        r[0] = static_cast<char>(e.nEtape & 0xFF);
        r[1] = static_cast<char>(e.nEtape >> 8);
        std::string strNom = e.strNom.substr(0, 31);
        if (strNom.size() < 31)
            strNom += '\0';
        r.replace(17, strNom.size(), strNom);
        r[48] = static_cast<char>(e.nAltitude & 0xFF);
        r[49] = static_cast<char>(e.nAltitude >> 8);
        uint32_t nBits;
        std::memcpy(&nBits, &e.fDistance, 4);
        for (int k = 0; k < 4; ++k)
            r[50 + k] = static_cast<char>((nBits >> (8 * k)) & 0xFF);
        str += r;
    }
    return str;
}

// The two-record raid: A (not a stage, 2450 m, 3.5 km), B (a stage, 2000 m, 0 km).
inline std::vector<SEnregistrementDos> DeuxEnregistrements()
{
    return {{0, "A", 2450, 3.5f}, {1, "B", 2000, 0.0f}};
}
