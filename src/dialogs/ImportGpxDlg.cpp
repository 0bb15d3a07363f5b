#include "dialogs/ImportGpxDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QComboBox>

CImportGpxDlg::CImportGpxDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Importation GPX"));
    SetTailleDU(186, 95);
    // In tab order.
    AjouteTexte(-1, CTr::tr("Tolérance d'altitude"), 12, 13, 80, 8);
    AjouteEdition(IDC_TOLERANCE, 98, 10, 36, 14);
    AjouteTexte(-1, CTr::tr("m"), 139, 13, 30, 8);
    AjouteTexte(-1, CTr::tr("Pause minimale"), 12, 33, 80, 8);
    AjouteEdition(IDC_PAUSE, 98, 30, 36, 14);
    AjouteTexte(-1, CTr::tr("min"), 139, 33, 30, 8);
    AjouteTexte(-1, CTr::tr("Moyen de déplacement"), 12, 53, 84, 8);
    QComboBox* pMoyen = AjouteCombo(IDC_DEPLACEMENT, 98, 50, 60, 60);
    for (const char* sz : GPX_DEPLACEMENTS)
        pMoyen->addItem(QString::fromLatin1(sz));
    AjouteBouton(IDOK, CTr::tr("Importer"), 30, 74, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 106, 74, 50, 14);
}

void CImportGpxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TOLERANCE, m_nTolerance);
    DDV_MinMaxInt(pDX, m_nTolerance, GPX_TOLERANCE_MIN, GPX_TOLERANCE_MAX);
    DDX_Text(pDX, IDC_PAUSE, m_nPause);
    DDV_MinMaxInt(pDX, m_nPause, GPX_PAUSE_MIN, GPX_PAUSE_MAX);
    DDX_CBStringExact(pDX, IDC_DEPLACEMENT, m_strDeplacement);
}
