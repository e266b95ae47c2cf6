/*
 * Tests theme switching on a real window: changecolor saves the theme into the general-info
 * record, then paints every pane family's picture and sets the calendars' title colour. SetUp
 * creates the data folder and opens the general-info file with 236-byte records, so each test can
 * write that record and read it back. copyPictures places only the named themes' pictures in the
 * image folder.
 */
#include "support/windowfixture_appear.h"

#include "platform/pictures.h"

using namespace Module1Ledgr;

namespace {

class Themes : public AppearWindowTest {
protected:
    void SetUp() override
    {
        AppearWindowTest::SetUp();
        QDir().mkpath(dataFolder());
        GenInfoFile.open(genInfoPath(), 236);
    }

    // Every pane of the four families, in painting order.
    static std::vector<QLabel*> panes(const frmLedgr1024& w)
    {
        // Background first, then accounts 1 to 4, transaction 1 to 9 and grid 1 to 4: 18 boxes,
        // whose index ranges choose the prefix in the test below.
        std::vector<QLabel*> boxes{w.picBackground};
        for (int i = 1; i <= 4; ++i)
            boxes.push_back(w.picAccts[i]);
        for (int i = 1; i <= 9; ++i)
            boxes.push_back(w.pictransaction[i]);
        for (int i = 1; i <= 4; ++i)
            boxes.push_back(w.PicGrid[i]);
        return boxes;
    }
    // The Picture property is kept separately from the label's shown pixmap, and the tests compare
    // both.
    static QPixmap picture(const QLabel* box) { return box->property("Picture").value<QPixmap>(); }
    QImage shippedImage(const char* prefix, const QString& theme) const
    {
        return vb::LoadPicture(imageFolder() + themes::ThemePictureFile(prefix, theme)).toImage();
    }
};

} // namespace

TEST_F(Themes, ChoosingAThemeSavesItPaintsEveryPaneAndColoursTheCalendars)
{
    copyPictures({"Blue", "Gold"});
    Bytes saved = genInfo(1, "Blue");
    // The other fields are filled with known bytes, so the comparison below proves only the
    // 50-byte theme text at offset 4 changes.
    saved.i16(2, 2).text(66, 150, QByteArray(150, 'x'));
    GenInfoFile.write(1, saved);
    tGenInfo = rec::GenInfoRec::decode(saved.bytes());

    frmLedgr1024 w;
    w.framehc[1]->show();
    // Button 5 matches Gold's position in the theme table.
    w.cmdcolor[5]->click(); // "Gold"

    EXPECT_TRUE(w.framehc[1]->isHidden());
    EXPECT_EQ(Theme, "Gold");
    Bytes expected = saved;
    expected.text(4, 50, "Gold");
    EXPECT_EQ(readGenInfo(), expected.bytes());
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(w.caldate[i]->TitleBackColor(), 10936047u) << i;

    const std::vector<QLabel*> boxes = panes(w);
    ASSERT_EQ(boxes.size(), 18u);
    for (size_t k = 0; k < boxes.size(); ++k) {
        const char* prefix = k == 0 ? "Full Form " : k <= 4 ? "Accts " : k <= 13 ? "Check " : "Transactions ";
        EXPECT_EQ(picture(boxes[k]).toImage(), shippedImage(prefix, "Gold")) << k;
        // A matching cache key shows the box displays exactly the stored picture.
        EXPECT_EQ(boxes[k]->pixmap().cacheKey(), picture(boxes[k]).cacheKey()) << k;
        EXPECT_TRUE(boxes[k]->hasScaledContents()) << k;
    }
}

TEST_F(Themes, TheSettingsRecordIsWrittenBeforeAnythingIsPainted)
{
    copyPictures({"Gold"});
    frmLedgr1024 w;
    const uint32_t before = w.caldate[0]->TitleBackColor();
    // With the file closed the save fails; one prompt appears and neither the calendars nor the
    // background change, so saving comes before painting.
    GenInfoFile.close(); // the write fails

    Theme = QStringLiteral("Gold");
    w.changecolor();
    ASSERT_EQ(prompts.msgBoxes().size(), 1u);
    EXPECT_EQ(w.caldate[0]->TitleBackColor(), before);
    EXPECT_TRUE(picture(w.picBackground).isNull());
}

