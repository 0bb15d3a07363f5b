// The file commands of sentoly-cli: fields, dump, convert.
#include "cli/Commandes.h"

#include "files/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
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
    std::string strLigne;
    for (int i = 0; i < doc.GetNbLieux(); ++i) {
        strLigne.clear();
        for (int32_t nCode = 1; nCode <= NB_CODES_CHAMPS; ++nCode) {
            if (nCode > 1)
                strLigne += '\t';
            strLigne += doc.GetChampTexte(nCode, i, bUnites);
        }
        strLigne += '\n';
        Ecrit(Cp1252VersUtf8(strLigne));
    }
    return 0;
}

// Distances are float32: each one is printed as the shortest decimal that
// reads back to the same float, which the JSON library (working in double)
// cannot do. They go into the tree as marked strings and are spliced in
// after serialisation. U+E000 never comes out of a Windows-1252 text.
const std::string MARQUE_DISTANCE = "\xEE\x80\x80";

std::string TexteFloat(float f)
{
    if (!std::isfinite(f))
        return "null";
    char tampon[32];
    const auto res = std::to_chars(tampon, tampon + sizeof tampon, f);
    return std::string(tampon, res.ptr);
}

int Dump(const std::vector<std::string>& args)
{
    if (args.size() != 1 || !EstNomFichier(args[0]))
        return 2;
    CSentolyDoc doc;
    int nVersion = 0;
    if (!ChargeRaid(args[0], doc, &nVersion))
        return 1;

    using json = nlohmann::ordered_json;
    json racine;
    racine["version"] = nVersion;
    racine["frozen"] = doc.m_bFige != 0;
    racine["start"] = doc.m_tDebut.GetTime();
    racine["preset"] = doc.m_nPresentation;
    json lieux = json::array();
    std::vector<std::string> tabDistances;
    for (const auto& pLieu : doc.m_tabLieux) {
        const CLieu& l = *pLieu;
        json o;
        o["name"] = Cp1252VersUtf8(l.m_strNom);
        o["depth"] = l.m_nProfondeur;
        o["stage"] = l.m_bEtape != 0;
        o["food"] = Cp1252VersUtf8(l.m_strRestauration);
        o["lodging"] = Cp1252VersUtf8(l.m_strCouchage);
        o["travel"] = Cp1252VersUtf8(l.m_strDeplacement);
        o["altitude"] = l.m_nAltitude;
        o["distance"] = MARQUE_DISTANCE + std::to_string(tabDistances.size());
        tabDistances.push_back(TexteFloat(l.m_fDistance));
        o["arrival"] = l.m_tsArrivee.GetTotalSeconds();
        o["departure"] = l.m_tsDepart.GetTotalSeconds();
        o["leader"] = Cp1252VersUtf8(l.m_strLeader);
        o["comment"] = Cp1252VersUtf8(l.m_strCommentaire);
        lieux.push_back(std::move(o));
    }
    racine["places"] = std::move(lieux);
    json colonnes = json::array();
    for (int k = 0; k < doc.m_tabChamps.GetNbChamps(); ++k) {
        const CChamp& c = *doc.m_tabChamps.GetChamp(k);
        json o;
        o["code"] = c.m_nCode;
        o["title"] = Cp1252VersUtf8(c.m_strTitre);
        o["width"] = c.m_nLargeur;
        colonnes.push_back(std::move(o));
    }
    racine["columns"] = std::move(colonnes);

    std::string strTexte = racine.dump(2);
    size_t nPos = 0;
    for (size_t k = 0; k < tabDistances.size(); ++k) {
        const std::string strMarque = '"' + MARQUE_DISTANCE + std::to_string(k) + '"';
        nPos = strTexte.find(strMarque, nPos);
        strTexte.replace(nPos, strMarque.size(), tabDistances[k]);
        nPos += tabDistances[k].size();
    }
    strTexte += '\n';
    Ecrit(strTexte);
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
