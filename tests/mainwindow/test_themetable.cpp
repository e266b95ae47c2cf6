/*
 * Checks the static theme table: twenty entries in menu order whose index equals their position,
 * colour channels and the packed calendar colour, exact-match lookup, and how picture file names
 * and the image folder are built.
 */
#include "mainwindow/themetable.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

TEST(ThemeTable, TwentyThemesInMenuOrder)
{
    const char* const expected[] = {"Blue",  "Blue Burst", "Candy",     "Classic",  "Copper",
                                    "Gold",  "Green",      "Lavender",  "Light Blue", "Magenta",
                                    "Moss",  "Pale Pink",  "Peach",     "Pink",     "Platinum",
                                    "Purple", "Rainbow",   "Red",       "Red Glow", "Turquoise"};
    const auto& table = themes::Themes();
    ASSERT_EQ(table.size(), std::size(expected));
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].index, int(i));
        EXPECT_STREQ(table[i].name, expected[i]);
    }
}

TEST(ThemeTable, CalendarColourIsBlueGreenRed)
{
    for (const themes::ThemeEntry& t : themes::Themes()) {
        SCOPED_TRACE(t.name);
        for (int channel : {t.red, t.green, t.blue}) {
            EXPECT_GE(channel, 0);
            EXPECT_LE(channel, 255);
        }
        // Packs blue into the high byte and red into the low byte.
        EXPECT_EQ(t.calendarColour, uint32_t(t.blue * 65536 + t.green * 256 + t.red));
    }
    EXPECT_EQ(themes::findTheme("Red")->calendarColour, 9978u);
    EXPECT_EQ(themes::findTheme("Platinum")->keyColor(), QColor(241, 241, 241));
}

TEST(ThemeTable, LookupIsExactCaseAndBlanks)
{
    struct Case {
        const char* name;
        int index; // -1: no theme
    };
    // Any change of case, a leading, trailing or doubled blank, or a missing blank finds nothing,
    // and findTheme and isThemeName must agree.
    const Case cases[] = {
        {"Blue", 0},   {"Red Glow", 18}, {"Turquoise", 19}, {"Gold", 5},   {"gold", -1},
        {"GOLD", -1},  {" Gold", -1},    {"Gold ", -1},     {"", -1},      {"Light  Blue", -1},
        {"RedGlow", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const themes::ThemeEntry* t = themes::findTheme(QString::fromLatin1(c.name));
        EXPECT_EQ(t ? t->index : -1, c.index);
        EXPECT_EQ(themes::isThemeName(QString::fromLatin1(c.name)), c.index >= 0);
    }
}

TEST(ThemeTable, PictureFileNames)
{
    // The fixed folder name is appended to the given path, ending in a slash.
    EXPECT_EQ(themes::ImageFolder("/opt/quillby"), "/opt/quillby/1024 x 768 Images/");
    // Prefix, theme name and .jpg are joined as they stand.
    EXPECT_EQ(themes::ThemePictureFile(themes::SmallWindowPrefix, "Red Glow"), "Calc Red Glow.jpg");

    std::set<std::string> prefixes;
    for (const themes::PaneFamily& f : themes::PaneFamilies())
        prefixes.insert(f.prefix);
    EXPECT_EQ(prefixes, (std::set<std::string>{"Full Form ", "Accts ", "Check ", "Transactions "}));

    std::set<std::string> files;
    for (const themes::WindowPicture& w : themes::WindowPictures()) {
        // Each window bitmap's file is its member name plus .bmp.
        EXPECT_EQ(std::string(w.member) + ".bmp", w.file);
        files.insert(w.file);
    }
    // The set's size equals the count, so no two entries share a file.
    EXPECT_EQ(files.size(), size_t(themes::WindowPictureCount));
}
