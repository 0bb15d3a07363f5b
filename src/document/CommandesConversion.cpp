// The conversion commands of the raid document: the MS-DOS import (32867),
// the text export (32865), "Importer une trace GPX...", "Enregistrer en .csv"
// and "Exporter en GPX..." of the "Conversions ..." submenu, and the
// altimeter-watch entry "Saisie type Suunto" (32876).
#include "document/CommandesDocument.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"

#include "base/Cp1252.h"
#include "dialogs/ExportGpxDlg.h"
#include "dialogs/ImportGpxDlg.h"
#include "dialogs/SuuntoAltitudeDlg.h"
#include "dialogs/SuuntoParametresDlg.h"
#include "files/ExportCsv.h"
#include "files/ExportGpx.h"
#include "files/ExportTexte.h"
#include "files/GpxImport.h"
#include "files/ImportDos.h"
#include "platform/Application.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/DialoguesFichier.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"
#include "platform/ModeleDocument.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

namespace
{

void ImporteDos(CRaidOuvert& document)
{
    QString strChemin;
    if (!DialoguesFichier().OuvrirAvecTitre(QApplication::activeWindow(),
                                            CTr::tr("Chargement d'une ancienne version MS-DOS"),
                                            QString(), strChemin))
        return;
    CSentolyDoc& doc = document.GetDoc();
    SResultatImportDos res;
    document.Modifie(
        CTr::tr("l'import MS-DOS"), 0, doc.GetNbLieux(),
        [&] { res = CImportDos::Importe(VersCheminNatif(strChemin), doc); }, false);
    if (res.m_nLus > 0)
        doc.UpdateAllViews();
    switch (res.m_eEtat) {
    case EEtatImportDos::EchecOuverture:
        AfficheErreur(TraduitMessageCp1252(MSG_OUVERTURE_DOS).c_str(), VersCp1252Remplace(strChemin).c_str());
        break;
    case EEtatImportDos::VersionIncompatible:
        AfficheErreur(TraduitMessageCp1252(MSG_VERSION_DOS).c_str(), res.m_nVersion);
        break;
    case EEtatImportDos::EchecLecture:
        AfxMessageBox(QString::fromLatin1(MSG_ECHEC_COMMANDE), MB_OK | MB_ICONEXCLAMATION);
        break;
    default:
        break;
    }
}

// A recorded track made into the places of a raid: the file dialog, then the
// import dialog. An empty raid takes the places; with places in it, the track
// opens in a new data window titled after it. A refused file shows the error
// box and changes nothing.
void ImporteGpx(CRaidOuvert& document)
{
    CSentolyDoc& doc = document.GetDoc();
    QWidget* pParent = QApplication::activeWindow();
    QString strChemin;
    if (!DialoguesFichier().Ouvrir(pParent, CTr::tr("Traces GPX (*.gpx)"), strChemin))
        return;
    CImportGpxDlg dlg(pParent);
    if (dlg.DoModal() != IDOK)
        return;
    CRaidOuvert* pCible = &document;
    if (doc.GetNbLieux() != 0) {
        CApplication* pApp = CApplication::Instance();
        if (!pApp || pApp->Modeles().isEmpty())
            return;
        pCible = dynamic_cast<CRaidOuvert*>(pApp->Modeles().front()->OpenDocumentFile(QString()));
        if (!pCible)
            return;
    }
    CSentolyDoc& docCible = pCible->GetDoc();
    SResultatGpx res;
    pCible->Modifie(CTr::tr("l'import de la trace GPX"), 0, docCible.GetNbLieux(), [&] {
        res = CGpxImport::Importe(VersCheminNatif(strChemin), dlg.Parametres(), docCible);
    });
    if (!res.m_bSucces) {
        std::string strMessage;
        Utf8VersCp1252(res.m_strMessage, strMessage);
        AfficheErreur("%s", TraduitMessageCp1252(strMessage).c_str());
        // The new window holds nothing: it goes with the refused file.
        if (pCible != &document)
            pCible->OnCloseDocument();
        return;
    }
    if (pCible != &document) {
        const QString strNom = res.m_strNomTrace.empty() ? QFileInfo(strChemin).completeBaseName()
                                                         : QString::fromUtf8(res.m_strNomTrace);
        if (!strNom.trimmed().isEmpty())
            pCible->SetTitle(strNom.trimmed());
    }
    if (res.m_bSansAltitude)
        AfxMessageBox(TraduitMessage(QString::fromUtf8(MSG_GPX_SANS_ALTITUDE)), MB_OK | MB_ICONEXCLAMATION);
    docCible.UpdateAllViews();
}

// The text or CSV export beside the raid's file, after a confirmation.
template <class Export> void ExporteACote(CRaidOuvert& document, const QString& strExtension)
{
    // The name in bytes, as the raid's own file was opened: it need not be UTF-8.
    const std::string strChemin = Export::NomFichier(VersCheminNatif(document.GetPathName()));
    const QString strNom = DepuisCheminNatif(strChemin);
    if (AfxMessageBox(CTr::tr("Sauvegarde sous forme %1 ?\n%2\n").arg(strExtension, strNom),
                      MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return;
    const std::string strErreur = Export::Ecrit(strChemin, document.GetDoc());
    if (!strErreur.empty())
        AfxMessageBox(QString::fromLatin1(strErreur.c_str()).arg(strNom), MB_OK | MB_ICONEXCLAMATION);
}

// The file dialog (the raid's name with ".gpx" proposed), then the date of
// the first day; the planned times in the machine's zone.
void ExporteGpx(CRaidOuvert& document)
{
    QWidget* pParent = QApplication::activeWindow();
    const CSentolyDoc& doc = document.GetDoc();
    QString strDefaut;
    if (!document.GetPathName().isEmpty()) {
        strDefaut = document.GetPathName();
        const int nPoint = strDefaut.lastIndexOf(QLatin1Char('.'));
        if (nPoint > strDefaut.lastIndexOf(QLatin1Char('/')))
            strDefaut.truncate(nPoint);
        strDefaut += QStringLiteral(".gpx");
    }
    QString strChemin;
    if (!DialoguesFichier().EnregistrerSous(pParent, CTr::tr("Fichiers GPX (*.gpx)"), strDefaut, strChemin))
        return;
    SParametresExportGpx parametres;
    CExportGpxDlg dlg(pParent);
    int nAnnee = 0, nMois = 0, nJour = 0;
    CExportGpx::DateDebut(doc, parametres.m_fuseau, nAnnee, nMois, nJour);
    dlg.m_date = QDate(nAnnee, nMois, nJour);
    if (dlg.DoModal() != IDOK)
        return;
    parametres.m_nAnnee = dlg.m_date.year();
    parametres.m_nMois = dlg.m_date.month();
    parametres.m_nJour = dlg.m_date.day();
    const std::string strErreur = CExportGpx::Ecrit(VersCheminNatif(strChemin), doc, parametres);
    if (!strErreur.empty())
        AfxMessageBox(QString::fromLatin1(strErreur.c_str()).arg(strChemin), MB_OK | MB_ICONEXCLAMATION);
}

// "%d/%m/%y %H:%M:%S" in local time.
QString Horodate(CTime t)
{
    char sz[64];
    std::snprintf(sz, sizeof sz, "%02d/%02d/%02d %02d:%02d:%02d", t.GetDay(), t.GetMonth(), t.GetYear() % 100,
                  t.GetHour(), t.GetMinute(), t.GetSecond());
    return QString::fromLatin1(sz);
}

// One place per recorded altitude, each one interval later than the last;
// the views are notified once, at the end.
void SaisieSuunto(CRaidOuvert& document)
{
    CSuuntoParametresDlg parametres(QApplication::activeWindow());
    parametres.m_nIntervalle = 1;
    parametres.m_nAltitude = 1500;
    if (parametres.DoModal() != IDOK)
        return;
    const int nSecondes = CSuuntoParametresDlg::SecondesIntervalle(parametres.m_nIntervalle);
    const QDate d = parametres.m_dtDebut.date();
    const QTime h = parametres.m_dtDebut.time();
    CTime t(d.year(), d.month(), d.day(), h.hour(), h.minute(), h.second());

    CSentolyDoc& doc = document.GetDoc();
    const CCaptureRaid avant(doc, 0, doc.GetNbLieux());
    doc.m_tDebut = t;
    int nAltitude = parametres.m_nAltitude;
    CTimeSpan tsEcoule;
    for (int nEnregistrement = 1;; ++nEnregistrement) {
        CLieu* pLieu = doc.AjouteLieu();
        pLieu->m_strNom.clear();
        pLieu->m_bEtape = 0;
        pLieu->m_nAltitude = nAltitude;
        pLieu->m_fDistance = 0.5f;
        pLieu->m_tsArrivee = tsEcoule;
        pLieu->m_tsDepart = tsEcoule;
        pLieu->m_nProfondeur = 1;
        tsEcoule += CTimeSpan(nSecondes);
        t = t + CTimeSpan(nSecondes);

        // A new dialog for each showing, starting from the last altitude.
        CSuuntoAltitudeDlg altitude(QApplication::activeWindow());
        altitude.m_nAltitude = nAltitude;
        altitude.m_strTitre = CTr::tr("Enregistrement n° %1").arg(nEnregistrement);
        altitude.m_strHorodate = Horodate(t);
        if (altitude.DoModal() != IDOK)
            break;
        nAltitude = altitude.m_nAltitude;
    }
    document.Enregistre(CTr::tr("la saisie type Suunto"), avant);
    doc.SetModifiedFlag(true);
    doc.UpdateAllViews();
}

} // namespace

void AjouteCommandesConversion(CRaidOuvert& document)
{
    document.AjouteCommande(
        ID_FICHIER_MSDOS, [&document] { ImporteDos(document); }, ActifSurRaidVide(document));
    document.AjouteCommande(
        ID_FICHIER_GPX, [&document] { ImporteGpx(document); });
    document.AjouteCommande(
        ID_FICHIER_TXT, [&document] { ExporteACote<CExportTexte>(document, QStringLiteral(".txt")); },
        [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(!document.GetPathName().isEmpty()); });
    document.AjouteCommande(
        ID_FICHIER_CSV, [&document] { ExporteACote<CExportCsv>(document, QStringLiteral(".csv")); },
        [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(!document.GetPathName().isEmpty()); });
    document.AjouteCommande(
        ID_FICHIER_EXPORT_GPX, [&document] { ExporteGpx(document); },
        [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(document.GetDoc().APositions()); });
    document.AjouteCommande(
        ID_EDITION_SAISIE_SUUNTO, [&document] { SaisieSuunto(document); }, ActifSurRaidVide(document));
}
