/*
 * Edits a few values of a place in members that the caller fills beforehand and reads afterwards.
 * OK and both arrows go through Ferme, which checks the controls, updates the index behind
 * m_pnIndex and closes with IDOK. As the result code is the same for all three, the index is what
 * tells the caller where to go next.
 */
#include "LieuSimplifieDlg.h"
#include "platform/EchangeDonnees.h"
#include <QPushButton>

CLieuSimplifieDlg::CLieuSimplifieDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetPolice(QStringLiteral("Arial"), 10);
    SetTitre(QStringLiteral("Edition simplifiée de lieu"));
    SetTailleDU(167, 78);

    AjouteEdition(IDC_NOM, 30, 5, 132, 12);
    AjouteEdition(IDC_ALTITUDE, 38, 24, 36, 12);
    AjouteEdition(IDC_DISTANCE, 38, 42, 37, 12);
    // Created right after the three edits, so Tab leads from the distance straight to this button.
    QPushButton* pSuivant = AjouteBouton(IDC_SUIVANT, QStringLiteral(">>"), 43, 59, 18, 14, true);
    AjouteBouton(IDOK, QStringLiteral("OK"), 101, 59, 26, 14);
    AjouteTexte(-1, QStringLiteral("&Lieu"), 5, 6, 20, 8);
    AjouteTexte(-1, QStringLiteral("&Altitude"), 5, 25, 30, 8);
    AjouteTexte(-1, QStringLiteral("&Distance"), 5, 43, 32, 8);
    AjouteTexte(-1, QStringLiteral("m"), 77, 25, 8, 8);
    AjouteTexte(-1, QStringLiteral("Km"), 78, 43, 12, 8);
    QPushButton* pPrecedent = AjouteBouton(IDC_PRECEDENT, QStringLiteral("<<"), 15, 59, 19, 14);
    AjouteBouton(IDCANCEL, QStringLiteral("Annuler"), 131, 59, 34, 14);
    AjouteCase(IDC_LEGENDE, QString(), 109, 29, 10, 10);
    AjouteTexte(-1, QStringLiteral("Lé&gende du graphique"), 122, 26, 42, 19);

    connect(pSuivant, &QPushButton::clicked, this, [this] { Ferme(1); });
    connect(pPrecedent, &QPushButton::clicked, this, [this] { Ferme(-1); });
}

void CLieuSimplifieDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOM, m_strNom);
    DDX_Text(pDX, IDC_ALTITUDE, m_nAltitude);
    DDV_MinMaxInt(pDX, m_nAltitude, 0, 9000);
    DDX_Text(pDX, IDC_DISTANCE, m_fDistance);
    DDV_MinMaxFloat(pDX, m_fDistance, 0.0f, 100.0f);
    DDX_Check(pDX, IDC_LEGENDE, m_bLegende);
}

void CLieuSimplifieDlg::Ferme(int nPas)
{
    if (!UpdateData(true))
        return;
    // From place 4, ">>" leaves 5, "<<" leaves 3 and OK leaves -1. No bounds are applied here:
    // "<<" on place 0 also gives -1, and ">>" can go past the last place, so the caller has to
    // test the index.
    if (m_pnIndex) {
        if (nPas == 0)
            *m_pnIndex = -1;
        else
            *m_pnIndex += nPas;
    }
    EndDialog(IDOK);
}

void CLieuSimplifieDlg::OnOK()
{
    Ferme(0);
}
