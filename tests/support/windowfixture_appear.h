// A temporary program folder for the main window's start-up, theme and chrome tests: copies of
// the shipped data and, when asked, of the shipped pictures; a screen of 1024 x 768 pixels at 15
// twips a pixel; scripted prompts; and the module's settings state reset around every test.
#pragma once

#include "mainwindow/frmLedgr1024.h"
#include "mainwindow/themetable.h"
#include "platform/scriptedprompts.h"
#include "platform/system.h"
#include "platform/twips.h"
#include "support/bytes.h"
#include "support/tempfolder.h"
#include "support/testpaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <gtest/gtest.h>

// Each test gets a fresh temporary program folder and its own scripted prompts, installed for the
// fixture's lifetime. SetUp pins the screen and twips, resets the module and points AppPath at the
// folder; TearDown resets them again.
class AppearWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed screen metrics make layouts and twip conversions the same on any test machine.
        vb::Screen::OverrideSizePixels(1024, 768);
        vb::OverrideTwipsPerPixel(15, 15);
        // This must come before AppPath is set, because resetModule() clears AppPath.
        resetModule();
        Module1Ledgr::AppPath = folder.path();
    }
    void TearDown() override
    {
        resetModule();
        vb::Screen::OverrideSizePixels(0, 0);
        vb::OverrideTwipsPerPixel(0, 0);
    }

    static void resetModule()
    {
        using namespace Module1Ledgr;
        // The six record files are closed so that no file opened by one test carries into the
        // next.
        for (vb::RecordFile* f : {&BankFile, &TransFile, &Trans2File, &BudgetFile, &BudTransFile, &GenInfoFile})
            f->close();
        AppPath.clear();
        Theme.clear();
        SampleMode = false;
        tGenInfo = rec::GenInfoRec{};
        HelpShownText.clear();
        ZoomStep = 0;
        ColWidthsCaptured = false;
    }

    QString dataFolder() const { return folder.path() + QStringLiteral("/Data"); }
    QString imageFolder() const { return themes::ImageFolder(folder.path()); }
    QString genInfoPath() const { return dataFolder() + QStringLiteral("/Geninfo.dat"); }

    void copyShippedData() const
    {
        const QDir from(testpaths::ShippedData());
        QDir().mkpath(dataFolder());
        // QFile::copy does not overwrite an existing file, which holds no risk here because each
        // test starts with an empty folder.
        for (const QString& name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), dataFolder() + u'/' + name);
    }

    // The four pane pictures of each theme named, and the eighteen window bitmaps.
    void copyPictures(const QStringList& themeNames) const
    {
        // Paths are joined without adding a separator, so either the folder path or the file name
        // must carry it.
        const QString shipped = themes::ImageFolder(testpaths::AppDir());
        QDir().mkpath(imageFolder());
        QStringList files;
        for (const QString& theme : themeNames)
            for (const themes::PaneFamily& f : themes::PaneFamilies())
                files << themes::ThemePictureFile(f.prefix, theme);
        for (const themes::WindowPicture& p : themes::WindowPictures())
            files << QLatin1String(p.file);
        for (const QString& file : files)
            ASSERT_TRUE(QFile::copy(shipped + file, imageFolder() + file)) << qPrintable(file);
    }

    // A settings record as a file holds it.
    static Bytes genInfo(int16_t showSample, const QByteArray& themeName)
    {
        // The record is 236 zero bytes with the theme name at offsets 4 to 53, blank-padded, and
        // the flag in the next two bytes. For example, genInfo(1, "Blue") gives "Blue", 46 blanks,
        // then 0x01 0x00.
        Bytes b(236, '\0');
        b.i16(54, showSample).text(4, 50, themeName);
        return b;
    }
    void writeGenInfo(const QByteArray& bytes) const
    {
        QDir().mkpath(dataFolder());
        QFile f(genInfoPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray readGenInfo() const
    {
        QFile f(genInfoPath());
        // A missing file reads as empty, so a test can tell that nothing was written.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void sendMouse(QWidget* w, QEvent::Type type, Qt::MouseButton button = Qt::NoButton)
    {
        const QPointF at(2, 2);
        // Buttons count as held only on a press; a release names the button but holds none, as
        // after the finger lifts.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    static void click(QWidget* w)
    {
        sendMouse(w, QEvent::MouseButtonPress, Qt::LeftButton);
        sendMouse(w, QEvent::MouseButtonRelease, Qt::LeftButton);
    }
    static bool shows(const QLabel* image, const QPixmap& picture)
    {
        // Cache keys match only for the same pixmap or its copies, not for an equal-looking
        // picture, and a null picture never matches.
        return !picture.isNull() && image->pixmap().cacheKey() == picture.cacheKey();
    }

    TempFolder folder;
    vb::ScriptedPrompts prompts;
    // This is declared after prompts, so it is built after prompts and destroyed before them.
    vb::PromptsInstaller installer{prompts};
};
