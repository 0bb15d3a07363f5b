#pragma once
// Dialog 102 "Install", the installer's main window: the picture (bitmap
// 129) with the information panel painted over it, and the buttons
// "Installer" (or "Mise à jour"), "Désinstaller" and "Quitter". The installed
// version and directory are kept in the per-user store (organisation
// "Telqan", the installer's name as application), section "Sentoly".
//
// The window menu of the platform cannot be extended here: its "A propos de
// Install..." item is in the window's context menu (right click, or the menu
// key), which calls OnAPropos.
#include "Desinstallation.h"

#include "platform/Dialogue.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class CProgressionDlg;
class QPushButton;

inline constexpr int IDD_INSTALL = 102;
inline constexpr int IDC_INSTALLER = 1000;
inline constexpr int IDC_DESINSTALLER = 1002;
inline constexpr int IDC_QUITTER = 1003;
inline constexpr int IDM_APROPOS = 16;

// Why the recorded directory may not be uninstalled (the checks that need no
// manifest).
ERefusDesinstallation RefusDesinstallation(const QString& strRepertoire);

class CInstallDlg : public CDialogue
{
    Q_OBJECT
  public:
    explicit CInstallDlg(QWidget* pParent = nullptr);

    static inline const QString SECTION = QStringLiteral("Sentoly");
    static inline const QString ENTREE_VERSION = QStringLiteral("Version en cours");
    static inline const QString ENTREE_REPERTOIRE = QStringLiteral("Répertoire");
    static inline const QString AUCUNE = QStringLiteral("aucune");
    // The per-user default: $XDG_DATA_HOME/Sentoly (~/.local/share/Sentoly).
    static QString RepertoireParDefaut();
    // A typed directory made absolute: "~" is the home directory, a relative
    // path is taken from the working directory. The empty text stays empty.
    static QString Normalise(const QString& strRepertoire);
    // Where the files to install are read: the working directory, or the
    // installer's own directory when only that one holds "Sentoly".
    static QString RepertoireSource(const QString& strTravail, const QString& strProgramme);
    // The manifest of the installation, beside the record.
    static QString CheminManifeste();
    // SHA-256 of the files built with this installer (the program, the help
    // file, the example raids), set by the program before the window opens.
    static std::vector<std::string> s_tabEmpreintesIntegrees;
    // Every SHA-256 of a file this installer ships: the built-in ones, its
    // own program, the desktop icon, and the files of the source directory
    // unless that is strRepertoire itself.
    std::set<std::string> EmpreintesLivrees(const QString& strRepertoire) const;
    // The panel's text for a version and directory.
    static QString TextePanneau(const QString& strVersion, const QString& strRepertoire);

    QString m_strVersionInstallee;
    QString m_strRepertoire;
    QString m_strVersionDisponible;
    // Where the files to install are found (RepertoireSource of the working
    // directory and the program's).
    QString m_strSource;
    // Length of the pauses between steps, in milliseconds.
    int m_nPause = 1000;

    void OnInstaller();
    void OnDesinstaller();
    void OnQuitter();
    void OnAPropos();
    // Installs into strRepertoire and records it.
    void Installe(const QString& strRepertoire);

    // The progress window while a step runs, else null.
    CProgressionDlg* Progression() const { return m_pProgression; }
    QPushButton* Bouton(int nId) const;

  protected:
    bool OnInitDialog() override;
    // Escape and the close box end the program at once (never during a step).
    void OnCancel() override;
    void OnOK() override {}
    void paintEvent(QPaintEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

  private:
    // Copies the example raids into strCible/Exemples, keeping every raid
    // there that fnEstANous does not recognise; returns the raids kept.
    std::vector<std::string>
    CopieExemples(const std::string& strCible, SManifeste& manifeste,
                  const std::function<bool(const std::string&, const std::string&)>& fnEstANous,
                  bool bAncienSansManifeste);
    void Enregistre();
    void Pause();
    void OuvreProgression();
    void FermeProgression();

    CProgressionDlg* m_pProgression = nullptr;
};
