/*
 * Ties a raid model to the windows that show it. The constructor subscribes to the model and
 * registers the commands; a change in the model then comes back through OnUpdate and makes the
 * views redraw. Lien is the one switch from a kind to its slot in the model, and both the
 * open-view command and its check mark rely on it. The window templates sit in a table shared by
 * all documents, and a kind without one cannot be opened.
 */
#include "SentolyDocument.h"

#include "CommandesDocument.h"
#include "IdCommandes.h"
#include "files/FichierRaid.h"
#include "platform/BoiteMessage.h"
#include "platform/Codec.h"
#include "platform/FrameEnfant.h"
#include "platform/ModeleDocument.h"
#include "platform/Vue.h"

namespace
{
CModeleDocument* s_tabModeles[CSentolyDocument::NB_GENRES] = {};

std::string CheminNatif(const QString& strChemin)
{
    return VersCheminNatif(strChemin);
}
} // namespace

CSentolyDocument::CSentolyDocument()
{
    m_doc.AjouteObservateur(this);
    for (int n = 0; n < NB_GENRES; ++n) {
        const auto nGenre = static_cast<EGenre>(n);
        AjouteCommande(
            IdCommandeVue(nGenre), [this, nGenre] { AfficheVue(nGenre); },
            [this, nGenre](CCmdUI* p) {
                p->Enable(GetModele(nGenre) != nullptr);
                p->SetCheck(Lien(nGenre) != nullptr);
            });
    }
    AjouteCommande(
        ID_EDITION_FIGER, [this] { m_doc.FigerDonnees(); },
        [this](CCmdUI* p) { p->SetCheck(m_doc.EstFige()); });
    AjouteCommande(ID_EDITION_AJOUT_FIN, [this] { m_doc.AjouteLieuNumerote(); });
    AjouteCommandesDocument(*this);
}

CSentolyDocument::~CSentolyDocument()
{
    // The destructor body runs while m_doc still exists, so the model can drop its pointer to this
    // document first.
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
    // The file layer's message and the default are both taken as Windows-1252 bytes.
    AfxMessageBox(DepuisCp1252(res.m_strMessage.empty() ? szDefaut : res.m_strMessage),
                  MB_OK | MB_ICONEXCLAMATION);
    return false;
}

} // namespace

bool CSentolyDocument::OnOpenDocument(const QString& strChemin)
{
    if (!Rapporte(CFichierRaid::Charge(CheminNatif(strChemin), m_doc), MSG_ECHEC_OUVERTURE))
        return false;
    SetModifiedFlag(false);
    return true;
}

bool CSentolyDocument::OnSaveDocument(const QString& strChemin)
{
    if (!Rapporte(CFichierRaid::Sauve(CheminNatif(strChemin), m_doc), MSG_ECHEC_SAUVEGARDE))
        return false;
    SetModifiedFlag(false);
    return true;
}

void CSentolyDocument::OnUpdate(CDocumentBase*)
{
    UpdateAllViews(nullptr, 0);
}

void*& CSentolyDocument::Lien(EGenre nGenre)
{
    // Returns the slot itself, so callers can write it as well. GetVue casts the void* straight to
    // CVue*, so whoever fills a slot must store exactly a CVue*.
    switch (nGenre) {
    case GENRE_ALTIGRAPH:
        return m_doc.m_pVueAltigraph;
    case GENRE_RAID:
        return m_doc.m_pVueRaid;
    case GENRE_STATS:
        return m_doc.m_pVueStats;
    default:
        return m_doc.m_pVueDonnees;
    }
}

void CSentolyDocument::SetModele(EGenre nGenre, CModeleDocument* pModele)
{
    s_tabModeles[nGenre] = pModele;
}

CModeleDocument* CSentolyDocument::GetModele(EGenre nGenre)
{
    return s_tabModeles[nGenre];
}

int CSentolyDocument::IdCommandeVue(EGenre nGenre)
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

void CSentolyDocument::AfficheVue(EGenre nGenre)
{
    // A set link ends the command here, even if the view has no frame to raise, so this command
    // does not open a second window of the kind.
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
