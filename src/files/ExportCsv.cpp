/*
 * Builds the raid as CSV text and hands it to the byte writer shared with CExportTexte. Texte goes
 * row by row, then column by column, over the document; a cell passes through AjouteValeur, which
 * guards against formulas first and quotes second. A line is put together in the document's own
 * bytes and converted to UTF-8 once complete.
 */
#include "files/ExportCsv.h"

#include "base/Cp1252.h"
#include "files/ExportTexte.h"
#include "model/SentolyDoc.h"

namespace
{

// Fields whose text is the user's text: name, leader, comment and the choices.
bool EstTexte(int32_t nCode)
{
    switch (nCode) {
    case 2:
    case 15:
    case 16:
    case 17:
    case 18:
    case 30:
        return true;
    default:
        return false;
    }
}

// Numbers and times come padded ("%-4d", "%2d:%s"): the blanks go.
std::string SansBlancs(const std::string& str)
{
    const size_t nDebut = str.find_first_not_of(' ');
    // Without this test a value made of blanks alone would call substr with npos, which throws.
    if (nDebut == std::string::npos)
        return {};
    return str.substr(nDebut, str.find_last_not_of(' ') - nDebut + 1);
}

void AjouteValeur(std::string& strLigne, std::string strValeur, bool bTexte)
{
    // The apostrophe goes in before the quoting test so that it lands inside the quotes: the text
    // =A1,B2 comes out as "'=A1,B2". Numeric fields pass bTexte false, so -5 keeps its bare sign.
    if (bTexte && !strValeur.empty() &&
        (strValeur[0] == '=' || strValeur[0] == '+' || strValeur[0] == '-' || strValeur[0] == '@' ||
         strValeur[0] == '\t'))
        strValeur.insert(0, 1, '\'');
    if (strValeur.find_first_of(",\"\r\n") == std::string::npos) {
        strLigne += strValeur;
        return;
    }
    strLigne += '"';
    for (const char c : strValeur) {
        if (c == '"')
            strLigne += '"';
        strLigne += c;
    }
    strLigne += '"';
}

} // namespace

std::string CExportCsv::NomFichier(const std::string& strCheminRaid)
{
    std::string str = CExportTexte::NomFichier(strCheminRaid);
    // Counts on a name ending in the four characters ".txt", which both returns of
    // CExportTexte::NomFichier ensure.
    str.replace(str.size() - 4, 4, ".csv");
    return str;
}

std::string CExportCsv::Texte(CSentolyDoc& doc)
{
    const int nChamps = doc.GetNbChamps();
    std::string strTexte;
    for (int i = -1; i < doc.GetNbLieux(); ++i) {
        std::string strLigne;
        for (int j = 0; j < nChamps; ++j) {
            if (j > 0)
                strLigne += ',';
            const CChamp* pChamp = doc.GetChamp(j);
            // A missing column still leaves its comma, so the later cells stay under their titles.
            if (!pChamp)
                continue;
            if (i < 0)
                AjouteValeur(strLigne, pChamp->m_strTitre, true);
            else if (EstTexte(pChamp->m_nCode))
                AjouteValeur(strLigne, doc.GetChampTexte(pChamp->m_nCode, i, false), true);
            else
                AjouteValeur(strLigne, SansBlancs(doc.GetChampTexte(pChamp->m_nCode, i, false)), false);
        }
        strTexte += Cp1252VersUtf8(strLigne);
        strTexte += "\r\n";
    }
    return strTexte;
}

std::string CExportCsv::Ecrit(const std::string& strChemin, CSentolyDoc& doc)
{
    return CExportTexte::EcritOctets(strChemin, Texte(doc));
}
