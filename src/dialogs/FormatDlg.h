#pragma once
// Column layout dialog (dialog 113, "Personalisation du format"): the columns
// present, in order, with their titles and widths, and the catalogue's fields
// that can be added. Edits go to the working layout only; the caller copies it
// back on OK (see PersonaliseChamps).
#include "model/TabChamp.h"
#include "platform/Dialogue.h"
#include <QString>

class CSentolyDoc;
class QListWidget;
class QPushButton;

class CFormatDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 113 };
    enum {
        IDC_PRESENTS = 127,
        IDC_POSSIBLES = 128,
        IDC_MODIFIER = 129,
        IDC_AJOUTER = 130,
        IDC_REMONTER = 131,
        IDC_SUPPRIMER = 132,
        IDC_DESCRIPTION = 171,
    };

    explicit CFormatDlg(QWidget* pParent = nullptr);

    // Line of the present list for a column: title, " \t ", width.
    static QString TexteLigne(const CChamp& champ);

    CSentolyDoc* m_pDoc = nullptr; // gives the catalogue; set by the caller
    CTabChamp m_tabChamps;         // working layout, owned
    QPushButton* m_pSupprimer = nullptr;
    QPushButton* m_pModifier = nullptr;
    QPushButton* m_pRemonter = nullptr;
    QPushButton* m_pAjouter = nullptr;
    QListWidget* m_pPossibles = nullptr;
    QListWidget* m_pPresents = nullptr;
    QString m_strDescription;

  protected:
    bool OnInitDialog() override;

  private:
    void OnSelectionPossibles();
    void OnSelectionPresents();
    void OnAjouter();
    void OnSupprimer();
    void OnRemonter();
    void OnModifier();
    void MontreDescription(std::string_view strDescription);
};

// Command "&Personalisée ...": runs the format dialog on a copy of the layout.
// On OK the document takes the edited layout with the catalogue's
// descriptions, preset number 4 and the modified mark, and true is returned;
// on cancel nothing changes. The caller redraws.
bool PersonaliseChamps(CSentolyDoc& doc, QWidget* pParent = nullptr);
