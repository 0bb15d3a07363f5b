/*
 * Walks the XML once and yields one entry per message, each carrying the last context name read
 * before it and marked finished only when its translation is usable.
 */
#pragma once
// The entries of a Qt Linguist catalogue (.ts), read for the checks.
#include <QFile>
#include <QList>
#include <QString>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

struct SEntree {
    QString m_strContexte, m_strSource, m_strTraduction;
    bool m_bFinie = false;
};

inline QList<SEntree> LitCatalogue(const QString& strChemin)
{
    QFile f(strChemin);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << strChemin.toStdString();
    QXmlStreamReader xml(&f);
    QList<SEntree> tab;
    QString strContexte;
    while (xml.readNext() != QXmlStreamReader::Invalid && !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            strContexte = xml.readElementText();
        } else if (xml.name() == u"message") {
            tab.append({strContexte, {}, {}, false});
        } else if (xml.name() == u"source") {
            tab.back().m_strSource = xml.readElementText();
        } else if (xml.name() == u"translation") {
            // The attribute is read before readElementText(), which moves the reader on to the end
            // tag, where the attributes are gone.
            const bool bInachevee = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            tab.back().m_strTraduction = xml.readElementText();
            // An empty translation counts as unfinished even without the "unfinished" mark.
            tab.back().m_bFinie = !bInachevee && !tab.back().m_strTraduction.isEmpty();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return tab;
}

