/*
 * Builds dialogs in code from dialog-unit coordinates and runs them. The constructor fixes the
 * font and its units, the Ajoute functions create controls and hand them to Place, which parents,
 * positions and registers them by id. DoModal or the first showing then calls Initialise, which
 * loads the controls and names them for assistive tools. OK goes through UpdateData, and the
 * dialog closes only if no value was refused. Units are applied when a control is placed, so the
 * font must be settled before that.
 */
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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

void AppliqueCouleursDialogue(QWidget* pWidget)
{
    QPalette palette = pWidget->palette();
    // The same colour as RGB_FOND_DIALOGUE (0xFE = 254, 0xF3 = 243, 0xD8 = 216), written out
    // separately: change both together.
    const QColor fond(254, 243, 216);
    palette.setColor(QPalette::Window, fond);
    // Black text while enabled; disabled controls keep their greyed text.
    for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(groupe, QPalette::WindowText, Qt::black);
        palette.setColor(groupe, QPalette::Text, Qt::black);
        palette.setColor(groupe, QPalette::ButtonText, Qt::black);
    }
    pWidget->setPalette(palette);
    // A child widget does not paint its Window colour unless this is set.
    pWidget->setAutoFillBackground(true);
}

SUnitesDialogue UnitesDialogue(const QFont& police)
{
    const QFontMetrics fm(police);
    const int nLargeur52 =
        fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average width of the 52 letters, rounded to the nearest pixel: 338 pixels give 338 / 26 =
    // 13, then (13 + 1) / 2 = 7.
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
    // Measures font(), the font the widget really has after setFont. Controls already placed are
    // not moved, nor is a size set earlier by SetTailleDU.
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
    // Converts both edges and subtracts, so that controls touching in dialog units also touch in
    // pixels. With a base width of 6, x = 7 and w = 5 give edges 10 and 18, a width of 8, where
    // converting 5 alone would give 7.
    const int nGauche = DUVersPixelsX(x), nHaut = DUVersPixelsY(y);
    return QRect(nGauche, nHaut, DUVersPixelsX(x + w) - nGauche, DUVersPixelsY(y + h) - nHaut);
}

