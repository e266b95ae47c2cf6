// What the benchmarks share: a headless Qt application around Google Benchmark, and the main
// window opened over a data set of their own.
#pragma once

#include "mainwindow/frmLedgr1024.h"
#include "platform/fonts.h"
#include "records/datafiles.h"
#include "records/ledgerrecords.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace benchsupport {

// Runs the benchmarks inside a QApplication on the offscreen platform (unless one is chosen).
inline int RunQtBenchmarks(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    vb::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Puts the own data set of the program folder appPath in use in w, without the pictures and
// the settings record that Form_Load would bring.
inline void OpenOwnDataSet(frmLedgr1024& w, const QString& appPath)
{
    using namespace Module1Ledgr;
    AppPath = appPath;
    SampleMode = false;
    NavFontName = QStringLiteral("Liberation Sans");
    NavFontSize = 8;
    QPixmap tick(12, 12);
    tick.fill(Qt::green);
    w.Checked = tick;
    w.UnChecked = QPixmap(12, 12);
    w.BankFileBase = QStringLiteral("BankAcctName");
    w.BudgetFileBase = QStringLiteral("Budget");
    w.BudTransFileBase = QStringLiteral("trans Budget");
    w.initial();
}

// A checking account of record number `num` whose register starts at its first record.
inline rec::BankRec BenchBank(int num, const QString& name)
{
    rec::BankRec b;
    b.BankNum = int16_t(num);
    b.BankType = "CH";
    b.BankName = name;
    b.BankBalance = vb::Currency::fromDouble(5000000);
    b.LastCheckNum = -1;
    b.StartDate = "01/01/2024";
    b.StartRec = 1;
    return b;
}

// Record k of a large account: deposits and checks in turn, a fifth of them without a
// category and the rest in category 1.
inline rec::TransRec BenchTrans(int k)
{
    rec::TransRec t;
    t.Tranno = int16_t(k);
    t.Status = k % 3 ? "CL" : "OP";
    t.Type = k % 2 ? "Deposit" : "1042";
    t.TypeNum = k % 2 ? 1 : 6;
    t.Date = QStringLiteral("%1/%2/2024").arg(k % 12 + 1, 2, 10, QLatin1Char('0')).arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
    t.Description = QStringLiteral("Payee %1").arg(k % 97);
    t.Memo = QStringLiteral("memo %1").arg(k);
    t.BudName = k % 5 ? "Category 1" : "-- None --";
    t.BudNum = k % 5 ? 1 : 0;
    t.TransClass = rec::kNormTrans;
    t.Amount = vb::Currency::fromRaw(k % 2 ? 1234500 : -987600);
    return t;
}

// Writes a bank-account file holding one checking account "Main" and its transaction file of
// `records` records made by BenchTrans.
inline void WriteMainAccount(const QString& dataFolder, int records)
{
    QFile bank(dataFolder + QStringLiteral("BankAcctName.Dat"));
    bank.open(QIODevice::WriteOnly);
    bank.write(BenchBank(1, QStringLiteral("Main")).encode());

    QByteArray all;
    all.reserve(qsizetype(records) * rec::TransRecLen);
    for (int k = 1; k <= records; ++k)
        all += BenchTrans(k).encode();
    QFile trans(dataFolder + rec::TransFileName(QStringLiteral("Main")));
    trans.open(QIODevice::WriteOnly);
    trans.write(all);
}

// Writes a bank-account file of `accounts` checking accounts, "Main" first and then "Account 2"
// on, each with a transaction file of `records` records made by BenchTrans. False when a file
// could not be written.
inline bool WriteAccounts(const QString& dataFolder, int accounts, int records)
{
    QByteArray all;
    all.reserve(qsizetype(records) * rec::TransRecLen);
    for (int k = 1; k <= records; ++k)
        all += BenchTrans(k).encode();
    QByteArray banks;
    bool ok = true;
    for (int a = 1; a <= accounts; ++a) {
        const QString name = a == 1 ? QStringLiteral("Main") : QStringLiteral("Account %1").arg(a);
        banks += BenchBank(a, name).encode();
        QFile trans(dataFolder + rec::TransFileName(name));
        ok = trans.open(QIODevice::WriteOnly) && trans.write(all) == all.size() && ok;
    }
    QFile bank(dataFolder + QStringLiteral("BankAcctName.Dat"));
    return bank.open(QIODevice::WriteOnly) && bank.write(banks) == banks.size() && ok;
}

// The program folder the build lays out: "app" beside the benchmark (or beside its parent
// folder), the one holding a Data folder; empty when there is none.
inline QString FindShippedAppFolder()
{
    const QDir exeDir(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {exeDir.filePath("app"), exeDir.filePath("../app")}) {
        if (QDir(candidate).exists(QStringLiteral("Data")))
            return QDir(candidate).absolutePath();
    }
    return {};
}

// Copies the files of a folder (not its subfolders) into `to`, made when missing, replacing
// files of the same name. False when a file could not be copied.
inline bool CopyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDir source(from);
    bool ok = true;
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString target = QDir(to).filePath(name);
        QFile::remove(target);
        ok = QFile::copy(source.filePath(name), target) && ok;
    }
    return ok;
}

} // namespace benchsupport

#define QB_QT_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return benchsupport::RunQtBenchmarks(argc, argv); }
