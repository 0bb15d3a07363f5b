// sentoly-exemples IN.json OUT.sen: builds an example raid from its readable
// description. The description is UTF-8 JSON:
//   {"frozen": bool, "preset": 0-3, "start": "YYYY-MM-DD HH:MM" (UTC),
//    "places": [{"name", "depth", "stage", "food", "lodging", "travel",
//                "altitude", "distance", "arrival", "departure", "leader",
//                "comment"}]}
// Times are "H:MM" texts; a member left out keeps the default of a new place.
#include "base/Cp1252.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace
{

// Takes the UTF-8 string of a JSON value to Windows-1252. A character with no form there throws
// instead of being replaced, and so does a value that is not a string.
std::string Texte(const nlohmann::json& j)
{
    std::string str;
    if (!Utf8VersCp1252(j.get<std::string>(), str))
        throw std::runtime_error("text without a Windows-1252 form: " + j.get<std::string>());
    return str;
}

CTime Debut(const std::string& str)
{
    // Zeroed first, so the seconds the text does not give stay 0.
    std::tm tm{};
    if (std::sscanf(str.c_str(), "%d-%d-%d %d:%d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                    &tm.tm_min) != 5)
        throw std::runtime_error("bad start: " + str);
    // tm counts years from 1900 and months from 0: "2024-07-15 06:30" becomes tm_year 124 and
    // tm_mon 6.
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // timegm reads the fields as UTC, where mktime would make the saved start depend on the time
    // zone of the machine.
    return CTime(static_cast<int32_t>(timegm(&tm)));
}

// Fills doc from the parsed description. "start" and "places" are required, since at() throws
// without them; "frozen" and "preset" fall back to a default. A throw leaves doc partly filled, so
// the caller must drop it.
void Construit(const nlohmann::json& j, CSentolyDoc& doc)
{
    doc.m_bFige = j.value("frozen", false) ? 1 : 0;
    doc.SetPresentation(j.value("preset", PRESENTATION_RANDONNEE));
    doc.m_tDebut = Debut(j.at("start").get<std::string>());
    for (const auto& p : j.at("places")) {
        CLieu& l = *doc.AjouteLieuLu();
        // Members may come in any order. One that matches no name throws, so a misspelt key stops
        // the build instead of quietly leaving a default.
        for (const auto& [cle, v] : p.items()) {
            if (cle == "name")
                l.m_strNom = Texte(v);
            else if (cle == "depth")
                l.m_nProfondeur = v.get<int32_t>();
            else if (cle == "stage")
                l.m_bEtape = v.get<bool>() ? 1 : 0;
            else if (cle == "food")
                l.m_strRestauration = Texte(v);
            else if (cle == "lodging")
                l.m_strCouchage = Texte(v);
            else if (cle == "travel")
                l.m_strDeplacement = Texte(v);
            else if (cle == "altitude")
                l.m_nAltitude = v.get<int32_t>();
            else if (cle == "distance")
                l.m_fDistance = v.get<float>();
            else if (cle == "arrival")
                l.m_tsArrivee = TexteVersTemps(v.get<std::string>());
            else if (cle == "departure")
                l.m_tsDepart = TexteVersTemps(v.get<std::string>());
            else if (cle == "leader")
                l.m_strLeader = Texte(v);
            else if (cle == "comment")
                l.m_strCommentaire = Texte(v);
            else
                throw std::runtime_error("unknown member: " + cle);
        }
    }
}

} // namespace

// Returns 2 for a wrong argument count, 1 when reading or saving fails, 0 once the raid is
// written.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: sentoly-exemples IN.json OUT.sen\n");
        return 2;
    }
    CSentolyDoc doc;
    try {
        std::ifstream f(argv[1]);
        if (!f)
            throw std::runtime_error("cannot read the description");
        Construit(nlohmann::json::parse(f), doc);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    // Reached only when the whole description was accepted, so a bad one leaves the output file as
    // it was.
    const SResultatFichier res = CFichierRaid::Sauve(argv[2], doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s: %s\n", argv[2], res.m_strMessage.c_str());
        return 1;
    }
    return 0;
}
