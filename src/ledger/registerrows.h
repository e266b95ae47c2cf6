// The rows of an account's register: one row per transaction from the view start on, in file
// order, with the balance carried in from the records before it and a running balance.
#pragma once

#include "platform/recordfile.h"
#include "records/ledgerrecords.h"
#include "records/packedtexts.h"

#include <QLocale>
#include <array>
#include <vector>

namespace ledger {

enum class ClearMark : uint8_t { None, Cleared, Open };

struct RegisterRow {
    int recNum = 0;
    ClearMark mark = ClearMark::None;
    std::array<QString, 10> cells; // column 0 stays empty: it shows the mark's picture
    vb::Currency amount;
    vb::Currency balance;
};

// Header texts of the register for a checking, savings or money-market account or a card.
std::array<QString, 10> RegisterHeader(bool creditCard);

// The date of a record as the grids show it: "mm/dd/yy" when it is a date, else as stored.
QString GridDate(const QString& stored);
// The category cell: empty for "na" and for any name containing "none" in any letter case.
QString CategoryCell(const QString& budName);

// An account's register as read: the shown fields of every record from the view start on,
// kept compactly, with the amounts and running balances worked out. The texts of a row are
// made only when asked for, so a register of 32,767 rows costs about what reading it costs.
class RegisterRows
{
public:
    RegisterRows();

    // Reads records startRec..count of the open transaction file (a start below 1 reads as 1).
    // Returns the first row index whose texts differ from those of the rows held before (texts,
    // mark or balance), count() when none: the rows above it are unchanged.
    int load(const vb::RecordFile& trans, int startRec);

    int count() const { return int(amounts_.size()); }
    int startRec() const { return startRec_; }
    vb::Currency opening() const { return opening_; }
    // A balance left the money range; rows from there on show "Overflow" as balance.
    bool overflow() const { return overflow_; }

    // Row i (0 = the record at the view start), texts made now.
    RegisterRow row(int i) const;
    ClearMark mark(int i) const { return marks_[size_t(i)]; }
    vb::Currency amount(int i) const { return vb::Currency::fromRaw(amounts_[size_t(i)]); }
    // The balance column's text of row i.
    QString balanceText(int i) const;

private:
    // The balance of a row before the first overflow: the balance before its block of rows
    // plus the amounts of the block up to it.
    vb::Currency balance(int i) const;
    static constexpr int kBlock = 64;

    std::vector<int64_t> amounts_;
    std::vector<ClearMark> marks_;
    std::vector<int64_t> blockStarts_; // the balance before each block of kBlock rows
    // Type, date, description, category, memo and date cleared of each row.
    rec::PackedTexts<6> texts_;
    int startRec_ = 1;
    vb::Currency opening_;
    bool overflow_ = false;
    int overflowFrom_ = 0; // the first row showing "Overflow" as balance, when overflow_
    QLocale locale_;
};

} // namespace ledger
