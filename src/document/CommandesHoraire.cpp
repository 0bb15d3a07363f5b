// The schedule commands of the raid document: the two theoretical timetables
// (32837, 32835), reset (32860), the shift that is never available (32861),
// inversion (32862) and the two extrapolations (32872, 32870). All of them
// need at least two places; each is one undoable step over the whole raid
// and marks the raid modified when it changed something. Also the pace
// calibration, and the stage planner, one undoable step too.
#include "document/CommandesDocument.h"
#include "document/IdCommandes.h"
#include "document/RaidOuvert.h"

#include "dialogs/CalibrationDlg.h"
#include "dialogs/HoraireLineaireDlg.h"
#include "dialogs/HoraireVitessesDlg.h"
#include "dialogs/RepartitionEtapesDlg.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/Langue.h"
#include "platform/MessagesTraduits.h"
#include "schedule/Extrapolation.h"
#include "schedule/HoraireTheorique.h"
#include "schedule/Invite.h"
#include "schedule/RepartitionEtapes.h"
#include "schedule/ResetInversion.h"

#include <QApplication>

namespace
{

// The application's message box, exclamation icon.
class CInviteBoite : public IInvite
{
  public:
    EReponseInvite Demande(const std::string& strTexte, EBoutonsInvite eBoutons) override
    {
        const unsigned nBoutons = eBoutons == EBoutonsInvite::OkAnnuler ? MB_OKCANCEL : MB_OK;
        return AfxMessageBox(TraduitMessage(DepuisCp1252(strTexte)), nBoutons | MB_ICONEXCLAMATION) == IDOK
                   ? EReponseInvite::Ok
                   : EReponseInvite::Annuler;
    }
};

void HoraireLineaire(CSentolyDoc& doc)
{
    CHoraireLineaireDlg dlg(QApplication::activeWindow());
    if (dlg.DoModal() == IDOK)
        CalculeHoraireLineaire(doc, dlg.m_strDepart, dlg.m_fVitesseLineaire, dlg.m_nPause);
}

void HoraireVitesses(CSentolyDoc& doc)
{
    CHoraireVitessesDlg dlg(QApplication::activeWindow());
    if (dlg.DoModal() == IDOK)
        CalculeHoraireVitesses(doc, dlg.m_strDepart, dlg.m_fVitesseLineaire, dlg.m_fVitesseMontee,
                               dlg.m_fVitesseDescente, dlg.m_nPause);
}

void Calibre(CSentolyDoc&)
{
    CCalibrationDlg dlg(QApplication::activeWindow());
    dlg.DoModal();
}

// The plan previewed in the dialog, applied in one document operation.
void RepartitEtapes(CSentolyDoc& doc)
{
    CRepartitionEtapesDlg dlg(doc, QApplication::activeWindow());
    if (dlg.DoModal() == IDOK)
        AppliqueEtapes(doc, dlg.Plan().m_tabNuits, dlg.m_strDepart, dlg.Vitesses());
}

template <bool (*pfnOutil)(CSentolyDoc&, IInvite&)> void AvecInvite(CSentolyDoc& doc)
{
    CInviteBoite invite;
    pfnOutil(doc, invite);
}

} // namespace

void AjouteCommandesHoraire(CRaidOuvert& document)
{
    const auto ajoute = [&document](int nId, const char* szNom, void (*pfnOutil)(CSentolyDoc&)) {
        document.AjouteCommande(
            nId,
            [&document, szNom, pfnOutil] {
                CSentolyDoc& doc = document.GetDoc();
                document.Modifie(CTr::tr(szNom), 0, doc.GetNbLieux(), [&doc, pfnOutil] { pfnOutil(doc); });
            },
            [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(PeutCalculerHoraire(document.GetDoc())); });
    };
    ajoute(ID_CALCUL_LINEAIRE, QT_TRANSLATE_NOOP("Sentoly", "le calcul de l'horaire"), HoraireLineaire);
    ajoute(ID_CALCUL_ASCENSIONNELLE, QT_TRANSLATE_NOOP("Sentoly", "le calcul de l'horaire"), HoraireVitesses);
    ajoute(ID_HORAIRE_RESET, QT_TRANSLATE_NOOP("Sentoly", "le reset des heures"),
           AvecInvite<CommandeResetHeures>);
    ajoute(ID_EDITION_INVERSER, QT_TRANSLATE_NOOP("Sentoly", "l'inversion du raid"),
           AvecInvite<CommandeInverseRaid>);
    ajoute(ID_EXTRAPOLER_DISTANCE, QT_TRANSLATE_NOOP("Sentoly", "l'extrapolation de l'horaire"),
           AvecInvite<ExtrapoleDistance>);
    ajoute(ID_EXTRAPOLER_DENIVELEES, QT_TRANSLATE_NOOP("Sentoly", "l'extrapolation de l'horaire"),
           AvecInvite<ExtrapoleDenivele>);
    document.AjouteCommande(
        ID_CALCUL_CALIBRER, [&document] { Calibre(document.GetDoc()); },
        [](CCmdUI* pCmdUI) { pCmdUI->Enable(true); });
    // A night needs a place between the first and the last.
    document.AjouteCommande(
        ID_CALCUL_ETAPES,
        [&document] {
            CSentolyDoc& doc = document.GetDoc();
            document.Modifie(CTr::tr("la répartition en étapes"), 0, doc.GetNbLieux(),
                             [&doc] { RepartitEtapes(doc); });
        },
        [&document](CCmdUI* pCmdUI) { pCmdUI->Enable(document.GetDoc().GetNbLieux() >= 3); });
    // Shown in the menu, never available.
    document.AjouteCommande(ID_HORAIRE_DECALER, {}, [](CCmdUI* pCmdUI) { pCmdUI->Enable(false); });
}
