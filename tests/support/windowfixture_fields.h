// The main window over a temporary program folder for the date and amount boxes: scripted
// prompts, 15 twips a pixel, the calculator's settings in the folder and the module's
// hand-back globals reset.
#pragma once

#include "calculator/frmcalculator.h"
#include "mainwindow/frmLedgr1024.h"
#include "platform/scriptedprompts.h"
#include "platform/settingsstore.h"
#include "platform/twips.h"
#include "support/tempfolder.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

class FieldsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vb::OverrideTwipsPerPixel(15, 15);
        vb::SetSettingsFolder(folder.path());
        Module1Ledgr::AppPath = folder.path();
        Module1Ledgr::AllowNegAmt = 0;
        Module1Ledgr::CalcValue.clear();
        Module1Ledgr::CalcCancelled = 0;
        Module1Ledgr::CalcFromMenu = 0;
        Module1Ledgr::StartBalDiff = {};
        w = std::make_unique<frmLedgr1024>();
    }
    void TearDown() override
    {
        delete frmCalculator::Current();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w.reset();
        vb::SetSettingsFolder(QString());
        vb::OverrideTwipsPerPixel(0, 0);
    }

    // The message boxes shown so far, as "title|text".
    QStringList messagesShown() const
    {
        QStringList out;
        for (const auto& m : prompts.msgBoxes())
            out << m.request.title + u'|' + m.request.text;
        return out;
    }

    TempFolder folder;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    std::unique_ptr<frmLedgr1024> w;
};
