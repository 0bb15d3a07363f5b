/*
 * Loads an example raid from the source tree and then gives its places coordinates from a fixed
 * table, matched by index alone. Failures are reported through fatal test assertions, which leave
 * this function but not the calling test.
 */
#pragma once
// The example raid "Haute-Route" (Argentière to Zermatt in six days) with a
// position for each of its 23 places.
#include "files/FichierRaid.h"
#include "model/SentolyDoc.h"

#include <gtest/gtest.h>
#include <string>

inline void ChargeHauteRoute(CSentolyDoc& doc)
{
    static const double s_tabPositions[][2] = {
        {45.9830, 6.9260}, {45.9660, 6.9550}, {45.9510, 6.9760}, {45.9460, 7.0000}, {45.9660, 7.0110},
        {45.9830, 7.0300}, {45.9930, 7.0270}, {46.0010, 7.0350}, {46.0120, 7.0620}, {46.0270, 7.1170},
        {45.9500, 7.2080}, {45.9160, 7.2510}, {45.9130, 7.2720}, {45.9250, 7.2900}, {45.9350, 7.3200},
        {45.9360, 7.3760}, {45.9920, 7.4560}, {45.9880, 7.4680}, {45.9530, 7.5030}, {45.9580, 7.5350},
        {45.9700, 7.5770}, {46.0000, 7.7300}, {46.0200, 7.7490},
    };
    const std::string strChemin = SENTOLY_SOURCE_DIR "/resources/examples/Haute-Route.sen";
    ASSERT_TRUE(CFichierRaid::Charge(strChemin, doc).m_bSucces);
    // The loop below indexes the table by place number, so a count other than 23 must stop here.
    ASSERT_EQ(doc.GetNbLieux(), int(std::size(s_tabPositions)));
    for (int i = 0; i < doc.GetNbLieux(); ++i)
        doc.ModifieLieu(i)->SetPosition(s_tabPositions[i][0], s_tabPositions[i][1]);
}
