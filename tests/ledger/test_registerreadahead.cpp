#include "ledger/registerreadahead.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

using namespace ledger;

namespace {

rec::TransRec Deposit(const char* amount, const char* memo = "")
{
    rec::TransRec t;
    t.Status = "OP";
    t.Type = "Deposit";
    t.Date = "01/05/2026";
    t.Memo = memo;
    t.Amount = vb::Currency::fromText(amount);
    return t;
}

} // namespace

// Rows read ahead are taken only for the very file and view start, and only while nothing was
// written since: a write of the same length, within one tick of the file clock, included.
TEST(RegisterReadAhead, RowsAreTakenOnlyForTheSameFileStartAndUnwrittenContent)
{
    TempFolder dir;
    const QString path = dir.file("trans Main.Dat");
    vb::RecordFile f;
    f.open(path, rec::TransRec::Len);
    for (int k = 1; k <= 5; ++k)
        f.put(k, Deposit("10"));

    ReadRegisterAhead(path, 2);
    std::shared_ptr<RegisterRows> rows = TakeRegisterReadAhead(path, 2);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->count(), 4);
    EXPECT_EQ(rows->row(3).cells[8], "$50.00");
    EXPECT_FALSE(TakeRegisterReadAhead(path, 2)); // taken once

    ReadRegisterAhead(path, 2);
    EXPECT_FALSE(TakeRegisterReadAhead(path, 1));
    ReadRegisterAhead(path, 2);
    EXPECT_FALSE(TakeRegisterReadAhead(dir.file("trans Other.Dat"), 2));

    ReadRegisterAhead(path, 1);
    f.put(3, Deposit("10", "changed")); // same length, same moment
    EXPECT_FALSE(TakeRegisterReadAhead(path, 1));

    // A file that cannot be read gives nothing to take.
    ReadRegisterAhead(dir.file("trans Missing.Dat"), 1);
    EXPECT_FALSE(TakeRegisterReadAhead(dir.file("trans Missing.Dat"), 1));
}
