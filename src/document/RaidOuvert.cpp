#include "document/RaidOuvert.h"

#include "document/CommandesDocument.h"
#include "document/IdCommandes.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/FrameEnfant.h"
#include "platform/ModeleDocument.h"
#include "platform/Vue.h"

namespace
{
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
                p->Enable(GetModele(nGenre) != nullptr);
                p->SetCheck(GetVue(nGenre) != nullptr);
            });
    }
    AjouteCommande(
        ID_EDITION_FIGER, [this] { m_doc.FigerDonnees(); },
        [this](CCmdUI* p) { p->SetCheck(m_doc.EstFige()); });
    AjouteCommande(ID_EDITION_AJOUT_FIN, [this] { m_doc.AjouteLieuNumerote(); });
    AjouteCommandesDocument(*this);
}

CRaidOuvert::~CRaidOuvert()
{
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
    m_doc.AligneDepart();
    SetModifiedFlag(false);
    return true;
}

bool CRaidOuvert::OnSaveDocument(const QString& strChemin)
{
    if (!Rapporte(CFichierRaid::Sauve(CheminNatif(strChemin), m_doc), MSG_ECHEC_SAUVEGARDE))
        return false;
    SetModifiedFlag(false);
    return true;
}

void CRaidOuvert::OnUpdate(CDocumentBase*)
{
    UpdateAllViews(nullptr, 0);
}

void CRaidOuvert::ClearVue(EGenre nGenre, const CVue* pVue)
{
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
    default:
        return ID_PRESENTATION_DONNEES;
    }
}

void CRaidOuvert::AfficheVue(EGenre nGenre)
{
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
