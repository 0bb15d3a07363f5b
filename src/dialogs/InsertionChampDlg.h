#pragma once
// Picks one field of the catalogue (dialog 133, "Insertion d'un champ"), for
// the column command "&Insérer" of the data grid. "OK" is enabled while a
// field is selected; a double click on a field acts as "OK".
#include "platform/Dialogue.h"
#include <QString>

class CChamp;
class CSentolyDoc;
class QListWidget;
class QPushButton;

class CInsertionChampDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 133 };
    enum { IDC_LISTE = 167, IDC_DESCRIPTION = 170 };

    explicit CInsertionChampDlg(QWidget* pParent = nullptr);

    const CChamp* m_pChampSelectionne = nullptr; // catalogue entry, not owned
    CSentolyDoc* m_pDoc = nullptr;               // set by the caller
    QPushButton* m_pBoutonOK = nullptr;
    QListWidget* m_pListe = nullptr;
    QString m_strDescription;

  protected:
    bool OnInitDialog() override;
    void OnOK() override;

  private:
    void OnSelection();
};
