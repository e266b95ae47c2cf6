#include "mainwindow/frmLedgr1024.h"

#include "mainwindow/startsettings.h"
#include "platform/program.h"
#include "records/datafiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>

using namespace Module1Ledgr;

void frmLedgr1024::Form_Load()
{
    ErrorPending = 1;
    setupfontsandgrids();
    ColWidthsCaptured = false;
    ScaleToScreen(*this);
    PlaceChrome();
    PlaceCalendars();
    CenterForm(*this);

    if (!OpenGenInfo()) {
        // Without its Data folder the program can neither read nor keep anything: it ends, as
        // soon as the window that is being started gets its first events.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    const mainwin::StartSettings start = mainwin::ReadStartSettings(tGenInfo);

    FlexGrid* const colGrids[4] = {flxgdtrans, flxgdSrchTrans, flxgdArchive, flxgdBSTrans};
    for (int g = 0; g < 4; ++g) {
        MemoShown[g] = start.memoShown[size_t(g)] ? 1 : 0;
        CatShown[g] = start.catShown[size_t(g)] ? 1 : 0;
        SeeCol(g, colGrids[g]);
    }

    SampleMode = start.sampleMode;
    Theme = start.theme;
    if (SampleMode)
        tGenInfo.ThemeName = Theme;

    cmbPeriod->setListIndex(start.periodIndex);

    if (start.showHelp) {
        HelpShownText = QStringLiteral("True");
        cmdHC[0]->setText(QStringLiteral("Hide Help"));
    } else {
        HelpShownText = QStringLiteral("False");
        cmdHC[0]->setText(QStringLiteral("Show Help"));
        for (int i = 1; i <= 14; ++i)
            if (QPushButton* b = cmdHelp[i])
                b->hide();
    }
    if (QPushButton* b = cmdHelp[10])
        b->hide();

    BackgroundPic();
    imgMax->setPixmap(MaxNormTop);
    // The other chrome buttons start with their normal faces, as designed.
    imgDown->setPixmap(DownNorm);
    imgUp->setPixmap(UpNorm);
    imgMin->setPixmap(MinNorm);
    imgClose->setPixmap(CloseNorm);

    for (int i = 1; i <= 9; ++i)
        pictransaction[i]->hide();
    ShowAcctsForm(1);
    ShowGridForm(1);

    Myaccts();

    for (int i = 1; i <= 9; ++i)
        pictransaction[i]->hide();
    pictransaction[2]->show();
}

bool frmLedgr1024::OpenGenInfo()
{
    const QString folder = QDir::cleanPath(rec::DataFolder(AppPath));
    try {
        if (!QFileInfo(folder).isDir())
            throw vb::RecordFileError(folder, QStringLiteral("The folder is missing."));
        GenInfoFile.open(rec::GenInfoPath(AppPath), rec::GenInfoRecLen);
        tGenInfo = GenInfoFile.get<rec::GenInfoRec>(1);
        // Written back as read, so a folder that cannot be written is found now, once, and not
        // by every setting the start-up saves.
        GenInfoFile.put(1, tGenInfo);
    } catch (const vb::RecordFileError& e) {
        GenInfoFile.close();
        ReportFileError(QStringLiteral("Quillby cannot use its Data folder \"%1\".\r\n%2")
                            .arg(QDir::toNativeSeparators(folder), e.message));
        return false;
    }
    return true;
}

void frmLedgr1024::Form_Unload()
{
    BudgetFile.close();
    TransFile.close();
    PayeeFile.close();
    BankFile.close();
    Trans2File.close();
    GenInfoFile.close();
    ArchListFile.close();
    ArchTransFile.close();
    BudTransFile.close();

    // The other windows go with the main window, without their own unload handlers.
    vb::EndProgram();
}

bool frmLedgr1024::WriteGenInfo()
{
    try {
        GenInfoFile.put(1, tGenInfo);
    } catch (const vb::RecordFileError& e) {
        ReportFileError(e);
        return false;
    }
    return true;
}
