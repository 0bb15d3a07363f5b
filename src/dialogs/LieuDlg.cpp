/*
 * Edits one CLieu through copies of its values. OnInitDialog loads the copies and Montre writes
 * them to the controls; OK, Cancel and both arrows end in Ferme, which reads the controls back,
 * has Stocke write the copies into the place and closes. m_nNavigation then tells the caller which
 * way to step. The time texts as first shown are kept aside, so that Stocke can tell an edited
 * time from an untouched one.
 */
#include "LieuDlg.h"
#include "SaisieLimitee.h"
#include "model/Lieu.h"
#include "platform/Codec.h"
#include "platform/EchangeDonnees.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <charconv>
#include <cmath>
#include <tuple>
#include <utility>

namespace
{
constexpr int MAX_LEADER = 20;
constexpr int MAX_NOM = 40;

// The shortest decimal that reads back to the same double.
QString TexteCoordonnee(double f)
{
    // The shortest form of a double takes at most 24 characters (sign, 17 digits, point, exponent
    // such as e-308), so 32 are enough and the error code is not tested. std::to_chars writes no
    // final zero, hence the explicit length.
    char sz[32];
    const auto res = std::to_chars(sz, sz + sizeof sz, f);
    return QString::fromLatin1(sz, static_cast<int>(res.ptr - sz));
}

QString LibelleMode(int nMode)
{
    return nMode != 0 ? QStringLiteral("Pause") : QStringLiteral("Depart");
}

// Keeps a value the list does not offer: it becomes an entry of its own.
void AjouteValeurHorsListe(QComboBox* pListe, const std::string& strValeur)
{
    const QString str = DepuisCp1252(strValeur);
    if (!pListe || str.isEmpty())
        return;
    // The comparison is on the beginning of an entry and ignores case, in line with the way
    // DDX_CBString picks one. "refuge" is thus already offered by "Refuge", while "Velo" begins no
    // means of travel and is added.
    for (int i = 0; i < pListe->count(); ++i)
        if (pListe->itemText(i).startsWith(str, Qt::CaseInsensitive))
            return;
    pListe->addItem(str);
}
} // namespace

