/*
 * Checks how a document keeps its observers and its modified flag: test observers append a letter
 * or a sign to one shared string, whose content then gives the calls and their order. Observers
 * are registered by pointer, and may be added or removed from inside a notification.
 */
#include "model/DocumentBase.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace
{
struct CObservateurTest : IObservateurDoc {
    explicit CObservateurTest(std::string* pJournal, char cNom) : m_pJournal(pJournal), m_cNom(cNom) {}
    void OnUpdate(CDocumentBase*) override
    {
        *m_pJournal += m_cNom;
        if (m_pendantMiseAJour)
            m_pendantMiseAJour();
    }
    // '+' when the flag is raised, '-' when it is lowered.
    void OnModifiedFlag(CDocumentBase*, bool bModifie) override { *m_pJournal += bModifie ? '+' : '-'; }
    std::string* m_pJournal;
    char m_cNom;
    std::function<void()> m_pendantMiseAJour;
};
} // namespace

TEST(CDocumentBase, ModifiedFlagReportsItsChanges)
{
    std::string journal;
    CDocumentBase doc;
    CObservateurTest a(&journal, 'a');
    doc.AjouteObservateur(&a);
    doc.AjouteObservateur(&a); // registered once
    EXPECT_FALSE(doc.IsModified());
    doc.SetModifiedFlag();
    doc.SetModifiedFlag(true);
    EXPECT_TRUE(doc.IsModified());
    doc.SetModifiedFlag(false);
    doc.UpdateAllViews();
    // The second raise changed nothing and gave no '+'; the single 'a' shows that registering
    // twice had no effect.
    EXPECT_EQ(journal, "+-a");
    doc.RetireObservateur(&a);
    doc.RetireObservateur(&a);
    doc.UpdateAllViews();
    EXPECT_EQ(journal, "+-a");
}

TEST(CDocumentBase, ObserversChangedDuringTheNotification)
{
    std::string journal;
    CDocumentBase doc;
    CObservateurTest a(&journal, 'a'), b(&journal, 'b'), c(&journal, 'c');
    doc.AjouteObservateur(&a);
    doc.AjouteObservateur(&b);
    // a removes b (not called any more) and adds c (called from the next round).
    a.m_pendantMiseAJour = [&] {
        doc.RetireObservateur(&b);
        doc.AjouteObservateur(&c);
    };
    doc.UpdateAllViews();
    EXPECT_EQ(journal, "a");
    a.m_pendantMiseAJour = nullptr;
    // c removes itself, then a second notification from inside reaches a only.
    c.m_pendantMiseAJour = [&] {
        doc.RetireObservateur(&c);
        doc.UpdateAllViews();
    };
    journal.clear();
    doc.UpdateAllViews();
    // The outer round gives "ac", then the round started by c adds the last "a".
    EXPECT_EQ(journal, "aca");
}
