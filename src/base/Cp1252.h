#pragma once
// Windows-1252 <-> Unicode. The five bytes Windows-1252 leaves undefined
// (0x81 0x8D 0x8F 0x90 0x9D) map to the C1 controls of the same value, so
// every byte string converts to UTF-8 and back unchanged.
#include <string>
#include <string_view>

// The code point of one Windows-1252 byte.
char32_t Cp1252VersCodePoint(unsigned char c);

// The Windows-1252 byte of a code point; false when it has none.
bool CodePointVersCp1252(char32_t cp, unsigned char& c);

std::string Cp1252VersUtf8(std::string_view cp1252);

// Converts UTF-8 text to Windows-1252. Characters with no Windows-1252 form
// and invalid UTF-8 sequences become '?' and make the result false.
bool Utf8VersCp1252(std::string_view utf8, std::string& cp1252);