CLieuDlg::CLieuDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetPolice(QStringLiteral("Arial"), 10);
    SetTitre(QStringLiteral("Edition de lieu"));
    SetTailleDU(282, 166);

    // Tab order is creation order.
    AjouteEdition(IDC_NOM, 26, 5, 110, 12);
    AjouteEdition(IDC_ALTITUDE, 177, 5, 37, 12);
    AjouteCase(IDC_ETAPE, QStringLiteral("E&tape"), 10, 40, 34, 10);
    QComboBox* pCouchage = AjouteCombo(IDC_COUCHAGE, 54, 55, 51, 84);
    pCouchage->addItems({QStringLiteral("Bivouac"), QStringLiteral("Tente"), QStringLiteral("Refuge"),
                         QStringLiteral("Ref gardé"), QStringLiteral("Hotel")});
    QComboBox* pRestauration = AjouteCombo(IDC_RESTAURATION, 55, 70, 50, 69);
    pRestauration->addItems({QStringLiteral("Sac"), QStringLiteral("Magasin"), QStringLiteral("Restaurant")});
    AjouteEdition(IDC_ARRIVEE, 144, 39, 29, 12);
    AjouteEdition(IDC_DEPART, 144, 54, 30, 12);
    AjouteEdition(IDC_DISTANCE, 220, 40, 36, 12);
    QComboBox* pDeplacement = AjouteCombo(IDC_DEPLACEMENT, 220, 55, 50, 79);
    pDeplacement->addItems({QStringLiteral("Ski"), QStringLiteral("Marche"), QStringLiteral("Benne"),
                            QStringLiteral("Car"), QStringLiteral("Taxi"), QStringLiteral("Train")});
    AjouteEdition(IDC_LEADER, 220, 70, 50, 12);
    auto* pCommentaire = new QPlainTextEdit;
    pCommentaire->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of typing a tab character into the comment.
    pCommentaire->setTabChangesFocus(true);
    AjouteControle(IDC_COMMENTAIRE, pCommentaire, 6, 103, 178, 44);
    AjouteBouton(IDOK, QStringLiteral("OK"), 198, 94, 50, 14, true);
    AjouteBouton(IDCANCEL, QStringLiteral("Annuler"), 198, 112, 50, 14);
    QPushButton* pPrecedent = AjouteBouton(IDC_PRECEDENT, QStringLiteral("<<"), 197, 132, 20, 14);
    QPushButton* pSuivant = AjouteBouton(IDC_SUIVANT, QStringLiteral(">>"), 229, 132, 20, 14);
    AjouteTexte(-1, QStringLiteral("&Lieu"), 5, 6, 20, 8);
    AjouteTexte(-1, QStringLiteral("&Altitude"), 145, 6, 30, 8);
    AjouteTexte(-1, QStringLiteral("&Distance"), 185, 40, 32, 8);
    AjouteCadre(-1, QStringLiteral("Horaire"), 112, 25, 66, 60);
    AjouteTexte(149, QStringLiteral("Arri&vée"), 117, 40, 24, 9);
    AjouteTexte(IDC_LIBELLE_MODE, QStringLiteral("Départ"), 117, 55, 23, 9);
    AjouteTexte(-1, QStringLiteral("&Couchage"), 10, 55, 42, 8);
    AjouteTexte(-1, QStringLiteral("&Restauration"), 10, 70, 44, 8);
    AjouteCadre(-1, QStringLiteral("Description lieu"), 5, 25, 105, 60);
    AjouteCadre(-1, QStringLiteral("Lieu suivant"), 180, 25, 95, 60);
    AjouteTexte(-1, QStringLiteral("&Moyen"), 185, 55, 30, 8);
    AjouteTexte(-1, QStringLiteral("L&eader"), 185, 70, 30, 8);
    AjouteTexte(-1, QStringLiteral("m"), 218, 6, 8, 8);
    AjouteTexte(-1, QStringLiteral("Km"), 258, 41, 12, 8);
    AjouteTexte(-1, QStringLiteral("C&ommentaires"), 6, 93, 50, 8);
    QPushButton* pMode = AjouteBouton(IDC_MODE, QStringLiteral("..."), 148, 71, 13, 10);
    AjouteCase(IDC_LEGENDE, QString(), 233, 7, 8, 10);
    AjouteTexte(-1, QStringLiteral("Lé&gende du graphique"), 242, 3, 40, 19);
    // After the others in tab order, below the comment.
    AjouteTexte(-1, QStringLiteral("Lat&itude"), 6, 152, 30, 8);
    AjouteEdition(IDC_LATITUDE, 38, 150, 80, 12);
    AjouteTexte(-1, QStringLiteral("Lo&ngitude"), 124, 152, 34, 8);
    AjouteEdition(IDC_LONGITUDE, 160, 150, 80, 12);
    AjouteTexte(-1, QStringLiteral("degrés"), 244, 152, 30, 8);

    // Both arrows close with IDOK, like the OK button; only m_nNavigation tells the three apart.
    connect(pPrecedent, &QPushButton::clicked, this, [this] { Ferme(-1, IDOK); });
    connect(pSuivant, &QPushButton::clicked, this, [this] { Ferme(1, IDOK); });
    connect(pMode, &QPushButton::clicked, this, [this] { OnMode(); });
}

