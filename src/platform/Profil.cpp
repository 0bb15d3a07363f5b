/*
 * Reads and writes per-user settings through short-lived QSettings objects. Each call opens the
 * store afresh with the names held by Noms(), so SetNoms redirects the calls that follow it, and
 * entries written before it stay in the former file.
 */
#include "Profil.h"

#include <QSettings>

namespace
{

struct SNoms {
    QString m_strOrganisation = QStringLiteral("Sentoly");
    QString m_strApplication = QStringLiteral("SENTOLY Windows Application");
};

SNoms& Noms()
{
    static SNoms s_noms;
    return s_noms;
}

QSettings Ouvre()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, Noms().m_strOrganisation,
                     Noms().m_strApplication);
}

QString Cle(const QString& strSection, const QString& strEntree)
{
    return strSection + u'/' + strEntree;
}

} // namespace

void CProfil::SetNoms(const QString& strOrganisation, const QString& strApplication)
{
    Noms() = {strOrganisation, strApplication};
}

QString CProfil::Fichier()
{
    return Ouvre().fileName();
}

QString CProfil::GetProfileString(const QString& strSection, const QString& strEntree,
                                  const QString& strDefaut)
{
    // The default serves for a missing entry only; an entry stored empty comes back empty.
    return Ouvre().value(Cle(strSection, strEntree), strDefaut).toString();
}

bool CProfil::WriteProfileString(const QString& strSection, const QString& strEntree,
                                 const QString& strValeur)
{
    QSettings s = Ouvre();
    s.setValue(Cle(strSection, strEntree), strValeur);
    // setValue only changes memory; sync writes the file, so the status read next covers the disk
    // write too.
    s.sync();
    return s.status() == QSettings::NoError;
}

int CProfil::GetProfileInt(const QString& strSection, const QString& strEntree, int nDefaut)
{
    bool bOk = false;
    // bOk is false for a missing entry as well as for text that is not a number: "12" gives 12,
    // "abc" gives nDefaut.
    const int n = Ouvre().value(Cle(strSection, strEntree)).toInt(&bOk);
    return bOk ? n : nDefaut;
}

bool CProfil::WriteProfileInt(const QString& strSection, const QString& strEntree, int nValeur)
{
    QSettings s = Ouvre();
    s.setValue(Cle(strSection, strEntree), nValeur);
    s.sync();
    return s.status() == QSettings::NoError;
}

void CProfil::Efface(const QString& strSection, const QString& strEntree)
{
    QSettings s = Ouvre();
    s.remove(Cle(strSection, strEntree));
}

void CProfil::Synchronise()
{
    Ouvre().sync();
}
