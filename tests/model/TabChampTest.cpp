/*
 * Checks the table of columns that serves both as the full catalogue and as the layout on screen.
 * A layout is filled by copying or appending, then completed from the catalogue in two separate
 * steps matched by column code: descriptions for the whole table, entry kind and choices for one
 * column. The stored title and width belong to the user and survive both.
 */
#include "model/TabChamp.h"

#include <gtest/gtest.h>

namespace
{
// A catalogue of two entries, the second with a choice list.
CTabChamp PetitCatalogue()
{
    CTabChamp catalogue;
    catalogue.AjouteChamp(3, "ALTI", 6, 1, 1, 1, 1, SAISIE_TAPEE, 1, ALIGNE_DROITE, "Altitude du lieu");
    // The choices are not a parameter of AjouteChamp, so they are set through the returned
    // pointer.
    CChamp* pDepl = catalogue.AjouteChamp(18, "DEPL", 6, 0, 1, 1, 0, SAISIE_CHOIX, 0, ALIGNE_GAUCHE, "Moyen");
    pDepl->m_tabChoix = {"Ski", "Marche"};
    return catalogue;
}
} // namespace

TEST(CTabChamp, CopyKeepsWhatTheFileAndTheDescriptionCarry)
{
    const CTabChamp catalogue = PetitCatalogue();
    CTabChamp layout;
    // This column has to vanish: Copie replaces the content and does not append to it.
    layout.AjouteChamp(99, "vieux", 1);
    layout.Copie(catalogue);
    ASSERT_EQ(layout.GetNbChamps(), 2);
    const CChamp* p = layout.GetChamp(1);
    EXPECT_EQ(p->m_nCode, 18);
    EXPECT_EQ(p->m_strTitre, "DEPL");
    EXPECT_EQ(p->m_nLargeur, 6);
    EXPECT_EQ(p->m_strDescription, "Moyen");
    EXPECT_EQ(p->m_bAuLieu, 0);
    EXPECT_EQ(p->m_nAlignement, ALIGNE_GAUCHE);
    // Not copied: preset flags, entry kind, choices.
    EXPECT_EQ(p->m_bFond, 0);
    EXPECT_EQ(p->m_nSaisie, SAISIE_CALCULEE);
    EXPECT_TRUE(p->m_tabChoix.empty());
    layout.Copie(layout); // copying onto itself keeps the table
    EXPECT_EQ(layout.GetNbChamps(), 2);
}

TEST(CTabChamp, OutOfRangeIndicesHaveNoEffect)
{
    CTabChamp table = PetitCatalogue();
    EXPECT_EQ(table.GetChamp(-1), nullptr);
    EXPECT_EQ(table.GetChamp(2), nullptr);
    table.Supprime(2);
    table.Supprime(-1);
    EXPECT_EQ(table.InsereChamp(2, 5, "DENI", 7, "d"), nullptr); // no inserting at the end
    EXPECT_EQ(table.GetNbChamps(), 2);

    // The short form leaves the remaining properties at their defaults, and the new column goes
    // before the one at index 1.
    CChamp* pNouveau = table.InsereChamp(1, 5, "DENI", 7, "d");
    ASSERT_NE(pNouveau, nullptr);
    EXPECT_EQ(table.GetChamp(1), pNouveau);
    EXPECT_EQ(pNouveau->m_bAuLieu, 1);
    EXPECT_EQ(pNouveau->m_nAlignement, ALIGNE_GAUCHE);
    EXPECT_EQ(pNouveau->m_nSaisie, SAISIE_CALCULEE);
    EXPECT_EQ(pNouveau->m_strDescription, "d");
    // Removal shifts the later columns down by one, but pNouveau still points to the same object.
    table.Supprime(0);
    EXPECT_EQ(table.GetChamp(0), pNouveau);
    EXPECT_EQ(table.GetChamp(1)->m_nCode, 18);
}

TEST(CTabChamp, UpdateFromTheCatalogue)
{
    const CTabChamp catalogue = PetitCatalogue();
    CTabChamp layout;
    // The three pointers are used after further appends, so adding a column must not move the
    // existing ones.
    CChamp* pAlti = layout.AjouteChamp(3, "Altitude", 9); // renamed by the user
    CChamp* pDepl = layout.AjouteChamp(18, "DEPL", 6);
    CChamp* pInconnu = layout.AjouteChamp(77, "X", 3);
    // An outdated list shows below that the entry update replaces the choices and does not add to
    // them.
    pDepl->m_tabChoix = {"ancien"};
    layout.MetAJourDescriptions(catalogue);
    EXPECT_EQ(pAlti->m_strTitre, "Altitude");
    EXPECT_EQ(pAlti->m_nLargeur, 9);
    EXPECT_EQ(pAlti->m_strDescription, "Altitude du lieu");
    EXPECT_EQ(pAlti->m_nAlignement, ALIGNE_DROITE);
    EXPECT_EQ(pDepl->m_bAuLieu, 0);
    EXPECT_EQ(pDepl->m_nSaisie, SAISIE_CALCULEE); // descriptions only
    EXPECT_EQ(pInconnu->m_strDescription, "");
    EXPECT_EQ(pInconnu->m_bAuLieu, 1);

    catalogue.MetAJourSaisie(*pDepl);
    EXPECT_EQ(pDepl->m_nSaisie, SAISIE_CHOIX);
    EXPECT_EQ(pDepl->m_tabChoix, (std::vector<std::string>{"Ski", "Marche"}));
    // Code 77 has no catalogue entry, so the column keeps its computed kind and takes no input.
    catalogue.MetAJourSaisie(*pInconnu);
    EXPECT_EQ(pInconnu->m_nSaisie, SAISIE_CALCULEE);
}
