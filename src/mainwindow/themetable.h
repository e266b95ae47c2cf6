// The twenty colour themes and the names of the picture files the main window and the small
// windows are painted with. Every picture lies in the image folder beside the program.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace themes {

struct ThemeEntry {
    int index;               // index of the theme's button in the "Colors" menu
    const char* name;        // as shown on the button and carried by the picture file names
    uint32_t calendarColour; // title band of the drop-down calendars, &HBBGGRR
    int red;
    int green;
    int blue;

    QColor keyColor() const { return QColor(red, green, blue); }
};

constexpr int ThemeCount = 20;

// The themes in index order.
const std::array<ThemeEntry, ThemeCount>& Themes();

// The theme of that exact name (case-sensitive, no trimming), or nullptr.
const ThemeEntry* findTheme(const QString& name);
bool isThemeName(const QString& name);

// "1024 x 768 Images", and AppPath & "/1024 x 768 Images/".
extern const char* const ImageFolderName;
QString ImageFolder(const QString& appPath);

// One JPEG per pane family and theme: prefix & theme & ".jpg"; every member of a family is
// painted with the same picture.
struct PaneFamily {
    const char* member; // the family's picture boxes in the main window
    const char* prefix;
};
constexpr int PaneFamilyCount = 4;
const std::array<PaneFamily, PaneFamilyCount>& PaneFamilies();

// The background of the small windows (calculator, tips, About box, balance prompt).
extern const char* const SmallWindowPrefix;

QString ThemePictureFile(const char* prefix, const QString& theme);

// The window bitmaps: chrome buttons, budget arrows, register ticks and menu item faces. They
// do not change with the theme.
struct WindowPicture {
    const char* member; // picture member of the main window
    const char* file;
};
constexpr int WindowPictureCount = 18;
const std::array<WindowPicture, WindowPictureCount>& WindowPictures();

// Every file the main window reads its pictures from in that theme: the pane pictures, then
// the window bitmaps.
QStringList MainWindowPictureFiles(const QString& appPath, const QString& theme);

} // namespace themes
