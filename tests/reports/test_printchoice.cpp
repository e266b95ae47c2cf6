// The print panel's choices read without the window.
#include "reports/printchoice.h"
#include "support/qtprint.h"

#include <gtest/gtest.h>

namespace {

using reports::PanelProblem;

TEST(PrintChoice, TheTransactionChecksComeInTheirOrder)
{
    // One row per panel state; the expected problem is the first check that fails, as the rows
    // show: no account, then a zero count, then missing, invalid or reversed dates.
    struct Case {
        bool account;
        const char* count;
        const char* from;
        const char* to;
        PanelProblem problem;
    };
    // A count of "0" fails, but "00" passes with no message; a non-empty count skips the dates
    // entirely; equal From and To dates pass, as the "3/1/24" row shows.
    const Case cases[] = {
        {false, "0", "", "", PanelProblem::NoAccount},
        {true, "0", "", "", PanelProblem::ZeroCount},
        {true, "00", "", "", PanelProblem::None}, // no message; nothing prints either
        {true, "12", "13/45/2024", "", PanelProblem::None}, // a count: the dates are not read
        {true, "", "", "03/31/2024", PanelProblem::MissingDate},
        {true, "", "03/01/2024", "", PanelProblem::MissingDate},
        {true, "", "13/45/2024", "03/31/2024", PanelProblem::InvalidDate},
        {true, "", "03/01/2024", "3/31/24x", PanelProblem::InvalidDate},
        {true, "", "03/31/2024", "03/01/2024", PanelProblem::ToBeforeFrom},
        {true, "", "3/1/24", "03/01/2024", PanelProblem::None},
        {true, "", "03/01/2024", "03/31/2024", PanelProblem::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + "|" + c.from + "|" + c.to);
        EXPECT_EQ(reports::CheckTransChoice({c.account, c.count, c.from, c.to}), c.problem);
    }
    // The messages are compared exactly, leading and trailing blanks included.
    EXPECT_EQ(reports::PanelMessage(PanelProblem::NoAccount), " Please select an account");
    EXPECT_EQ(reports::PanelMessage(PanelProblem::ZeroCount), " please select a number greater then 0");
    EXPECT_EQ(reports::PanelMessage(PanelProblem::MissingDate), " Please select two dates ");
    EXPECT_EQ(reports::PanelMessage(PanelProblem::ToBeforeFrom), " To Date must be after the From Date");
}

TEST(PrintChoice, TheCountTakesTheLastRecordsAndSaturates)
{
    struct Case {
        const char* count;
        int records;
        std::optional<int> first;
    };
    // Worked: the first record is records - count + 1, e.g. 45 - 30 + 1 = 16; a count at or above
    // the total gives 1; "5All" reads its leading 5, giving 41; "All5", "00" and "" give no range.
    const Case cases[] = {
        {"All", 45, 1},
        {"1", 45, 45},
        {"30", 45, 16},
        {"12", 45, 34},
        {"5All", 45, 41},
        {"100", 20, 1},
        {"20", 20, 1},
        {"99999999999999999999", 32767, 1}, // far past any Integer or Long
        {"All5", 45, std::nullopt},
        {"00", 45, std::nullopt},
        {"", 45, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(reports::LastNFirst(c.count, c.records), c.first);
    }
}

TEST(PrintChoice, TheDateRangeReadsStoredDatesByTheEntryRules)
{
    // Each stored date's position is its 1-based record number in the result.
    const QStringList stored = {
        "03/01/2024",  // 1: the first day, included
        "02/29/2024",  // 2: the day before
        "3/31/24",     // 3: the last day, two-digit year
        "03/15/1924",  // 4: a four-digit year is taken as written, not as 2024
        "not a date",  // 5
        "",            // 6
        "03/10/2024x", // 7
        "04/01/2024",  // 8
        " 03/20/2024 ", // 9: blanks around are no matter
        "03-12-2024",  // 10: not the entry pane's form
    };
    // March 2024 takes records 1, 3 and 9; record 7 has trailing text, record 10 uses dashes and
    // record 4 lies in 1924.
    EXPECT_EQ(reports::RecordsInRange(stored, {2024, 3, 1}, {2024, 3, 31}), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(reports::RecordsInRange(stored, {2024, 3, 1}, {2024, 3, 1}), (std::vector<int>{1}));
    // A one-day range in 1924 takes record 4 alone, so a four-digit 1924 is never read as 2024.
    EXPECT_EQ(reports::RecordsInRange(stored, {1924, 3, 15}, {1924, 3, 15}), (std::vector<int>{4}));
    // No stored date falls in 2025, so the result is empty.
    EXPECT_TRUE(reports::RecordsInRange(stored, {2025, 1, 1}, {2025, 12, 31}).empty());
}

} // namespace
