/*
 * Joins a raid's data to its undo history, its commands and its windows. The constructor observes
 * the data and registers the commands; a change is then captured, applied and recorded through
 * Modifie, or through Enregistre when the caller took the capture itself. Data notifications
 * arrive in OnUpdate, which advances the revision counter and passes them on to the views. Loading
 * empties the history, while saving keeps it and moves its clean point.
 */
#include "document/RaidOuvert.h"

#include "document/CommandesDocument.h"
#include "document/IdCommandes.h"
#include "document/Recuperation.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/FrameEnfant.h"
#include "platform/Langue.h"
#include "platform/ModeleDocument.h"
#include "platform/Vue.h"

namespace
{
// Shared by all raid documents and indexed by view kind; an entry stays null until SetModele fills
// it, which keeps that kind's command disabled.
CModeleDocument* s_tabModeles[CRaidOuvert::NB_GENRES] = {};

std::string CheminNatif(const QString& strChemin)
{
    return VersCheminNatif(strChemin);
}
} // namespace

CRaidOuvert::CRaidOuvert()
{
    m_doc.AjouteObservateur(this);
    for (int n = 0; n < NB_GENRES; ++n) {
        const auto nGenre = static_cast<EGenre>(n);
        AjouteCommande(
            IdCommandeVue(nGenre), [this, nGenre] { AfficheVue(nGenre); },
            [this, nGenre](CCmdUI* p) {
                // The map also needs at least one place with a position; the other kinds need only
                // their template.
                p->Enable(GetModele(nGenre) != nullptr && (nGenre != GENRE_CARTE || APositions()));
                p->SetCheck(GetVue(nGenre) != nullptr);
            });
    }
    // Freezing keeps its rule of not marking the raid modified.
    AjouteCommande(
        ID_EDITION_FIGER,
        [this] {
            // The empty range captures no place: the frozen flag belongs to the header, which a
            // capture holds whatever its range.
            Modifie(
                CTr::tr("le figeage des données"), 0, 0, [this] { m_doc.FigerDonnees(); }, false);
        },
        [this](CCmdUI* p) { p->SetCheck(m_doc.EstFige()); });
    AjouteCommande(ID_EDITION_AJOUT_FIN, [this] {
        const int n = m_doc.GetNbLieux();
        // The range is empty at the end because the new place does not exist yet: with 4 places,
        // [4, 4) covers nothing before the change and place 4 after it.
        Modifie(CTr::tr("l'ajout d'un lieu à la fin"), n, n, [this] { m_doc.AjouteLieuNumerote(); });
    });
    AjouteCommande(
        ID_EDIT_UNDO, [this] { m_annulation.Annule(); },
        [this](CCmdUI* p) {
            p->Enable(m_annulation.PeutAnnuler());
            p->SetTexteStatut(m_annulation.TexteAnnuler());
        });
    AjouteCommande(
        ID_EDIT_REDO, [this] { m_annulation.Retablit(); },
        [this](CCmdUI* p) {
            p->Enable(m_annulation.PeutRetablir());
            p->SetTexteStatut(m_annulation.TexteRetablir());
        });
    AjouteCommandesDocument(*this);
    connect(&m_annulation, &CPileAnnulation::Change, this, [this] { ++m_nRevision; });
    if (CRecuperation* pRecuperation = CRecuperation::Instance())
        pRecuperation->Suit(this);
}

CRaidOuvert::~CRaidOuvert()
{
    if (CRecuperation* pRecuperation = CRecuperation::Instance())
        pRecuperation->Oublie(this);
    m_doc.RetireObservateur(this);
}

