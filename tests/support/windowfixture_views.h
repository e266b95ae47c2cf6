// The main window built over a temporary program folder, with scripted prompts, a fixed
// today, 15 twips a pixel and the module's current-account globals reset.
#pragma once

#include "mainwindow/frmLedgr1024.h"
#include "platform/scriptedprompts.h"
#include "platform/twips.h"
#include "support/tempfolder.h"

#include <QDir>
#include <gtest/gtest.h>
#include <memory>

class ViewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        vb::OverrideTwipsPerPixel(15, 15);
        prompts.setToday(kToday);
        QDir(folder.path()).mkpath(QStringLiteral("Data"));
        Module1Ledgr::AppPath = folder.path();
        Module1Ledgr::BankFile.close();
        Module1Ledgr::CurBankName.clear();
        Module1Ledgr::CurBankNum = 0;
        Module1Ledgr::CurBankType.clear();
        Module1Ledgr::CurBankBalance = {};
        Module1Ledgr::CurLastCheckNum = 0;
        Module1Ledgr::CurStartDate.clear();
        Module1Ledgr::CurStartRec = 0;
        Module1Ledgr::TransMode = 0;
        Module1Ledgr::transrecnum = 0;
        Module1Ledgr::AllowNegAmt = 0;
        w = std::make_unique<frmLedgr1024>();
    }
    void TearDown() override
    {
        w.reset();
        Module1Ledgr::BankFile.close();
        vb::OverrideTwipsPerPixel(0, 0);
    }

    // Writes the bank-account file with these records (record k = element k - 1) and opens it.
    void openBankFile(const std::vector<rec::BankRec>& records)
    {
        const QString path = folder.file(QStringLiteral("Data/BankAcctName.Dat"));
        Module1Ledgr::BankFile.open(path, rec::BankRec::Len);
        for (size_t i = 0; i < records.size(); ++i)
            Module1Ledgr::BankFile.put(int(i) + 1, records[i]);
    }
    static rec::BankRec bank(int16_t num, const char* type, const char* name,
                             const char* startDate = "01/01/2024")
    {
        rec::BankRec b;
        b.BankNum = num;
        b.BankType = type;
        b.BankName = name;
        b.StartDate = startDate;
        b.StartRec = 1;
        return b;
    }

    // Which members of a pane family are not hidden.
    static std::vector<int> shownMembers(const vb::ControlArray<QLabel>& family)
    {
        std::vector<int> out;
        for (auto it = family.begin(); it != family.end(); ++it)
            if (!(*it)->isHidden())
                out.push_back(it.index());
        return out;
    }

    static inline const QDate kToday{2024, 3, 15};
    TempFolder folder;
    vb::ScriptedPrompts prompts;
    vb::PromptsInstaller installer{prompts};
    std::unique_ptr<frmLedgr1024> w;
};
