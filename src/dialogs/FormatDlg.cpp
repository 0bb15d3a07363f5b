/*
 * Lets the user add, remove, move up and rename columns on a private copy of the layout. Row i of
 * the present list stands for column i of m_tabChamps, so each edit changes both, with list
 * signals blocked while they differ. Row 0, the place name, is fixed: it can't be removed,
 * modified or passed by another column. PersonaliseChamps makes the copy, runs the dialog and
 * stores the result in the document on OK.
 */
#include "FormatDlg.h"
#include "ChampDlg.h"
#include "SaisieLimitee.h"
#include "model/SentolyDoc.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "DescriptionsChamps.h"
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTextOption>
#include <cstdio>

namespace
{
// Draws list lines with tab stops, as a list box with tab stops does.
class CDelegueTabulations : public QStyledItemDelegate
{
  public:
    CDelegueTabulations(int nTabulation, QObject* pParent)
        : QStyledItemDelegate(pParent), m_nTabulation(nTabulation)
    {
    }
    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QString strTexte = opt.text;
        // The text is taken out so that the style draws only the background and selection; left
        // in, it would be drawn twice, once without the tab stops.
        opt.text.clear();
        const QWidget* pWidget = option.widget;
        pWidget->style()->drawControl(QStyle::CE_ItemViewItem, &opt, pPainter, pWidget);
        QTextOption texte(Qt::AlignLeft | Qt::AlignVCenter);
        texte.setTabStopDistance(m_nTabulation);
        texte.setWrapMode(QTextOption::NoWrap);
        pPainter->save();
        // The style no longer picks the text colour, so a selected row needs its highlight colour
        // set here. The save and restore around it keep this pen from reaching the next row.
        pPainter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                              : QPalette::Text));
        pPainter->drawText(QRectF(opt.rect.adjusted(2, 0, -2, 0)), strTexte, texte);
        pPainter->restore();
    }

  private:
    int m_nTabulation;
};
} // namespace

QString CFormatDlg::TexteLigne(const CChamp& champ)
{
    // 16 bytes hold any 32-bit int: "-2147483648" takes 12 with its terminator.
    char szLargeur[16];
    std::snprintf(szLargeur, sizeof szLargeur, "%d", static_cast<int>(champ.m_nLargeur));
    // The tab is what the list's delegate aligns on: title "Altitude" and width 8 give "Altitude
    // \t 8".
    return DepuisCp1252(champ.m_strTitre) + QStringLiteral(" \t ") + QString::fromLatin1(szLargeur);
}

CFormatDlg::CFormatDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Personalisation du format"));
    SetTailleDU(256, 188);
    m_pPresents = AjouteListe(IDC_PRESENTS, 6, 18, 119, 101);
    m_pPossibles = AjouteListe(IDC_POSSIBLES, 185, 18, 47, 101);
    for (QListWidget* p : {m_pPresents, m_pPossibles})
        p->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pAjouter = AjouteBouton(IDC_AJOUTER, CTr::tr(" <-- Ajouter----"), 129, 33, 50, 14);
    m_pModifier = AjouteBouton(IDC_MODIFIER, CTr::tr("Modifier"), 6, 122, 38, 14);
    m_pSupprimer = AjouteBouton(IDC_SUPPRIMER, CTr::tr("Supprimer"), 43, 122, 38, 14);
    m_pRemonter = AjouteBouton(IDC_REMONTER, CTr::tr("Remonter"), 84, 122, 38, 14);
    AjouteBouton(IDOK, CTr::tr("OK"), 51, 166, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 145, 166, 50, 14);
    AjouteTexte(-1, CTr::tr("Champs présents"), 31, 6, 60, 8);
    AjouteTexte(-1, CTr::tr("Champs possibles"), 180, 6, 60, 8);
    QLabel* pDescription = AjouteTexte(IDC_DESCRIPTION, QString(), 7, 141, 224, 15);
    pDescription->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pDescription->setWordWrap(true);

    connect(m_pPossibles, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionPossibles(); });
    connect(m_pPresents, &QListWidget::itemSelectionChanged, this, [this] { OnSelectionPresents(); });
    connect(m_pAjouter, &QPushButton::clicked, this, [this] { OnAjouter(); });
    connect(m_pSupprimer, &QPushButton::clicked, this, [this] { OnSupprimer(); });
    connect(m_pRemonter, &QPushButton::clicked, this, [this] { OnRemonter(); });
    connect(m_pModifier, &QPushButton::clicked, this, [this] { OnModifier(); });
}

bool CFormatDlg::OnInitDialog()
{
    // A view does not own its delegate, so the list is given as parent to delete it.
    m_pPresents->setItemDelegate(new CDelegueTabulations(DUVersPixelsX(40), m_pPresents));
    {
        const QSignalBlocker bloque(m_pPresents);
        for (int i = 0; i < m_tabChamps.GetNbChamps(); ++i)
            m_pPresents->addItem(TexteLigne(*m_tabChamps.GetChamp(i)));
        SelectionneSansSignal(m_pPresents, -1);
    }
    // Without a document there is no catalogue, and the possible list stays empty.
    if (m_pDoc) {
        const QSignalBlocker bloque(m_pPossibles);
        for (int i = 0; i < m_pDoc->m_tabCatalogue.GetNbChamps(); ++i)
            m_pPossibles->addItem(DepuisCp1252(m_pDoc->m_tabCatalogue.GetChamp(i)->m_strTitre));
        SelectionneSansSignal(m_pPossibles, -1);
    }
    for (QPushButton* p : {m_pAjouter, m_pModifier, m_pSupprimer, m_pRemonter})
        p->setEnabled(false);
    return true;
}

