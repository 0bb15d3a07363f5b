#pragma once
// The command table: for each command number, its default menu text and its
// string (status-bar prompt, then after "\n" the tool tip).
#include <QString>
#include <map>

struct SCommande {
    int m_nId = 0;
    QString m_strMenu;      // default menu text ("&Ouvrir...\tCtrl+O"); menus may give their own
    QString m_strStatut;    // status-bar prompt, empty for none
    QString m_strInfoBulle; // tool tip, empty for none
};

class CTableCommandes
{
  public:
    static CTableCommandes& Instance();

    // strChaine: "status" or "status\ntool tip".
    void Ajoute(int nId, const QString& strMenu, const QString& strChaine);
    const SCommande* Cherche(int nId) const;
    QString TexteMenu(int nId) const;
    QString Statut(int nId) const;
    QString InfoBulle(int nId) const;
    const std::map<int, SCommande>& Commandes() const { return m_tabCommandes; }

  private:
    std::map<int, SCommande> m_tabCommandes;
};
