#pragma once
// "Exportation GPX": the date of the raid's first day, and the time zone the
// planned times are written from (the machine's on that date, shown).
#include "platform/Dialogue.h"

#include <QDate>

class CExportGpxDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDC_DATE = 190, IDC_FUSEAU = 191 };

    explicit CExportGpxDlg(QWidget* pParent = nullptr);

    QDate m_date; // day 1

  protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

  private:
    void MontreFuseau();
};
