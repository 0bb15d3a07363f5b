// The schedule commands of sentoly-cli: schedule-linear, schedule-climb,
// plan-stages, reset, invert and extrapolate. Each loads FILE, runs the tool
// and saves the raid (version 3) to OUT; calibrate reads GPX recordings and
// prints the figures it learns. Values go through the dialogs' conversions; a value
// a dialog would refuse ends the program with the dialog's message and code 2.
#include "cli/Commandes.h"

#include "base/Cp1252.h"
#include "base/Validation.h"
#include "files/FichierRaid.h"
#include "files/GpxImport.h"
#include "model/SentolyDoc.h"
#include "schedule/Calibration.h"
#include "schedule/Extrapolation.h"
#include "schedule/HoraireTheorique.h"
#include "schedule/Invite.h"
#include "schedule/ParametresHoraire.h"
#include "schedule/RepartitionEtapes.h"
#include "schedule/ResetInversion.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace
{

// ---- The dialogs' conversions ----

int32_t Pause(const std::string& strTexte)
{
    return EntierEntre(strTexte, PAUSE_MIN, PAUSE_MAX);
}

// A 32-bit float within the bounds, refused as the dialog refuses it: "nan" and
// "inf" are no number; finite values beyond the float range are out of range.
float Vitesse(const std::string& strTexte, float fMin, float fMax)
{
    float f = 0;
    // Refuse ends the program, so the lines after a refusal run only with a value that passed.
    if (!Validation::LitFloat(strTexte, f))
        Refuse(Validation::MessageNombre());
    // The test negates "inside the bounds" instead of asking for "below or above": a NaN compares
    // false with everything, so it would land in the refusal too. Both bounds are accepted.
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
    // The length is counted after the conversion, where a character takes one byte. "Gardé" is 6
    // bytes in UTF-8 but 5 here, so it is accepted.
    if (str.size() > static_cast<size_t>(DEPART_MAX_CARACTERES))
        Refuse(Validation::MessageMaxCaracteres(DEPART_MAX_CARACTERES));
    return str;
}

// ---- Commands ----

int HoraireLineaire(const std::vector<std::string>& args)
{
    SArguments a;
    // The first list holds the options that must be there, the second the optional ones. A
    // malformed command line returns 2 before the file is opened, and main answers 2 with the
    // usage line. The values are checked only once the raid is loaded, so a file that cannot be
    // read is reported before a bad speed.
    if (!LitArguments(args, {"--start", "--speed", "--pause"}, {}, a))
        return 2;
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    // In the order the dialog reads them.
    const int32_t nPause = Pause(a.Valeur("--pause"));
    // This upper bound belongs to the linear schedule alone; schedule-climb and plan-stages hold
    // the same --speed option to VITESSE_LINEAIRE_MAX_VITESSES.
    const float fLineaire = Vitesse(a.Valeur("--speed"), VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_LINEAIRE);
    const std::string strDepart = Depart(a.Valeur("--start"));
    // The schedule is computed inside doc, and OUT is written only by SauveRaid below. A value
    // refused above therefore ends the program with OUT untouched.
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
    // Again the dialog's reading order, which decides the message when several values are bad:
    // with both --descent and --climb out of range, the user hears about the descent.
    const int32_t nPause = Pause(a.Valeur("--pause"));
    const float fDescente = Vitesse(a.Valeur("--descent"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    const float fLineaire = Vitesse(a.Valeur("--speed"), VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_VITESSES);
    const float fMontee = Vitesse(a.Valeur("--climb"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    const std::string strDepart = Depart(a.Valeur("--start"));
    // The speeds are passed as linear, climb, descent, not in the order they were read. All three
    // are floats, so a swap would compile without a word.
    CalculeHoraireVitesses(doc, strDepart, fLineaire, fMontee, fDescente, nPause);
    return SauveRaid(a.Valeur("-o"), doc);
}

// "Refuge,Ref Gardé,Hotel": UTF-8 texts, none empty.
bool LitCouchages(const std::string& strListe, std::vector<std::string>& tab)
{
    size_t nDebut = 0;
    for (;;) {
        // Each turn takes one piece. For "Refuge,Hotel" the comma is at 6, giving characters 0 to
        // 5; the next turn starts at 7, finds no comma and takes the rest, npos being passed on as
        // the length.
        const size_t nFin = strListe.find(',', nDebut);
        std::string str;
        if (!Utf8VersCp1252(strListe.substr(nDebut, nFin == std::string::npos ? nFin : nFin - nDebut), str) ||
            str.empty())
            return false;
        tab.push_back(std::move(str));
        if (nFin == std::string::npos)
            return true;
        // After a trailing comma this equals the length of the text, where substr still gives an
        // empty string and does not throw. "Hotel," is thus refused for its empty last piece, as
        // "Refuge,,Hotel" is for its middle one.
        nDebut = nFin + 1;
    }
}

int RepartitEtapes(const std::vector<std::string>& args)
{
    SArguments a;
    // Comparing the two Present results for equality refuses both options together as well as
    // neither: exactly one of --days and --max-day has to be given.
    if (!LitArguments(args, {"--start", "--speed", "--climb", "--descent", "--pause"},
                      {"--days", "--max-day", "--lodging"}, a) ||
        a.Present("--days") == a.Present("--max-day"))
        return 2;
    SDemandeEtapes demande;
    // A faulty lodging list is a usage error, found before the raid is loaded, unlike the numbers
    // below, which are refused with a dialog message.
    if (a.Present("--lodging")) {
        demande.m_bTousLieux = false;
        if (!LitCouchages(a.Valeur("--lodging"), demande.m_tabCouchages))
            return 2;
    }
    CSentolyDoc doc;
    if (!ChargeRaid(a.m_strFichier, doc))
        return 1;
    demande.m_bParJours = a.Present("--days");
    // Only one of the two options can be present here, so the else branch may read --max-day
    // without testing for it.
    if (demande.m_bParJours)
        demande.m_nJours = EntierEntre(a.Valeur("--days"), 1, 1000000);
    else if (!LitDureeMax(a.Valeur("--max-day"), demande.m_nDureeMax))
        Refuse(MessageDureeMax(a.Valeur("--max-day")));
    demande.m_vitesses.m_nPause = Pause(a.Valeur("--pause"));
    demande.m_vitesses.m_fDescente =
        Vitesse(a.Valeur("--descent"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    demande.m_vitesses.m_fLineaire =
        Vitesse(a.Valeur("--speed"), VITESSE_LINEAIRE_MIN, VITESSE_LINEAIRE_MAX_VITESSES);
    demande.m_vitesses.m_fMontee = Vitesse(a.Valeur("--climb"), VITESSE_VERTICALE_MIN, VITESSE_VERTICALE_MAX);
    const std::string strDepart = Depart(a.Valeur("--start"));

    // Planning comes first and can fail; the nights it chose are then applied to doc with the same
    // speeds it was given. On failure nothing is applied or saved.
    const SPlanEtapes plan = PlanifieEtapes(doc, demande);
    if (!plan.Reussi())
        return Echec(plan.m_strMessage);
    AppliqueEtapes(doc, plan.m_tabNuits, strDepart, demande.m_vitesses);
    // The raid is saved before the summary is printed, so a failed save leaves no table on the
    // output that would suggest success.
    const int nCode = SauveRaid(a.Valeur("-o"), doc);
    if (nCode != 0)
        return nCode;
    const std::vector<SBilanJour> tabJours = BilanJours(doc, plan, strDepart, demande.m_vitesses);
    for (size_t k = 0; k < tabJours.size(); ++k) {
        const SBilanJour& jour = tabJours[k];
        // One line per day, tab-separated: day number from 1, first place, last place, duration,
        // distance to one decimal, climb. The names are held in Windows-1252 and converted because
        // the output is UTF-8.
        std::printf("%zu\t%s\t%s\t%s\t%.1f\t%d\n", k + 1,
                    Cp1252VersUtf8(doc.GetLieu(jour.m_nPremier)->m_strNom).c_str(),
                    Cp1252VersUtf8(doc.GetLieu(jour.m_nDernier)->m_strNom).c_str(),
                    TexteDuree(jour.m_nDuree).c_str(), double(jour.m_fDistance), jour.m_nMontee);
    }
    return 0;
}

// "+HH:MM" or "-HH:MM" (-12:00 ... +14:00) as the fixed zone of the C
// library's local time (POSIX zones count west of Greenwich).
bool FixeDecalageUtc(const std::string& str)
{
    // The length is tested first so that positions 0 and 3 exist. With the digits checked next,
    // the std::stoi calls below cannot throw.
    if (str.size() != 6 || (str[0] != '+' && str[0] != '-') || str[3] != ':')
        return false;
    for (size_t i : {1, 2, 4, 5})
        if (!std::isdigit(static_cast<unsigned char>(str[i])))
            return false;
    // "+05:30" gives 5 * 60 + 30 = 330 minutes.
    const int nMinutes = std::stoi(str.substr(1, 2)) * 60 + std::stoi(str.substr(4, 2));
    // The minutes need their own test: "+05:75" would total 375, well inside the range. The limit
    // depends on the sign, 840 minutes east and 720 west, both included.
    if (std::stoi(str.substr(4, 2)) > 59 || nMinutes > (str[0] == '+' ? 14 * 60 : 12 * 60))
        return false;
    // The sign is turned round for POSIX: "+02:00" becomes "UTC-02:00".
    const std::string strZone = std::string("UTC") + (str[0] == '+' ? "-" : "+") + str.substr(1);
    setenv("TZ", strZone.c_str(), 1);
    // Makes the C library take up the new TZ. The change holds for the whole process, which is why
    // Calibrage reads all its arguments before it calls Calibre.
    tzset();
    return true;
}

// calibrate REC.gpx [REC.gpx ...] [--means M] [--utc-offset ±HH:MM]
int Calibrage(const std::vector<std::string>& args)
{
    // The arguments are read by hand here, since this command takes any number of input files and
    // has no -o. Options and files may come in any order.
    std::vector<std::string> tabFichiers;
    std::string strDeplacement = "Marche";
    bool bDeplacement = false, bDecalage = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--means" || arg == "--utc-offset") {
            // The reference picks the flag of the option at hand, so one test refuses a repeated
            // option for both of them. A missing value, or one that looks like an option, is
            // refused as well.
            bool& bVu = arg == "--means" ? bDeplacement : bDecalage;
            if (bVu || i + 1 >= args.size() || RessembleOption(args[i + 1]))
                return 2;
            bVu = true;
            // Moving i on consumes the value; otherwise the next turn would take it for a file
            // name.
            const std::string& strValeur = args[++i];
            if (arg == "--utc-offset") {
                if (!FixeDecalageUtc(strValeur))
                    return 2;
                continue;
            }
            bool bConnu = false;
            for (const char* sz : GPX_DEPLACEMENTS)
                bConnu = bConnu || strValeur == sz;
            if (!bConnu)
                return 2;
            strDeplacement = strValeur;
        } else if (EstNomFichier(arg)) {
            tabFichiers.push_back(arg);
        } else {
            return 2;
        }
    }
    if (tabFichiers.empty())
        return 2;
    // The list serves both as the paths to read and as the names of the recordings; the
    // calibration dialog passes bare file names for the latter.
    const SResultatCalibration res = Calibre(tabFichiers, tabFichiers, strDeplacement);
    std::fflush(stdout);
    // These messages go to the error output, and before the success test, so they appear even when
    // the calibration fails and never mix with the figures.
    for (const std::string& str : res.m_tabEcartes)
        std::fprintf(stderr, "%s\n", str.c_str());
    if (!res.m_bSucces)
        return Echec(res.m_strMessage);
    const SVitesses& v = res.m_vitesses;
    // The vertical speeds lose their decimals by truncation, 412.7 printing as 412. The error is a
    // fraction shown in percent: 0.125 prints as 12.5.
    std::printf("linear\t%.1f\nclimb\t%d\ndescent\t%d\npause\t%d\nerror\t%.1f\n", double(v.m_fLineaire),
                int(v.m_fMontee), int(v.m_fDescente), v.m_nPause, res.m_fErreur * 100);
    // m_nFichier is an index into the list given to Calibre, so tabFichiers must keep its order.
    for (const SJourCalibration& jour : res.m_tabJours)
        std::printf("day\t%s\t%d\t%s\t%s\n", tabFichiers[size_t(jour.m_nFichier)].c_str(), jour.m_nJour,
                    TexteDuree(jour.m_nEnregistre).c_str(), TexteDuree(jour.m_nPrevu).c_str());
    return 0;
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
    // The tool is a template argument, which makes each instantiation a plain function that fits
    // the command table. Its result is not looked at: the raid is saved either way.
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
        // Scanning byte by byte is sound after the conversion, because no byte of a multi-byte
        // UTF-8 character can equal '\n'.
        for (char c : Cp1252VersUtf8(strTexte)) {
            if (c == '\n')
                strLigne += "\\n";
            else
                strLigne += c;
        }
        strLigne += '\n';
        std::fwrite(strLigne.data(), 1, strLigne.size(), stdout);
        // Only the printing is added; the answer still comes from the scripted list of the base
        // class.
        return CInviteScriptee::Demande(strTexte, eBoutons);
    }
};

// "ok,cancel,..."; an empty text is an empty list.
bool LitReponses(const std::string& strListe, std::vector<EReponseInvite>& tab)
{
    // Without this return the loop would see one empty word and refuse the list.
    if (strListe.empty())
        return true;
    size_t nDebut = 0;
    for (;;) {
        const size_t nFin = strListe.find(',', nDebut);
        // Words must match exactly: in "ok, cancel" the second one is " cancel" with its space,
        // and the list is refused.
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
    // The option values are checked before the file is opened, so a misspelt word gives the usage
    // line even if FILE does not exist.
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

// The name is what main compares with the first argument, and the usage text is what it prints
// when the function returns 2, so the text has to follow the options each function reads.
void AjouteCommandesHoraire(std::vector<CCommandeCli>& tab)
{
    tab.push_back(
        {"schedule-linear", "schedule-linear FILE -o OUT --start TEXT --speed F --pause N", HoraireLineaire});
    tab.push_back({"schedule-climb",
                   "schedule-climb FILE -o OUT --start TEXT --speed F --climb F --descent F --pause N",
                   HoraireVitesses});
    tab.push_back({"calibrate",
                   "calibrate REC.gpx [REC.gpx ...] [--means Ski|Marche|Velo] [--utc-offset ±HH:MM]",
                   Calibrage});
    tab.push_back({"plan-stages",
                   "plan-stages FILE -o OUT (--days N | --max-day H:MM) --start TEXT --speed F --climb F "
                   "--descent F --pause N [--lodging LIST]",
                   RepartitEtapes});
    tab.push_back({"reset", "reset FILE -o OUT", ConfirmeEtExecute<CommandeResetHeures>});
    tab.push_back({"invert", "invert FILE -o OUT", ConfirmeEtExecute<CommandeInverseRaid>});
    tab.push_back({"extrapolate", "extrapolate FILE -o OUT --by distance|heights [--answers ok,cancel,...]",
                   Extrapole});
}
