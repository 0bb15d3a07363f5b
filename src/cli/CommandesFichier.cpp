// The file commands of sentoly-cli: fields, dump, convert (which writes what
// saving writes: version 3, or 4 when a place has a position).
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

namespace
{

void Ecrit(const std::string& str)
{
    std::fwrite(str.data(), 1, str.size(), stdout);
}

int Fields(const std::vector<std::string>& args)
{
    bool bUnites = false;
    const std::string* pFichier = nullptr;
    for (const std::string& arg : args) {
        if (arg == "--units" && !bUnites)
            bUnites = true;
        else if (!pFichier && EstNomFichier(arg))
            pFichier = &arg;
        else
            return 2;
    }
    if (!pFichier)
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(*pFichier, doc))
        return 1;
    // The places are cut into slices that the machine's cores write side by
    // side, each into its own text, printed in order as they are done.
    const int nFils = int(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
    doc.PrepareLecturesParalleles(nFils);
    const int n = doc.GetNbLieux();
    constexpr int LIEUX_PAR_TRANCHE = 2048;
    const int nTranches = (n + LIEUX_PAR_TRANCHE - 1) / LIEUX_PAR_TRANCHE;
    std::vector<std::string> tabTextes(static_cast<size_t>(nTranches));
    std::vector<std::atomic<bool>> tabFaites(static_cast<size_t>(nTranches));
    std::atomic<int> nSuivante{0};
    const auto fnTravail = [&] {
        std::string strLigne;
        for (int t = nSuivante++; t < nTranches; t = nSuivante++) {
            std::string& strTexte = tabTextes[size_t(t)];
            for (int i = t * LIEUX_PAR_TRANCHE; i < std::min(n, (t + 1) * LIEUX_PAR_TRANCHE); ++i) {
                strLigne.clear();
                for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode) {
                    if (nCode > 1)
                        strLigne += '\t';
                    strLigne += doc.GetChampTexte(nCode, i, bUnites);
                }
                strLigne += '\n';
                strTexte += Cp1252VersUtf8(strLigne);
            }
            tabFaites[size_t(t)].store(true, std::memory_order_release);
            tabFaites[size_t(t)].notify_one();
        }
    };
    std::vector<std::thread> tabFils;
    for (int f = 0; f < std::min(nFils, nTranches); ++f)
        tabFils.emplace_back(fnTravail);
    for (int t = 0; t < nTranches; ++t) {
        tabFaites[size_t(t)].wait(false, std::memory_order_acquire);
        Ecrit(tabTextes[size_t(t)]);
        std::string().swap(tabTextes[size_t(t)]);
    }
    for (std::thread& fil : tabFils)
        fil.join();
    return 0;
}

// Distances are float32: each one is printed as the shortest decimal that
// reads back to the same float, which the JSON library (working in double)
// cannot do; so the document is written here in the library's indented layout,
// the library only quoting the strings.
std::string TexteFloat(float f)
{
    if (!std::isfinite(f))
        return "null";
    char tampon[32];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, f);
    return std::string(tampon, res.ptr);
}

// The output written so far, sent out whenever it grows past a few pages:
// the JSON of a raid never sits whole in memory.
void Vide(std::string& strSortie, bool bTout = false)
{
    if (bTout || strSortie.size() >= 65536) {
        Ecrit(strSortie);
        strSortie.clear();
    }
}

// A position: the shortest decimal that reads back to the same double.
std::string TexteDouble(double f)
{
    char tampon[32];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, f);
    return std::string(tampon, res.ptr);
}

