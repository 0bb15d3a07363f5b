// The GPX reader in slices against the reader in one stream: the same trace,
// field by field, or the same message, whatever the file.
#include "files/GpxLecture.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// Compares the bits, not the values: 0.0 and -0.0 differ, a NaN equals one with the same bits, and
// a difference in the last digit counts. The slices must give exactly the doubles that the single
// stream gives.
bool MemesOctets(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The ASSERT macros return from this helper only, not from the test that called it. The sizes are
// asserted first because the loops index b with a's indices.
void ExpectMemeTrace(const STraceGpx& a, const STraceGpx& b)
{
    EXPECT_EQ(a.m_strNom, b.m_strNom);
    EXPECT_EQ(a.m_bRoute, b.m_bRoute);
    ASSERT_EQ(a.m_tabPoints.size(), b.m_tabPoints.size());
    for (size_t i = 0; i < a.m_tabPoints.size(); ++i) {
        const SPointGpx &p = a.m_tabPoints[i], &q = b.m_tabPoints[i];
        // An ASSERT stops at the first point that differs, so a shift of one point in a long
        // recording gives one failure instead of thousands. The waypoints below are few and are
        // all reported.
        ASSERT_TRUE(MemesOctets(p.m_fLatitude, q.m_fLatitude) &&
                    MemesOctets(p.m_fLongitude, q.m_fLongitude) &&
                    MemesOctets(p.m_fAltitude, q.m_fAltitude) && p.m_nTemps == q.m_nTemps &&
                    p.m_bAltitude == q.m_bAltitude && p.m_bTemps == q.m_bTemps)
            << "point " << i;
    }
    ASSERT_EQ(a.m_tabReperes.size(), b.m_tabReperes.size());
    for (size_t i = 0; i < a.m_tabReperes.size(); ++i) {
        const SRepereGpx &r = a.m_tabReperes[i], &s = b.m_tabReperes[i];
        EXPECT_TRUE(r.m_strNom == s.m_strNom && MemesOctets(r.m_fLatitude, s.m_fLatitude) &&
                    MemesOctets(r.m_fLongitude, s.m_fLongitude) && r.m_strSymbole == s.m_strSymbole &&
                    r.m_strType == s.m_strType)
            << "waypoint " << i << " " << r.m_strNom << " / " << s.m_strNom;
    }
}

class GpxParallele : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The process number in the name keeps test programs running at the same time from
        // removing each other's files.
        m_dossier = fs::temp_directory_path() / ("sentoly-gpxpar-" + std::to_string(::getpid()));
        fs::create_directories(m_dossier);
    }
    void TearDown() override { fs::remove_all(m_dossier); }

    std::string Ecrit(const std::string& strNom, const std::string& strContenu)
    {
        const fs::path chemin = m_dossier / strNom;
        // The temporary stream is destroyed at the end of the statement, so the file is flushed
        // and closed before a reader opens it. Binary mode keeps "\r\n" and the bytes of other
        // encodings as they are.
        std::ofstream(chemin, std::ios::binary) << strContenu;
        return chemin.string();
    }

    // Read in one stream and in 2, 3, 7 and 40 slices: the same result
    // every time. True when some cut kept its slices.
    static bool Compare(const std::string& strChemin)
    {
        STraceGpx flux;
        std::string strFlux;
        // The single stream is the reference even when it fails: its return value, its message and
        // whatever it leaves in the trace are all expected again from the slices.
        const bool bFlux = CGpxLecture::LitFichierFlux(strChemin, flux, strFlux);
        bool bParallele = false;
        // With 40 slices a recording of 3000 points has about 75 points in each on average,
        // against up to 250 in a segment, so slices also begin and end inside a segment.
        for (int nMorceaux : {2, 3, 7, 40}) {
            // The helper's failures do not say which file they are about; this adds the path and
            // the slice count to each of them.
            SCOPED_TRACE(strChemin + " in " + std::to_string(nMorceaux) + " slices");
            STraceGpx trace;
            std::string strMessage;
            bool b = false;
            EXPECT_EQ(CGpxLecture::LitFichierParallele(strChemin, nMorceaux, trace, strMessage, &b), bFlux);
            EXPECT_EQ(strMessage, strFlux);
            ExpectMemeTrace(trace, flux);
            // One cut that kept its slices is enough, since a high or low count may suit one file
            // and not another.
            bParallele = bParallele || b;
        }
        return bParallele;
    }

    fs::path m_dossier;
};