bool CLieuDlg::OnInitDialog()
{
    m_strLibelleMode = LibelleMode(m_nMode);
    if (m_pLieu) {
        CLieu& lieu = *m_pLieu;
        // A stage has depth 0. The rule is applied to the place itself as soon as the dialog
        // opens, and Stocke applies it again when the values are written back.
        if (lieu.m_bEtape)
            lieu.m_nProfondeur = 0;
        m_bLegende = lieu.m_nProfondeur == 0;
        m_bEtape = lieu.m_bEtape != 0;
        m_strDeplacement = lieu.m_strDeplacement;
        m_strCouchage = lieu.m_strCouchage;
        m_strRestauration = lieu.m_strRestauration;
        m_strArrivee = lieu.m_tsArrivee.Format("%H:%M");
        m_strDepart = lieu.m_tsDepart.Format("%H:%M");
        m_strLeader = lieu.m_strLeader;
        m_fDistance = lieu.m_fDistance;
        m_nAltitude = lieu.m_nAltitude;
        m_strNom = lieu.m_strNom;
        m_strCommentaire = lieu.m_strCommentaire;
        // A place without a position must show two blanks, which LitPosition reads back as no
        // position. Showing its stored numbers would turn them into a real position at the next
        // OK.
        m_strLatitude = lieu.APosition() ? TexteCoordonnee(lieu.m_dLatitude) : QString();
        m_strLongitude = lieu.APosition() ? TexteCoordonnee(lieu.m_dLongitude) : QString();
    }
    // "%H:%M" drops whole days and seconds: a time of 26 h 15 min 30 s shows as 02:15. Stocke
    // compares with these copies and leaves the full value alone when the text is the same.
    m_strArriveeMontree = m_strArrivee;
    m_strDepartMontre = m_strDepart;
    // Must come before Montre, whose exchange can only select entries that the lists already hold.
    AjouteValeurHorsListe(Controle<QComboBox>(IDC_DEPLACEMENT), m_strDeplacement);
    AjouteValeurHorsListe(Controle<QComboBox>(IDC_COUCHAGE), m_strCouchage);
    AjouteValeurHorsListe(Controle<QComboBox>(IDC_RESTAURATION), m_strRestauration);
    Montre();
    return true;
}

void CLieuDlg::Montre()
{
    UpdateData(false);
    // An empty value leaves its list without a selection (it begins every entry).
    for (auto [nId, pValeur] : {std::pair{IDC_DEPLACEMENT, &m_strDeplacement},
                                {IDC_COUCHAGE, &m_strCouchage},
                                {IDC_RESTAURATION, &m_strRestauration}})
        if (pValeur->empty())
            Controle<QComboBox>(nId)->setCurrentIndex(-1);
    MontreTexteEntier(this, IDC_LEADER, m_strLeader, MAX_LEADER);
    MontreTexteEntier(this, IDC_NOM, m_strNom, MAX_NOM);
}

void CLieuDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_ETAPE, m_bEtape);
    DDX_CBString(pDX, IDC_DEPLACEMENT, m_strDeplacement);
    DDX_CBString(pDX, IDC_COUCHAGE, m_strCouchage);
    DDX_CBString(pDX, IDC_RESTAURATION, m_strRestauration);
    DDX_Text(pDX, IDC_ARRIVEE, m_strArrivee);
    DDX_Text(pDX, IDC_DEPART, m_strDepart);
    DDX_Text(pDX, IDC_LEADER, m_strLeader);
    DDV_MaxChars(pDX, m_strLeader, MAX_LEADER);
    DDX_Text(pDX, IDC_DISTANCE, m_fDistance);
    DDV_MinMaxFloat(pDX, m_fDistance, 0.0f, 100.0f);
    DDX_Text(pDX, IDC_ALTITUDE, m_nAltitude);
    DDV_MinMaxInt(pDX, m_nAltitude, 0, 9000);
    DDX_Text(pDX, IDC_NOM, m_strNom);
    DDV_MaxChars(pDX, m_strNom, MAX_NOM);
    DDX_TexteMultiLigne(pDX, IDC_COMMENTAIRE, m_strCommentaire);
    DDX_Text(pDX, IDC_LIBELLE_MODE, m_strLibelleMode);
    DDX_Check(pDX, IDC_LEGENDE, m_bLegende);
    DDX_Text(pDX, IDC_LATITUDE, m_strLatitude);
    DDX_Text(pDX, IDC_LONGITUDE, m_strLongitude);
    // The position comes last, and only when nothing before it was refused, so that one reading
    // does not show a second error message.
    if (pDX->m_bSaveAndValidate && !pDX->Echoue())
        LitPosition(pDX);
}

