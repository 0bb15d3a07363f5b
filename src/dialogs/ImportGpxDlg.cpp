/*
 * Asks how a GPX track is to be imported and hands the answers over as an SParametresGpx. The
 * constructor fills the two lists, DoDataExchange keeps the members in step with the controls, and
 * Parametres packs the members for the caller. The time zone list and m_nFuseau are tied by
 * position, so the order of s_tabDecalages is also the order of the entries after the first.
 */
#include "dialogs/ImportGpxDlg.h"

#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QComboBox>
#include <ctime>
#include <iterator>

namespace
{
// The offsets in use on earth, in minutes.
constexpr int32_t s_tabDecalages[] = {-720, -660, -600, -570, -540, -480, -420, -360, -300, -240, -210, -180, -120,
                                      -60,  0,    60,   120,  180,  210,  240,  270,  300,  330,  345,  360,  390,
                                      420,  480,  525,  540,  570,  600,  630,  660,  720,  765,  780,  840};
} // namespace

int CImportGpxDlg::NbDecalages()
{
    return static_cast<int>(std::size(s_tabDecalages));
}

// The table is in minutes and the result in seconds: index 0 gives -720 * 60 = -43200. An index
// outside the table gives 0, the same value as the entry for UTC itself.
int32_t CImportGpxDlg::Decalage(int nIndex)
{
    return nIndex >= 0 && nIndex < NbDecalages() ? s_tabDecalages[nIndex] * 60 : 0;
}

SParametresGpx CImportGpxDlg::Parametres() const
{
    SParametresGpx parametres;
    parametres.m_nTolerance = m_nTolerance;
    parametres.m_nPause = m_nPause;
    parametres.m_strDeplacement = m_strDeplacement;
    // Entry 0 leaves m_fuseau as SParametresGpx constructs it. Entry 1 takes Decalage(0), twelve
    // hours west; a negative index, a list without a selection, is treated like entry 0.
    if (m_nFuseau > 0)
        parametres.m_fuseau = CFuseauHoraire::Decalage(Decalage(m_nFuseau - 1));
    return parametres;
}

CImportGpxDlg::CImportGpxDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Importation GPX"));
    SetTailleDU(206, 115);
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
    AjouteTexte(-1, CTr::tr("Fuseau horaire"), 12, 73, 84, 8);
    QComboBox* pFuseau = AjouteCombo(IDC_FUSEAU, 98, 70, 100, 100);
    // The caption shows the computer's offset at the present moment, not at the dates of the
    // track.
    const CFuseauHoraire machine;
    pFuseau->addItem(CTr::tr("Ordinateur (UTC%1)")
                         .arg(QString::fromStdString(machine.TexteDecalage(static_cast<int64_t>(std::time(nullptr))))));
    for (int k = 0; k < NbDecalages(); ++k)
        pFuseau->addItem(
            QStringLiteral("UTC") + QString::fromStdString(CFuseauHoraire::Decalage(Decalage(k)).TexteDecalage(0)));
    AjouteBouton(IDOK, CTr::tr("Importer"), 40, 94, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 116, 94, 50, 14);
}

void CImportGpxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_TOLERANCE, m_nTolerance);
    DDV_MinMaxInt(pDX, m_nTolerance, GPX_TOLERANCE_MIN, GPX_TOLERANCE_MAX);
    DDX_Text(pDX, IDC_PAUSE, m_nPause);
    DDV_MinMaxInt(pDX, m_nPause, GPX_PAUSE_MIN, GPX_PAUSE_MAX);
    DDX_CBStringExact(pDX, IDC_DEPLACEMENT, m_strDeplacement);
    DDX_CBIndex(pDX, IDC_FUSEAU, m_nFuseau);
}