namespace
{

// Reports a failed load or save with the file layer's message (or the
// framework's default one); true on success.
bool Rapporte(const SResultatFichier& res, const char* szDefaut)
{
    if (res.m_bSucces)
        return true;
    AfxMessageBox(DepuisCp1252(res.m_strMessage.empty() ? szDefaut : res.m_strMessage),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

bool CRaidOuvert::OnOpenDocument(const QString& strChemin)
{
    if (!Rapporte(CFichierRaid::Charge(CheminNatif(strChemin), m_doc), MSG_ECHEC_OUVERTURE))
        return false;
    // Aligned before the history is emptied and the mark cleared, so this adjustment is neither an
    // undoable step nor an unsaved change. A failed load returns earlier and leaves history and
    // mark alone.
    m_doc.AligneDepart();
    m_annulation.Vide();
    SetModifiedFlag(false);
    return true;
}

bool CRaidOuvert::OnSaveDocument(const QString& strChemin)
{
    if (!Rapporte(CFichierRaid::Sauve(CheminNatif(strChemin), m_doc), MSG_ECHEC_SAUVEGARDE))
        return false;
    m_annulation.MarqueEnregistre();
    SetModifiedFlag(false);
    if (CRecuperation* pRecuperation = CRecuperation::Instance())
        pRecuperation->Enregistre(this);
    return true;
}

bool CRaidOuvert::Modifie(const QString& strNom, int nDebut, int nFin, const std::function<void()>& fnChange,
                          bool bMarque)
{
    // Must be taken before fnChange runs, since the step is found by comparing this state with the
    // raid afterwards.
    const CCaptureRaid avant(m_doc, nDebut, nFin);
    fnChange();
    return Enregistre(strNom, avant, bMarque);
}

// A change that leaves the raid identical adds no step, sets no mark and returns false.
bool CRaidOuvert::Enregistre(const QString& strNom, const CCaptureRaid& avant, bool bMarque)
{
    if (!m_annulation.Enregistre(strNom, avant))
        return false;
    if (bMarque)
        SetModifiedFlag(true);
    return true;
}

bool CRaidOuvert::RemplaceLieux(const QString& strNom, int nDebut, int nFin,
                                const std::vector<CLieu>& tabNouveaux)
{
    const CCaptureRaid avant(m_doc, nDebut, nFin);
    // Uses the clipped bounds rather than the arguments: with 5 places, a request for [3, 9)
    // replaces the 2 places of [3, 5).
    m_doc.RemplaceLieux(avant.Debut(), avant.Fin() - avant.Debut(), tabNouveaux);
    if (!Enregistre(strNom, avant))
        return false;
    m_doc.UpdateAllViews();
    return true;
}

void CRaidOuvert::OnUpdate(CDocumentBase*)
{
    ++m_nRevision;
    UpdateAllViews(nullptr, 0);
}

void CRaidOuvert::ClearVue(EGenre nGenre, const CVue* pVue)
{
    // A view that no longer occupies the slot must not clear the one that replaced it.
    if (m_tabVues[nGenre] == pVue)
        m_tabVues[nGenre] = nullptr;
}

void CRaidOuvert::SetModele(EGenre nGenre, CModeleDocument* pModele)
{
    s_tabModeles[nGenre] = pModele;
}

CModeleDocument* CRaidOuvert::GetModele(EGenre nGenre)
{
    return s_tabModeles[nGenre];
}

int CRaidOuvert::IdCommandeVue(EGenre nGenre)
{
    switch (nGenre) {
    case GENRE_ALTIGRAPH:
        return ID_PRESENTATION_ALTIGRAPH;
    case GENRE_RAID:
        return ID_PRESENTATION_RAID;
    case GENRE_STATS:
        return ID_PRESENTATION_STATISTIQUES;
    case GENRE_CARTE:
        return ID_PRESENTATION_CARTE;
    default:
        return ID_PRESENTATION_DONNEES;
    }
}

bool CRaidOuvert::APositions() const
{
    for (int i = 0; i < m_doc.GetNbLieux(); ++i)
        if (m_doc.GetLieu(i)->APosition())
            return true;
    return false;
}

void CRaidOuvert::AfficheVue(EGenre nGenre)
{
    // One view per kind: an existing one is brought forward instead of opening a second.
    if (CVue* pVue = GetVue(nGenre)) {
        if (CFrameEnfant* pFrame = pVue->GetParentFrame())
            pFrame->BringWindowToTop();
        return;
    }
    CModeleDocument* pModele = GetModele(nGenre);
    if (!pModele)
        return;
    CFrameEnfant* pFrame = pModele->CreateNewFrame(this, nullptr);
    pFrame->Montre();
    UpdateAllViews(nullptr, 0);
    pFrame->BringWindowToTop();
}
