// The stand-in view of the window kind not written yet: it shows any raid,
// extreme values included, and registers its document link.
#include "views/SentolyDocument.h"
#include "views/SentolyViewAlti.h"
#include "views/SentolyViewStat.h"

#include <climits>
#include <gtest/gtest.h>
#include <memory>

TEST(VueProvisoire, MontreLeRaidEtSInscritDansSonLien)
{
    struct SCas {
        int nAltitude;
        float fDistance;
    } tabCas[] = {{1850, 3.5f}, {INT_MAX, 1e30f}, {INT_MIN, -2.0f}, {0, 0.0f}};
    for (const SCas& cas : tabCas) {
        // The document deletes itself when its last view leaves.
        auto* pDocument = new CSentolyDocument;
        CSentolyDocument& document = *pDocument;
        // A second view keeps the document alive while the stand-in leaves.
        CSentolyViewStat gardien;
        document.AddView(&gardien);
        CLieu* pLieu = document.GetDoc().AjouteLieu();
        pLieu->m_strNom = "Col";
        pLieu->m_nAltitude = cas.nAltitude;
        pLieu->m_fDistance = cas.fDistance;
        document.GetDoc().AjouteLieu()->m_nAltitude = cas.nAltitude / 2;
        const struct {
            std::unique_ptr<CVueProvisoire> pVue;
            CSentolyDocument::EGenre nGenre;
        } tabVues[] = {
            {std::make_unique<CSentolyViewAlti>(), CSentolyDocument::GENRE_ALTIGRAPH},
        };
        for (const auto& v : tabVues) {
            document.AddView(v.pVue.get());
            v.pVue->OnUpdate(nullptr, 0);
            EXPECT_EQ(document.GetVue(v.nGenre), v.pVue.get());
            EXPECT_FALSE(v.pVue->Texte().isEmpty());
        }
        EXPECT_TRUE(tabVues[0].pVue->Texte().contains(QStringLiteral("Col"))) << cas.nAltitude;
        tabVues[0].pVue->Detache();
        EXPECT_EQ(document.GetVue(CSentolyDocument::GENRE_ALTIGRAPH), nullptr);
        gardien.Detache();
    }
}
