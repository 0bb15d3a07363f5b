#pragma once
// Dialog 115 "Saisie de nombre": one integer under a prompt set by the caller.
// Any integer is accepted; text that is not one is refused with the
// framework's message and the dialog stays open.
#include "platform/Dialogue.h"

#include <QString>
#include <cstdint>

class CSaisieNombreDlg : public CDialogue
{
    Q_OBJECT
  public:
    enum { IDD = 115 };
    enum { IDC_NOMBRE = 134, IDC_INVITE = 135 };

    explicit CSaisieNombreDlg(QWidget* pParent = nullptr);

    int32_t m_nNombre = 0;
    QString m_strInvite;

  protected:
    // The number is what the dialog asks for: it opens with the focus in it.
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
