/*
 * Turns the words of a command line into checked arguments, loads and saves raids, and reports
 * failures. LitArguments sorts the words into one file and named options, which a command then
 * reads from SArguments. Failures leave in two ways: load, save and Echec report to the caller,
 * which passes on the exit code, while Refuse ends the program at once. EntierEntre relies on that
 * and returns only values within its bounds.
 */
#include "cli/Commandes.h"

#include "base/Validation.h"
#include "files/ExportTexte.h"
#include "files/FichierRaid.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

bool RessembleOption(const std::string& str)
{
    // The size test keeps a lone "-" from counting as an option. The cast is needed because
    // isdigit is undefined for negative char values.
    return str.size() >= 2 && str[0] == '-' &&
           !(std::isdigit(static_cast<unsigned char>(str[1])) || str[1] == '.');
}

bool EstNomFichier(const std::string& str)
{
    return str != "-" && !RessembleOption(str);
}

std::string MessageTropGros(const std::string& strChemin)
{
    return "Le fichier \"" + strChemin + "\" est trop gros pour la m\xC3\xA9moire disponible.";
}

std::string AvecNom(std::string strMessage, const std::string& strNom)
{
    // The search resumes after the inserted name, so a file name that itself contains "%1" is not
    // expanded again without end.
    for (size_t n = strMessage.find("%1"); n != std::string::npos; n = strMessage.find("%1", n + strNom.size()))
        strMessage.replace(n, 2, strNom);
    return strMessage;
}

namespace
{

// The framework's message of a failed open or save, then which file and why.
std::string MessageFichier(const SResultatFichier& res, const std::string& strChemin)
{
    if (res.m_nErreur == ENOMEM)
        return MessageTropGros(strChemin);
    // No system error code means there is no cause to add.
    if (res.m_nErreur == 0)
        return res.m_strMessage;
    // The "not found" wording is for opening only; a save that fails with ENOENT gets the general
    // text.
    const std::string strCause =
        res.m_nErreur == ENOENT && res.m_strMessage == MSG_ECHEC_OUVERTURE ? "%1 was not found."
                                                                          : CExportTexte::MessageErreur(res.m_nErreur);
    return res.m_strMessage + " " + AvecNom(strCause, strChemin);
}

} // namespace

bool ChargeRaid(const std::string& strChemin, CSentolyDoc& doc, int* pnVersion)
{
    const SResultatFichier res = CFichierRaid::Charge(strChemin, doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s\n", MessageFichier(res, strChemin).c_str());
        return false;
    }
    // Written only after a successful load; callers that don't need the version pass null.
    if (pnVersion)
        *pnVersion = res.m_nVersion;
    return true;
}

int SauveRaid(const std::string& strChemin, const CSentolyDoc& doc)
{
    const SResultatFichier res = CFichierRaid::Sauve(strChemin, doc);
    if (!res.m_bSucces) {
        std::fprintf(stderr, "%s\n", MessageFichier(res, strChemin).c_str());
        return 1;
    }
    return 0;
}

bool LitArguments(const std::vector<std::string>& args, const std::vector<std::string>& tabObligatoires,
                  const std::vector<std::string>& tabFacultatives, SArguments& res)
{
    // "-o" is known to every command without being listed.
    auto connue = [&](const std::string& str) {
        for (const auto* pTab : {&tabObligatoires, &tabFacultatives})
            for (const std::string& strNom : *pTab)
                if (strNom == str)
                    return true;
        return str == "-o";
    };
    bool bFichier = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.starts_with("-")) {
            // The bound on i + 1 must be tested before args[i + 1] is read. "-" does not read as
            // an option, so "-o" needs the file name test as well, while "--pause -5" passes here
            // and is left to the range check.
            if (!connue(arg) || res.Present(arg) || i + 1 >= args.size() || RessembleOption(args[i + 1]) ||
                (arg == "-o" && !EstNomFichier(args[i + 1])))
                return false;
            res.m_tabOptions[arg] = args[++i];
        } else {
            if (bFichier)
                return false;
            res.m_strFichier = arg;
            bFichier = true;
        }
    }
    // res must come in empty: options already in it would count as repeated or as present.
    if (!bFichier || !res.Present("-o"))
        return false;
    for (const std::string& strNom : tabObligatoires)
        if (!res.Present(strNom))
            return false;
    return true;
}

int Echec(const std::string& strMessageUtf8)
{
    // Flushed first so that earlier output comes before the message when both streams share a
    // terminal.
    std::fflush(stdout);
    std::fputs(strMessageUtf8.c_str(), stderr);
    if (strMessageUtf8.empty() || strMessageUtf8.back() != '\n')
        std::fputc('\n', stderr);
    return 1;
}

[[noreturn]] void Refuse(const std::string& strMessage)
{
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", strMessage.c_str());
    // exit does not unwind the stack, so destructors of the calling command's locals do not run.
    std::exit(2);
}

int32_t EntierEntre(const std::string& strTexte, int32_t nMin, int32_t nMax)
{
    int32_t n = 0;
    if (!Validation::LitEntier(strTexte, n))
        Refuse(Validation::MessageEntier());
    if (n < nMin || n > nMax)
        Refuse(Validation::MessageEntierEntre(nMin, nMax));
    return n;
}
