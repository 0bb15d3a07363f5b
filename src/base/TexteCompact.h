#pragma once
// A string in eight bytes: up to six bytes held inline, longer texts in one
// heap block (length, bytes, NUL). Holds the text members of a place, where a
// std::string costs 32 bytes even when empty. Reads as a std::string_view;
// converts to std::string where one is needed.
//
// The longer texts that most places repeat (the default leader, the lodging
// choices) point at one shared immutable block instead: no allocation, and
// never written or freed.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

class CTexteCompact
{
  public:
    CTexteCompact() noexcept { Vide(); }
    CTexteCompact(const char* psz) { Pose(std::string_view(psz)); }
    CTexteCompact(std::string_view sv) { Pose(sv); }
    CTexteCompact(const std::string& str) { Pose(std::string_view(str)); }
    CTexteCompact(const CTexteCompact& autre)
    {
        if (autre.EstPartage())
            m_nMot = autre.m_nMot;
        else
            Pose(autre.Vue());
    }
    CTexteCompact(CTexteCompact&& autre) noexcept : m_nMot(autre.m_nMot) { autre.Vide(); }
    ~CTexteCompact() { Libere(); }

    CTexteCompact& operator=(const CTexteCompact& autre)
    {
        if (this != &autre)
            assign(autre.Vue());
        return *this;
    }
    CTexteCompact& operator=(CTexteCompact&& autre) noexcept
    {
        if (this != &autre) {
            Libere();
            m_nMot = autre.m_nMot;
            autre.Vide();
        }
        return *this;
    }
    CTexteCompact& operator=(std::string_view sv) { return assign(sv); }
    CTexteCompact& operator=(const std::string& str) { return assign(std::string_view(str)); }
    CTexteCompact& operator=(const char* psz) { return assign(std::string_view(psz)); }

    CTexteCompact& assign(std::string_view sv)
    {
        if (EstPossede() && sv.size() > NB_INTERNE && sv.size() <= Vue().size() && !Partage(sv)) {
            // The heap block holds at least its current length: rewrite it in
            // place (memmove: the source may lie inside it).
            char* p = const_cast<char*>(Bloc());
            const auto nTaille = static_cast<uint32_t>(sv.size());
            std::memmove(p + sizeof nTaille, sv.data(), sv.size());
            std::memcpy(p, &nTaille, sizeof nTaille);
            p[sizeof nTaille + sv.size()] = '\0';
            return *this;
        }
        // The source may live inside this text: build first, then replace.
        CTexteCompact nouveau(sv);
        *this = std::move(nouveau);
        return *this;
    }
    CTexteCompact& assign(const char* p, size_t n) { return assign(std::string_view(p, n)); }
    CTexteCompact& operator+=(std::string_view sv) { return assign(std::string(Vue()).append(sv)); }
    CTexteCompact& operator+=(char c) { return assign(std::string(Vue()) + c); }

    std::string_view Vue() const noexcept
    {
        if (EstInterne())
            return {Interne(), size_t{Etiquette() & 0x7Fu}};
        const char* p = Bloc();
        uint32_t nTaille;
        std::memcpy(&nTaille, p, sizeof nTaille);
        return {p + sizeof nTaille, nTaille};
    }
    operator std::string_view() const noexcept { return Vue(); }
    operator std::string() const { return std::string(Vue()); }
    std::string str() const { return std::string(Vue()); }

    const char* c_str() const noexcept { return Vue().data(); }
    const char* data() const noexcept { return Vue().data(); }
    size_t size() const noexcept { return Vue().size(); }
    size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    void clear() noexcept
    {
        Libere();
        Vide();
    }
    bool starts_with(std::string_view sv) const noexcept { return Vue().starts_with(sv); }
    bool ends_with(std::string_view sv) const noexcept { return Vue().ends_with(sv); }
    char operator[](size_t i) const noexcept { return Vue()[i]; }
    auto begin() const noexcept { return Vue().begin(); }
    auto end() const noexcept { return Vue().end(); }

    friend bool operator==(const CTexteCompact& a, const CTexteCompact& b) noexcept
    {
        return a.Vue() == b.Vue();
    }
    friend bool operator==(const CTexteCompact& a, std::string_view b) noexcept { return a.Vue() == b; }
    friend bool operator==(const CTexteCompact& a, const std::string& b) noexcept { return a.Vue() == b; }
    friend bool operator==(const CTexteCompact& a, const char* b) noexcept { return a.Vue() == b; }
    friend auto operator<=>(const CTexteCompact& a, const CTexteCompact& b) noexcept
    {
        return a.Vue() <=> b.Vue();
    }
    friend auto operator<=>(const CTexteCompact& a, std::string_view b) noexcept { return a.Vue() <=> b; }

    friend std::string operator+(const CTexteCompact& a, std::string_view b)
    {
        return std::string(a.Vue()).append(b);
    }
    friend std::string operator+(const CTexteCompact& a, const std::string& b)
    {
        return std::string(a.Vue()).append(b);
    }
    friend std::string operator+(const CTexteCompact& a, const char* b)
    {
        return std::string(a.Vue()).append(b);
    }
    friend std::string operator+(const CTexteCompact& a, char c) { return std::string(a.Vue()) + c; }
    friend std::string operator+(std::string_view a, const CTexteCompact& b)
    {
        return std::string(a).append(b.Vue());
    }
    friend std::string operator+(const std::string& a, const CTexteCompact& b)
    {
        return std::string(a).append(b.Vue());
    }
    friend std::string operator+(std::string&& a, const CTexteCompact& b)
    {
        return std::move(a.append(b.Vue()));
    }
    friend std::string operator+(const char* a, const CTexteCompact& b)
    {
        return std::string(a).append(b.Vue());
    }
    friend std::string operator+(char c, const CTexteCompact& b) { return std::string(1, c).append(b.Vue()); }
    friend std::string operator+(const CTexteCompact& a, const CTexteCompact& b)
    {
        return std::string(a.Vue()).append(b.Vue());
    }

    template <class Flux>
    friend auto operator<<(Flux& flux, const CTexteCompact& t) -> decltype(flux << std::string_view())
    {
        return flux << t.Vue();
    }

  private:
    static constexpr size_t NB_INTERNE = 6; // bytes 0..6: text and NUL; byte 7: 0x80 | length

    // Heap pointers of user space leave the top byte zero: a non-zero top byte
    // marks the inline form.
    uint8_t Etiquette() const noexcept { return static_cast<uint8_t>(m_nMot >> 56); }
    bool EstInterne() const noexcept { return Etiquette() != 0; }
    const char* Interne() const noexcept { return reinterpret_cast<const char*>(&m_nMot); }
    // Blocks are at least 4-aligned: bit 0 of the pointer marks a shared one.
    bool EstPartage() const noexcept { return !EstInterne() && (m_nMot & 1u) != 0; }
    bool EstPossede() const noexcept { return !EstInterne() && (m_nMot & 1u) == 0; }
    const char* Bloc() const noexcept
    {
        return reinterpret_cast<const char*>(static_cast<uintptr_t>(m_nMot & ~uint64_t{1}));
    }
    void Vide() noexcept { m_nMot = uint64_t{0x80} << 56; }
    void Libere() noexcept
    {
        if (EstPossede())
            delete[] const_cast<char*>(Bloc());
    }
    void Pose(std::string_view sv);
    // The shared block holding sv, or nullptr.
    static const char* Partage(std::string_view sv) noexcept;

    uint64_t m_nMot;
};
static_assert(sizeof(CTexteCompact) == 8 && std::endian::native == std::endian::little);
