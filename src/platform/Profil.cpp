#include "Profil.h"

#include <QSettings>

namespace
{

QSettings Ouvre()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Sentoly"),
                     QStringLiteral("SENTOLY Windows Application"));
}

QString Cle(const QString& strSection, const QString& strEntree)
{
    return strSection + u'/' + strEntree;
}

} // namespace

QString CProfil::GetProfileString(const QString& strSection, const QString& strEntree,
                                  const QString& strDefaut)
{
    return Ouvre().value(Cle(strSection, strEntree), strDefaut).toString();
}

bool CProfil::WriteProfileString(const QString& strSection, const QString& strEntree,
                                 const QString& strValeur)
{
    QSettings s = Ouvre();
    s.setValue(Cle(strSection, strEntree), strValeur);
    s.sync();
    return s.status() == QSettings::NoError;
}

int CProfil::GetProfileInt(const QString& strSection, const QString& strEntree, int nDefaut)
{
    bool bOk = false;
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