void CFormatDlg::MontreDescription(std::string_view strDescription)
{
    m_strDescription = DescriptionAffichee(strDescription);
    Controle<QLabel>(IDC_DESCRIPTION)->setText(m_strDescription);
}

void CFormatDlg::OnSelectionPossibles()
{
    const int a = SelectionListe(m_pPossibles);
    // The first catalogue field (the place name) is always present and can never be added.
    if (a == -1 || a == 0)
        SelectionneSansSignal(m_pPossibles, -1);
    m_pAjouter->setEnabled(a != -1 && a != 0);
    const CChamp* pChamp = m_pDoc && a != -1 ? m_pDoc->m_tabCatalogue.GetChamp(a) : nullptr;
    MontreDescription(pChamp ? pChamp->m_strDescription : std::string_view());
}

void CFormatDlg::OnSelectionPresents()
{
    const int a = SelectionListe(m_pPresents);
    m_pSupprimer->setEnabled(a != -1 && a != 0);
    m_pModifier->setEnabled(a != -1 && a != 0);
    // Row 1 can't move up either, as it would take the place of row 0.
    m_pRemonter->setEnabled(a != -1 && a != 0 && a != 1);
    const CChamp* pChamp = a != -1 ? m_tabChamps.GetChamp(a) : nullptr;
    MontreDescription(pChamp ? pChamp->m_strDescription : std::string_view());
}

void CFormatDlg::OnAjouter()
{
    const int a = SelectionListe(m_pPossibles);
    const CChamp* pSource = m_pDoc && a != -1 && a != 0 ? m_pDoc->m_tabCatalogue.GetChamp(a) : nullptr;
    if (!pSource)
        return;
    // The catalogue keeps its own field; the layout gets a copy, whose title and width can then be
    // modified separately.
    const CChamp* pNouveau = m_tabChamps.AjouteCopie(*pSource);
    m_pPresents->addItem(TexteLigne(*pNouveau));
    SelectionneSansSignal(m_pPresents, m_pPresents->count() - 1);
}

void CFormatDlg::OnSupprimer()
{
    const int a = SelectionListe(m_pPresents);
    if (a == -1 || a == 0)
        return;
    {
        // Taking a row out can move the selection, and the handler would then read m_tabChamps
        // while it still holds the removed column. takeItem hands the item over, hence the delete.
        const QSignalBlocker bloque(m_pPresents);
        delete m_pPresents->takeItem(a);
    }
    SelectionneSansSignal(m_pPresents, -1);
    m_tabChamps.Supprime(a);
    m_pModifier->setEnabled(false);
    m_pSupprimer->setEnabled(false);
    m_pRemonter->setEnabled(false);
}

void CFormatDlg::OnRemonter()
{
    const int a = SelectionListe(m_pPresents);
    const CChamp* pChamp = m_tabChamps.GetChamp(a);
    // Tested again because the silent selection at the end does not refresh the button: after row
    // 2 has moved to row 1, a further call stops here.
    if (a == -1 || a == 0 || a == 1 || !pChamp)
        return;
    // A full copy, since the column is removed from the layout before its values are inserted
    // again.
    const CChamp copie = *pChamp;
    const QString strLigne = TexteLigne(copie);
    {
        const QSignalBlocker bloque(m_pPresents);
        delete m_pPresents->takeItem(a);
        m_pPresents->insertItem(a - 1, strLigne);
    }
    // Removing first keeps the target simple: with A, B, C and a = 2, C goes out and returns at 1,
    // giving A, C, B.
    m_tabChamps.Supprime(a);
    m_tabChamps.InsereChamp(a - 1, copie.m_nCode, copie.m_strTitre, copie.m_nLargeur, copie.m_strDescription);
    SelectionneSansSignal(m_pPresents, a - 1);
}

void CFormatDlg::OnModifier()
{
    const int a = SelectionListe(m_pPresents);
    CChamp* pChamp = m_tabChamps.GetChamp(a);
    if (a == -1 || a == 0 || !pChamp)
        return;
    CChampDlg dlg(this);
    // The small dialog edits its own copies, so cancelling it leaves the column as it was.
    dlg.m_strTitre = pChamp->m_strTitre;
    dlg.m_nLargeur = pChamp->m_nLargeur;
    if (dlg.DoModal() == IDOK) {
        pChamp->m_strTitre = dlg.m_strTitre;
        pChamp->m_nLargeur = dlg.m_nLargeur;
        const QSignalBlocker bloque(m_pPresents);
        m_pPresents->item(a)->setText(TexteLigne(*pChamp));
    }
    SelectionneSansSignal(m_pPresents, a);
}

bool PersonaliseChamps(CSentolyDoc& doc, QWidget* pParent)
{
    CFormatDlg dlg(pParent);
    // Has to be set before DoModal, because OnInitDialog fills the possible list from it.
    dlg.m_pDoc = &doc;
    dlg.m_tabChamps.Copie(doc.m_tabChamps);
    if (dlg.DoModal() != IDOK)
        return false;
    doc.SetModifiedFlag(true);
    doc.m_tabChamps.Copie(dlg.m_tabChamps);
    // Follows the copy, which has just replaced the columns whose descriptions it updates.
    doc.MetAJourDescriptions();
    doc.m_nPresentation = PRESENTATION_PERSONNALISEE;
    return true;
}
