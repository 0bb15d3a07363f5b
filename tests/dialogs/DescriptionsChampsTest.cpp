// Every description of the field catalogue has its English.
#include "dialogs/DescriptionsChamps.h"

#include "model/SentolyDoc.h"
#include "platform/Codec.h"
#include "platform/Langue.h"

#include <QStringList>
#include <gtest/gtest.h>

TEST(FieldDescriptions, EachHasItsEnglish)
{
    CSentolyDoc doc;
    // A field added or removed stops the test here, before the language is changed.
    ASSERT_EQ(doc.m_tabCatalogue.GetNbChamps(), 42);
    InstalleLangue(ELangue::Anglais);
    QStringList tabSansAnglais;
    for (int i = 0; i < doc.m_tabCatalogue.GetNbChamps(); ++i) {
        const std::string_view str = doc.m_tabCatalogue.GetChamp(i)->m_strDescription;
        // A description without English comes back as its French source, so equal texts mean a
        // missing one.
        if (DescriptionAffichee(str) == DepuisCp1252(str))
            tabSansAnglais.append(DepuisCp1252(str));
    }
    // The language holds for the whole process; French returns before the last check, which
    // expects the source text.
    InstalleLangue(ELangue::Francais);
    EXPECT_TRUE(tabSansAnglais.isEmpty()) << tabSansAnglais.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(DescriptionAffichee(doc.m_tabCatalogue.GetChamp(0)->m_strDescription),
              DepuisCp1252(doc.m_tabCatalogue.GetChamp(0)->m_strDescription));
}
