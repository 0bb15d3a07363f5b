#include "base/TexteCompact.h"

void CTexteCompact::Pose(std::string_view sv)
{
    if (sv.size() <= NB_INTERNE) {
        char tab[8] = {};
        std::memcpy(tab, sv.data(), sv.size());
        tab[7] = static_cast<char>(0x80 | sv.size());
        std::memcpy(&m_nMot, tab, sizeof tab);
        return;
    }
    const auto nTaille = static_cast<uint32_t>(sv.size());
    char* p = new char[sizeof nTaille + sv.size() + 1];
    std::memcpy(p, &nTaille, sizeof nTaille);
    std::memcpy(p + sizeof nTaille, sv.data(), sv.size());
    p[sizeof nTaille + sv.size()] = '\0';
    m_nMot = reinterpret_cast<uintptr_t>(p);
}