// Members of one JSON object at one depth, written as the library's dump(2) does.
class CObjetJson
{
  public:
    CObjetJson(std::string& strSortie, int nProfondeur) : m_strSortie(strSortie), m_nProfondeur(nProfondeur)
    {
        m_strSortie += '{';
    }
    // The key of the next member, its value to be appended by the caller.
    void Cle(const char* szCle)
    {
        m_strSortie += m_bPremier ? "\n" : ",\n";
        m_bPremier = false;
        m_strSortie.append(size_t(2 * (m_nProfondeur + 1)), ' ');
        m_strSortie += '"';
        m_strSortie += szCle;
        m_strSortie += "\": ";
    }
    void Membre(const char* szCle, const std::string& strValeurJson)
    {
        Cle(szCle);
        m_strSortie += strValeurJson;
    }
    void Texte(const char* szCle, const std::string& strCp1252)
    {
        Membre(szCle, nlohmann::json(Cp1252VersUtf8(strCp1252)).dump());
    }
    void Entier(const char* szCle, int64_t n) { Membre(szCle, std::to_string(n)); }
    void Booleen(const char* szCle, bool b) { Membre(szCle, b ? "true" : "false"); }
    void Ferme()
    {
        if (!m_bPremier) {
            m_strSortie += '\n';
            m_strSortie.append(size_t(2 * m_nProfondeur), ' ');
        }
        m_strSortie += '}';
    }

  private:
    std::string& m_strSortie;
    int m_nProfondeur;
    bool m_bPremier = true;
};

// An array of nElements objects at depth 1, each written by fnObjet,
// appended to strSortie and sent out as it grows.
template <class F> void TableauJson(std::string& strSortie, int nElements, F fnObjet)
{
    if (nElements == 0) {
        strSortie += "[]";
        return;
    }
    strSortie += '[';
    for (int k = 0; k < nElements; ++k) {
        strSortie += k == 0 ? "\n    " : ",\n    ";
        CObjetJson objet(strSortie, 2);
        fnObjet(objet, k);
        objet.Ferme();
        Vide(strSortie);
    }
    strSortie += "\n  ]";
}

int Dump(const std::vector<std::string>& args)
{
    if (args.size() != 1 || !EstNomFichier(args[0]))
        return 2;
    CSentolyDoc doc;
    int nVersion = 0;
    if (!ChargeRaid(args[0], doc, &nVersion))
        return 1;

    std::string strTexte;
    CObjetJson racine(strTexte, 0);
    racine.Entier("version", nVersion);
    racine.Booleen("frozen", doc.m_bFige != 0);
    racine.Entier("start", doc.m_tDebut.GetTime());
    racine.Entier("preset", doc.m_nPresentation);
    racine.Cle("places");
    TableauJson(strTexte, doc.GetNbLieux(), [&doc](CObjetJson& o, int i) {
        const CLieu& l = *doc.GetLieu(i);
        o.Texte("name", l.m_strNom);
        o.Entier("depth", l.m_nProfondeur);
        o.Booleen("stage", l.m_bEtape != 0);
        o.Texte("food", l.m_strRestauration);
        o.Texte("lodging", l.m_strCouchage);
        o.Texte("travel", l.m_strDeplacement);
        o.Entier("altitude", l.m_nAltitude);
        o.Membre("distance", TexteFloat(l.m_fDistance));
        o.Entier("arrival", l.m_tsArrivee.GetTotalSeconds());
        o.Entier("departure", l.m_tsDepart.GetTotalSeconds());
        o.Texte("leader", l.m_strLeader);
        o.Texte("comment", l.m_strCommentaire);
        if (l.APosition()) {
            o.Membre("latitude", TexteDouble(l.m_dLatitude));
            o.Membre("longitude", TexteDouble(l.m_dLongitude));
        }
    });
    racine.Cle("columns");
    TableauJson(strTexte, doc.m_tabChamps.GetNbChamps(), [&doc](CObjetJson& o, int k) {
        const CChamp& c = *doc.m_tabChamps.GetChamp(k);
        o.Entier("code", c.m_nCode);
        o.Texte("title", c.m_strTitre);
        o.Entier("width", c.m_nLargeur);
    });
    racine.Ferme();
    strTexte += '\n';
    Vide(strTexte, true);
    return 0;
}

int Convert(const std::vector<std::string>& args)
{
    if (args.size() != 2 || !EstNomFichier(args[0]) || !EstNomFichier(args[1]))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(args[0], doc))
        return 1;
    return SauveRaid(args[1], doc);
}

} // namespace

void AjouteCommandesFichier(std::vector<CCommandeCli>& tab)
{
    tab.push_back({"fields", "fields FILE [--units]", Fields});
    tab.push_back({"dump", "dump FILE", Dump});
    tab.push_back({"convert", "convert IN OUT", Convert});
}
