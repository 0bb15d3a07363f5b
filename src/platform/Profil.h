#pragma once
// The per-user store: an INI file in the user's configuration directory,
// $XDG_CONFIG_HOME/<organisation>/<application>.ini. The application's names
// are the default: organisation "Sentoly", application "SENTOLY Windows
// Application"; another program (the installer) sets its own with SetNoms
// before its first use. Sections and entries keep the framework's names
// ("Recent File List"/"File1", "Settings"/"PreviewPages").
#include <QString>

class QSettings;

class CProfil
{
  public:
    // The organisation and application levels of the store (SetRegistryKey).
    static void SetNoms(const QString& strOrganisation, const QString& strApplication);
    // The INI file the store reads and writes.
    static QString Fichier();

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
