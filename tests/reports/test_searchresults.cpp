// The compact search results: each match's row made later gives the very texts, mark and
// picture that the record itself gives, for records that are awkward in every way.
#include "reports/searchresults.h"

#include "records/datafiles.h"
#include "support/grocercheck.h"

#include <QPixmap>
#include <gtest/gtest.h>
#include <cstring>

using namespace reports;

namespace {

rec::TransRec Plain() { return GrocerCheck(); }

// Records as a file may hold them, each odd in its own way.
std::vector<rec::TransRec> AwkwardRecords()
{
    std::vector<rec::TransRec> all;
    all.push_back(Plain());

    rec::TransRec open = Plain(); // open, no category, zero amount
    open.Status = " OP";
    open.BudName = "-- None --";
    open.Amount = vb::Currency();
    all.push_back(open);

    all.push_back(rec::TransRec()); // never written: every field zero bytes

    rec::TransRec blanks = Plain(); // blank fields, an unknown status, a date that is no date
    blanks.Status = "XX";
    blanks.Type = "";
    blanks.Description = "";
    blanks.Memo = "";
    blanks.Date = "bad";
    blanks.DateClear = "";
    all.push_back(blanks);

    rec::TransRec overflow = Plain(); // a withdrawal whose size has no Currency
    overflow.Amount = vb::Currency::fromRaw(INT64_MIN);
    all.push_back(overflow);

    rec::TransRec full = Plain(); // fields filled to the last byte, leading blanks, NULs inside
    full.Description = QString(70, QChar('D'));
    full.Memo = QStringLiteral("  caf\u00E9 ") + QString(93, QChar('m'));
    std::memcpy(full.BudName.bytes.data(), "Fo\0d  \0  ", 9);
    full.Amount = vb::Currency::fromRaw(INT64_MAX);
    all.push_back(full);

    rec::TransRec card = Plain(); // a payment to a card
    card.Status = "OP";
    card.TransClass = rec::kPayCCBankLedger;
    card.PaidToBankName = "Visa";
    card.PaidToBankNum = 2;
    card.BudName = "na";
    card.Amount = vb::Currency::fromDouble(-55.25);
    all.push_back(card);
    return all;
}

} // namespace

TEST(SearchResults, RowsMadeLaterAreTheRowsOfTheRecords)
{
    const std::vector<rec::TransRec> records = AwkwardRecords();
    SearchResults results;
    results.startAccount(3, "Main");
    for (size_t k = 0; k < records.size(); ++k)
        results.add(int(k) + 1, records[k]);
    results.startAccount(2, " Visa Card ");
    results.add(9, records.back());

    const QLocale locale(QLocale().name());
    ASSERT_EQ(results.count(), int(records.size()) + 1);
    for (int i = 0; i < results.count(); ++i) {
        SCOPED_TRACE(i);
        const bool card = i == int(records.size());
        const rec::TransRec& t = card ? records.back() : records[size_t(i)];
        const ResultRow expected = MakeResultRow(card ? " Visa Card " : "Main", t, locale);
        const ResultRow row = results.row(i);
        EXPECT_EQ(QStringList(row.cells.begin(), row.cells.end()),
                  QStringList(expected.cells.begin(), expected.cells.end()));
        EXPECT_EQ(row.mark, expected.mark);
        EXPECT_EQ(results.mark(i), expected.mark);
        EXPECT_EQ(results.amount(i), t.Amount);
        EXPECT_EQ(results.recNum(i), card ? 9 : i + 1);
        EXPECT_EQ(results.bankNum(i), card ? 2 : 3);
    }
    EXPECT_EQ(results.mark(1), ResultMark::Open);
    EXPECT_EQ(results.row(4).cells[8], "Overflow");
    EXPECT_EQ(results.row(results.count() - 1).cells[0], "Visa Card");
}

TEST(SearchResults, TheMakerWritesTextsAndTheOpenMarksPictureOnlyWhenARowIsRead)
{
    auto results = std::make_shared<SearchResults>();
    results->startAccount(1, "Main");
    rec::TransRec open = Plain();
    open.Status = "OP";
    results->add(1, Plain());
    results->add(2, open);
    QPixmap unchecked(8, 8);
    unchecked.fill(Qt::red);

    FlexGridData grid;
    grid.setRows(4);
    grid.setCols(9);
    grid.setRowMaker(1, results->count(), SearchResultMaker(results, unchecked));
    EXPECT_EQ(grid.pendingRows(), 2);
    EXPECT_EQ(grid.text(1, 4), "Corner Grocer");
    EXPECT_EQ(grid.text(1, 1), "02/29/24");
    EXPECT_EQ(grid.cell(1, 1)->picture, 0);
    EXPECT_TRUE(grid.isRowPending(2));
    EXPECT_EQ(grid.text(2, 1), "");
    EXPECT_EQ(grid.picture(grid.cell(2, 1)->picture).cacheKey(), unchecked.cacheKey());
    EXPECT_EQ(grid.cell(2, 1)->pictureAlign, FlexPicAlignCenterCenter);
    EXPECT_EQ(grid.text(3, 0), ""); // the blank row after the results is the grid's own
}

TEST(SearchResults, TheMarkIsTheStatusWithBlanksAndNulsAroundItLeftOut)
{
    const std::vector<std::pair<QByteArray, ResultMark>> cases{
        {QByteArray("CL  ", 4), ResultMark::Cleared}, {QByteArray(" OP ", 4), ResultMark::Open},
        {QByteArray("\0CL\0", 4), ResultMark::Cleared}, {QByteArray("  OP", 4), ResultMark::Open},
        {QByteArray("cl  ", 4), ResultMark::None},      {QByteArray("C L ", 4), ResultMark::None},
        {QByteArray("CLX ", 4), ResultMark::None},      {QByteArray("O\0P ", 4), ResultMark::None},
        {QByteArray("\0\0\0\0", 4), ResultMark::None},  {QByteArray("    ", 4), ResultMark::None},
    };
    for (const auto& [status, mark] : cases) {
        SCOPED_TRACE(status.toHex().toStdString());
        rec::TransRec t = Plain();
        std::memcpy(t.Status.bytes.data(), status.constData(), 4);
        EXPECT_EQ(ResultMarkOf(t), mark);
        EXPECT_EQ(MakeResultRow("Main", t, QLocale()).mark, mark);
    }
}
