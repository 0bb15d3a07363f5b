#pragma once
// What a window shows, in both languages, to find the texts that did not go
// through the translation.
#include "CatalogueTs.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <algorithm>

// Title, labels, buttons and frames of a dialog as built.
inline QStringList TextesDialogue(QWidget* pDialogue)
{
    QStringList tab{pDialogue->windowTitle()};
    for (QWidget* p : pDialogue->findChildren<QWidget*>()) {
        if (auto* pTexte = qobject_cast<QLabel*>(p))
            tab.append(pTexte->text());
        else if (auto* pBouton = qobject_cast<QAbstractButton*>(p))
            tab.append(pBouton->text());
        else if (auto* pCadre = qobject_cast<QGroupBox*>(p))
            tab.append(pCadre->title());
    }
    return tab;
}

// A text the English catalogue keeps as it is ("OK", "km/h", "SENTOLY
// Version %1.%2" with its values).
inline bool IdentiqueEnAnglais(const QString& str)
{
    static const QList<QRegularExpression> s_tabIdentiques = [] {
        QList<QRegularExpression> tab;
        for (const SEntree& e : LitCatalogue(QStringLiteral(SENTOLY_SOURCE_DIR "/resources/i18n/sentoly_en.ts")))
            if (e.m_bFinie && e.m_strTraduction == e.m_strSource)
                tab.append(QRegularExpression(QRegularExpression::anchoredPattern(
                    QRegularExpression::escape(e.m_strSource.trimmed()).replace(QRegularExpression(QStringLiteral("\\\\?%[0-9]")),
                                                                                QStringLiteral(".+")))));
        return tab;
    }();
    for (const QRegularExpression& motif : s_tabIdentiques)
        if (motif.match(str.trimmed()).hasMatch())
            return true;
    return false;
}

// Texts shown the same in both languages that the catalogue does not keep
// on purpose: they did not go through the translation.
inline QStringList SansAnglais(const QStringList& tabFrancais, const QStringList& tabAnglais)
{
    EXPECT_EQ(tabFrancais.size(), tabAnglais.size());
    static const QRegularExpression s_lettre(QStringLiteral("[A-Za-z]"));
    // Numbered lists (windows, recent files) show names, not texts.
    static const QRegularExpression s_liste(QStringLiteral("^ *&[0-9] "));
    QStringList tab;
    for (qsizetype i = 0; i < std::min(tabFrancais.size(), tabAnglais.size()); ++i) {
        const QString& str = tabAnglais[i];
        if (str == tabFrancais[i] && str.contains(s_lettre) && !str.contains(s_liste) &&
            !IdentiqueEnAnglais(str.trimmed()) && !tab.contains(str))
            tab.append(str);
    }
    return tab;
}

