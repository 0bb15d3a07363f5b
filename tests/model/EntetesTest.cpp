/*
 * Checks duration parts: -5400 s gives -1 h and -30 min, both negative.
 */
#include "model/SentolyDoc.h"

#include <gtest/gtest.h>

TEST(Entetes, ComposantsDeDuree)
{
    constexpr CTimeSpan ts(-5400);
    EXPECT_EQ(ts.GetHours(), -1);
    EXPECT_EQ(ts.GetMinutes(), -30);
    EXPECT_EQ(CTimeSpan(90061).GetDays(), 1);
    EXPECT_LT(CTimeSpan(1), CTimeSpan(2));
}
