/*
 * ReadStartSettings maps a stored general-info record to the window's start choices: sample mode,
 * theme, period, help and each grid's memo and category columns. Any out-of-range field falls back
 * to what an all-zero record gives.
 */
#include "mainwindow/startsettings.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

using mainwin::ReadStartSettings;

TEST(StartSettings, EmptyRecordGivesTheOwnSetInBlue)
{
    const auto s = ReadStartSettings(rec::GenInfoRec::decode(QByteArray(236, '\0')));
    EXPECT_FALSE(s.sampleMode);
    EXPECT_EQ(s.theme, "Blue");
    EXPECT_EQ(s.periodIndex, 0);
    EXPECT_FALSE(s.showHelp);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(s.memoShown[i] || s.catShown[i]);
}

TEST(StartSettings, SavedChoicesAndOutOfRangeValues)
{
    rec::GenInfoRec g;
    g.ShowSample = 1;
    g.ThemeName = "Gold";
    g.PeriodIndex = 1;
    g.SamplePeriodIndex = 2;
    g.ShowHelp = 1;
    // Each value sets two flags: 3 gives both, 2 memo only, 1 category only and 0 neither.
    g.GridColMode = {3, 2, 1, 0};
    auto s = ReadStartSettings(g);
    EXPECT_TRUE(s.sampleMode);
    EXPECT_EQ(s.theme, "Gold");
    // In sample mode the sample period index is used.
    EXPECT_EQ(s.periodIndex, 2);
    EXPECT_TRUE(s.showHelp);
    EXPECT_TRUE(s.memoShown[0] && s.catShown[0]);
    EXPECT_TRUE(s.memoShown[1] && !s.catShown[1]);
    EXPECT_TRUE(!s.memoShown[2] && s.catShown[2]);
    EXPECT_TRUE(!s.memoShown[3] && !s.catShown[3]);

    g.ShowSample = 0; // the own set always starts in Blue
    s = ReadStartSettings(g);
    EXPECT_EQ(s.theme, "Blue");
    // The own set reads PeriodIndex instead.
    EXPECT_EQ(s.periodIndex, 1);

    // Out of range: what an empty record gives. A theme name never reaches a path unless known.
    g.ShowSample = 1;
    g.ThemeName = "../../etc/passwd";
    g.SamplePeriodIndex = 7;
    g.ShowHelp = 2;
    // Only 3 is in range here, so grid 2 shows both columns and the others neither.
    g.GridColMode = {4, -1, 3, 99};
    s = ReadStartSettings(g);
    EXPECT_EQ(s.theme, "Blue");
    EXPECT_EQ(s.periodIndex, 0);
    EXPECT_FALSE(s.showHelp);
    EXPECT_FALSE(s.memoShown[0] || s.catShown[0]);
    EXPECT_TRUE(s.memoShown[2] && s.catShown[2]);
    EXPECT_FALSE(s.memoShown[3]);
    g.ThemeName = "gold";
    EXPECT_EQ(ReadStartSettings(g).theme, "Blue");
    EXPECT_EQ(mainwin::GridColModeOf(true, false), 2);
}
