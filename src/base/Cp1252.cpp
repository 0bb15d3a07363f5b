/*
 * Converts text between Windows-1252 and UTF-8 with a code point as the middle form. Towards
 * UTF-8, each byte is looked up and encoded, which has no failing case. The other way, a sequence
 * is decoded and checked, then searched for in the same table, so both directions agree. The
 * decoder moves the caller's index itself, by one byte on failure, so the loop ends on any input.
 */
#include "base/Cp1252.h"

#include <cstdint>

namespace
{

// Code points of 0x80 ... 0x9F.
constexpr char16_t s_tabPlage80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The ranges choose only the length, so cp must already be a valid code point. U+00E9 takes the
// second branch and gives 0xC3 0xA9.
void AjouteUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[i], advancing i. Returns false on an
// invalid sequence (overlong, surrogate, out of range, truncated), after
// skipping one byte.
bool LitUtf8(std::string_view text, size_t& i, char32_t& cp)
{
    // i must be below text.size(). Without the cast, a signed char would make bytes from 0x80 up
    // negative.
    const unsigned char c0 = static_cast<unsigned char>(text[i]);
    int nSuite;
    char32_t min;
    if (c0 < 0x80) {
        cp = c0;
        ++i;
        return true;
    } else if ((c0 & 0xE0) == 0xC0) {
        nSuite = 1;
        cp = c0 & 0x1F;
        // The smallest code point that needs this length: 0xC0 0x80 decodes to 0 and is refused
        // below as overlong.
        min = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        nSuite = 2;
        cp = c0 & 0x0F;
        min = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        nSuite = 3;
        cp = c0 & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return false;
    }
    // The difference counts the lead byte too, so it must exceed nSuite.
    if (text.size() - i <= static_cast<size_t>(nSuite)) {
        ++i;
        return false;
    }
    for (int k = 1; k <= nSuite; ++k) {
        const unsigned char c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is dropped, so the byte that broke the sequence is read again:
            // 0xC3 0x41 becomes "?A".
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return false;
    }
    i += nSuite + 1;
    return true;
}

} // namespace

char32_t Cp1252VersCodePoint(unsigned char c)
{
    if (c >= 0x80 && c <= 0x9F)
        return s_tabPlage80[c - 0x80];
    return c;
}

bool CodePointVersCp1252(char32_t cp, unsigned char& c)
{
    // 0x80 to 0x9F must go through the table: U+0081 is found there, U+0080 is not and fails.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
        c = static_cast<unsigned char>(cp);
        return true;
    }
    for (int k = 0; k < 32; ++k) {
        if (s_tabPlage80[k] == cp) {
            c = static_cast<unsigned char>(0x80 + k);
            return true;
        }
    }
    return false;
}

std::string Cp1252VersUtf8(std::string_view cp1252)
{
    std::string out;
    // A lower bound: one byte can grow to three, as 0x80 does.
    out.reserve(cp1252.size());
    for (char c : cp1252)
        AjouteUtf8(out, Cp1252VersCodePoint(static_cast<unsigned char>(c)));
    return out;
}

bool Utf8VersCp1252(std::string_view utf8, std::string& cp1252)
{
    // Cleared before reading, so utf8 must not view this string's own buffer.
    cp1252.clear();
    cp1252.reserve(utf8.size());
    bool bOk = true;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp;
        unsigned char c;
        // cp is set for certain only once LitUtf8 succeeds, hence the order. A valid character
        // without a Windows-1252 byte costs one '?', whatever its length.
        if (LitUtf8(utf8, i, cp) && CodePointVersCp1252(cp, c)) {
            cp1252 += static_cast<char>(c);
        } else {
            cp1252 += '?';
            bOk = false;
        }
    }
    return bOk;
}