// A recording of n points in several tracks and segments, the shapes a GPX
// writer may give it: p the names' prefix, nl the line break.
std::string Genere(int nPoints, const std::string& p, const std::string& nl, bool bExtensions, bool bRoute)
{
    std::ostringstream os;
    // A prefix carries its colon, which is dropped to declare it: "g:" gives xmlns:g. An empty
    // prefix declares the default namespace instead. The prefix x is declared here for the
    // extensions written further down.
    os << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" << nl << "<" << p
       << "gpx version=\"1.1\" creator=\"t\""
       << (p.empty() ? std::string(" xmlns=\"http://www.topografix.com/GPX/1/1\"")
                     : " xmlns:" + p.substr(0, p.size() - 1) + "=\"http://www.topografix.com/GPX/1/1\"")
       << " xmlns:x=\"urn:x\">" << nl;
    const char* const szPoint = bRoute ? "rtept" : "trkpt";
    int nTrace = 0;
    for (int i = 0; i < nPoints; ++i) {
        // A new track or route starts at points 0, 700, 1400 and so on. The first has nothing to
        // close, hence the test on i below; the last one is closed after the loop.
        if (i % 700 == 0) {
            if (i > 0)
                os << (bRoute ? "</" + p + "rte>" : "</" + p + "trkseg></" + p + "trk>") << nl;
            // Waypoints between the tracks, one with blanks inside its name.
            os << "<" << p << "wpt lat=\"45." << i << "\" lon=\"6.5\"><" << p << "name>\t Col " << i
               << "\r\n  n\xC3\xA9"
               << "</" << p << "name><" << p << "sym>Flag</" << p << "sym></" << p << "wpt>" << nl;
            ++nTrace;
            // The first name holds only blanks and the next ones read "Trace 2", "Trace 3" and so
            // on, so both readers must agree on what a blank first name means for the trace's
            // name.
            os << "<" << p << (bRoute ? "rte" : "trk") << "><" << p << "name>"
               << (nTrace == 1 ? std::string("  ") : "Trace " + std::to_string(nTrace)) << "</" << p
               << "name>";
            if (!bRoute)
                os << nl << "<" << p << "trkseg>";
            os << nl;
        } else if (!bRoute && i % 250 == 0) {
            // A segment also ends every 250 points, but not where a track has just begun, because
            // this is the else branch. The blank before ">" is legal XML that a plain search for
            // "<trkseg>" would miss.
            os << "</" << p << "trkseg>" << nl << "  <" << p << "trkseg >" << nl;
        }
        // Indentation, a line break inside every fifth tag and the two kinds of quotes vary the
        // text around the same values. Adding 100000 and 200000 keeps six decimals without
        // padding: point 3 has latitude 45.100021.
        os << (i % 3 == 0 ? "  " : "\t") << "<" << p << szPoint << (i % 5 == 0 ? "\n   " : " ") << "lat=\"45."
           << (100000 + i * 7) << "\" lon='6." << (200000 + i * 3) << "'";
        // Every 97th point, the first one included, is an empty element, and the continue skips
        // the children and the closing tag it must not have.
        if (i % 97 == 0) {
            os << "/>" << nl;
            continue;
        }
        os << ">";
        // Altitudes are missing at multiples of 11 and times at multiples of 13, so the flags
        // m_bAltitude and m_bTemps take both values in one file.
        if (i % 11 != 0)
            os << "<" << p << "ele> " << (1000 + i % 500) << "." << i % 10 << "</" << p << "ele>";
        // Starting hours, minutes and seconds at 10 gives two digits without padding. The times
        // are not in order: point 49 ends in :59 and point 50 in :10 of the same minute, which
        // does not matter as they are only read and compared.
        if (i % 13 != 0)
            os << "<" << p << "time>2024-07-0" << 1 + i / 20000 << "T" << (10 + i / 3600 % 10) << ":"
               << (10 + i / 60 % 50) << ":" << (10 + i % 50) << "Z</" << p << "time>";
        // Points 17, 417, 817 and so on have a name, with an entity to decode. None of them is a
        // multiple of 97 below 3000, so none is lost to the empty form above.
        if (i % 400 == 17)
            os << "<" << p << "name>Source &amp; point " << i << "</" << p << "name>";
        if (bExtensions && i % 2 == 0)
            os << "<" << p << "extensions><x:hr>1" << i % 90 << "</x:hr><x:t a=\"b\">20</x:t></" << p
               << "extensions>";
        os << "</" << p << szPoint << ">" << nl;
    }
    os << (bRoute ? "</" + p + "rte>" : "</" + p + "trkseg></" + p + "trk>") << nl;
    // This waypoint follows the last track, so the end of the file holds more than points and
    // closing tags.
    os << "<" << p << "wpt lat=\"46\" lon=\"7\"><" << p << "name>Fin</" << p << "name></" << p << "wpt>"
       << nl;
    os << "</" << p << "gpx>" << nl;
    return os.str();
}

