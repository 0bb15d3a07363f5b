// The schedule commands of sentoly-cli: schedule-linear, schedule-climb,
// reset, invert and extrapolate. Each loads FILE, runs the tool and saves the
// raid (version 3) to OUT. Values go through the dialogs' conversions; a value
// a dialog would refuse ends the program with the dialog's message and code 2.
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "base/Validation.h"
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"
#include "schedule/Extrapolation.h"
#include "schedule/HoraireTheorique.h"
#include "schedule/Invite.h"
#include "schedule/ParametresHoraire.h"
#include "schedule/ResetInversion.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// ---- The dialogs' conversions ----

// The dialog keeps itself open on a refused value; here the program ends with
// the message alone (no usage line: the call itself was right).
[[noreturn]] void Refuse(const std::string& strMessage)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", strMessage.c_str());
    std::exit(2);
}

int32_t Pause(const std::string& strTexte)
{
    int32_t n = 0;
    if (!Validation::LitEntier(strTexte, n))
        Refuse(Validation::MessageEntier());
    if (n < PAUSE_MIN || n > PAUSE_MAX)
        Refuse(Validation::MessageEntierEntre(PAUSE_MIN, PAUSE_MAX));
    return n;
}

// A 32-bit float within the bounds, refused as the dialog refuses it: "nan" and
// "inf" are no number; finite values beyond the float range are out of range.
float Vitesse(const std::string& strTexte, float fMin, float fMax)
{
    float f = 0;
    if (!Validation::LitFloat(strTexte, f))
        Refuse(Validation::MessageNombre());
    if (!(f >= fMin && f <= fMax))
        Refuse(Validation::MessageNombreEntre(Validation::TexteFloat(fMin), Validation::TexteFloat(fMax)));
    return f;
}

// The departure as Windows-1252 text of at most five characters.
std::string Depart(const std::string& strUtf8)
{
    std::string str;
    if (!Utf8VersCp1252(strUtf8, str))
        Refuse(Validation::MessageCp1252());
    if (str.size() > static_cast<size_t>(DEPART_MAX_CARACTERES))
        Refuse(Validation::MessageMaxCaracteres(DEPART_MAX_CARACTERES));
    return str;
}

// ---- Commands ----

int HoraireLineaire(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {"--start", "--speed", "--pause"}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    // In the order the dialog reads them.
    const int32_t nPause = Pause(a.Valeur("--pause"));
    const float fLineaire = Vitesse(a.Valeur("--speed"), VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_LINEAIRE);
    const std::string strDepart = Depart(a.Valeur("--start"));
    CalculeHoraireLineaire(doc, strDepart, fLineaire, nPause);
    return SauveRaid(a.Valeur("-o"), doc);
}

int HoraireVitesses(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {"--start", "--speed", "--climb", "--descent", "--pause"}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    const int32_t nPause = Pause(a.Valeur("--pause"));
    const float fDescente = Vitesse(a.Valeur("--descent"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    const float fLineaire = Vitesse(a.Valeur("--speed"), VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_VITESSES);
    const float fMontee = Vitesse(a.Valeur("--climb"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    const std::string strDepart = Depart(a.Valeur("--start"));
    CalculeHoraireVitesses(doc, strDepart, fLineaire, fMontee, fDescente, nPause);
    return SauveRaid(a.Valeur("-o"), doc);
}

// Reset and inversion, their confirmation answered OK.
template <bool (*pfnCommande)(CSentolyDoc&, IInvite&)>
int ConfirmeEtExecute(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    CInviteScriptee invite;
    pfnCommande(doc, invite);
    return SauveRaid(a.Valeur("-o"), doc);
}

// Prints every box as "MSG text" on one line, newlines written as \n.
class CInviteSortie : public CInviteScriptee
{
  public:
    using CInviteScriptee::CInviteScriptee;
    EReponseInvite Demande(const std::string& strTexte, EBoutonsInvite eBoutons) override
    {
        std::string strLigne = "MSG ";
        for (char c : Cp1252VersUtf8(strTexte)) {
            if (c == '\n')
                strLigne += "\\n";
            else
                strLigne += c;
        }
        strLigne += '\n';
        std::fwrite(strLigne.data(), 1, strLigne.size(), stdout);
        return CInviteScriptee::Demande(strTexte, eBoutons);
    }
};

// "ok,cancel,..."; an empty text is an empty list.
bool LitReponses(const std::string& strListe, std::vector<EReponseInvite>& tab)
{
    if (strListe.empty())
        return true;
    size_t nDebut = 0;
    for (;;) {
        const size_t nFin = strListe.find(',', nDebut);
        const std::string strMot = strListe.substr(nDebut, nFin == std::string::npos ? nFin : nFin - nDebut);
        if (strMot == "ok")
            tab.push_back(EReponseInvite::Ok);
        else if (strMot == "cancel")
            tab.push_back(EReponseInvite::Annuler);
        else
            return false;
        if (nFin == std::string::npos)
            return true;
        nDebut = nFin + 1;
    }
}

int Extrapole(const std::vector<std::string>& args)
{
    SArguments a;
    if (!LitArguments(args, {"--by"}, {"--answers"}, a))
        return 2;
    const std::string& strPar = a.Valeur("--by");
    if (strPar != "distance" && strPar != "heights")
        return 2;
    std::vector<EReponseInvite> tabReponses;
    if (a.Present("--answers") && !LitReponses(a.Valeur("--answers"), tabReponses))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    CInviteSortie invite(std::move(tabReponses));
    if (strPar == "distance")
        ExtrapoleDistance(doc, invite);
    else
        ExtrapoleDenivele(doc, invite);
    // Whatever the answers, the raid is written: the check's own changes stay.
    return SauveRaid(a.Valeur("-o"), doc);
}

} // namespace

void AjouteCommandesHoraire(std::vector<CCommandeCli>& tab)
{
    tab.push_back(
        {"schedule-linear", "schedule-linear FILE -o OUT --start TEXT --speed F --pause N", HoraireLineaire});
    tab.push_back({"schedule-climb",
                   "schedule-climb FILE -o OUT --start TEXT --speed F --climb F --descent F --pause N",
                   HoraireVitesses});
    tab.push_back({"reset", "reset FILE -o OUT", ConfirmeEtExecute<CommandeResetHeures>});
    tab.push_back({"invert", "invert FILE -o OUT", ConfirmeEtExecute<CommandeInverseRaid>});
    tab.push_back({"extrapolate", "extrapolate FILE -o OUT --by distance|heights [--answers ok,cancel,...]",
                   Extrapole});
}