void CDialogue::Place(int nId, QWidget* pControle, int x, int y, int w, int h)
{
    // The dialog becomes the owner and deletes the control with itself. setParent also hides the
    // widget, so a control added once the dialog is visible needs its own show().
    pControle->setParent(this);
    pControle->setGeometry(DUVersPixels(x, y, w, h));
    // A control with id -1 is placed but cannot be found by GetDlgItem. Reusing an id replaces the
    // earlier entry in the table.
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
    // Buttons in a QDialog are auto-default otherwise, and Enter could press one that was not
    // chosen as the default.
    p->setAutoDefault(false);
    p->setDefault(bDefaut);
    Place(nId, p, x, y, w, h);
    // The lambdas call the virtual functions, so an override in a derived dialog runs. Buttons
    // with other ids are left for the caller to connect.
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
    // Overrides the height h just applied by Place. The size hint wins over 12 dialog units when
    // the style needs more room.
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
    // The first radio button starts a group even without the flag. Later ones join the current
    // group until the flag is given again: 201 (start), 202, 210 (start), 211 make groups 201 and
    // 210. The first button needs a real id, as -1 means that no group is open.
    if (bDebutGroupe || m_nGroupeRadioCourant == -1) {
        m_nGroupeRadioCourant = nId;
        // All radio buttons share the dialog as parent and would exclude one another without
        // separate button groups. The group is found again by its object name, the id of its first
        // button.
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
    // The frame is a sibling of the controls it surrounds, not their parent. Sending it to the
    // bottom keeps it from covering them, even if they were added first.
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
    // Runs before exec so that the controls are filled before the modal loop starts; the showEvent
    // that follows then finds the work done.
    Initialise();
    return exec();
}

void CDialogue::Initialise()
{
    if (m_bInitialise)
        return;
    // Set before OnInitDialog, so that a showing triggered from there does not start a second
    // initialisation.
    m_bInitialise = true;
    OnInitDialog();
    // Comes after OnInitDialog, so labels and controls it adds or changes are taken into account.
    NommeControles();
}

namespace
{
// Label text without mnemonic marks, spaces and final colons: "&Marge : " gives "Marge". The loop
// steps over the character after a removed '&', which is how the second one of a pair survives.
QString TexteEtiquette(const QLabel* pEtiquette)
{
    QString str = pEtiquette->text();
    for (qsizetype i = 0; i < str.size(); ++i) {
        if (str[i] == QLatin1Char('&'))
            str.remove(i, 1); // "&&" keeps one
    }
    str = str.trimmed();
    while (str.endsWith(QLatin1Char(':')))
        str.chop(1);
    return str.trimmed();
}
} // namespace

void CDialogue::NommeControles()
{
    QList<QLabel*> tabEtiquettes;
    QList<QWidget*> tabControles;
    for (QObject* pObjet : children()) {
        if (auto* pEtiquette = qobject_cast<QLabel*>(pObjet)) {
            if (!TexteEtiquette(pEtiquette).isEmpty())
                tabEtiquettes.append(pEtiquette);
        } else if (qobject_cast<QLineEdit*>(pObjet) || qobject_cast<QComboBox*>(pObjet) ||
                   qobject_cast<QListWidget*>(pObjet) || qobject_cast<QPlainTextEdit*>(pObjet) ||
                   qobject_cast<QTextEdit*>(pObjet)) {
            tabControles.append(static_cast<QWidget*>(pObjet));
        } else if (auto* pCase = qobject_cast<QCheckBox*>(pObjet); pCase && pCase->text().isEmpty()) {
            tabControles.append(pCase);
        }
    }
    // Labels are tried by position: right of a textless check box, then left, then above, and the
    // smallest gap wins. For a control whose left edge is at 60, a label ending at 50 (gap 10)
    // beats one ending at 20 (gap 40). Names set beforehand are kept.
    for (QWidget* pControle : tabControles) {
        if (!pControle->accessibleName().isEmpty())
            continue;
        const QRect r = pControle->geometry();
        QLabel* pMeilleure = nullptr;
        int nMeilleure = 0;
        // A check box without text has its label on its right.
        if (qobject_cast<QCheckBox*>(pControle)) {
            for (QLabel* pEtiquette : tabEtiquettes) {
                const QRect e = pEtiquette->geometry();
                // A gap down to -2 tolerates slight overlaps left by rounding units to pixels.
                const int nEcart = e.left() - r.right();
                if (nEcart < -2 || e.bottom() < r.top() || e.top() > r.bottom())
                    continue;
                if (!pMeilleure || nEcart < nMeilleure) {
                    pMeilleure = pEtiquette;
                    nMeilleure = nEcart;
                }
            }
        }
        // On the same line, ending left of the control.
        const bool bTrouvee = pMeilleure != nullptr;
        // The list is empty when the check box already has its label, which skips this search. A
        // check box with none on its right goes on to it.
        for (QLabel* pEtiquette : bTrouvee ? QList<QLabel*>() : tabEtiquettes) {
            const QRect e = pEtiquette->geometry();
            const int yMilieu = e.center().y();
            if (yMilieu < r.top() || yMilieu > r.bottom() || e.left() >= r.left())
                continue;
            const int nEcart = r.left() - e.right();
            if (nEcart >= -2 && (!pMeilleure || nEcart < nMeilleure)) {
                pMeilleure = pEtiquette;
                nMeilleure = nEcart;
            }
        }
        // Else above it, overlapping it across.
        if (!pMeilleure) {
            for (QLabel* pEtiquette : tabEtiquettes) {
                const QRect e = pEtiquette->geometry();
                if (e.bottom() > r.top() + 2 || e.right() < r.left() || e.left() > r.right())
                    continue;
                const int nEcart = r.top() - e.bottom();
                if (!pMeilleure || nEcart < nMeilleure) {
                    pMeilleure = pEtiquette;
                    nMeilleure = nEcart;
                }
            }
        }
        if (pMeilleure) {
            pControle->setAccessibleName(TexteEtiquette(pMeilleure));
            // A label names several controls if it is the nearest to each, but its mnemonic stays
            // with the first one.
            if (!pMeilleure->buddy())
                pMeilleure->setBuddy(pControle);
        } else {
            pControle->setAccessibleName(windowTitle());
        }
    }
}

bool CDialogue::UpdateData(bool bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    // DoDataExchange returns nothing; a refusal is recorded in dx, which lives for this one
    // exchange.
    return !dx.Echoue();
}

void CDialogue::EndDialog(int nResultat)
{
    // Calls done directly: accept and reject are overridden to run OnOK and OnCancel, which come
    // back here.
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
    // Escape and the window's close button also arrive here, through reject. Nothing is read from
    // the controls.
    EndDialog(IDCANCEL);
}

void CDialogue::showEvent(QShowEvent* pEvent)
{
    // Covers dialogs opened with show() rather than DoModal.
    Initialise();
    QDialog::showEvent(pEvent);
}