TEST_F(GpxParallele, GeneratedRecordingsReadTheSameInSlices)
{
    struct SCas {
        const char* szNom;
        std::string strPrefixe, strFinLigne;
        bool bExtensions, bRoute;
    };
    // The empty line break of the last case sets the elements back to back; newlines remain only
    // inside some tags and the waypoints' names.
    const SCas tabCas[] = {
        {"simple.gpx", "", "\n", false, false},
        {"extensions.gpx", "", "\n", true, false},
        {"prefixe-crlf.gpx", "g:", "\r\n", true, false},
        {"route.gpx", "", "\n", false, true},
        {"route-prefixe.gpx", "gpx:", "\r\n", true, true},
        {"une-ligne.gpx", "", "", true, false},
    };
    // Equal results alone would also come from a reader that went back to one stream each time.
    // The returned true shows that the slices were really used for each of these shapes.
    for (const SCas& cas : tabCas)
        EXPECT_TRUE(Compare(
            Ecrit(cas.szNom, Genere(3000, cas.strPrefixe, cas.strFinLigne, cas.bExtensions, cas.bRoute))))
            << cas.szNom;
}

// Files where a cut may fall in a place a point element does not start, or
// that the slices would not read alike: the same result as one stream (most
// of them through reading it again in one stream).
TEST_F(GpxParallele, UnusualFilesGiveTheSameResultOrMessage)
{
    const std::string strBon = Genere(2000, "", "\n", true, false);
    // The start of a real point in the second half of the file, so what is inserted there lies
    // between two points of an open segment.
    const size_t nMilieu = strBon.find("<trkpt", strBon.size() / 2);
    const auto insere = [&](const std::string& str) {
        return strBon.substr(0, nMilieu) + str + strBon.substr(nMilieu);
    };
    // Two hundred lines with one comment and one processing instruction each make 400 places where
    // the text "<trkpt" starts no element.
    std::string strCommentaires, strLatin1 = strBon;
    for (int i = 0; i < 200; ++i)
        strCommentaires += "<!-- <trkpt lat=\"1\" lon=\"1\"/> --><?pi <trkpt lat=\"2\" lon=\"2\"/>?>\n";
    strLatin1.replace(strLatin1.find("UTF-8"), 5, "ISO-8859-1");
    strLatin1.insert(nMilieu, "<wpt lat=\"1\" lon=\"1\"><name>\xE9t\xE9</name></wpt>");
    // The UTF-16 text is given its length, 14 bytes (a mark of 2 and six characters of 2), because
    // its zero bytes would end a plain C string.
    const struct {
        const char* szNom;
        std::string strContenu;
    } tabCas[] = {
        {"commentaires.gpx", insere(strCommentaires)},
        {"cdata.gpx",
         insere("<trkpt lat=\"3\" lon=\"3\"><name><![CDATA[ <trkpt lat=\"4\" lon=\"4\"> ]]></name></trkpt>")},
        {"extensions-trkpt.gpx", insere("<trkpt lat=\"5\" lon=\"5\"><extensions><trkpt lat=\"6\" lon=\"6\"/>"
                                        "<trkpt lat=\"7\" lon=\"7\"/></extensions></trkpt>")},
        {"latin1.gpx", strLatin1},
        {"doctype.gpx", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ATTLIST trkpt lat CDATA \"45\">]>\n" +
                            strBon.substr(strBon.find("<gpx"))},
        {"entite.gpx", "<?xml version=\"1.0\"?>\n<!DOCTYPE gpx [<!ENTITY e \"45\">]>\n" +
                           strBon.substr(strBon.find("<gpx"))},
        {"coupe.gpx", strBon.substr(0, strBon.size() * 2 / 3)},
        {"coupe-fin.gpx", strBon.substr(0, strBon.rfind("</trkseg>"))},
        {"mal-ferme.gpx", insere("</trk><trkseg>")},
        {"prefixes-melanges.gpx",
         insere("</trkseg><a:trkseg xmlns:a=\"urn:a\"><trkpt lat=\"8\" lon=\"8\"/></a:trkseg><trkseg>")},
        {"sans-point.gpx",
         "<gpx><wpt lat=\"1\" lon=\"1\"><name>a</name></wpt><!-- <trkpt lat=\"1\" lon=\"1\"/> --></gpx>"},
        {"trkpt-hors-trace.gpx",
         "<gpx><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"2\" lon=\"2\"/><rte><rtept lat=\"3\" "
         "lon=\"3\"/><rtept lat=\"4\" lon=\"4\"/></rte></gpx>"},
        {"utf16.gpx", std::string("\xFF\xFE<\0g\0p\0x\0/\0>\0", 14)},
        {"racine-autre.gpx",
         "<kml><trk><trkseg><trkpt lat=\"1\" lon=\"1\"/><trkpt lat=\"2\" lon=\"2\"/></trkseg></trk></kml>"},
    };
    // The returned value is ignored on purpose: these files may be read again in one stream. The
    // checks are the expectations inside Compare.
    for (const auto& cas : tabCas)
        Compare(Ecrit(cas.szNom, cas.strContenu));
}

// The files the fuzzer starts from and the example recording.
TEST_F(GpxParallele, CorpusAndExampleReadTheSameInSlices)
{
    int nFichiers = 0;
    for (const char* szDossier :
         {SENTOLY_SOURCE_DIR "/fuzz/corpus/fuzz_gpx", SENTOLY_SOURCE_DIR "/resources/examples"})
        for (const fs::directory_entry& e : fs::directory_iterator(szDossier))
            if (e.path().extension() == ".gpx") {
                // Whether the slices were kept is not asked of these files, only that the results
                // agree; the example recording is asked below.
                Compare(e.path().string());
                ++nFichiers;
            }
    // Without a minimum, folders that no longer held any .gpx file would let the test pass with
    // nothing compared.
    EXPECT_GE(nFichiers, 8);
    EXPECT_TRUE(Compare(SENTOLY_SOURCE_DIR "/resources/examples/Aiguilles-Rouges.gpx"));
}

} // namespace
