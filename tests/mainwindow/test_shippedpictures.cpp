// The build lays out the program folder; these check what it put there.
#include "mainwindow/themetable.h"
#include "support/testpaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// The program folder the build filled; every path below is built from it.
const QString kAppDir = testpaths::AppDir();
const QString kImages = themes::ImageFolder(kAppDir);

struct Picture {
    QString file;
    QString format; // as QImageReader names it
};

// Holds one jpeg per pane family in PaneFamilies order, then the small-window picture last; the
// tests treat the first entry as the window background.
std::vector<Picture> themePictures(const themes::ThemeEntry& t)
{
    std::vector<Picture> pictures;
    const QString name = QString::fromLatin1(t.name);
    for (const themes::PaneFamily& f : themes::PaneFamilies())
        pictures.push_back({themes::ThemePictureFile(f.prefix, name), "jpeg"});
    pictures.push_back({themes::ThemePictureFile(themes::SmallWindowPrefix, name), "jpeg"});
    return pictures;
}

// Fails the test if the reader detects a format other than the expected one, but still returns
// whatever read() gives so callers can check it too.
QImage load(const Picture& p)
{
    QImageReader reader(kImages + p.file);
    EXPECT_EQ(QString::fromLatin1(reader.format()), p.format) << qPrintable(p.file);
    return reader.read();
}

// Mean colour, from the picture shrunk to a few pixels.
QColor meanColour(const QImage& img)
{
    // Smooth scaling to 8 by 8 averages the picture into 64 pixels, so summing those and dividing
    // by their count gives a cheap mean.
    const QImage small = img.scaled(8, 8, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long r = 0, g = 0, b = 0;
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            const QRgb px = small.pixel(x, y);
            r += qRed(px), g += qGreen(px), b += qBlue(px);
        }
    }
    const int n = small.width() * small.height();
    return QColor(int(r / n), int(g / n), int(b / n));
}

double luminance(const QColor& c)
{
    // A weighted sum on a 0 to 1 scale where green counts most and blue least: white gives 1.0 and
    // black gives 0.
    return (0.2126 * c.red() + 0.7152 * c.green() + 0.0722 * c.blue()) / 255.0;
}

} // namespace

TEST(ShippedPictures, FolderHoldsTheHundredJpegsAndEighteenBitmaps)
{
    const QDir dir(kImages);
    ASSERT_TRUE(dir.exists()) << qPrintable(kImages);
    // The counts are exact, so both a missing file and a stray one fail.
    EXPECT_EQ(dir.entryList({"*.jpg"}, QDir::Files).size(), 100);
    EXPECT_EQ(dir.entryList({"*.bmp"}, QDir::Files).size(), 18);
}

TEST(ShippedPictures, EveryThemePictureLoads)
{
    for (const themes::ThemeEntry& t : themes::Themes()) {
        for (const Picture& p : themePictures(t)) {
            const QImage img = load(p);
            EXPECT_FALSE(img.isNull()) << qPrintable(p.file);
            // Each picture must be at least 300 pixels on both sides.
            EXPECT_GE(img.width(), 300) << qPrintable(p.file);
            EXPECT_GE(img.height(), 300) << qPrintable(p.file);
        }
    }
}

TEST(ShippedPictures, EveryWindowBitmapLoads)
{
    for (const themes::WindowPicture& w : themes::WindowPictures()) {
        const QImage img = load({QString::fromLatin1(w.file), "bmp"});
        EXPECT_FALSE(img.isNull()) << w.file;
    }
}

// Labels in black and white grid cells sit on the panes and the small windows.
TEST(ShippedPictures, PanesAndSmallWindowsStayLightEnoughForText)
{
    for (const themes::ThemeEntry& t : themes::Themes()) {
        const std::vector<Picture> pictures = themePictures(t);
        // Starts at 1 to skip the background, and every pane and small-window picture must average
        // at least 0.6.
        for (size_t i = 1; i < pictures.size(); ++i) { // all but the window background
            const double lum = luminance(meanColour(load(pictures[i])));
            EXPECT_GE(lum, 0.6) << qPrintable(pictures[i].file);
        }
    }
}

// Each theme's background carries its key colour's hue (the grey and rainbow themes have
// none to carry).
TEST(ShippedPictures, BackgroundTakesTheThemeHue)
{
    for (const themes::ThemeEntry& t : themes::Themes()) {
        const QColor key = t.keyColor();
        // Near-grey key colours (saturation below 0.2) and Rainbow give no single hue to compare.
        if (key.hsvSaturationF() < 0.2 || QLatin1String(t.name) == QLatin1String("Rainbow"))
            continue;
        const QColor mean = meanColour(load(themePictures(t).front()));
        // Hues are fractions of a turn, so times 360 gives degrees; taking the shorter way round
        // makes 350 and 10 degrees 20 apart, not 340.
        double diff = std::fabs(mean.hsvHueF() - key.hsvHueF()) * 360;
        diff = std::min(diff, 360 - diff);
        EXPECT_LT(diff, 25) << t.name;
    }
}

TEST(ShippedFiles, HelpAndManifestLieBesideTheProgram)
{
    QFile manual(kAppDir + "/Help/UserManual.htm");
    ASSERT_TRUE(manual.open(QIODevice::ReadOnly));
    EXPECT_TRUE(manual.readAll().contains("Quillby"));
    // The licence text and the manifest need only be non-empty.
    EXPECT_GT(QFile(kAppDir + "/Help/Quillby Eula.txt").size(), 0);
    EXPECT_GT(QFile(kAppDir + "/Quillby.exe.Manifest").size(), 0);
}
