#include "Dialogue.h"

#include "EchangeDonnees.h"
#include "Plateforme.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

void AppliqueCouleursDialogue(QWidget* pWidget)
{
    QPalette palette = pWidget->palette();
    const QColor fond(254, 243, 216);
    palette.setColor(QPalette::Window, fond);
    // Black text while enabled; disabled controls keep their greyed text.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(groupe, QPalette::WindowText, Qt::black);
        palette.setColor(groupe, QPalette::Text, Qt::black);
        palette.setColor(groupe, QPalette::ButtonText, Qt::black);
    }
    pWidget->setPalette(palette);
    pWidget->setAutoFillBackground(true);
}

SUnitesDialogue UnitesDialogue(const QFont& police)
{
    const QFontMetrics fm(police);
    const int nLargeur52 =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {(nLargeur52 / 26 + 1) / 2, fm.height()};
}

CDialogue::CDialogue(QWidget* pParent) : QDialog(pParent)
{
    // The dialog font's substitute must be known before the units are measured.
    InitPlateforme();
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    AppliqueCouleursDialogue(this);
    SetPolice(QStringLiteral("MS Sans Serif"), 8);
}

CDialogue::~CDialogue() = default;

void CDialogue::SetPolice(const QString& strFace, int nPoints)
{
    QFont police(strFace, nPoints);
    setFont(police);
    m_unites = UnitesDialogue(font());
}

void CDialogue::SetTailleDU(int nLargeur, int nHauteur)
{
    setFixedSize(DUVersPixelsX(nLargeur), DUVersPixelsY(nHauteur));
}

int CDialogue::DUVersPixelsX(int x) const
{
    return x * m_unites.m_nBaseX / 4;
}

int CDialogue::DUVersPixelsY(int y) const
{
    return y * m_unites.m_nBaseY / 8;
}

QRect CDialogue::DUVersPixels(int x, int y, int w, int h) const
{
    const int nGauche = DUVersPixelsX(x), nHaut = DUVersPixelsY(y);
    return QRect(nGauche, nHaut, DUVersPixelsX(x + w) - nGauche, DUVersPixelsY(y + h) - nHaut);
}

void CDialogue::Place(int nId, QWidget* pControle, int x, int y, int w, int h)
{
    pControle->setParent(this);
    pControle->setGeometry(DUVersPixels(x, y, w, h));
    if (nId != -1)
        m_tabControles.insert(nId, pControle);
}

QLabel* CDialogue::AjouteTexte(int nId, const QString& strTexte, int x, int y, int w, int h,
                               Qt::Alignment alignement)
{
    auto* p = new QLabel(strTexte);
    p->setAlignment(alignement);
    p->setWordWrap(h > 10); // more than one line of the dialog font
    Place(nId, p, x, y, w, h);
    return p;
}

QLineEdit* CDialogue::AjouteEdition(int nId, int x, int y, int w, int h)
{
    auto* p = new QLineEdit;
    Place(nId, p, x, y, w, h);
    return p;
}

QPushButton* CDialogue::AjouteBouton(int nId, const QString& strTexte, int x, int y, int w, int h,
                                     bool bDefaut)
{
    auto* p = new QPushButton(strTexte);
    p->setAutoDefault(false);
    p->setDefault(bDefaut);
    Place(nId, p, x, y, w, h);
    if (nId == IDOK)
        connect(p, &QPushButton::clicked, this, [this] { OnOK(); });
    else if (nId == IDCANCEL)
        connect(p, &QPushButton::clicked, this, [this] { OnCancel(); });
    return p;
}

QComboBox* CDialogue::AjouteCombo(int nId, int x, int y, int w, int h, bool bSaisieLibre)
{
    auto* p = new QComboBox;
    p->setEditable(bSaisieLibre);
    if (bSaisieLibre)
        p->setInsertPolicy(QComboBox::NoInsert);
    // The height of a combo's template is that of its open list; the closed
    // box is one edit line high.
    Place(nId, p, x, y, w, h);
    p->setFixedHeight(qMax(DUVersPixelsY(12), p->sizeHint().height()));
    return p;
}

QCheckBox* CDialogue::AjouteCase(int nId, const QString& strTexte, int x, int y, int w, int h)
{
    auto* p = new QCheckBox(strTexte);
    Place(nId, p, x, y, w, h);
    return p;
}

QRadioButton* CDialogue::AjouteRadio(int nId, const QString& strTexte, int x, int y, int w, int h,
                                     bool bDebutGroupe)
{
    auto* p = new QRadioButton(strTexte);
    Place(nId, p, x, y, w, h);
    if (bDebutGroupe || m_nGroupeRadioCourant == -1) {
        m_nGroupeRadioCourant = nId;
        auto* pGroupe = new QButtonGroup(this);
        pGroupe->setObjectName(QString::number(nId));
    }
    auto* pGroupe =
        findChild<QButtonGroup*>(QString::number(m_nGroupeRadioCourant), Qt::FindDirectChildrenOnly);
    pGroupe->addButton(p);
    m_tabGroupesRadio[m_nGroupeRadioCourant].append(p);
    return p;
}

QGroupBox* CDialogue::AjouteCadre(int nId, const QString& strTexte, int x, int y, int w, int h)
{
    auto* p = new QGroupBox(strTexte);
    Place(nId, p, x, y, w, h);
    p->lower();
    return p;
}

QListWidget* CDialogue::AjouteListe(int nId, int x, int y, int w, int h)
{
    auto* p = new QListWidget;
    Place(nId, p, x, y, w, h);
    return p;
}

void CDialogue::AjouteControle(int nId, QWidget* pControle, int x, int y, int w, int h)
{
    Place(nId, pControle, x, y, w, h);
}

int CDialogue::GetDlgCtrlID(const QWidget* pControle) const
{
    for (auto it = m_tabControles.cbegin(); it != m_tabControles.cend(); ++it) {
        if (it.value() == pControle)
            return it.key();
    }
    return -1;
}

QList<QRadioButton*> CDialogue::GroupeRadio(int nIdPremier) const
{
    return m_tabGroupesRadio.value(nIdPremier);
}

int CDialogue::DoModal()
{
    if (!m_bInitialise) {
        m_bInitialise = true;
        OnInitDialog();
    }
    return exec();
}

bool CDialogue::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return !dx.Echoue();
}

void CDialogue::EndDialog(int nResultat)
{
    done(nResultat);
}

bool CDialogue::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialogue::DoDataExchange(CDataExchange*) {}

void CDialogue::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialogue::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialogue::showEvent(QShowEvent* pEvent)
{
    if (!m_bInitialise) {
        m_bInitialise = true;
        OnInitDialog();
    }
    QDialog::showEvent(pEvent);
}
