#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/buttonface.h"
#include "mainwindow/themetable.h"
#include "platform/pictures.h"

#include <cstring>

using namespace Module1Ledgr;

namespace {

// The picture boxes of a pane family, in painting order.
std::vector<QLabel*> familyMembers(const frmLedgr1024& w, const char* member)
{
    auto range = [](const vb::ControlArray<QLabel>& array, int first, int last) {
        std::vector<QLabel*> boxes;
        for (int i = first; i <= last; ++i)
            if (QLabel* box = array[i])
                boxes.push_back(box);
        return boxes;
    };
    if (std::strcmp(member, "picAccts") == 0)
        return range(w.picAccts, 1, 4);
    if (std::strcmp(member, "pictransaction") == 0)
        return range(w.pictransaction, 1, 9);
    if (std::strcmp(member, "PicGrid") == 0)
        return range(w.PicGrid, 1, 4);
    return {w.picBackground};
}

// The picture member of the window that a bitmap of the window-picture table loads into.
QPixmap* pictureMember(frmLedgr1024& w, const char* member)
{
    static const std::pair<const char*, QPixmap frmLedgr1024::*> members[] = {
        {"MinNorm", &frmLedgr1024::MinNorm},       {"MinHigh", &frmLedgr1024::MinHigh},
        {"MaxNorm", &frmLedgr1024::MaxNorm},       {"MaxHigh", &frmLedgr1024::MaxHigh},
        {"CloseNorm", &frmLedgr1024::CloseNorm},   {"CloseHigh", &frmLedgr1024::CloseHigh},
        {"MaxNormTop", &frmLedgr1024::MaxNormTop}, {"MaxHighTop", &frmLedgr1024::MaxHighTop},
        {"DownNorm", &frmLedgr1024::DownNorm},     {"DownHigh", &frmLedgr1024::DownHigh},
        {"UpNorm", &frmLedgr1024::UpNorm},         {"UpHigh", &frmLedgr1024::UpHigh},
        {"Down1", &frmLedgr1024::Down1},           {"Up1", &frmLedgr1024::Up1},
        {"Checked", &frmLedgr1024::Checked},       {"UnChecked", &frmLedgr1024::UnChecked},
        {"AcctsANorm", &frmLedgr1024::AcctsANorm}, {"AcctsAHigh", &frmLedgr1024::AcctsAHigh},
    };
    for (const auto& [name, pointer] : members)
        if (std::strcmp(name, member) == 0)
            return &(w.*pointer);
    return nullptr;
}

// A missing bitmap becomes a blank picture of its own: the buttons stay plain, and the chrome
// and the zoom, which tell the pictures apart by identity, still can.
QPixmap windowPicture(const QString& path)
{
    QPixmap picture = vb::LoadPicture(path);
    if (picture.isNull()) {
        picture = QPixmap(21, 21);
        picture.fill(Qt::transparent);
    }
    return picture;
}

} // namespace

void frmLedgr1024::connectAppearanceHandlers()
{
    for (auto it = cmdcolor.begin(); it != cmdcolor.end(); ++it) {
        const int index = it.index();
        connect(*it, &QPushButton::clicked, this, [this, index] { cmdcolor_Click(index); });
    }
    connectChrome();
}

void frmLedgr1024::BackgroundPic()
{
    changecolor();
    const QString folder = themes::ImageFolder(AppPath);
    for (const themes::WindowPicture& p : themes::WindowPictures())
        if (QPixmap* member = pictureMember(*this, p.member))
            *member = windowPicture(folder + QLatin1String(p.file));
    // The menu items show their normal face until the mouse lights one.
    for (const vb::ControlArray<QPushButton>* items : {&cmdAcctsA, &cmdHC, &cmdcolor})
        for (QPushButton* item : *items)
            mainwin::SetFace(item, AcctsANorm);
}

void frmLedgr1024::changecolor()
{
    tGenInfo.ThemeName = Theme;
    if (!WriteGenInfo())
        return;

    // Only one of the twenty names is ever made into a path.
    const themes::ThemeEntry* theme = themes::findTheme(Theme);
    if (!theme)
        return;
    for (int i = 0; i <= 15; ++i)
        if (vb::MonthCalendar* cal = caldate[i])
            cal->setTitleBackColor(theme->calendarColour);

    const QString folder = themes::ImageFolder(AppPath);
    for (const themes::PaneFamily& family : themes::PaneFamilies()) {
        // Read afresh at every change; a missing or unreadable file gives a plain pane.
        const QPixmap picture = vb::LoadPicture(folder + themes::ThemePictureFile(family.prefix, Theme));
        for (QLabel* box : familyMembers(*this, family.member)) {
            box->setProperty("Picture", picture);
            box->setPixmap(picture); // stretched over the box by its scaled contents
        }
    }
}

void frmLedgr1024::cmdcolor_Click(int Index)
{
    framehc[1]->hide();
    QPushButton* button = cmdcolor[Index];
    if (!button)
        return;
    Theme = button->text();
    changecolor();
}
