#pragma once
// The per-user store: an INI file in the user's configuration directory
// ($XDG_CONFIG_HOME/Sentoly/SENTOLY Windows Application.ini), organisation
// "Sentoly", application "SENTOLY Windows Application". Sections and entries
// keep the framework's names ("Recent File List"/"File1", "Settings"/"PreviewPages").
#include <QString>

class QSettings;

class CProfil
{
  public:
    static QString GetProfileString(const QString& strSection, const QString& strEntree,
                                    const QString& strDefaut = QString());
    static bool WriteProfileString(const QString& strSection, const QString& strEntree,
                                   const QString& strValeur);
    static int GetProfileInt(const QString& strSection, const QString& strEntree, int nDefaut);
    static bool WriteProfileInt(const QString& strSection, const QString& strEntree, int nValeur);
    // Removes an entry.
    static void Efface(const QString& strSection, const QString& strEntree);
    // Writes everything pending to disk.
    static void Synchronise();
};
