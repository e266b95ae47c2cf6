// The transfer list's rows as read: every transfer up to the first free record, its texts as
// stored to the last byte, made later from the compact rows.
#include "budget/budtransrows.h"

#include "platform/vbnumbers.h"
#include "records/datafiles.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>
#include <cstring>

using budget::BudTransRows;

namespace {

rec::BudTransRec T(const QString& date, const QString& desc, const QString& memo, double amount)
{
    rec::BudTransRec t;
    t.Date = date;
    t.Description = desc;
    t.Memo = memo;
    t.Amount = vb::Currency::fromDouble(amount);
    return t;
}

} // namespace

TEST(BudTransRows, TextsAsStoredUpToTheFirstFreeRecord)
{
    std::vector<rec::BudTransRec> records{
        T("02/01/2024", "cash to food", "m", 30),
        T("2/3/24", QString(150, QChar('d')), QStringLiteral("  caf\u00E9  "), -12.345),
        rec::BudTransRec(), // zero bytes: NULs read as blanks
        T("", "", "", 0),
    };
    std::memcpy(records[0].Memo.bytes.data() + 3, "\0x\0", 3);
    QByteArray file;
    for (const rec::BudTransRec& t : records)
        file += t.encode();
    file += T("", "Deleted", "", 0).encode() + T("02/06/2024", "after the tombstone", "", 5).encode();

    TempFolder folder;
    folder.write("trans Budget.Dat", file);
    vb::RecordFile trans;
    trans.open(folder.file("trans Budget.Dat"), rec::BudTransRecLen);
    BudTransRows rows;
    rows.load(trans);

    ASSERT_EQ(rows.count(), int(records.size()));
    for (int i = 0; i < rows.count(); ++i) {
        SCOPED_TRACE(i);
        const rec::BudTransRec& t = records[size_t(i)];
        const std::array<QString, 4> expected{t.Date.str(), t.Description.str(), t.Memo.str(),
                                              vb::FormatCurrency(t.Amount)};
        EXPECT_EQ(rows.texts(i), expected);
    }
    EXPECT_EQ(rows.texts(1)[2], QStringLiteral("  caf\u00E9").leftJustified(50));

    // A reload reads the file anew.
    trans.write(1, T("", "Deleted", "", 0).encode());
    rows.load(trans);
    EXPECT_EQ(rows.count(), 0);
}

TEST(BudTransRows, AFreeRecordIsKnownByItsDescriptionWithBlanksAndNulsAroundItLeftOut)
{
    const std::vector<std::pair<QByteArray, bool>> cases{
        {"Deleted", true},      {"  Deleted", true},    {QByteArray("\0Deleted\0", 9), true},
        {"deleted", false},     {"Deleted x", false},   {QByteArray("Dele\0ted", 8), false},
        {"Deleted.", false},    {"", false},
    };
    TempFolder folder;
    for (const auto& [description, free] : cases) {
        SCOPED_TRACE(description.toHex().toStdString());
        rec::BudTransRec first = T("02/01/2024", "", "", 1);
        first.Description.bytes.fill(' ');
        std::memcpy(first.Description.bytes.data(), description.constData(), size_t(description.size()));
        EXPECT_EQ(first.isDeleted(), free);
        folder.write("trans Budget.Dat", first.encode() + T("02/02/2024", "next", "", 2).encode());
        vb::RecordFile trans;
        trans.open(folder.file("trans Budget.Dat"), rec::BudTransRecLen);
        BudTransRows rows;
        rows.load(trans);
        EXPECT_EQ(rows.count(), free ? 0 : 2);
    }
}
