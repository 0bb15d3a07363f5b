#pragma once
// Commands and their routing.
//
// Every menu item, toolbar button and accelerator is a command number. A
// command goes along a route of command targets: the active view, its
// document, the child frame, the main frame, the application (see
// CFramePrincipal::Route). To run it, the first target with a handler runs
// it. To decide its state before a menu opens and while idle (toolbar), the
// first target with an update rule decides; a command that has a handler but
// no rule on the route is enabled; a command with no handler anywhere on the
// route is disabled. A disabled command is never run, whatever started it.
//
// Adding handlers. Each target keeps its own handler map, filled by
// AjouteCommande, usually in the constructor of the class:
//
//   CMaVue::CMaVue(...) {
//       AjouteCommande(ID_EDIT_COPY, [this] { OnEditCopy(); },
//                      [this](CCmdUI* p) { p->Enable(GetLigneCourante() >= 0); });
//   }
//
// A module may add handlers to an instance of a class it does not own by
// calling AjouteCommande on it (the raid document's constructor calls the
// functions of document/CommandesDocument.h so).
#include <QString>

#include <functional>
#include <unordered_map>
#include <vector>

// The state of one command being decided by an update rule.
class CCmdUI
{
  public:
    explicit CCmdUI(int nId) : m_nID(nId) {}
    void Enable(bool bActif = true)
    {
        m_bActif = bActif;
        m_bActifFixe = true;
    }
    // 0 unticked, 1 ticked.
    void SetCheck(int nCoche = 1)
    {
        m_nCoche = nCoche;
        m_bCocheFixe = true;
    }
    void SetCheck(bool bCoche) { SetCheck(bCoche ? 1 : 0); }
    // A status-bar prompt of the moment, in place of the command's own (an
    // empty text gives the own one back).
    void SetTexteStatut(const QString& strTexte) { m_strStatut = strTexte; }

    const int m_nID;
    bool m_bActif = true;
    bool m_bActifFixe = false;
    int m_nCoche = 0;
    bool m_bCocheFixe = false;
    QString m_strStatut;
};

using FnCommande = std::function<void()>;
using FnMiseAJour = std::function<void(CCmdUI*)>;

class CCibleCommande
{
  public:
    CCibleCommande() = default;
    virtual ~CCibleCommande() = default;
    CCibleCommande(const CCibleCommande&) = delete;
    CCibleCommande& operator=(const CCibleCommande&) = delete;

    // A handler and, optionally, its update rule. A later call for the same
    // number replaces the earlier one. fnCommande may be empty to give only a
    // rule (the rule decides; the command runs elsewhere on the route).
    void AjouteCommande(int nId, FnCommande fnCommande, FnMiseAJour fnMiseAJour = {});
    // The same handler and rule for a range of numbers (inclusive); the
    // handler receives the number.
    void AjouteCommandes(int nPremier, int nDernier, std::function<void(int)> fnCommande,
                         FnMiseAJour fnMiseAJour = {});
    void RetireCommande(int nId);

    bool AUnGestionnaire(int nId) const;
    // Runs the rule when there is one; false when this target has none.
    bool MetAJour(CCmdUI* pCmdUI) const;
    // Runs the handler when there is one; false when this target has none.
    bool Execute(int nId) const;

  private:
    struct SGestionnaire {
        FnCommande m_fnCommande;
        FnMiseAJour m_fnMiseAJour;
    };
    std::unordered_map<int, SGestionnaire> m_tabGestionnaires;
};

// The state of a command along a route (in order, nulls skipped).
struct SEtatCommande {
    bool m_bActif = false;
    bool m_bCoche = false;
    bool m_bCocheFixe = false;
    QString m_strStatut; // set by the rule; empty: the command's own prompt
};
SEtatCommande EtatCommande(const std::vector<CCibleCommande*>& route, int nId);
// Runs the command on the route when its state is enabled; true when it ran.
bool ExecuteCommande(const std::vector<CCibleCommande*>& route, int nId);
