// The CSV export: quoting, whole values, and no formula a spreadsheet would run.
#include "files/ExportCsv.h"

#include "model/SentolyDoc.h"

#include <gtest/gtest.h>

namespace
{

TEST(ExportCsv, QuotedWholeValuesAndNoFormulas)
{
    CSentolyDoc doc;
    // A new document comes with preset columns; they are cleared so that the list below is the
    // whole header, in this order.
    doc.VideChamps();
    for (const auto& [nCode, szTitre] : std::initializer_list<std::pair<int32_t, const char*>>{
             {2, "LIEU"}, {1, "E"}, {3, "ALTI"}, {5, "DENI"}, {4, "Dist, km"}, {12, "HArr"},
             {16, "MIAM"}, {17, "DODO"}, {15, "=Chef"}, {30, "Comment."}})
        doc.m_tabChamps.AjouteChamp(nCode, szTitre, 3); // narrow columns cut nothing here
    CLieu& a = *doc.AjouteLieuLu();
    a.m_strNom = "=HYPERLINK(\"x\")";
    a.m_bEtape = 1;
    // DENI is the next place's altitude less this one's: 1500 - 1000 = 500, then 800 - 1500 =
    // -700, and nothing for the last place.
    a.m_nAltitude = 1000;
    a.m_fDistance = 12.25f;
    a.m_strRestauration = "@Sac";
    a.m_strLeader = "-Paul";
    a.m_strCommentaire = "a,b\r\nc";
    CLieu& b = *doc.AjouteLieuLu();
    b.m_strNom = "Col \"Haut\"";
    b.m_bEtape = 1;
    b.m_nAltitude = 1500;
    b.m_strCouchage = "+Refuge";
    b.m_strLeader = "\tTab";
    b.m_tsArrivee = CTimeSpan(11 * 3600 + 30 * 60);
    b.m_strCommentaire = "D\xEEner \x80";
    CLieu& c = *doc.AjouteLieuLu();
    c.m_strNom = "Fin";
    c.m_nAltitude = 800;

    // Text starting with =, +, -, @ or a tab gets an apostrophe, titles included, but the number
    // -700 does not. Quotes come only with a comma, a quote or a line break.
    EXPECT_EQ(CExportCsv::Texte(doc),
              "LIEU,E,ALTI,DENI,\"Dist, km\",HArr,MIAM,DODO,'=Chef,Comment.\r\n"
              "\"'=HYPERLINK(\"\"x\"\")\",X,1000,500,12.2,,'@Sac,,'-Paul,\"a,b\r\nc\"\r\n"
              "\"Col \"\"Haut\"\"\",X,1500,-700,1.0,11:30,Sac,'+Refuge,'\tTab,D\xC3\xAEner \xE2\x82\xAC\r\n"
              "Fin,,800,,,0:00,,,leader ?,\r\n");
    // The dot in the folder's name must not be taken for an extension.
    EXPECT_EQ(CExportCsv::NomFichier("/d.old/Tour.sen"), "/d.old/Tour.csv");
    EXPECT_EQ(CExportCsv::NomFichier("/d.old/raid"), "/d.old/raid.csv");
}

} // namespace