TEST_F(Themes, ThemeNamesMatchExactlyAndOnlyTheTwentyBecomePaths)
{
    copyPictures({"Blue", "Gold"});
    // A file that a lower-case name would reach if it were made into a path.
    QFile::copy(imageFolder() + "Full Form Gold.jpg", imageFolder() + "Full Form gold.jpg");

    frmLedgr1024 w;
    Theme = QStringLiteral("Blue");
    w.changecolor();
    const qint64 bluePicture = w.picBackground->pixmap().cacheKey();

    Theme = QStringLiteral("gold");
    w.changecolor();
    // The unknown name is still saved, padded with blanks to 50 bytes, but nothing is repainted.
    EXPECT_EQ(readGenInfo().mid(4, 50), QByteArray("gold") + QByteArray(46, ' '));
    for (int i = 0; i <= 15; ++i)
        EXPECT_EQ(w.caldate[i]->TitleBackColor(), 16432023u) << i; // still Blue's
    EXPECT_EQ(w.picBackground->pixmap().cacheKey(), bluePicture);
}

TEST_F(Themes, AMissingPictureLeavesAPlainPane)
{
    copyPictures({"Blue"});
    QFile::remove(imageFolder() + "Check Blue.jpg");
    // The file is cut to 10 bytes, so it exists but can't be read.
    QFile(imageFolder() + "Accts Blue.jpg").resize(10); // unreadable

    frmLedgr1024 w;
    Theme = QStringLiteral("Blue");
    w.changecolor();
    EXPECT_FALSE(picture(w.picBackground).isNull());
    EXPECT_FALSE(picture(w.PicGrid[1]).isNull());
    // Both a removed file and an unreadable one give an empty pane and no prompt.
    for (QLabel* box : {w.picAccts[1], w.picAccts[4], w.pictransaction[1], w.pictransaction[9]}) {
        EXPECT_TRUE(picture(box).isNull());
        EXPECT_TRUE(box->pixmap().isNull());
    }
    EXPECT_TRUE(prompts.msgBoxes().empty());

    // A theme with no pictures at all clears what the last one painted.
    w.cmdcolor_Click(19);
    EXPECT_EQ(Theme, "Turquoise");
    EXPECT_TRUE(w.picBackground->pixmap().isNull());
    EXPECT_EQ(w.caldate[0]->TitleBackColor(), 14737426u);
}

TEST_F(Themes, BackgroundPicLoadsTheWindowPictures)
{
    copyPictures({"Blue"});
    QFile::remove(imageFolder() + "Up1.bmp");
    QFile::remove(imageFolder() + "Down1.bmp");

    frmLedgr1024 w;
    Theme = QStringLiteral("Blue");
    w.BackgroundPic();
    EXPECT_EQ(readGenInfo().mid(4, 50), QByteArray("Blue") + QByteArray(46, ' '));
    EXPECT_EQ(w.CloseHigh.toImage(), vb::LoadPicture(imageFolder() + "CloseHigh.bmp").toImage());
    EXPECT_EQ(w.AcctsANorm.toImage(), vb::LoadPicture(imageFolder() + "AcctsANorm.bmp").toImage());
    // Two members loaded from different files hold different images.
    EXPECT_NE(w.MaxNorm.toImage(), w.MaxNormTop.toImage());

    // Missing bitmaps give plain pictures that can still be told apart.
    EXPECT_FALSE(w.Up1.isNull());
    EXPECT_FALSE(w.Down1.isNull());
    // Distinct cache keys keep the placeholders for the two missing bitmaps apart.
    EXPECT_NE(w.Up1.cacheKey(), w.Down1.cacheKey());
    EXPECT_TRUE(prompts.msgBoxes().empty());
}
