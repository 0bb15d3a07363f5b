#pragma once
// Windows-1252 <-> QString at the widget boundary, on the table of
// base/Cp1252.h. The model keeps text as Windows-1252 bytes; widgets show
// QString. Bytes 0x80-0x9F follow the Windows-1252 table; the five bytes it leaves undefined (0x81 0x8D 0x8F
// 0x90 0x9D) map to the C1 controls of the same value, so every byte string round-trips unchanged.
#include <QString>
#include <string>
#include <string_view>

QString DepuisCp1252(std::string_view octets);

// Converts to Windows-1252. Returns false when the text holds characters with
// no Windows-1252 form; those become cRemplacement in strOctets and the index
// of the first one goes to *pnPremierInvalide (when given). Callers refuse the
// value or accept the replacement knowingly.
bool VersCp1252(const QString& texte, std::string& strOctets, int* pnPremierInvalide = nullptr,
                char cRemplacement = '?');

// The Windows-1252 form, unrepresentable characters replaced by '?'.
std::string VersCp1252Remplace(const QString& texte);

// True when every character of the text has a Windows-1252 form.
bool EstRepresentableCp1252(const QString& texte);

// File names as the system gives them (any bytes) <-> QString. Valid UTF-8
// decodes as usual; each byte outside a valid sequence becomes one of
// U+DC80 ... U+DCFF, lone surrogates no decoded text holds, which encode back
// to that byte: every name survives the round trip (QFile::encodeName and
// decodeName turn such bytes into U+FFFD for good).
QString DepuisCheminNatif(std::string_view octets);
std::string VersCheminNatif(const QString& strChemin);
