// GPX recordings made into raids, on small hand-written files.
#include "files/GpxImport.h"
#include "files/GpxLecture.h"
#include "model/SentolyDoc.h"

#include <GeographicLib/Geodesic.hpp>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Central European time, without depending on the machine's zone files.
class Gpx : public ::testing::Test
{
  protected:
    // The value of TZ is copied because setenv may invalidate the pointer that getenv returned.
    // m_bTz tells a variable that was not set from one that was empty, so that TearDown can
    // restore either.
    void SetUp() override
    {
        const char* sz = std::getenv("TZ");
        m_bTz = sz != nullptr;
        if (sz)
            m_strTz = sz;
        // In a POSIX zone string the sign is reversed: CET-1 is one hour ahead of UTC. Summer time
        // runs from the last Sunday of March to the last Sunday of October, so July times are
        // UTC+2 and January times UTC+1.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (m_bTz)
            setenv("TZ", m_strTz.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps the zone it has read; without this call the tests that follow in the
        // same process could still see Central European time.
        tzset();
    }
    bool m_bTz = false;
    std::string m_strTz;
};

// A null altitude or time leaves its element out, which is not the same as an empty one. Positions
// are written with seven decimals, about a centimetre; a test that needs more writes its own
// point. The texts are not escaped.
std::string Pt(double lat, double lon, const char* szEle, const char* szTemps, const char* szBalise = "trkpt")
{
    char sz[256];
    std::snprintf(sz, sizeof sz, "<%s lat=\"%.7f\" lon=\"%.7f\">", szBalise, lat, lon);
    std::string str = sz;
    if (szEle)
        str += std::string("<ele>") + szEle + "</ele>";
    if (szTemps)
        str += std::string("<time>") + szTemps + "</time>";
    return str + "</" + szBalise + ">\n";
}

std::string Gpx11(const std::string& strCorps)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n" +
           strCorps + "</gpx>\n";
}

// The name goes in as raw XML, so a caller can pass a CDATA section in it.
std::string Trk(const std::string& strPoints, const char* szNom = nullptr)
{
    std::string str = "<trk>";
    if (szNom)
        str += std::string("<name>") + szNom + "</name>";
    return str + "<trkseg>\n" + strPoints + "</trkseg></trk>\n";
}

// Runs the two stages without a file or a document: the text is read into a trace, which is then
// moved into the conversion to places. EXPECT is used since ASSERT cannot return from a function
// that gives back a value; a failed read shows its message and goes on.
SRaidGpx Importe(const std::string& strGpx, const SParametresGpx& parametres = {})
{
    STraceGpx trace;
    std::string strMessage;
    EXPECT_TRUE(CGpxLecture::LitTampon(strGpx, "test.gpx", trace, strMessage)) << strMessage;
    return CGpxImport::Lieux(std::move(trace), parametres);
}

// "name|depth|stage|altitude|arrival|departure" of each place.
std::vector<std::string> Resume(const SRaidGpx& raid)
{
    // In the expected lines an hour of one digit has a blank before it (" 8:00"), but a zero time
    // span is "0:00" without one. A departure at midnight thus reads the same as a place without
    // times.
    std::vector<std::string> tab;
    for (const CLieu& l : raid.m_tabLieux)
        tab.push_back(l.m_strNom + "|" + std::to_string(l.m_nProfondeur) + "|" + std::to_string(l.m_bEtape) +
                      "|" + std::to_string(l.m_nAltitude) + "|" + TempsVersTexte(l.m_tsArrivee) + "|" +
                      TempsVersTexte(l.m_tsDepart));
    return tab;
}

// Gives metres on the WGS84 ellipsoid from degrees, latitude first. It is what the expected
// distances are made from, while a raid stores kilometres as float.
double Geodesique(double lat1, double lon1, double lat2, double lon2)
{
    double s = 0;
    GeographicLib::Geodesic::WGS84().Inverse(lat1, lon1, lat2, lon2, s);
    return s;
}

