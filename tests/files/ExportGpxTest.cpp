// The GPX export of a raid: the file's text, and the days and times it gives.
#include "files/ExportGpx.h"
#include "model/SentolyDoc.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

#include "../support/FuseauMachine.h"
#include <regex>
#include <string>

namespace
{

// Times are seconds since midnight, with no day: the export has to work out the day. The place is
// returned so that a call can go on to set its position; without that it has none.
CLieu& Ajoute(CSentolyDoc& doc, const char* szNom, int nArrivee, int nDepart, bool bEtape = false)
{
    CLieu& lieu = *doc.AjouteLieu();
    lieu.m_strNom = szNom;
    lieu.m_bEtape = bEtape ? 1 : 0;
    lieu.m_tsArrivee = CTimeSpan(nArrivee);
    lieu.m_tsDepart = CTimeSpan(nDepart);
    return lieu;
}

constexpr int H = 3600, M = 60;

// A null szDecalage leaves the zone at its default, which the cases below expect to be the
// machine's. An offset that cannot be read fails the calling test instead of quietly giving other
// times.
SParametresExportGpx Parametres(const char* szDecalage, int nAnnee = 2026, int nMois = 7, int nJour = 15)
{
    SParametresExportGpx p;
    p.m_nAnnee = nAnnee;
    p.m_nMois = nMois;
    p.m_nJour = nJour;
    if (szDecalage) {
        EXPECT_TRUE(CFuseauHoraire::LitDecalage(szDecalage, p.m_fuseau));
    }
    return p;
}

// "[Jour n: name@time ...]" of each route, after " name" of each waypoint
// when bReperes ("*" after a lodging symbol); unnamed points as "-".
std::string Resume(const std::string& strGpx, bool bReperes)
{
    std::string str;
    // The character after the name must be a space or '>', which keeps "rte" from matching the
    // start of "rtept" and "/rte" from matching a closing "/rtept".
    static const std::regex rePoint(R"(<(wpt|rtept|/rte|rte)[ >])");
    for (auto it = std::sregex_iterator(strGpx.begin(), strGpx.end(), rePoint); it != std::sregex_iterator(); ++it) {
        const std::string strBalise = (*it)[1];
        // A route's body stops at its first point; otherwise a route without a name would show
        // that of its first point. For "/rte" the search finds nothing and the body runs to the
        // end of the text, but that branch does not read it.
        const size_t nFin = strGpx.find(strBalise == "rte" ? "<rtept" : "</" + strBalise + ">",
                                        size_t(it->position() + it->length()));
        const std::string strCorps = strGpx.substr(size_t(it->position() + it->length()),
                                                   nFin - size_t(it->position() + it->length()));
        // An absent element and an empty one both give "". The value ends at the next '<', which
        // works because the export escapes that character in text; the escapes stay as they are in
        // the summary.
        const auto valeur = [&](const char* szElement) {
            const std::string strDebut = std::string("<") + szElement + ">";
            const size_t n = strCorps.find(strDebut);
            if (n == std::string::npos)
                return std::string();
            return strCorps.substr(n + strDebut.size(), strCorps.find('<', n + strDebut.size()) - n - strDebut.size());
        };
        if (strBalise == "rte") {
            str += "[" + valeur("name") + ":";
        } else if (strBalise == "/rte") {
            str += "]";
        } else if (strBalise == "rtept" || bReperes) {
            const std::string strNom = valeur("name");
            str += " " + (strNom.empty() ? std::string("-") : strNom);
            if (!valeur("time").empty())
                str += "@" + valeur("time");
            if (!valeur("sym").empty())
                str += "*";
        }
    }
    return str;
}

// A small trek: two days, a night at the hut, the second day going past
// midnight, a place without a position.
void Trek(CSentolyDoc& doc)
{
    // The name holds an accent, '&' and '<' to exercise both the change to UTF-8 and the escaping.
    // As the first place, it is timed by its departure, 8:00, and its arrival of 0 is not used.
    Ajoute(doc, "D\xE9part & <col>", 0, 8 * H, true).SetPosition(45.5, 6.25);
    doc.ModifieLieu(0)->m_strRestauration = "Sac";
    // The control characters 0x01 and 0x7F must vanish from the export, and the "\r\n" must become
    // a single line feed.
    doc.ModifieLieu(0)->m_strCommentaire = "caf\xE9\x01\r\n\"cr\xE8me\"\x7F";
    // The longitude needs 16 significant digits to read back as the same number, so it comes out
    // as 6.260000000000001, while 45.51 stays short. Having no name, the point is in the route but
    // not among the waypoints.
    Ajoute(doc, "", 9 * H + 15 * M, 9 * H + 15 * M).SetPosition(45.51, 6.2600000000000007);
    // A stage in the middle ends one day and starts the next: arrival at 16:30 belongs to day 1,
    // departure at 7:45 to day 2.
    CLieu& refuge = Ajoute(doc, "Refuge", 16 * H + 30 * M, 7 * H + 45 * M, true);
    refuge.SetPosition(45.52, -0.5);
    refuge.m_strCouchage = "Ref Gard\xE9";
    refuge.m_strRestauration = "Restaurant";
    Ajoute(doc, "Sans position", 23 * H + 50 * M, 23 * H + 50 * M);
    // 0:20 is earlier than the time before it, so the date moves on. The place stays in the route
    // of day 2 all the same, since routes are split at stages and not at midnight.
    Ajoute(doc, "Minuit", 20 * M, 20 * M).SetPosition(45.54, 6.28);
    Ajoute(doc, "Fin", 1 * H, 1 * H, true).SetPosition(45.55, 6.29);
    doc.ModifieLieu(5)->m_strCouchage = "Hotel"; // the last place is no night
}

TEST(ExportGpx, WritesValidGpxInTheSchemasOrder)
{
    CSentolyDoc doc;
    Trek(doc);
    // Compared as one text, so order, indentation and line ends all count. The hut closes Jour 1
    // at 14:30Z (16:30 less two hours) and opens Jour 2 at 05:45Z the next day. "Minuit", at 0:20
    // on the 17th local time, is written as 22:20Z on the 16th.
    EXPECT_EQ(CExportGpx::Texte(doc, Parametres("+02:00")),
              R"(<?xml version="1.0" encoding="UTF-8"?>
<gpx version="1.1" creator="Sentoly" xmlns="http://www.topografix.com/GPX/1/1" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:schemaLocation="http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd">
  <metadata>
    <name>Départ &amp; &lt;col&gt;</name>
  </metadata>
  <wpt lat="45.5" lon="6.25">
    <ele>0</ele>
    <name>Départ &amp; &lt;col&gt;</name>
    <desc>Restauration : Sac
café
&quot;crème&quot;</desc>
  </wpt>
  <wpt lat="45.52" lon="-0.5">
    <ele>0</ele>
    <name>Refuge</name>
    <desc>Couchage : Ref Gardé
Restauration : Restaurant</desc>
    <sym>Lodging</sym>
    <type>Hut</type>
  </wpt>
  <wpt lat="45.54" lon="6.28">
    <ele>0</ele>
    <name>Minuit</name>
  </wpt>
  <wpt lat="45.55" lon="6.29">
    <ele>0</ele>
    <name>Fin</name>
  </wpt>
  <rte>
    <name>Jour 1</name>
    <rtept lat="45.5" lon="6.25">
      <ele>0</ele>
      <time>2026-07-15T06:00:00Z</time>
      <name>Départ &amp; &lt;col&gt;</name>
      <desc>Restauration : Sac
café
&quot;crème&quot;</desc>
    </rtept>
    <rtept lat="45.51" lon="6.260000000000001">
      <ele>0</ele>
      <time>2026-07-15T07:15:00Z</time>
    </rtept>
    <rtept lat="45.52" lon="-0.5">
      <ele>0</ele>
      <time>2026-07-15T14:30:00Z</time>
      <name>Refuge</name>
      <desc>Couchage : Ref Gardé
Restauration : Restaurant</desc>
    </rtept>
  </rte>
  <rte>
    <name>Jour 2</name>
    <rtept lat="45.52" lon="-0.5">
      <ele>0</ele>
      <time>2026-07-16T05:45:00Z</time>
      <name>Refuge</name>
      <desc>Couchage : Ref Gardé
Restauration : Restaurant</desc>
    </rtept>
    <rtept lat="45.54" lon="6.28">
      <ele>0</ele>
      <time>2026-07-16T22:20:00Z</time>
      <name>Minuit</name>
    </rtept>
    <rtept lat="45.55" lon="6.29">
      <ele>0</ele>
      <time>2026-07-16T23:00:00Z</time>
      <name>Fin</name>
    </rtept>
  </rte>
</gpx>
)");
}

TEST(ExportGpx, DaysDatesAndZones)
{
    // A POSIX zone rule: UTC+1, and UTC+2 from the last Sunday of March to the last Sunday of
    // October. Cases that give no offset depend on it, so their results do not vary with the
    // computer running them.
    const CFuseauMachine paris("CET-1CEST,M3.5.0,M10.5.0/3");

    // The raid is built through a plain function pointer, so the lambdas in the table cannot
    // capture anything.
    struct Cas {
        const char* szCas;
        void (*pfnRaid)(CSentolyDoc&);
        SParametresExportGpx parametres;
        const char* szResume;
        bool bReperes = false;
    };
    // The offset is found for each date, not once per raid. On 24 October 8:00 is 06:00Z, but on
    // the 25th, after the change, 7:45 is 06:45Z. With -05:30, 8:00 becomes 13:30Z and the second
    // day falls in the next year.
    const Cas tabCas[] = {
        {"the machine's zone in summer", Trek, Parametres(nullptr),
         "[Jour 1: D\xC3\xA9part &amp; &lt;col&gt;@2026-07-15T06:00:00Z -@2026-07-15T07:15:00Z "
         "Refuge@2026-07-15T14:30:00Z][Jour 2: Refuge@2026-07-16T05:45:00Z Minuit@2026-07-16T22:20:00Z "
         "Fin@2026-07-16T23:00:00Z]"},
        {"and in winter, across the change of time", Trek, Parametres(nullptr, 2026, 10, 24),
         "[Jour 1: D\xC3\xA9part &amp; &lt;col&gt;@2026-10-24T06:00:00Z -@2026-10-24T07:15:00Z Refuge@2026-10-24T14:30:00Z]"
         "[Jour 2: Refuge@2026-10-25T06:45:00Z Minuit@2026-10-25T23:20:00Z Fin@2026-10-26T00:00:00Z]"},
        {"a fixed offset west of UTC", Trek, Parametres("-05:30", 2026, 12, 31),
         "[Jour 1: D\xC3\xA9part &amp; &lt;col&gt;@2026-12-31T13:30:00Z -@2026-12-31T14:45:00Z Refuge@2026-12-31T22:00:00Z]"
         "[Jour 2: Refuge@2027-01-01T13:15:00Z Minuit@2027-01-02T05:50:00Z Fin@2027-01-02T06:30:00Z]"},
        {"the raid's start gives day 1",
         [](CSentolyDoc& doc) {
             Trek(doc);
             // The day has to be taken in local time; in UTC every point would be a day early.
             // Only the date counts: the first departure is still 8:00, not the start's 1:30.
             doc.m_tDebut = CTime(1784071800); // 2026-07-14 23:30 UTC, the 15th in Paris
         },
         SParametresExportGpx{},
         "[Jour 1: D\xC3\xA9part &amp; &lt;col&gt;@2026-07-15T06:00:00Z -@2026-07-15T07:15:00Z Refuge@2026-07-15T14:30:00Z]"
         "[Jour 2: Refuge@2026-07-16T05:45:00Z Minuit@2026-07-16T22:20:00Z Fin@2026-07-16T23:00:00Z]"},
        {"a day without positions keeps its number, a raid without times gives none",
         [](CSentolyDoc& doc) {
             // Day 1 (A to B) has no position and gives no route, yet the next is still called
             // Jour 2, with C alone. C, a night's stop, has the lodging symbol though none is
             // named here; D, the last place, has not. All times are zero, so none is written.
             Ajoute(doc, "A", 0, 0, true);
             Ajoute(doc, "B", 0, 0, true);
             Ajoute(doc, "C", 0, 0, true).SetPosition(46, 7);
             Ajoute(doc, "D", 0, 0, true).SetPosition(46.1, 7);
         },
         Parametres("+00:00"), " C* D[Jour 2: C][Jour 3: C D]", true},
        {"one place", [](CSentolyDoc& doc) { Ajoute(doc, "Seul", 0, 10 * H, true).SetPosition(46, 7); },
         Parametres("+01:00"), " Seul[Jour 1: Seul@2026-07-15T09:00:00Z]", true},
        {"no place", [](CSentolyDoc&) {}, Parametres("+01:00"), ""},
    };
    for (const Cas& cas : tabCas) {
        // A new document for each case, because the builders add places to whatever is already
        // there.
        CSentolyDoc doc;
        cas.pfnRaid(doc);
        EXPECT_EQ(Resume(CExportGpx::Texte(doc, cas.parametres), cas.bReperes), cas.szResume) << cas.szCas;
    }
}

} // namespace
