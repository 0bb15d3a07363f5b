/*
 * Asks for the first day's date and shows the machine's UTC offset for it. The offset follows the
 * date field as it changes, while m_date is written only when the exchange saves.
 */
#include "dialogs/ExportGpxDlg.h"

#include "files/FuseauHoraire.h"
#include "platform/EchangeDonnees.h"
#include "platform/Langue.h"

#include <QDateEdit>
#include <QLabel>

CExportGpxDlg::CExportGpxDlg(QWidget* pParent) : CDialogue(pParent)
{
    SetTitre(CTr::tr("Exportation GPX"));
    SetTailleDU(186, 70);
    AjouteTexte(-1, CTr::tr("Date du premier jour"), 12, 13, 80, 8);
    auto* pDate = new QDateEdit;
    pDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    pDate->setCalendarPopup(true);
    pDate->setAccessibleName(CTr::tr("Date du premier jour"));
    AjouteControle(IDC_DATE, pDate, 98, 10, 70, 14);
    AjouteTexte(IDC_FUSEAU, QString(), 12, 32, 166, 8);
    AjouteBouton(IDOK, CTr::tr("Exporter"), 30, 50, 50, 14, true);
    AjouteBouton(IDCANCEL, CTr::tr("Annuler"), 106, 50, 50, 14);
    // Connected once both controls exist, since MontreFuseau looks up each of them by its id.
    connect(pDate, &QDateEdit::dateChanged, this, [this] { MontreFuseau(); });
}

bool CExportGpxDlg::OnInitDialog()
{
    UpdateData(false);
    // Needed even after the exchange: QDateEdit sends no dateChanged when the date set equals its
    // own, or when an invalid m_date leaves the field alone.
    MontreFuseau();
    return true;
}

void CExportGpxDlg::DoDataExchange(CDataExchange* pDX)
{
    auto* pDate = Controle<QDateEdit>(IDC_DATE);
    pDX->PrepareCtrl(IDC_DATE);
    if (pDX->m_bSaveAndValidate)
        m_date = pDate->date();
    else if (m_date.isValid())
        pDate->setDate(m_date);
}

// The machine's offset at noon of the chosen day.
void CExportGpxDlg::MontreFuseau()
{
    const QDate d = Controle<QDateEdit>(IDC_DATE)->date();
    const CFuseauHoraire machine;
    // Noon, 43200 seconds into the day, is clear of the night hours in which clocks usually
    // change, so such a day shows its new offset.
    const int64_t t = machine.VersUtc(d.year(), d.month(), d.day(), 12 * 3600);
    Controle<QLabel>(IDC_FUSEAU)
        ->setText(
            CTr::tr("Heures de l'ordinateur : UTC%1").arg(QString::fromStdString(machine.TexteDecalage(t))));
}