// The waypoint 0.0001 degree from the 2000 m point, about 11 m, names that place and puts it at
// depth 0, where an unnamed profile point gets 1. The last point of one day and the first of the
// next become one place, "Etape 1": it arrives at 12:00, leaves at 8:00 and keeps the altitude of
// its arrival, 1400 from 1400.4, not the 1402 of the morning.
TEST_F(Gpx, TwoDaysWithANightAndAWaypointNamingTheCol)
{
    // One point an hour along a meridian; 08:00 local is 06:00 UTC in July.
    const std::string strGpx =
        Gpx11("<wpt lat=\"45.8501\" lon=\"6.8600\"><name> Col de la Forclaz\n</name></wpt>\n"
              "<wpt lat=\"46.5\" lon=\"7.5\"><name>Trop loin</name></wpt>\n" +
              Trk(Pt(45.83, 6.86, "1000", "2026-07-14T06:00:00Z") +
                      Pt(45.84, 6.86, "1500", "2026-07-14T07:00:00Z") +
                      Pt(45.85, 6.86, "2000", "2026-07-14T08:00:00Z") +
                      Pt(45.86, 6.86, "1700", "2026-07-14T09:00:00Z") +
                      Pt(45.87, 6.86, "1400.4", "2026-07-14T10:00:00Z") +
                      Pt(45.87, 6.8601, "1402", "2026-07-15T06:00:00Z") +
                      Pt(45.88, 6.86, "1900", "2026-07-15T07:00:00Z") +
                      Pt(45.89, 6.86, "1200", "2026-07-15T08:00:00.250Z"),
                  "Tour d'essai"));
    SParametresGpx parametres;
    parametres.m_nPause = 90; // one point an hour is no pause
    parametres.m_strDeplacement = "Ski";
    const SRaidGpx raid = Importe(strGpx, parametres);
    EXPECT_EQ(Resume(raid), (std::vector<std::string>{
                                "Tour d'essai|0|1|1000| 8:00| 8:00",
                                "Col de la Forclaz|0|0|2000|10:00|10:00",
                                "Etape 1|0|1|1400|12:00| 8:00", // the night is not a place
                                "|1|0|1900| 9:00| 9:00",
                                "Arriv\xE9"
                                "e|0|1|1200|10:00|10:00",
                            }));
    EXPECT_TRUE(raid.m_bTemps);
    EXPECT_EQ(raid.m_nDebut, 1784008800); // 2026-07-14 06:00 UTC
    for (const CLieu& l : raid.m_tabLieux)
        EXPECT_EQ(l.m_strDeplacement, "Ski");
    // Every recorded point between two places counts, the night's move too.
    const auto km = [](double a, double b) { return float((a + b) / 1000); };
    // Exact equality holds only if the legs are added in double and turned into float once, at the
    // end, as the lambda does. The stored distance runs from a place to the next one, here over
    // the 45.84 point, which is no place.
    EXPECT_EQ(raid.m_tabLieux[0].m_fDistance,
              km(Geodesique(45.83, 6.86, 45.84, 6.86), Geodesique(45.84, 6.86, 45.85, 6.86)));
    EXPECT_FLOAT_EQ(raid.m_tabLieux[2].m_fDistance,
                    km(Geodesique(45.87, 6.86, 45.87, 6.8601), Geodesique(45.87, 6.8601, 45.88, 6.86)));
    // A distance belongs to the place it leaves from, so the last place has none.
    EXPECT_EQ(raid.m_tabLieux[4].m_fDistance, 0.0f);
}

TEST_F(Gpx, LunchPauseAndStoppedRecordingAreOnePlaceEach)
{
    // Lunch from 12:10 to 12:22 within a few metres, then the recording stops
    // for an hour and starts again 2 km on.
    const std::string strGpx = Gpx11(Trk(
        Pt(45.800, 6.80, "1000", "2026-07-14T10:00:00Z") + Pt(45.810, 6.80, "1100", "2026-07-14T10:05:00Z") +
        Pt(45.820, 6.80, "1200", "2026-07-14T10:10:00Z") +
        Pt(45.82004, 6.80, "1201", "2026-07-14T10:15:00Z") +
        Pt(45.82000, 6.80008, "1199", "2026-07-14T10:22:00Z") +
        Pt(45.830, 6.80, "1300", "2026-07-14T10:27:00Z") + Pt(45.840, 6.80, "1400", "2026-07-14T10:32:00Z") +
        Pt(45.858, 6.80, "1500", "2026-07-14T11:32:00Z") + Pt(45.860, 6.80, "1510", "2026-07-14T11:37:00Z")));
    SParametresGpx parametres;
    parametres.m_nTolerance = 500; // no profile point
    const SRaidGpx raid = Importe(strGpx, parametres);
    // A gap in the recording is a place at the last point before it: it arrives at 12:32, when
    // that point was recorded, and leaves at 13:32, the time of the next point 2 km away.
    EXPECT_EQ(Resume(raid), (std::vector<std::string>{
                                "D\xE9part|0|1|1000|12:00|12:00",
                                "|1|0|1200|12:10|12:22",
                                "|1|0|1400|12:32|13:32",
                                "Arriv\xE9"
                                "e|0|1|1510|13:37|13:37",
                            }));
    // The wandering during lunch is no distance; the jump over the stop is.
    const double fLunch = Geodesique(45.82, 6.80, 45.83, 6.80) + Geodesique(45.83, 6.80, 45.84, 6.80);
    // The way on starts from the last point of the pause, at longitude 6.80008, not from the point
    // where the pause began.
    EXPECT_FLOAT_EQ(
        raid.m_tabLieux[1].m_fDistance,
        float((Geodesique(45.82, 6.80008, 45.83, 6.80) + Geodesique(45.83, 6.80, 45.84, 6.80)) / 1000));
    // Those two starting points are some 6 m apart across the route, which changes 2.2 km by less
    // than 2 cm. That is still more than a float's precision at this size, so this check tells the
    // two ways of counting apart.
    EXPECT_NE(raid.m_tabLieux[1].m_fDistance, float(fLunch / 1000));
    EXPECT_FLOAT_EQ(
        raid.m_tabLieux[2].m_fDistance,
        float((Geodesique(45.84, 6.80, 45.858, 6.80) + Geodesique(45.858, 6.80, 45.86, 6.80)) / 1000));

    // A longer minimum: lunch is no pause any more, the stop still is.
    parametres.m_nPause = 30;
    EXPECT_EQ(Resume(Importe(strGpx, parametres)), (std::vector<std::string>{
                                                       "D\xE9part|0|1|1000|12:00|12:00",
                                                       "|1|0|1400|12:32|13:32",
                                                       "Arriv\xE9"
                                                       "e|0|1|1510|13:37|13:37",
                                                   }));

    // The pause starts at the last step, 20 m short of the seat; sitting 6 m
    // on the other side of it (26 m from that step) does not end it.
    std::string strPoints = Pt(45.8082, 6.80, "1000", "2026-07-14T10:00:00Z") +
                            Pt(45.8098201, 6.80, "1000", "2026-07-14T10:01:00Z");
    char szTemps[32];
    // Minutes 2 to 20 give 19 points at the seat, with only minute 15 moved. If the pause ended
    // there, the single place from 12:01 to 12:20 expected below would be split or cut short.
    for (int nMinute = 2; nMinute <= 20; ++nMinute) {
        std::snprintf(szTemps, sizeof szTemps, "2026-07-14T10:%02d:00Z", nMinute);
        strPoints += Pt(nMinute == 15 ? 45.8100540 : 45.81, 6.80, "1000", szTemps);
    }
    strPoints += Pt(45.815, 6.80, "1000", "2026-07-14T10:21:00Z");
    // The parameters are given in the order of the structure's members: a member added or moved in
    // SParametresGpx changes what these values set.
    EXPECT_EQ(Resume(Importe(Gpx11(Trk(strPoints)), {500, 10, "Marche", {}})),
              (std::vector<std::string>{"D\xE9part|0|1|1000|12:00|12:00", "|1|0|1000|12:01|12:20",
                                        "Arriv\xE9"
                                        "e|0|1|1000|12:21|12:21"}));
}

