/*
 * Turns the raid into GPX text in two passes over its places: first the waypoints, then the
 * routes, cut into days at the nights. Both passes write their points through Point, which
 * assembles the child elements from the helpers above it. The calendar date is carried as a day
 * number from one route to the next, so the days must be handled in order. Text is cleaned and
 * escaped by TexteXml before Element inserts it, and Ecrit saves the finished string through
 * CExportTexte.
 */
#include "files/ExportGpx.h"

#include "base/Cp1252.h"
#include "files/ExportTexte.h"
#include "model/SentolyDoc.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

namespace
{

// Windows-1252 text as XML character data: control characters dropped (tab
// and line feed kept), markup characters escaped, UTF-8.
std::string TexteXml(const std::string& strCp1252)
{
    std::string strPropre;
    for (const char c : strCp1252) {
        // The test is on the code point, not the byte: byte 0x80 is the euro sign in Windows-1252
        // and stays, though U+0080 would be a control character. Carriage returns are dropped.
        const char32_t cp = Cp1252VersCodePoint(static_cast<unsigned char>(c));
        if (cp == U'\t' || cp == U'\n' || (cp >= 0x20 && !(cp >= 0x7F && cp <= 0x9F)))
            strPropre += c;
    }
    std::string str;
    // Escaping byte by byte after the conversion is sound because the bytes of a multi-byte UTF-8
    // sequence are 0x80 or above and cannot equal a markup character.
    for (const char c : Cp1252VersUtf8(strPropre)) {
        switch (c) {
        case '&':
            str += "&amp;";
            break;
        case '<':
            str += "&lt;";
            break;
        case '>':
            str += "&gt;";
            break;
        case '"':
            str += "&quot;";
            break;
        default:
            str += c;
        }
    }
    return str;
}

// The shortest decimal (no exponent) that reads back to the same double.
std::string TexteDecimal(double f)
{
    // Fixed notation can need over 300 characters for a very large or very small double; 400 hold
    // any finite one, so the result of to_chars is not tested.
    char sz[400];
    const auto res = std::to_chars(sz, sz + sizeof sz, f, std::chars_format::fixed);
    return std::string(sz, res.ptr);
}

std::string TexteUtc(int64_t t)
{
    // Rounds down for negative times as well, where plain division would round towards zero: t =
    // -1 gives day -1 and second 86399, that is 23:59:59 on the eve of 1970.
    const int64_t nJours = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    const int64_t nSecondes = t - nJours * 86400;
    int a = 0, m = 0, j = 0;
    CFuseauHoraire::DateDuJour(nJours, a, m, j);
    char sz[48];
    std::snprintf(sz, sizeof sz, "%04d-%02d-%02dT%02d:%02d:%02dZ", a, m, j, static_cast<int>(nSecondes / 3600),
                  static_cast<int>(nSecondes / 60 % 60), static_cast<int>(nSecondes % 60));
    return sz;
}

// The value goes in as it is, so the caller must already have escaped it.
void Element(std::string& str, const char* szRetrait, const char* szNom, const std::string& strValeur)
{
    str += szRetrait;
    str += '<';
    str += szNom;
    str += '>';
    str += strValeur;
    str += "</";
    str += szNom;
    str += ">\n";
}

// Lodging of a night and food of a stage, as the grid shows them (none at
// the last place), then the comment.
std::string Description(const CLieu& lieu, bool bNuit, bool bDernier)
{
    std::string str;
    const auto ajoute = [&str](const std::string& strLigne) {
        if (strLigne.empty())
            return;
        if (!str.empty())
            str += '\n';
        str += strLigne;
    };
    if (bNuit && !lieu.m_strCouchage.empty())
        ajoute("Couchage : " + lieu.m_strCouchage);
    // Place 0 can show its food when it is a stage, but not its lodging, since it does not count
    // as a night.
    if (lieu.m_bEtape && !bDernier && !lieu.m_strRestauration.empty())
        ajoute("Restauration : " + lieu.m_strRestauration);
    ajoute(lieu.m_strCommentaire);
    return TexteXml(str);
}

// The waypoint type of a night's lodging, which the GPX import reads back;
// "" for a lodging no type names.
std::string TypeHebergement(const std::string& strCouchage)
{
    std::string str;
    // Only ASCII letters are lowered. "Ref Gard\xE9" matches below, but a capital accented E
    // (0xC9) stays as it is and gives no type.
    for (const char c : strCouchage)
        str += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (str == "refuge" || str == "ref gard\xE9")
        return "Hut";
    if (str == "hotel")
        return "Hotel";
    if (str == "tente")
        return "Campground";
    return {};
}

// One <wpt> or <rtept>, its children in the schema's order; a night's
// waypoint gets the lodging symbol and the type of its lodging.
void Point(std::string& str, const char* szElement, const char* szRetrait, const CLieu& lieu, bool bTemps,
           int64_t nTemps, bool bNuit, bool bDernier)
{
    const std::string strRetraitFils = std::string(szRetrait) + "  ";
    str += szRetrait;
    str += '<';
    str += szElement;
    // Nothing here checks that the place has a position; both calls in Texte do so first.
    str += " lat=\"" + TexteDecimal(lieu.m_dLatitude) + "\" lon=\"" + TexteDecimal(lieu.m_dLongitude) + "\">\n";
    Element(str, strRetraitFils.c_str(), "ele", std::to_string(lieu.m_nAltitude));
    if (bTemps)
        Element(str, strRetraitFils.c_str(), "time", TexteUtc(nTemps));
    // Tested after cleaning, so a name made only of control characters gives no empty element.
    const std::string strNom = TexteXml(lieu.m_strNom);
    if (!strNom.empty())
        Element(str, strRetraitFils.c_str(), "name", strNom);
    const std::string strDescription = Description(lieu, bNuit, bDernier);
    if (!strDescription.empty())
        Element(str, strRetraitFils.c_str(), "desc", strDescription);
    if (bNuit && std::string_view(szElement) == "wpt") {
        Element(str, strRetraitFils.c_str(), "sym", "Lodging");
        if (const std::string strType = TypeHebergement(lieu.m_strCouchage); !strType.empty())
            Element(str, strRetraitFils.c_str(), "type", strType);
    }
    str += szRetrait;
    str += "</";
    str += szElement;
    str += ">\n";
}

} // namespace

