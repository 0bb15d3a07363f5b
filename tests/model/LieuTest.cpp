/*
 * Checks one place of a raid in isolation: its default texts and numbers, the fixed-width texts
 * for altitude and distance, the time setters and the member copy. The times are second counts
 * within a day, so the setters and the pause depend on each other: the arrival has to be set
 * before the departure, because an empty or zero departure falls back on it.
 */
#include "model/Lieu.h"

#include <gtest/gtest.h>

TEST(CLieu, DefaultValues)
{
    const CLieu lieu;
    EXPECT_EQ(lieu.m_strNom, "lieu ?");
    EXPECT_EQ(lieu.m_nProfondeur, 0);
    EXPECT_EQ(lieu.m_bEtape, 0);
    EXPECT_EQ(lieu.m_strRestauration, "Sac");
    EXPECT_EQ(lieu.m_strCouchage, "Tente");
    EXPECT_EQ(lieu.m_strDeplacement, "Ski");
    EXPECT_EQ(lieu.m_nAltitude, 0);
    EXPECT_EQ(lieu.m_fDistance, 1.0f);
    EXPECT_EQ(lieu.m_tsArrivee.GetTotalSeconds(), 0);
    EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), 0);
    EXPECT_EQ(lieu.m_strLeader, "leader ?");
    EXPECT_EQ(lieu.m_strCommentaire, "");
}

TEST(CLieu, AltitudeAndDistanceTexts)
{
    CLieu lieu;
    const struct {
        int32_t nAltitude;
        const char* szTexte;
    } altitudes[] = {{950, "950 "}, {1200, "1200"}, {-12, "-12 "}, {12345, "12345"}, {0, "0   "}};
    // Short texts are filled with blanks on the right up to four characters, and longer ones are
    // kept whole: -12 gives "-12 " and 12345 stays "12345".
    for (const auto& c : altitudes) {
        lieu.m_nAltitude = c.nAltitude;
        EXPECT_EQ(lieu.GetAltitudeTexte(), c.szTexte);
    }
    const struct {
        float fDistance;
        const char* szTexte;
    } distances[] = {{5.0f, "5.0 "},  {0.5f, "0.5 "}, {5.2f, "5.2 "},
                     {12.5f, "12.5"}, {0.0f, "0.0 "}, {0.05f, "0.1 "}};
    // One decimal, rounded, then the same filling to four characters. 0.05f is stored slightly
    // above 0.05, so it rounds up to 0.1.
    for (const auto& c : distances) {
        lieu.m_fDistance = c.fDistance;
        EXPECT_EQ(lieu.GetDistanceTexte(), c.szTexte);
    }
}

TEST(CLieu, SelfPropelledModesMatchToTheByte)
{
    const struct {
        const char* szDeplacement;
        bool bHorsTransport;
    } cas[] = {
        {"Ski", true}, {"Marche", true}, {"Velo", true},        {"ski", false},     {"Ski ", false},
        {"", false},   {"Car", false},   {"T\xE9leski", false}, {"V\xE9lo", false},
    };
    CLieu lieu;
    for (const auto& c : cas) {
        lieu.m_strDeplacement = c.szDeplacement;
        EXPECT_EQ(lieu.EstHorsTransport(), c.bHorsTransport) << '"' << c.szDeplacement << '"';
    }
}

TEST(CLieu, ZeroDepartureTakesTheArrival)
{
    CLieu lieu;
    lieu.SetArriveeTexte("12:00");
    for (const char* szTexte : {"0:00", "", "abc"}) {
        // One second is neither zero nor the arrival, so the check below fails if the setter
        // leaves the old departure in place.
        lieu.m_tsDepart = CTimeSpan(1);
        lieu.SetDepartTexte(szTexte);
        EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), 43200) << '"' << szTexte << '"';
    }
    lieu.SetDepartTexte("12:20");
    EXPECT_EQ(lieu.m_tsDepart.GetTotalSeconds(), 44400);
}

TEST(CLieu, PauseAndNight)
{
    CLieu lieu;
    lieu.SetArriveeTexte("12:00");
    lieu.SetDepartTexte("12:20");
    EXPECT_EQ(lieu.GetPause().GetTotalSeconds(), 1200);
    lieu.m_bEtape = 1;
    // At a stage the departure belongs to the next morning: 8:00 is 28800 s, plus 86400 for the
    // night, minus 63000 for 17:30, gives 52200.
    lieu.SetArriveeTexte("17:30");
    lieu.SetDepartTexte("8:00");
    EXPECT_EQ(lieu.GetPause().GetTotalSeconds(), 52200);
}

TEST(CLieu, CopyCopiesEveryMember)
{
    // Each member gets a value other than its default, so one forgotten by Copie would keep the
    // default in the target and fail its check. A member added to the class needs a line here and
    // in the checks below.
    CLieu source;
    source.m_strNom = "Refuge du Go\xFBter";
    source.m_nProfondeur = 1;
    source.m_bEtape = 1;
    source.m_strRestauration = "Restaurant";
    source.m_strCouchage = "Ref Gard\xE9";
    source.m_strDeplacement = "Marche";
    source.m_nAltitude = 3835;
    source.m_fDistance = 2.5f;
    source.m_tsArrivee = 61200;
    source.m_tsDepart = 14400;
    source.m_strLeader = "Anne";
    source.m_strCommentaire = "cr\xEAte";
    CLieu copie;
    copie.Copie(source);
    EXPECT_EQ(copie.m_strNom, source.m_strNom);
    EXPECT_EQ(copie.m_nProfondeur, 1);
    EXPECT_EQ(copie.m_bEtape, 1);
    EXPECT_EQ(copie.m_strRestauration, "Restaurant");
    EXPECT_EQ(copie.m_strCouchage, "Ref Gard\xE9");
    EXPECT_EQ(copie.m_strDeplacement, "Marche");
    EXPECT_EQ(copie.m_nAltitude, 3835);
    EXPECT_EQ(copie.m_fDistance, 2.5f);
    EXPECT_EQ(copie.m_tsArrivee, CTimeSpan(61200));
    EXPECT_EQ(copie.m_tsDepart, CTimeSpan(14400));
    EXPECT_EQ(copie.m_strLeader, "Anne");
    EXPECT_EQ(copie.m_strCommentaire, "cr\xEAte");
}
