#pragma once
// The desktop's view of a per-user installation in directory D: the desktop
// entry $XDG_DATA_HOME/applications/sentoly.desktop (starting D/Sentoly, with
// the icon D/Sentoly.png written beside it) and the file type of raids
// (*.sen, application/x-sentoly) in $XDG_DATA_HOME/mime/packages/sentoly.xml,
// the shared MIME database being rebuilt by update-mime-database when the
// system has it. $XDG_DATA_HOME defaults to ~/.local/share.
#include <QByteArray>
#include <QString>

QString RepertoireDonneesUtilisateur();
QString CheminEntreeBureau();
QString CheminTypeMime();

// An Exec key argument: quoted, with the escapes the desktop entry format
// asks for ("%" doubled, backslash before " ` $ \, then every \ doubled as
// in any string value).
QString ArgumentExec(const QString& strArgument);
// The desktop entry of an installation in strRepertoire.
QByteArray EntreeBureau(const QString& strRepertoire);

// Writes the icon, the entry and the file type; false when one of them could
// not be written.
bool InstalleBureau(const QString& strRepertoire);
// Removes what InstalleBureau wrote for strRepertoire; an entry that starts
// another program is left alone. Leaves no directory of its own behind.
void DesinstalleBureau(const QString& strRepertoire);