void CExportGpx::DateDebut(const CSentolyDoc& doc, const CFuseauHoraire& fuseau, int& nAnnee, int& nMois,
                           int& nJour)
{
    int32_t nSecondes = 0;
    fuseau.Local(doc.m_tDebut.GetTime(), nAnnee, nMois, nJour, nSecondes);
}

std::string CExportGpx::Texte(const CSentolyDoc& doc, const SParametresExportGpx& parametres)
{
    int nAnnee = parametres.m_nAnnee, nMois = parametres.m_nMois, nJour = parametres.m_nJour;
    if (nAnnee == 0)
        DateDebut(doc, parametres.m_fuseau, nAnnee, nMois, nJour);

    const int n = doc.GetNbLieux();
    // Captures n, so the ends are excluded whatever their stage flag: with 3 places only place 1
    // can be a night.
    const auto nuit = [&](int i) { return i > 0 && i < n - 1 && doc.GetLieu(i)->m_bEtape != 0; };

    std::string str = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<gpx version=\"1.1\" creator=\"Sentoly\" xmlns=\"http://www.topografix.com/GPX/1/1\""
                      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
                      " xsi:schemaLocation=\"http://www.topografix.com/GPX/1/1"
                      " http://www.topografix.com/GPX/1/1/gpx.xsd\">\n";
    if (n > 0 && !TexteXml(doc.GetLieu(0)->m_strNom).empty()) {
        str += "  <metadata>\n";
        Element(str, "    ", "name", TexteXml(doc.GetLieu(0)->m_strNom));
        str += "  </metadata>\n";
    }
    for (int i = 0; i < n; ++i) {
        const CLieu& lieu = *doc.GetLieu(i);
        if (lieu.APosition() && !TexteXml(lieu.m_strNom).empty())
            Point(str, "wpt", "  ", lieu, false, 0, nuit(i), i == n - 1);
    }

    // A day number rather than a date, so that adding 1 crosses the ends of months and years.
    int64_t nDateJour = CFuseauHoraire::JoursDepuis1970(nAnnee, nMois, nJour);
    int nNumero = 0;
    // With 5 places and a night at place 2, the days are 0 to 2 and 2 to 4: the night closes one
    // route and opens the next. A raid of one place gives a single day, nFin being brought back
    // from 1 to 0.
    for (int nDebut = 0; nDebut < n;) {
        int nFin = nDebut + 1;
        while (nFin < n - 1 && !nuit(nFin))
            ++nFin;
        nFin = std::min(nFin, n - 1);
        ++nNumero;

        std::string strRoute;
        int64_t nDate = nDateJour;
        int32_t nPrecedent = 0;
        bool bPrecedent = false;
        for (int i = nDebut; i <= nFin; ++i) {
            const CLieu& lieu = *doc.GetLieu(i);
            int32_t nHeure = lieu.m_tsArrivee.GetTotalSeconds();
            // This is what gives a night its arrival time in the route it closes and its departure
            // time in the one it opens. A zero departure falls back on the arrival.
            if (i == nDebut && lieu.m_tsDepart.GetTotalSeconds() != 0)
                nHeure = lieu.m_tsDepart.GetTotalSeconds();
            const bool bTemps = nHeure != 0;
            if (bTemps) {
                // 22:00 followed by 01:00 compares 3600 with 79200, so the second point moves to
                // the next date. Places with no time are left out of the comparison.
                if (bPrecedent && nHeure < nPrecedent)
                    ++nDate;
                nPrecedent = nHeure;
                bPrecedent = true;
            }
            // Skipped only after its time has been taken into account, so that a passage of
            // midnight at a place without a position still moves the date for the points after it.
            if (!lieu.APosition())
                continue;
            int a = 0, m = 0, j = 0;
            CFuseauHoraire::DateDuJour(nDate, a, m, j);
            Point(strRoute, "rtept", "    ", lieu, bTemps, bTemps ? parametres.m_fuseau.VersUtc(a, m, j, nHeure) : 0,
                  nuit(i), i == n - 1);
        }
        if (!strRoute.empty()) {
            char sz[32];
            std::snprintf(sz, sizeof sz, "Jour %d", nNumero);
            str += "  <rte>\n";
            Element(str, "    ", "name", sz);
            str += strRoute;
            str += "  </rte>\n";
        }
        // Starts from the date reached, not the one the day began on: a day begun on the 10th that
        // runs past midnight ends on the 11th, and the next begins on the 12th.
        nDateJour = nDate + 1;
        // The loop ends here. Otherwise nDebut would stay at n - 1, below n, and the last place
        // would be written as a new route forever.
        if (nFin == n - 1)
            break;
        nDebut = nFin;
    }
    str += "</gpx>\n";
    return str;
}

std::string CExportGpx::Ecrit(const std::string& strChemin, const CSentolyDoc& doc,
                              const SParametresExportGpx& parametres)
{
    return CExportTexte::EcritOctets(strChemin, Texte(doc, parametres));
}
