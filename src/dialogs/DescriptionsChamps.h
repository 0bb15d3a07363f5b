#pragma once
// A field's description (the model's catalogue, Windows-1252) as the
// interface shows it, in the interface's language.
#include <QString>
#include <string>
#include <string_view>

QString DescriptionAffichee(std::string_view strDescription);
