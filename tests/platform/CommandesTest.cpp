#include "platform/CibleCommande.h"

#include <gtest/gtest.h>

namespace
{

struct CCibleEssai : CCibleCommande {
};

} // namespace

TEST(Routing, TheFirstHandlerOnTheRouteWins)
{
    CCibleEssai vue, doc, frame;
    std::vector<int> tabAppels;
    doc.AjouteCommande(1, [&] { tabAppels.push_back(2); });
    vue.AjouteCommande(1, [&] { tabAppels.push_back(1); });
    frame.AjouteCommande(1, [&] { tabAppels.push_back(3); });
    doc.AjouteCommande(2, [&] { tabAppels.push_back(20); });
    EXPECT_TRUE(ExecuteCommande({&vue, &doc, &frame}, 1));
    EXPECT_TRUE(ExecuteCommande({nullptr, &doc, &frame}, 1));
    EXPECT_TRUE(ExecuteCommande({&vue, &doc, &frame}, 2));
    EXPECT_FALSE(ExecuteCommande({&vue, &doc, &frame}, 3));
    EXPECT_EQ(tabAppels, (std::vector<int>{1, 2, 20}));
}

TEST(Routing, UpdateRules)
{
    CCibleEssai vue, doc, app;
    bool bRan = false;
    // A rule without handler in the view decides for the document's handler.
    vue.AjouteCommande(1, {}, [](CCmdUI* p) { p->Enable(false); });
    doc.AjouteCommande(1, [&] { bRan = true; });
    // A handler with no rule is enabled, unless a rule further down the route decides.
    doc.AjouteCommande(2, [] {});
    doc.AjouteCommande(5, [] {});
    app.AjouteCommande(
        5, [] {}, [](CCmdUI* p) { p->Enable(false); });
    // A rule that ticks.
    app.AjouteCommande(
        3, [] {}, [](CCmdUI* p) { p->SetCheck(true); });
    // A rule that only ticks, in the view: enabled by the handler further on,
    // disabled where there is none.
    vue.AjouteCommande(6, {}, [](CCmdUI* p) { p->SetCheck(true); });
    doc.AjouteCommande(6, [] {});
    vue.AjouteCommande(8, {}, [](CCmdUI* p) { p->SetCheck(true); });
    const std::vector<CCibleCommande*> route{&vue, &doc, &app};
    EXPECT_FALSE(EtatCommande(route, 1).m_bActif);
    EXPECT_FALSE(ExecuteCommande(route, 1));
    EXPECT_FALSE(bRan);
    EXPECT_TRUE(EtatCommande(route, 2).m_bActif);
    EXPECT_FALSE(EtatCommande(route, 5).m_bActif);
    EXPECT_TRUE(EtatCommande(route, 3).m_bActif);
    EXPECT_TRUE(EtatCommande(route, 3).m_bCoche);
    EXPECT_FALSE(EtatCommande(route, 4).m_bActif);
    EXPECT_FALSE(EtatCommande({&vue}, 1).m_bActif);
    EXPECT_TRUE(EtatCommande(route, 6).m_bActif);
    EXPECT_TRUE(EtatCommande(route, 6).m_bCoche);
    EXPECT_FALSE(EtatCommande(route, 8).m_bActif);
    EXPECT_TRUE(EtatCommande(route, 8).m_bCoche);
    EXPECT_FALSE(ExecuteCommande(route, 8));
}