void CLieuDlg::LitPosition(CDataExchange* pDX)
{
    // One filled field is enough to mean a position. The other one, if blank, then goes through
    // LitNombre like any text and is refused there.
    m_bPosition = !m_strLatitude.trimmed().isEmpty() || !m_strLongitude.trimmed().isEmpty();
    if (!m_bPosition)
        return;
    // The numbers go into the members before their range is checked. Ferme calls Stocke only after
    // a reading that succeeded, so a refused number does not reach the place.
    for (auto [nId, pTexte, pValeur, fMax] : {std::tuple{IDC_LATITUDE, &m_strLatitude, &m_dLatitude, 90.0},
                                              {IDC_LONGITUDE, &m_strLongitude, &m_dLongitude, 180.0}}) {
        // Names the control that a following Fail refers to, as the DDX functions do for theirs.
        pDX->PrepareCtrl(nId);
        if (!LitNombre(*pTexte, *pValeur)) {
            AfxMessageBox(MessageNombre(), MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
            return;
        }
        // Written as a negated <= so that NaN, for which every ordered comparison is false, is
        // refused as well; a plain > would let it pass. With a limit of 90, -90 is accepted and
        // 90.5 refused.
        if (!(std::fabs(*pValeur) <= fMax)) {
            AfxMessageBox(MessageNombreEntre(FormateDouble(-fMax), FormateDouble(fMax)), MB_OK | MB_ICONEXCLAMATION);
            pDX->Fail();
            return;
        }
    }
}

void CLieuDlg::Stocke()
{
    if (!m_pLieu)
        return;
    CLieu& lieu = *m_pLieu;
    lieu.m_strNom = m_strNom;
    // The legend box is the depth turned round: ticked gives 0, unticked 1. The stage test below
    // must follow, since a stage gets 0 even with the box unticked.
    lieu.m_nProfondeur = m_bLegende ? 0 : 1;
    lieu.m_bEtape = m_bEtape ? 1 : 0;
    if (m_bEtape)
        lieu.m_nProfondeur = 0;
    lieu.m_strDeplacement = m_strDeplacement;
    lieu.m_strCouchage = m_strCouchage;
    lieu.m_strRestauration = m_strRestauration;
    if (m_strArrivee != m_strArriveeMontree)
        lieu.SetArriveeTexte(m_strArrivee);
    // Comes after the arrival, because the fallback copies the arrival just stored. If the user
    // types only an arrival of 10:30 and the departure is still zero, the departure becomes 10:30
    // too.
    if (m_strDepart != m_strDepartMontre)
        lieu.SetDepartTexte(m_strDepart);
    else if (lieu.m_tsDepart.GetTotalSeconds() == 0)
        lieu.m_tsDepart = lieu.m_tsArrivee; // as its text would: no departure is the arrival
    lieu.m_strLeader = m_strLeader;
    lieu.m_fDistance = m_fDistance;
    lieu.m_nAltitude = m_nAltitude;
    lieu.m_strCommentaire = m_strCommentaire;
    // m_bPosition was set by LitPosition in the reading that Ferme made just before, so clearing
    // both fields removes the position of the place.
    if (m_bPosition)
        lieu.SetPosition(m_dLatitude, m_dLongitude);
    else
        lieu.EffacePosition();
}

// The common way out for OK, Cancel and the arrows. The step is recorded before the reading, even
// if a value is then refused; the next attempt records its own step, so the caller does not see an
// old one.
void CLieuDlg::Ferme(int nNavigation, int nResultat)
{
    m_nNavigation = nNavigation;
    if (!UpdateData(true)) {
        // Without this exception a refused value would keep the user in the dialog even after
        // "Annuler".
        if (nResultat == IDCANCEL)
            EndDialog(IDCANCEL);
        return;
    }
    Stocke();
    EndDialog(nResultat);
}

void CLieuDlg::OnOK()
{
    Ferme(0, IDOK);
}

void CLieuDlg::OnCancel()
{
    Ferme(0, IDCANCEL);
}

void CLieuDlg::OnMode()
{
    // The controls are read first because Montre rewrites them all from the members; text typed
    // since the last reading would otherwise be lost.
    const bool bLu = UpdateData(true);
    m_nMode = m_nMode == 0 ? 1 : 0;
    // Set after the reading, which also takes m_strLibelleMode from its label and would bring the
    // old caption back.
    m_strLibelleMode = LibelleMode(m_nMode);
    if (bLu) {
        Montre();
        return;
    }
    // The reading stopped at a refused value: the controls after it were not
    // read, so writing the members back would undo what was typed there. Only
    // the caption changes; the refused value stays on screen to be corrected.
    Controle<QLabel>(IDC_LIBELLE_MODE)->setText(m_strLibelleMode);
}
