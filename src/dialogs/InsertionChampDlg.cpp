/*
 * Shows the field titles of the document's catalogue and keeps the chosen entry in
 * m_pChampSelectionne. The caller must set m_pDoc before the dialog is initialised, since
 * OnInitDialog fills the list from it; without a document the list stays empty. A change of
 * selection runs OnSelection, which updates the pointer, the description and the OK button
 * together.
 */
#include "InsertionChampDlg.h"
#include "SaisieLimitee.h"
#include "model/SentolyDoc.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "DescriptionsChamps.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

CInsertionChampDlg::CInsertionChampDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Insertion d'un champ"));
    SetTailleDU(186, 146);
    m_pBoutonOK = AjouteBouton(IDOK, CTr::tr("OK"), 29, 125, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 101, 125, 50, 14);
    m_pListe = AjouteListe(IDC_LISTE, 7, 7, 56, 115);
    m_pListe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QLabel* pDescription = AjouteTexte(IDC_DESCRIPTION, QString(), 71, 40, 108, 78);
    pDescription->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pDescription->setWordWrap(true);
    AjouteTexte(-1, CTr::tr("Cliquer sur le champ pour obtenir sa désignation"), 73, 17, 105, 17);

    connect(m_pListe, &QListWidget::itemSelectionChanged, this, [this] { OnSelection(); });
    // A double click calls OnOK without going through the button, so the disabled button alone
    // would not stop it; OnOK tests the pointer itself.
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this] { OnOK(); });
}

bool CInsertionChampDlg::OnInitDialog()
{
    m_pBoutonOK->setEnabled(false);
    if (m_pDoc) {
        // Signals are held back so that OnSelection does not run while the list is being filled.
        const QSignalBlocker bloque(m_pListe);
        for (int i = 0; i < m_pDoc->m_tabCatalogue.GetNbChamps(); ++i) {
            auto* pItem = new QListWidgetItem(DepuisCp1252(m_pDoc->m_tabCatalogue.GetChamp(i)->m_strTitre));
            // The catalogue index travels with the item, so OnSelection does not depend on the
            // row.
            pItem->setData(Qt::UserRole, i);
            m_pListe->addItem(pItem);
        }
        SelectionneSansSignal(m_pListe, -1);
    }
    return true;
}

void CInsertionChampDlg::OnSelection()
{
    const int nLigne = SelectionListe(m_pListe);
    const CChamp* pChamp = nullptr;
    if (nLigne >= 0 && m_pDoc)
        pChamp = m_pDoc->m_tabCatalogue.GetChamp(m_pListe->item(nLigne)->data(Qt::UserRole).toInt());
    m_pChampSelectionne = pChamp;
    m_strDescription = pChamp ? DescriptionAffichee(pChamp->m_strDescription) : QString();
    m_pBoutonOK->setEnabled(pChamp != nullptr);
    Controle<QLabel>(IDC_DESCRIPTION)->setText(m_strDescription);
}

void CInsertionChampDlg::OnOK()
{
    if (m_pChampSelectionne)
        EndDialog(IDOK);
}
