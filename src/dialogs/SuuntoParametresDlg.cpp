/*
 * Builds the dialog, fills its interval list and exchanges the values, refusing a start that
 * signed 32-bit seconds cannot hold. The list yields only an index; SecondesIntervalle turns it
 * into seconds from a table that runs parallel to the list.
 */
#include "dialogs/SuuntoParametresDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QComboBox>
#include <cstdint>

namespace
{
// Same order and count as the texts added in OnInitDialog: index 1 is "1 minute" there and 60
// here.
constexpr int SECONDES_INTERVALLES[] = {20, 60, 120, 300, 600, 3600};
} // namespace

CSuuntoParametresDlg::CSuuntoParametresDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("SUUNTO : Caractéristiques saisie"));
    SetTailleDU(186, 103);
    // In tab order.
    AjouteEdition(IDC_DEBUT, 89, 14, 82, 14);
    AjouteCombo(IDC_INTERVALLE, 89, 36, 75, 146);
    AjouteBouton(IDOK, CTr::tr("Saisir les données"), 15, 82, 81, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 119, 82, 50, 14);
    AjouteTexte(-1, CTr::tr("Date et heure début"), 15, 16, 72, 8);
    AjouteTexte(-1, CTr::tr("Intervalles de temps"), 15, 38, 72, 8);
    AjouteTexte(-1, CTr::tr("Altitude de départ"), 15, 60, 72, 8);
    AjouteEdition(IDC_ALTITUDE, 89, 56, 31, 14);
    AjouteTexte(-1, CTr::tr("m"), 126, 59, 10, 8);
}

int CSuuntoParametresDlg::SecondesIntervalle(int nIndex)
{
    return nIndex >= 0 && nIndex < static_cast<int>(std::size(SECONDES_INTERVALLES))
               ? SECONDES_INTERVALLES[nIndex]
               : 0;
}

bool CSuuntoParametresDlg::OnInitDialog()
{
    // The items go in before the base call, which in MFC loads the members into the controls: an
    // index cannot be selected in an empty list.
    Controle<QComboBox>(IDC_INTERVALLE)
        ->addItems({CTr::tr("20 sec"), CTr::tr("1 minute"), CTr::tr("2 minutes"),
                    CTr::tr("5 minutes"), CTr::tr("10 minutes"), CTr::tr("1 heure")});
    return CDialogue::OnInitDialog();
}

void CSuuntoParametresDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_CBIndex(pDX, IDC_INTERVALLE, m_nIntervalle);
    DDX_Text(pDX, IDC_ALTITUDE, m_nAltitude);
    DDV_MinMaxInt(pDX, m_nAltitude, 0, 9000);
    DDX_Text(pDX, IDC_DEBUT, m_dtDebut);
    // The raid keeps the start as signed 32-bit seconds since 1970.
    if (pDX->m_bSaveAndValidate && !pDX->Echoue()) {
        // Compared in 64 bits: 2147483647 passes, 2147483648 is refused instead of wrapping to a
        // negative start.
        const qint64 nSecondes = m_dtDebut.toSecsSinceEpoch();
        if (!m_dtDebut.isValid() || nSecondes < INT32_MIN || nSecondes > INT32_MAX) {
            // Makes the start the current control, the one that Fail gives the focus back to in
            // MFC.
            pDX->PrepareCtrl(IDC_DEBUT);
            AfxMessageBox(MessageDateHeure());
            pDX->Fail();
        }
    }
}
