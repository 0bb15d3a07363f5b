/*
 * Sets the process-wide numeric locale and Qt's font substitution table.
 */
#include "Plateforme.h"

#include <QFont>
#include <QStringList>
#include <clocale>

void InitPlateforme()
{
    // Placed before the guard, so each call restores the C locale, while the substitutions below
    // are inserted on the first call only.
    std::setlocale(LC_NUMERIC, "C");
    static bool s_bFait = false;
    if (s_bFait)
        return;
    s_bFait = true;
    QFont::insertSubstitutions(QStringLiteral("Courrier"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"),
                                QStringLiteral("Courier New"), QStringLiteral("Monospace")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Sans Serif")});
}
