#pragma once
// Messages and pages that the plain C++ layers (files, schedule, model) hand
// to the interface, in the interface's language. They come already
// formatted, in French; sentoly-cli keeps them as they are.
#include <QString>
#include <string>

// Line by line: a line is looked up as it is, else matched against the
// catalogue's formats (a printf conversion matches what it prints, and that
// text is carried into the translation). A line without translation stays.
QString TraduitMessage(const QString& strMessage);
// The same for Windows-1252 bytes (a printf format or a formatted text).
std::string TraduitMessageCp1252(const std::string& strMessage);
// A line of the statistics page, cell by cell (cells are tab-separated).
QString TraduitCellules(const QString& strLigne);
