#pragma once
// What the dialogs and sentoly-cli share when they check a typed value: the
// strict number readers and the framework's validation messages, in plain C++
// so the command-line tool refuses exactly what a dialog refuses, with the
// same words.
#include <cstdint>
#include <string>
#include <string_view>

namespace Validation
{

// The whole text is one number: blanks and tabs around it are allowed,
// anything else refuses it. An optional sign, then decimal digits; for
// LitNombre an optional "." fraction and an optional exponent. The C locale
// plays no part (a comma is refused); "inf", "nan" and hexadecimal forms are
// refused, and so are integers beyond 32 bits and numbers beyond the double
// range (a number too small for a double reads as 0).
bool LitEntier(std::string_view strTexte, int32_t& nValeur);
bool LitNombre(std::string_view strTexte, double& fValeur);
// LitNombre for a 32-bit float: a finite value beyond the float range gives
// the infinity of its sign, which every range check then refuses.
bool LitFloat(std::string_view strTexte, float& fValeur);

// How a dialog shows a number, and the bounds in its messages.
std::string TexteFloat(float fValeur);   // "%.6g"
std::string TexteDouble(double fValeur); // "%.15g"

// The framework's messages.
std::string MessageEntier();                                // "Please enter an integer."
std::string MessageEntierEntre(int64_t nMin, int64_t nMax); // "... between %d and %d."
std::string MessageNombre();                                // "Please enter a number."
std::string MessageNombreEntre(std::string_view strMin, std::string_view strMax);
std::string MessageMaxCaracteres(int nMax); // "Please enter no more than %d characters."
std::string MessageDateHeure();             // "Please enter a date and/or time."
// Text the raid file cannot hold.
std::string MessageCp1252(); // "Please enter only characters of the Western European set."

} // namespace Validation
