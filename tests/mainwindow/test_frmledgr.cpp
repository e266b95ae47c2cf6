/*
 * Builds the main window once and checks its caption, the sizes of its control arrays, that key
 * controls exist, where the register grid sits and the window width in twips.
 */
#include "mainwindow/frmLedgr1024.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

TEST(MainWindowBuild, EveryControlIsBuiltAndBound)
{
    frmLedgr1024 w;
    EXPECT_EQ(w.Caption(), "Quillby");
    EXPECT_EQ(w.cmbDate.count(), 16);
    EXPECT_EQ(w.caldate.count(), 16);
    EXPECT_EQ(w.cmbamt.count(), 8);
    EXPECT_EQ(w.cmdAcctsA.count(), 9);
    EXPECT_EQ(w.pictransaction.count(), 9);
    ASSERT_NE(w.flxgdtrans, nullptr);
    ASSERT_NE(w.Timer1, nullptr);
    ASSERT_TRUE(w.Label.contains(102));
    EXPECT_EQ(w.cmdcolor[5]->text(), "Gold");
    // The register sits in its grid pane.
    EXPECT_EQ(w.flxgdtrans->parentWidget(), w.PicGrid[1]);
    EXPECT_EQ(w.Width(), 15195.0f);
}
