// Reading and decoding a full transaction file of 32,767 records.
#include "platform/recordfile.h"
#include "records/ledgerrecords.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds 32,767 transaction records in memory and writes them with one QFile write, which replaces
// whatever the file held; the RecordFile is only opened and closed first. The path lies inside
// dir, so the file lasts only as long as the QTemporaryDir that the caller keeps.
QString makeFile(const QTemporaryDir& dir)
{
    const QString path = dir.filePath("trans Big.Dat");
    vb::RecordFile f;
    f.open(path, rec::TransRec::Len);
    QByteArray all;
    // The count is cast to qsizetype so the product is computed in that type; reserving the whole
    // size up front stops the buffer from growing on each append.
    all.reserve(qsizetype(32767) * rec::TransRec::Len);
    for (int k = 1; k <= 32767; ++k) {
        rec::TransRec t;
        // 32767 is the largest int16_t, so every record number fits without wrapping.
        t.Tranno = int16_t(k);
        t.Status = "OP";
        t.Type = "Withdrawal";
        t.TypeNum = 8;
        t.Date = "03/15/2026";
        t.Description = QStringLiteral("Payee number %1").arg(k);
        t.Memo = "memo";
        t.TransClass = "Norm Trans";
        // The largest magnitude is -12345 * 32767 = -404,508,615, which still fits in an int.
        t.Amount = vb::Currency::fromRaw(-12345 * k);
        all += t.encode();
    }
    f.close();
    QFile raw(path);
    raw.open(QIODevice::WriteOnly);
    raw.write(all);
    return path;
}

void BM_ReadDecode32767Trans(benchmark::State& state)
{
    // The file is made once, before the timed loop, so only opening, scanning and decoding are
    // measured.
    QTemporaryDir dir;
    const QString path = makeFile(dir);
    for (auto _ : state) {
        vb::RecordFile f;
        f.open(path, rec::TransRec::Len);
        int64_t sum = 0;
        // Each record is decoded and its amount and type number are folded into sum; DoNotOptimize
        // below keeps the compiler from dropping that work as unused.
        f.scan(1, f.count(), [&](int, const char* bytes) {
            const rec::TransRec t = rec::TransRec::decode(bytes);
            sum += t.Amount.raw() + t.TypeNum;
            return true;
        });
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_ReadDecode32767Trans)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
