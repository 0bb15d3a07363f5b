#pragma once
// Dialog base of both programs: background RGB(254, 243, 216) with black text,
// controls placed in dialog units of the dialog font, data exchange with the
// controls (see EchangeDonnees.h) in a fixed order.
//
// Typical dialog:
//
//   class CMonDlg : public CDialogue {
//     public:
//       CMonDlg(QWidget* p = nullptr) : CDialogue(p) {
//           SetTitre(u"Mise en page"_qs);
//           SetTailleDU(186, 95);
//           AjouteTexte(-1, u"Marge "_qs, 7, 9, 30, 8);
//           AjouteEdition(180, 40, 7, 30, 12);
//           AjouteBouton(IDOK, u"OK"_qs, 129, 7, 50, 14, true);
//           AjouteBouton(IDCANCEL, u"Cancel"_qs, 129, 24, 50, 14);
//       }
//       int m_nMarge = 10;
//     protected:
//       void DoDataExchange(CDataExchange* pDX) override {
//           DDX_Text(pDX, 180, m_nMarge);
//           DDV_MinMaxInt(pDX, m_nMarge, 0, 20);
//       }
//   };
//   CMonDlg dlg; if (dlg.DoModal() == IDOK) { ... dlg.m_nMarge ... }
//
// DoModal runs OnInitDialog (which loads the members into the controls with
// UpdateData(false)) and then the modal loop. OK runs OnOK: UpdateData(true)
// reads and validates every value in the order of the DDX/DDV calls; the first
// refused value shows the framework's message, puts the focus on its field
// (text selected) and keeps the dialog open.
#include "BoiteMessage.h"

#include <QDialog>
#include <QHash>
#include <QList>

class CDataExchange;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// Dialog colours (SetDialogBkColor).
inline constexpr unsigned RGB_FOND_DIALOGUE = 0xFEF3D8; // RGB(254, 243, 216) as 0xRRGGBB
void AppliqueCouleursDialogue(QWidget* pWidget);

// Dialog base units (pixels per 4 horizontal / 8 vertical dialog units) of a font.
struct SUnitesDialogue {
    int m_nBaseX = 0; // average character width
    int m_nBaseY = 0; // character height
};
SUnitesDialogue UnitesDialogue(const QFont& police);

class CDialogue : public QDialog
{
    Q_OBJECT
  public:
    explicit CDialogue(QWidget* pParent = nullptr);
    ~CDialogue() override;

    // The dialog font, "MS Sans Serif" 8 by default. Set it before placing controls.
    void SetPolice(const QString& strFace, int nPoints);
    void SetTitre(const QString& strTitre) { setWindowTitle(strTitre); }
    // Client size in dialog units; the dialog gets this fixed size.
    void SetTailleDU(int nLargeur, int nHauteur);

    // Dialog units -> pixels of this dialog's font (MapDialogRect).
    QRect DUVersPixels(int x, int y, int w, int h) const;
    int DUVersPixelsX(int x) const;
    int DUVersPixelsY(int y) const;
    SUnitesDialogue Unites() const { return m_unites; }

    // Controls at dialog-unit positions (x, y, width, height). nId identifies
    // the control for GetDlgItem and the DDX functions; -1 for static texts
    // nobody addresses. IDOK and IDCANCEL buttons are wired to OnOK/OnCancel.
    QLabel* AjouteTexte(int nId, const QString& strTexte, int x, int y, int w, int h,
                        Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop);
    QLineEdit* AjouteEdition(int nId, int x, int y, int w, int h);
    QPushButton* AjouteBouton(int nId, const QString& strTexte, int x, int y, int w, int h,
                              bool bDefaut = false);
    // bSaisieLibre: drop-down combo that also takes typed text; otherwise a
    // drop-down list.
    QComboBox* AjouteCombo(int nId, int x, int y, int w, int h, bool bSaisieLibre = false);
    QCheckBox* AjouteCase(int nId, const QString& strTexte, int x, int y, int w, int h);
    // A radio button; bDebutGroupe starts a new group, whose first button's id
    // names the group for DDX_Radio.
    QRadioButton* AjouteRadio(int nId, const QString& strTexte, int x, int y, int w, int h,
                              bool bDebutGroupe = false);
    QGroupBox* AjouteCadre(int nId, const QString& strTexte, int x, int y, int w, int h);
    QListWidget* AjouteListe(int nId, int x, int y, int w, int h);
    // Any other widget.
    void AjouteControle(int nId, QWidget* pControle, int x, int y, int w, int h);

    QWidget* GetDlgItem(int nId) const { return m_tabControles.value(nId); }
    template <class T> T* Controle(int nId) const { return qobject_cast<T*>(GetDlgItem(nId)); }
    // Id of a control, -1 when not found.
    int GetDlgCtrlID(const QWidget* pControle) const;
    // The radio buttons of the group whose first button is nIdPremier.
    QList<QRadioButton*> GroupeRadio(int nIdPremier) const;

    // Runs the dialog modally; returns IDOK or IDCANCEL (or EndDialog's value).
    // OnInitDialog runs before the first showing only: make a new dialog
    // object for each showing, as the controls keep their state.
    int DoModal();
    // false: members -> controls; true: controls -> members with validation.
    // Returns false when a value was refused.
    bool UpdateData(bool bSaveAndValidate = true);
    void EndDialog(int nResultat);

  protected:
    // Default: UpdateData(false). Override to fill lists, then call the base
    // (or the other way round, as the dialog needs).
    virtual bool OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    // Default: UpdateData(true) and, when it succeeds, EndDialog(IDOK).
    virtual void OnOK();
    virtual void OnCancel();

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }
    void showEvent(QShowEvent* pEvent) override;

  private:
    void Place(int nId, QWidget* pControle, int x, int y, int w, int h);
    // Runs OnInitDialog once, then names the controls for assistive tools.
    void Initialise();
    // Every input control without an accessible name takes that of the label
    // beside it (on its left, else just above it), which also becomes its
    // buddy so that the label's mnemonic reaches it.
    void NommeControles();

    SUnitesDialogue m_unites;
    QHash<int, QWidget*> m_tabControles;
    QHash<int, QList<QRadioButton*>> m_tabGroupesRadio;
    int m_nGroupeRadioCourant = -1;
    bool m_bInitialise = false;
};
