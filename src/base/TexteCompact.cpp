/*
 * Fills the eight bytes of a compact text with the first form that fits: inline, a shared constant
 * block, or a new heap block of the same layout.
 */
#include "base/TexteCompact.h"

namespace
{
// Length, bytes, NUL: the layout of a heap block.
struct SBlocPartage {
    uint32_t m_nTaille;
    char m_sz[12];
};
// The alignment keeps bit 0 of each entry's address clear for Pose to set as the shared mark.
alignas(8) constexpr SBlocPartage s_tabPartages[] = {
    {8, "leader ?"}, // the default leader
    {7, "Bivouac"},  // lodging choices longer than the inline form
    {9, "Ref Gard\xE9"},
};
} // namespace

const char* CTexteCompact::Partage(std::string_view sv) noexcept
{
    for (const SBlocPartage& bloc : s_tabPartages)
        if (sv.size() == bloc.m_nTaille && std::memcmp(sv.data(), bloc.m_sz, sv.size()) == 0)
            return reinterpret_cast<const char*>(&bloc);
    return nullptr;
}

// Overwrites m_nMot without freeing it, so no owned block may be held on entry.
void CTexteCompact::Pose(std::string_view sv)
{
    if (sv.size() <= NB_INTERNE) {
        char tab[8] = {};
        std::memcpy(tab, sv.data(), sv.size());
        // The top byte of the little-endian word: "abc" gives 0x83.
        tab[7] = static_cast<char>(0x80 | sv.size());
        std::memcpy(&m_nMot, tab, sizeof tab);
        return;
    }
    if (const char* pPartage = Partage(sv)) {
        m_nMot = reinterpret_cast<uintptr_t>(pPartage) | 1u;
        return;
    }
    const auto nTaille = static_cast<uint32_t>(sv.size());
    char* p = new char[sizeof nTaille + sv.size() + 1];
    std::memcpy(p, &nTaille, sizeof nTaille);
    std::memcpy(p + sizeof nTaille, sv.data(), sv.size());
    p[sizeof nTaille + sv.size()] = '\0';
    m_nMot = reinterpret_cast<uintptr_t>(p);
}
