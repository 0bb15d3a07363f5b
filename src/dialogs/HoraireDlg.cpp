/*
 * Checks a value against its bounds, then refuses NaN separately.
 */
#include "dialogs/HoraireDlg.h"

#include "platform/BoiteMessage.h"

#include <cmath>

void DDV_VitesseHoraire(CDataExchange* pDX, float fValeur, float fMin, float fMax)
{
    DDV_MinMaxFloat(pDX, fValeur, fMin, fMax);
    // Skips values being loaded, and stops after a range failure so that one bad value shows one
    // message.
    if (pDX->Echoue() || !pDX->m_bSaveAndValidate || !std::isnan(fValeur))
        return;
    AfxMessageBox(MessageNombreEntre(FormateFloat(fMin), FormateFloat(fMax)), MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}
