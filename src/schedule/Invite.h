#pragma once
// How the schedule tools talk to the user: one message at a time, with OK alone
// or OK and Cancel, answered by the application's message box, a script (the
// command-line tool) or a test.
#include <string>
#include <vector>

enum class EBoutonsInvite { Ok, OkAnnuler };
enum class EReponseInvite { Ok, Annuler };

class IInvite
{
  public:
    virtual ~IInvite() = default;
    // strTexte is Windows-1252. A box with OK alone can only answer Ok.
    virtual EReponseInvite Demande(const std::string& strTexte, EBoutonsInvite eBoutons) = 0;
};

// Answers from a list: each OK/Cancel box takes the next answer (Ok once the
// list is exhausted); an OK box takes none. Keeps every text shown, in order.
class CInviteScriptee : public IInvite
{
  public:
    CInviteScriptee() = default;
    explicit CInviteScriptee(std::vector<EReponseInvite> tabReponses) : m_tabReponses(std::move(tabReponses))
    {
    }

    EReponseInvite Demande(const std::string& strTexte, EBoutonsInvite eBoutons) override;

    std::vector<std::string> m_tabTextes;
    std::vector<EBoutonsInvite> m_tabBoutons;

  private:
    std::vector<EReponseInvite> m_tabReponses;
    size_t m_nProchaine = 0;
};
