// The rows of the budget-transfer list as read: the transfers from the first record up to the
// first free one, kept compactly (the shown fields' bytes and the amount). A row's texts are
// made only when the list shows or reads it, so a list of 32,767 transfers costs about what
// reading the file costs.
#pragma once

#include "platform/flexgridmodel.h"
#include "platform/recordfile.h"
#include "records/budgetrecords.h"
#include "records/packedtexts.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace budget {

class BudTransRows
{
public:
    // Reads the transfer file from record 1 up to the first "Deleted" record.
    void load(const vb::RecordFile& trans);

    int count() const { return int(amounts_.size()); }
    // Date, description, memo (as stored, trailing blanks kept) and amount of row i.
    std::array<QString, 4> texts(int i) const;

private:
    std::vector<int64_t> amounts_;
    rec::PackedTexts<3> texts_; // date, description, memo
};

// The list's rows made on demand: grid row r shows transfer row r - 1.
FlexRowMaker BudTransRowMaker(std::shared_ptr<const BudTransRows> rows);

} // namespace budget
