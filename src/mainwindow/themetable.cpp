/*
 * Supplies the fixed lookup tables behind the colour themes and the picture files, and the file
 * paths built from them. Each table is a function-local static built on its first call and
 * returned by reference, so callers never copy or rebuild it. findTheme scans the themes by exact
 * name. MainWindowPictureFiles joins the image folder with one themed JPEG per pane family and
 * then with the theme-independent window bitmaps.
 */
#include "mainwindow/themetable.h"

namespace themes {

const std::array<ThemeEntry, ThemeCount>& Themes()
{
    // Each entry's index equals its position in the array (0 to 19), so Themes()[i].index == i.
    // calendarColour is kept exactly as the table gives it, separately from the red, green and
    // blue fields.
    static const std::array<ThemeEntry, ThemeCount> table = {{
        {0, "Blue", 16432023, 151, 187, 250},
        {1, "Blue Burst", 16770474, 170, 229, 255},
        {2, "Candy", 15372231, 199, 143, 234},
        {3, "Classic", 15650252, 204, 205, 238},
        {4, "Copper", 8692194, 226, 161, 132},
        {5, "Gold", 10936047, 239, 222, 166},
        {6, "Green", 6276194, 98, 196, 95},
        {7, "Lavender", 14926303, 223, 193, 227},
        {8, "Light Blue", 16508875, 203, 231, 251},
        {9, "Magenta", 15209723, 251, 20, 232},
        {10, "Moss", 9222297, 153, 184, 140},
        {11, "Pale Pink", 15654911, 255, 223, 238},
        {12, "Peach", 4965375, 255, 195, 75},
        {13, "Pink", 16699389, 253, 207, 254},
        {14, "Platinum", 15856113, 241, 241, 241},
        {15, "Purple", 16540100, 196, 97, 252},
        {16, "Rainbow", 16702608, 144, 220, 254},
        {17, "Red", 9978, 250, 38, 0},
        {18, "Red Glow", 3559935, 255, 81, 54},
        {19, "Turquoise", 14737426, 18, 224, 224},
    }};
    return table;
}

const ThemeEntry* findTheme(const QString& name)
{
    // Linear scan over the twenty entries; the first exact match wins.
    for (const ThemeEntry& t : Themes()) {
        // Compares the whole string case-sensitively, so "blue" or "Blue " finds nothing.
        if (name == QLatin1String(t.name))
            return &t;
    }
    // Reached when no theme has that exact name; isThemeName relies on this nullptr.
    return nullptr;
}

bool isThemeName(const QString& name)
{
    return findTheme(name) != nullptr;
}

const char* const ImageFolderName = "1024 x 768 Images";

QString ImageFolder(const QString& appPath)
{
    // Adds a separator on both sides of the folder name, so appPath must not end with '/':
    // "C:/App" gives "C:/App/1024 x 768 Images/".
    return appPath + QLatin1Char('/') + QLatin1String(ImageFolderName) + QLatin1Char('/');
}

const std::array<PaneFamily, PaneFamilyCount>& PaneFamilies()
{
    static const std::array<PaneFamily, PaneFamilyCount> families = {{
        {"picBackground", "Full Form "},
        {"picAccts", "Accts "},
        {"pictransaction", "Check "},
        {"PicGrid", "Transactions "},
    }};
    return families;
}

const char* const SmallWindowPrefix = "Calc ";

QString ThemePictureFile(const char* prefix, const QString& theme)
{
    // The prefix carries its own trailing blank, so "Check " and "Moss" give "Check Moss.jpg". The
    // theme is not checked against the table.
    return QLatin1String(prefix) + theme + QLatin1String(".jpg");
}

const std::array<WindowPicture, WindowPictureCount>& WindowPictures()
{
    static const std::array<WindowPicture, WindowPictureCount> pictures = {{
        {"MinNorm", "MinNorm.bmp"},
        {"MinHigh", "MinHigh.bmp"},
        {"MaxNorm", "MaxNorm.bmp"},
        {"MaxHigh", "MaxHigh.bmp"},
        {"CloseNorm", "CloseNorm.bmp"},
        {"CloseHigh", "CloseHigh.bmp"},
        {"MaxNormTop", "MaxNormTop.bmp"},
        {"MaxHighTop", "MaxHighTop.bmp"},
        {"DownNorm", "DownNorm.bmp"},
        {"DownHigh", "DownHigh.bmp"},
        {"UpNorm", "UpNorm.bmp"},
        {"UpHigh", "UpHigh.bmp"},
        {"Down1", "Down1.bmp"},
        {"Up1", "Up1.bmp"},
        {"Checked", "Checked.bmp"},
        {"UnChecked", "UnChecked.bmp"},
        {"AcctsANorm", "AcctsANorm.bmp"},
        {"AcctsAHigh", "AcctsAHigh.bmp"},
    }};
    return pictures;
}

QStringList MainWindowPictureFiles(const QString& appPath, const QString& theme)
{
    const QString folder = ImageFolder(appPath);
    QStringList files;
    // The four themed pane pictures come first, in family order.
    for (const PaneFamily& family : PaneFamilies())
        files << folder + ThemePictureFile(family.prefix, theme);
    // Then the eighteen fixed bitmaps, giving 22 paths in all for any theme.
    for (const WindowPicture& picture : WindowPictures())
        files << folder + QLatin1String(picture.file);
    return files;
}

} // namespace themes
