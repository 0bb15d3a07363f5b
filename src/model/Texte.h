#pragma once
// Small text helpers of the model: printf formatting into a string and the
// locale-independent number readers used when text is entered.
#include <cstdint>
#include <string>

// snprintf into a std::string.
std::string Formate(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));

// What printf gives for "%d" with a width (negative: left-aligned, "%-4d"),
// without going through the format parser.
std::string FormateEntier(int64_t n, int nLargeur = 0);
// The same for "%.1f" with a width ("%-5.1f" is -5, "%4.1f" is 4); infinities
// and NaNs as printf writes them.
std::string FormateDecimal1(double f, int nLargeur = 0);

// The integer at the start of the text: optional white space, an optional
// sign, then decimal digits up to the first other character; 0 without
// digits. Values beyond 32 bits saturate.
int32_t LitEntierEnTete(const char* szTexte);
inline int32_t LitEntierEnTete(const std::string& strTexte)
{
    return LitEntierEnTete(strTexte.c_str());
}

// The decimal number at the start of the text: optional white space, an
// optional sign, digits with an optional "." fraction and an optional
// exponent; 0 without digits. A decimal comma ends the number. Never reads
// "inf", "nan" or hexadecimal forms, and does not depend on the C locale.
double LitDecimalEnTete(const char* szTexte);
inline double LitDecimalEnTete(const std::string& strTexte)
{
    return LitDecimalEnTete(strTexte.c_str());
}