// Nights follow the local calendar of TZ, or a stop of 6 hours or more.
TEST_F(Gpx, NightsAtLocalMidnightAndAfterLongStops)
{
    // Each point is 0.001 degree north of the one before, about 111 m, and all have the same
    // altitude. Neither standing still nor the profile can then make a place; only the times do.
    const auto trace = [](std::vector<const char*> tabTemps) {
        std::string str;
        for (size_t i = 0; i < tabTemps.size(); ++i)
            str += Pt(45.0 + 0.001 * double(i), 6.0, "1000", tabTemps[i]);
        return Gpx11(Trk(str));
    };
    // A null szTz leaves the fixture's Central European zone in force, and a null szDecalage
    // leaves the choice of zone to TZ.
    struct Cas {
        const char* szTz;
        std::vector<const char*> tabTemps;
        std::vector<std::string> tabLieux;
        const char* szDecalage = nullptr; // a fixed offset, whatever TZ says
    };
    // The same four instants serve several cases, so that only the zone changes the result: 21:55
    // and 22:00 UTC are on two days in Paris, on one day in UTC, and both early on the next day in
    // India. In the case of long stops, 6:00 to 12:00 is exactly 6 hours and, being at the first
    // point, only delays the start's departure; 12:05 to 18:04 is one minute short and stays a
    // pause.
    const Cas tabCas[] = {
        {nullptr, // 23:55 and 00:00 local, the same UTC day
         {"2026-07-14T21:50:00Z", "2026-07-14T21:55:00Z", "2026-07-14T22:00:00Z", "2026-07-14T22:05:00Z"},
         {"D\xE9part|0|1|1000|23:50|23:50", "Etape 1|0|1|1000|23:55|0:00",
          "Arriv\xE9"
          "e|0|1|1000| 0:05| 0:05"}},
        {"UTC0",
         {"2026-07-14T21:50:00Z", "2026-07-14T21:55:00Z", "2026-07-14T22:00:00Z", "2026-07-14T22:05:00Z"},
         {"D\xE9part|0|1|1000|21:50|21:50", "Arriv\xE9"
                                            "e|0|1|1000|22:05|22:05"}},
        {nullptr, // 6 hours stopped the same day: a night; 5:59 is a pause
         {"2026-07-14T06:00:00Z", "2026-07-14T12:00:00Z", "2026-07-14T12:05:00Z", "2026-07-14T18:04:00Z",
          "2026-07-14T18:09:00Z"},
         {"D\xE9part|0|1|1000| 8:00|14:00", "|1|0|1000|14:05|20:04",
          "Arriv\xE9"
          "e|0|1|1000|20:09|20:09"}},
        {nullptr,
         {"2026-07-14T21:50:00Z", "2026-07-14T21:55:00Z", "2026-07-14T22:00:00Z", "2026-07-14T22:05:00Z"},
         {"D\xE9part|0|1|1000|21:50|21:50", "Arriv\xE9"
                                            "e|0|1|1000|22:05|22:05"},
         "+00:00"},
        {nullptr, // 03:20 ... 03:35 the next day in India: no night
         {"2026-07-14T21:50:00Z", "2026-07-14T21:55:00Z", "2026-07-14T22:00:00Z", "2026-07-14T22:05:00Z"},
         {"D\xE9part|0|1|1000| 3:20| 3:20", "Arriv\xE9"
                                            "e|0|1|1000| 3:35| 3:35"},
         "+05:30"},
        {nullptr, // 23:55 and 00:00 at UTC-00:05 too
         {"2026-07-14T23:50:00Z", "2026-07-14T23:55:00Z", "2026-07-15T00:05:00Z", "2026-07-15T00:10:00Z"},
         {"D\xE9part|0|1|1000|23:45|23:45", "Etape 1|0|1|1000|23:50|0:00",
          "Arriv\xE9"
          "e|0|1|1000| 0:05| 0:05"},
         "-00:05"},
    };
    for (const Cas& cas : tabCas) {
        if (cas.szTz) {
            setenv("TZ", cas.szTz, 1);
            tzset();
        }
        SParametresGpx parametres;
        parametres.m_nTolerance = 500;
        // The offset is read into the parameters while TZ still says Central Europe, so the
        // expected times show that a fixed offset wins over the machine's zone.
        if (cas.szDecalage) {
            ASSERT_TRUE(CFuseauHoraire::LitDecalage(cas.szDecalage, parametres.m_fuseau));
        }
        EXPECT_EQ(Resume(Importe(trace(cas.tabTemps), parametres)), cas.tabLieux) << cas.tabTemps[0];
        // Puts the fixture's zone back after every case; otherwise the case that follows UTC0
        // would be read in UTC, as its szTz is null.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
}

// Every place keeps where it is: its arrival point's position, or the
// waypoint's that names it; a waypoint saying lodging gives its kind.
TEST_F(Gpx, PlacesKeepTheirPositionsAndWaypointsTheirLodging)
{
    std::string strPoints;
    for (int i = 0; i <= 6; ++i) // point 1 is no place: the profile is flat but at point 3
        strPoints += Pt(45.9 + 0.01 * i, 6.8 + 0.001 * i, i == 3 ? "2500" : "1000", nullptr);
    // The first two waypoints differ from the recorded points in the seventh decimal, about a
    // centimetre. This is what shows whether a place took its position from the waypoint or from
    // the point.
    const std::string strGpx =
        Gpx11(R"(<wpt lat="45.9200001" lon="6.8020003"><name>Cabane</name><sym>Lodging</sym><type>HUT</type></wpt>)"
              R"(<wpt lat="45.9300002" lon="6.803"><name>Camping</name><sym>campground</sym></wpt>)"
              "<wpt lat=\"45.94\" lon=\"6.804\"><name>H\xC3\xB4tel</name><type>Lodging</type></wpt>"
              R"(<wpt lat="45.95" lon="6.805"><name>Abri</name><sym> Shelter </sym></wpt>)"
              R"(<wpt lat="45.96" lon="6.806"><name>Sommet</name><sym>Summit</sym></wpt>)" +
              Trk(strPoints));
    SParametresGpx parametres;
    parametres.m_nTolerance = 500;
    const SRaidGpx raid = Importe(strGpx, parametres);
    struct Attendu {
        const char* szNom;
        double fLatitude, fLongitude;
        const char* szCouchage;
    };
    // A type of HUT wins over the symbol Lodging, which by itself, as for the fourth place, gives
    // Hotel. Capitals and blanks around the word do not matter. Places with no lodging waypoint,
    // such as the start and the summit, have Tente. The UTF-8 name of the hotel comes out in a
    // single-byte encoding, \xF4 for its accented letter.
    const Attendu tabAttendus[] = {
        {"D\xE9part", 45.9, 6.8, "Tente"},
        {"Cabane", 45.9200001, 6.8020003, "Refuge"},
        {"Camping", 45.9300002, 6.803, "Tente"},
        {"H\xF4tel", 45.94, 6.804, "Hotel"},
        {"Abri", 45.95, 6.805, "Refuge"},
        {"Sommet", 45.96, 6.806, "Tente"}, // the end, named by its waypoint
    };
    // The loop indexes the raid's places by the table's size, so the test must stop here when the
    // counts differ; the message lists the places that were found.
    ASSERT_EQ(raid.m_tabLieux.size(), std::size(tabAttendus)) << ::testing::PrintToString(Resume(raid));
    for (size_t i = 0; i < std::size(tabAttendus); ++i) {
        const CLieu& l = raid.m_tabLieux[i];
        EXPECT_EQ(l.m_strNom, tabAttendus[i].szNom);
        ASSERT_TRUE(l.APosition()) << i;
        // Compared exactly, since the position must keep every decimal of the file: rounding to
        // six decimals would lose the 45.9200001 of the second place.
        EXPECT_EQ(l.m_dLatitude, tabAttendus[i].fLatitude) << i;
        EXPECT_EQ(l.m_dLongitude, tabAttendus[i].fLongitude) << i;
        EXPECT_EQ(l.m_strCouchage, tabAttendus[i].szCouchage) << i;
    }
}

// The points between the turns lie on straight lines, as 1150 does halfway from 1000 to 1300, so
// they become no places. The bump of 5 m at 1405 is dropped with a tolerance of 10 and kept with
// 4. With 500 even the 1300 m summit goes, being 220 m above the line from start to end, and only
// the two ends remain.
TEST_F(Gpx, ProfileKeepsSummitAndColAndDropsASmallBump)
{
    // No times: equally spaced points along the equator.
    const int tabAltitudes[] = {1000, 1150, 1300, 1225, 1150, 1275, 1400, 1400, 1405, 1400, 1400};
    std::string strPoints;
    // The temporary string made by to_string lives until the end of the whole statement, so the
    // pointer is still valid while Pt reads it.
    for (size_t i = 0; i < std::size(tabAltitudes); ++i)
        strPoints += Pt(0, 0.001 * double(i), std::to_string(tabAltitudes[i]).c_str(), nullptr);
    struct Cas {
        int nTolerance;
        std::vector<int32_t> tabAltitudes;
    };
    const Cas tabCas[] = {
        {10, {1000, 1300, 1150, 1400, 1400}},
        {4, {1000, 1300, 1150, 1400, 1405, 1400}},
        {500, {1000, 1400}},
    };
    for (const Cas& cas : tabCas) {
        SParametresGpx parametres;
        parametres.m_nTolerance = cas.nTolerance;
        const SRaidGpx raid = Importe(Gpx11(Trk(strPoints)), parametres);
        std::vector<int32_t> tab;
        for (const CLieu& l : raid.m_tabLieux) {
            tab.push_back(l.m_nAltitude);
            EXPECT_EQ(l.m_tsArrivee, CTimeSpan());
            EXPECT_EQ(l.m_tsDepart, CTimeSpan());
        }
        EXPECT_EQ(tab, cas.tabAltitudes) << cas.nTolerance;
        // Without times the places have zero arrivals and departures, which could also be
        // midnight; this flag is what tells the two apart.
        EXPECT_FALSE(raid.m_bTemps);
    }
}

TEST_F(Gpx, DistancesAreWgs84Geodesics)
{
    // Known values of the geodesic problem: an inverse problem solved in the
    // library's paper, JFK to LHR of its documentation, and two degrees of
    // the equator (a * pi / 180 each).
    struct Cas {
        std::vector<std::pair<double, double>> tabPoints;
        double fKm;
    };
    // The first pair lies almost on opposite sides of the Earth, where the inverse problem is
    // hardest. The last case has a point in the middle that becomes no place: the distance must go
    // through it and add both degrees, 222.639 km.
    const Cas tabCas[] = {
        {{{-30, 0}, {29.9, 179.8}}, 19989.832827610},
        {{{40.6, -73.8}, {51.6, -0.5}}, 5551.759400319},
        {{{40, 0}, {41.79331020506, 137.84490004377}}, 10000.0},
        {{{0, 0}, {0, 1}, {0, 2}}, 2 * 111.3194907932736},
    };
    for (const Cas& cas : tabCas) {
        std::string strPoints;
        for (const auto& [lat, lon] : cas.tabPoints) {
            char sz[128];
            // Eleven decimals, as the third case needs them; Pt would round the position to seven.
            std::snprintf(sz, sizeof sz, "<trkpt lat=\"%.11f\" lon=\"%.11f\"/>\n", lat, lon);
            strPoints += sz;
        }
        SParametresGpx parametres;
        parametres.m_nTolerance = 500;
        const SRaidGpx raid = Importe(Gpx11(Trk(strPoints)), parametres);
        ASSERT_EQ(raid.m_tabLieux.size(), 2u);
        // A float near 20000 km has steps of about 2 m, so the tolerance of 1e-7, 2 m there,
        // leaves room for little more than that rounding. The next line then asks for the very
        // float nearest to the known value.
        EXPECT_NEAR(raid.m_tabLieux[0].m_fDistance, cas.fKm, cas.fKm * 1e-7);
        EXPECT_EQ(raid.m_tabLieux[0].m_fDistance, static_cast<float>(cas.fKm)) << cas.fKm;
    }
}

TEST_F(Gpx, OlderAndOtherFormsOfTheFile)
{
    struct Cas {
        const char* szNom;
        std::string strGpx;
        std::vector<std::string> tabLieux;
        bool bAltitudes;
    };
    // In the first case 09:00+01:00 and 08:05Z are five minutes apart, shown as 9:00 and 9:05 in
    // winter time, and the 9999 inside the extensions must not replace the altitude 1010. In the
    // route, the waypoint 0.0003 degree away, some 33 m, names the middle point, while the last
    // takes the name inside its own element. A character that the places' encoding does not have
    // becomes "?".
    const Cas tabCas[] = {
        {"GPX 1.0 under a prefix, times with an offset",
         "<?xml version=\"1.0\"?>\n<g:gpx version=\"1.0\" xmlns:g=\"http://www.topografix.com/GPX/1/0\">"
         "<g:trk><g:name>Essai 1.0</g:name><g:trkseg>"
         "<g:trkpt lat=\"45.0\" "
         "lon=\"6.0\"><g:ele>1000</g:ele><g:time>2026-01-10T09:00:00+01:00</g:time></g:trkpt>"
         "<g:trkpt lat=\"45.001\" lon=\"6.0\"><g:ele>1010</g:ele><g:time>2026-01-10T08:05:00Z</g:time>"
         "<g:extensions><x:hr xmlns:x=\"urn:x\">120</x:hr><g:ele>9999</g:ele></g:extensions></g:trkpt>"
         "</g:trkseg></g:trk></g:gpx>",
         {"Essai 1.0|0|1|1000| 9:00| 9:00", "Arriv\xE9"
                                            "e|0|1|1010| 9:05| 9:05"},
         true},
        {"without ele",
         Gpx11(Trk(Pt(45.0, 6.0, nullptr, "2026-07-14T06:00:00Z") +
                   Pt(45.001, 6.0, nullptr, "2026-07-14T06:05:00Z"))),
         {"D\xE9part|0|1|0| 8:00| 8:00", "Arriv\xE9"
                                         "e|0|1|0| 8:05| 8:05"},
         false},
        {"route only, its named points and a waypoint naming places",
         Gpx11("<wpt lat=\"46.0097\" lon=\"7.0\"><name>Refuge \xC3\x89ole \xE2\x98\x83</name></wpt>"
               "<rte><name>Itin\xC3\xA9raire</name>" +
               Pt(46.0, 7.0, "1035", nullptr, "rtept") + Pt(46.01, 7.0, "2100", nullptr, "rtept") +
               "<rtept lat=\"46.02\" lon=\"7.0\"><ele>1500</ele><name>Trient</name></rtept></rte>"),
         {"Itin\xE9raire|0|1|1035|0:00|0:00", "Refuge \xC9ole ?|0|0|2100|0:00|0:00",
          "Trient|0|1|1500|0:00|0:00"},
         true},
    };
    for (const Cas& cas : tabCas) {
        const SRaidGpx raid = Importe(cas.strGpx);
        EXPECT_EQ(Resume(raid), cas.tabLieux) << cas.szNom;
        // A missing altitude is stored as 0, which is also a real one, so the flag is checked
        // beside the places.
        EXPECT_EQ(raid.m_bAltitudes, cas.bAltitudes) << cas.szNom;
    }
}

TEST(GpxDate, TimeStampForms)
{
    struct Cas {
        const char* sz;
        bool bOk;
        int64_t nTemps;
    };
    // An offset is subtracted to get UTC: 08:00+02:00 and 03:30-0230 are both 06:00. A time
    // without one counts as UTC and fractions are dropped. The second before 1970 gives -1, a
    // valid time, so a refusal can be told only by the returned bool. Seconds are required and
    // nothing but blanks may follow.
    const Cas tabCas[] = {
        {"1970-01-01T00:00:00Z", true, 0},
        {" 2026-07-14T06:00:00Z\n", true, 1784008800},
        {"2026-07-14T08:00:00+02:00", true, 1784008800},
        {"2026-07-14T03:30:00-0230", true, 1784008800},
        {"2026-07-14 06:00:00.999", true, 1784008800},
        {"1969-12-31T23:59:59Z", true, -1},
        {"2026-13-14T06:00:00Z", false, 0},
        {"2026-07-14T06:00Z", false, 0},
        {"2026-07-14T06:00:00Zx", false, 0},
        {"2026-07-14", false, 0},
        {"", false, 0},
    };
    for (const Cas& cas : tabCas) {
        int64_t n = 0;
        EXPECT_EQ(CGpxLecture::LitDate(cas.sz, n), cas.bOk) << cas.sz;
        if (cas.bOk) {
            EXPECT_EQ(n, cas.nTemps) << cas.sz;
        }
    }
}

class GpxFile : public Gpx
{
  protected:
    void SetUp() override
    {
        // The zone is set before the directory is made, and TearDown undoes the two in the
        // opposite order.
        Gpx::SetUp();
        m_dossier = fs::temp_directory_path() / ("sentoly-gpx-" + std::to_string(::getpid()));
        fs::create_directories(m_dossier);
    }
    void TearDown() override
    {
        fs::remove_all(m_dossier);
        Gpx::TearDown();
    }
    std::string Ecrit(const char* szNom, const std::string& strContenu)
    {
        // The path is returned as the same string that is passed to the import, because the error
        // messages quote it and are compared whole.
        const std::string strChemin = (m_dossier / szNom).string();
        std::ofstream(strChemin, std::ios::binary) << strContenu;
        return strChemin;
    }
    fs::path m_dossier;
};

TEST_F(GpxFile, RefusedFilesNameTheFileAndChangeNothing)
{
    const std::string strBon = Gpx11(Trk(Pt(45.0, 6.0, "1000", "2026-07-14T06:00:00Z") +
                                         Pt(45.01, 6.0, "1200", "2026-07-14T06:05:00Z") +
                                         Pt(45.02, 6.0, "1100", "2026-07-14T06:10:00Z")));
    struct Cas {
        const char* szNom;
        std::string strContenu;
        const char* szMessage; // after the quoted path
    };
    // The file without points has a waypoint, which does not count as a track point, and one track
    // point at latitude 95, which is refused. The file cut just before its last closing tags still
    // holds all its points and is refused all the same: a document that does not end is not
    // imported in part.
    const Cas tabCas[] = {
        {"texte.gpx", "Ceci n'est pas du XML.\n", " n'est pas un document XML lisible (ligne 1)."},
        {"vide.gpx", "", " n'est pas un document XML lisible (ligne 1)."},
        {"kml.gpx", "<?xml version=\"1.0\"?>\n<kml><Document/></kml>\n",
         " n'est pas un fichier GPX (\xC3\xA9l\xC3\xA9ment racine <kml>)."},
        {"vide-gpx.gpx",
         Gpx11("<metadata><name>Rien</name></metadata><wpt lat=\"45\" lon=\"6\"><name>Seul</name></wpt>"
               "<trk><trkseg><trkpt lat=\"95\" lon=\"6\"/></trkseg></trk>"),
         " ne contient aucun point de trace ni de route."},
        {"coupe.gpx", strBon.substr(0, strBon.size() / 2),
         " est incomplet : il s'arr\xC3\xAAte avant la fin du document."},
        {"coupe-fin.gpx", strBon.substr(0, strBon.rfind("</trkseg>")),
         " est incomplet : il s'arr\xC3\xAAte avant la fin du document."},
        {"mal-ferme.gpx", "<gpx><trk>\n<trkseg></trk></gpx>",
         " n'est pas un document XML lisible (ligne 2)."},
    };
    for (const Cas& cas : tabCas) {
        const std::string strChemin = Ecrit(cas.szNom, cas.strContenu);
        CSentolyDoc doc;
        // The start of a new document is noted rather than assumed, so that the check below holds
        // whatever it is.
        const CTime tDebut = doc.m_tDebut;
        const SResultatGpx res = CGpxImport::Importe(strChemin, SParametresGpx(), doc);
        EXPECT_FALSE(res.m_bSucces) << cas.szNom;
        EXPECT_EQ(res.m_strMessage, "Le fichier \"" + strChemin + "\"" + cas.szMessage) << cas.szNom;
        EXPECT_EQ(doc.GetNbLieux(), 0) << cas.szNom;
        EXPECT_FALSE(doc.IsModified()) << cas.szNom;
        EXPECT_EQ(doc.m_tDebut, tDebut) << cas.szNom;
    }
    // One document serves all the imports from here on: it must still be empty after the two
    // refusals, or the count of 3 places at the end would be wrong.
    CSentolyDoc doc;
    const std::string strAbsent = (m_dossier / "absent.gpx").string();
    SResultatGpx res = CGpxImport::Importe(strAbsent, SParametresGpx(), doc);
    EXPECT_EQ(res.m_strMessage, "Impossible de lire le fichier \"" + strAbsent + "\".");
    // A directory exists but cannot be read as a file. Only the refusal is checked, not its
    // wording.
    res = CGpxImport::Importe(m_dossier.string(), SParametresGpx(), doc);
    EXPECT_FALSE(res.m_bSucces);
    EXPECT_EQ(doc.GetNbLieux(), 0);

    // The whole file imports, and the raid is marked modified.
    res = CGpxImport::Importe(Ecrit("bon.gpx", strBon), SParametresGpx(), doc);
    // The three places are the start, the summit at 1200 and the end; the raid's start is the time
    // of the first point, not the one the new document had.
    EXPECT_TRUE(res.m_bSucces) << res.m_strMessage;
    EXPECT_FALSE(res.m_bSansAltitude);
    EXPECT_EQ(doc.GetNbLieux(), 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.m_tDebut, CTime(1784008800));
}

// Tiny elements make nodes of 20 times their bytes: past the memory reserved
// for the parse, the rest comes from the heap and both are given back.
TEST_F(GpxFile, ManySmallElementsOutgrowTheParsersReserve)
{
    std::string strExtensions = "<extensions>";
    // 600000 elements of 4 bytes are only 2.4 MB of text, but some 48 MB of nodes at 20 times
    // their size.
    for (int i = 0; i < 600000; ++i)
        strExtensions += "<x/>";
    strExtensions += "</extensions>";
    const std::string strGpx =
        Gpx11(Trk(Pt(45.0, 6.0, "1000", "2026-07-14T06:00:00Z") +
                  "<trkpt lat=\"45.01\" lon=\"6.0\"><ele>1200</ele>" + strExtensions + "</trkpt>\n"));
    // The second import of the same file shows that the first one left the parser's memory fit for
    // use again.
    for (int nFois = 0; nFois < 2; ++nFois) {
        CSentolyDoc doc;
        const SResultatGpx res = CGpxImport::Importe(Ecrit("petits.gpx", strGpx), SParametresGpx(), doc);
        ASSERT_TRUE(res.m_bSucces) << res.m_strMessage;
        ASSERT_EQ(doc.GetNbLieux(), 2);
        EXPECT_EQ(doc.GetLieu(1)->m_nAltitude, 1200);
    }
}

// Entities are never expanded nor fetched, and no single piece of markup can
// make the reader hold much: such files are refused with their line.
TEST_F(GpxFile, HostileFilesAreRefusedWithoutExpandingAnything)
{
    const std::string strPoint = Pt(45.0, 6.0, "1000", "2026-07-14T06:00:00Z");
    std::string strRires = "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [\n<!ENTITY lol \"lol\">\n";
    for (int i = 1; i < 10; ++i)
        strRires += "<!ENTITY lol" + std::to_string(i) + " \"" + [&] {
            std::string str;
            for (int k = 0; k < 10; ++k)
                str += "&lol" + (i > 1 ? std::to_string(i - 1) : std::string()) + ";";
            return str;
        }() + "\">\n";
    strRires += "]>\n<gpx><trk><name>&lol9;</name><trkseg>" + strPoint + "</trkseg></trk></gpx>\n";
    // The file really exists and holds a valid latitude. A reader that fetched it would find a
    // usable point and import the trace, which the checks below would catch.
    const std::string strSecret = Ecrit("secret.txt", "45.5");
    struct Cas {
        const char* szNom;
        std::string strContenu;
        const char* szMessage;
    } tabCas[] = {
        {"rires.gpx", strRires, " d\xC3\xA9" "clare des entit\xC3\xA9s XML, refus\xC3\xA9" "es (ligne 3)."},
        {"externe.gpx",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY xxe SYSTEM \"file://" + strSecret +
             "\">]>\n<gpx><trk><trkseg><trkpt lat=\"&xxe;\" lon=\"6\"/></trkseg></trk></gpx>\n",
         " d\xC3\xA9" "clare des entit\xC3\xA9s XML, refus\xC3\xA9" "es (ligne 2)."},
        {"dtd-externe.gpx",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx SYSTEM \"file://" + strSecret +
             "\">\n<gpx><trk><trkseg><trkpt lat=\"&xxe;\" lon=\"6\"/></trkseg></trk></gpx>\n",
         " ne contient aucun point de trace ni de route."}, // the DTD is never read
        {"attribut.gpx",
         Gpx11("<trk><trkseg>\n<trkpt lat=\"45\" lon=\"6\" x=\"" + std::string(9 << 20, 'a') + "\"/>" + strPoint +
               "</trkseg></trk>"),
         " contient un \xC3\xA9l\xC3\xA9ment trop long pour \xC3\xAAtre lu (ligne 4)."},
    };
    for (const Cas& cas : tabCas) {
        CSentolyDoc doc;
        const std::string strChemin = Ecrit(cas.szNom, cas.strContenu);
        const SResultatGpx res = CGpxImport::Importe(strChemin, SParametresGpx(), doc);
        EXPECT_FALSE(res.m_bSucces) << cas.szNom;
        EXPECT_EQ(res.m_strMessage, "Le fichier \"" + strChemin + "\"" + cas.szMessage) << cas.szNom;
        EXPECT_EQ(doc.GetNbLieux(), 0) << cas.szNom;
    }
}

// What a raid cannot store is refused point by point, as a bad position is;
// long texts are cut at what a raid can hold; a file in Windows-1252 reads.
TEST_F(Gpx, OutOfRangeAltitudesLongTextsAndDeclaredEncodings)
{
    STraceGpx trace;
    std::string strMessage;
    // Altitudes must fit between -32768 and 32767 once rounded: 32767.4 stays and 32767.5, which
    // would become 32768, is refused with its whole point. So are the infinite, NaN and
    // overflowing ones. A text that is no number only leaves the point without an altitude.
    const std::string strGpx = Gpx11(
        "<wpt lat=\"45\" lon=\"6\"><name>Col</name><sym>Summit</sym><type>col</type></wpt>" +
        Trk(Pt(45.0, 6.0, "1000", nullptr) + Pt(45.001, 6.0, "1e308", nullptr) + Pt(45.002, 6.0, "inf", nullptr) +
            Pt(45.003, 6.0, "1e400", nullptr) + Pt(45.004, 6.0, "nan", nullptr) + Pt(45.005, 6.0, "-32768", nullptr) +
            Pt(45.006, 6.0, "32767.4", nullptr) + Pt(45.007, 6.0, "32767.5", nullptr) +
            Pt(45.008, 6.0, "pas un nombre", nullptr) + Pt(45.0085, 6.0, "-32768.5", nullptr) +
            "<trkpt lat=\"45.009\" lon=\"6\"><ele>99999</ele><name>Perdu</name></trkpt>",
            ("<![CDATA[ ]]>" + std::string(70000, 'n')).c_str()));
    ASSERT_TRUE(CGpxLecture::LitTampon(strGpx, "t.gpx", trace, strMessage)) << strMessage;
    std::vector<double> tabAltitudes;
    // Here -1 stands for a point without altitude; no altitude in the list above is -1. Four of
    // the eleven points remain.
    for (const SPointGpx& p : trace.m_tabPoints)
        tabAltitudes.push_back(p.m_bAltitude ? p.m_fAltitude : -1);
    EXPECT_EQ(tabAltitudes, (std::vector<double>{1000, -32768, 32767.4, -1}));
    ASSERT_EQ(trace.m_tabReperes.size(), 1u); // "Perdu" went with its point
    EXPECT_EQ(trace.m_tabReperes[0].m_strSymbole, "Summit");
    EXPECT_EQ(trace.m_tabReperes[0].m_strType, "col");
    EXPECT_EQ(trace.m_strNom, ""); // the blank CDATA section is the name's first text

    const std::string strLong = Gpx11(Trk(Pt(45.0, 6.0, "1000", nullptr), std::string(70000, 'n').c_str()));
    ASSERT_TRUE(CGpxLecture::LitTampon(strLong, "t.gpx", trace, strMessage)) << strMessage;
    // 65535 is the largest length that 16 bits can count; the rest of the 70000 letters is dropped
    // without an error.
    EXPECT_EQ(trace.m_strNom, std::string(65535, 'n'));

    const std::string strCp1252 = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<gpx><trk><name>\x80 \xE9t\xE9"
                                  "</name><trkseg><trkpt lat=\"45\" lon=\"6\"/></trkseg></trk></gpx>";
    // The same trace is read into again, so the long name from the read before must be replaced,
    // not added to.
    ASSERT_TRUE(CGpxLecture::LitTampon(strCp1252, "t.gpx", trace, strMessage)) << strMessage;
    // The trace keeps its texts in UTF-8 whatever the file declares: the single byte \x80, the
    // euro sign in Windows-1252, becomes three bytes. The change to the single-byte names seen in
    // the places comes later, in the conversion.
    EXPECT_EQ(trace.m_strNom, "\xE2\x82\xAC \xC3\xA9t\xC3\xA9");
}

} // namespace
