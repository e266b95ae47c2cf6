/*
 * Builds the callback a flex grid calls to fill grid row r from row r - 1 of the shared
 * RegisterRows. The callback keeps its own shared reference to the rows, and leaves the header row
 * and rows past count() untouched.
 */
#include "ledger/registermaker.h"

namespace ledger {

FlexRowMaker RegisterRowMaker(std::shared_ptr<const RegisterRows> rows, const QPixmap& checked,
                              const QPixmap& unchecked, RegisterLayout layout)
{
    return [rows = std::move(rows), checked, unchecked, layout](int r, FlexRowOut& out) {
        if (r < 1 || r > rows->count())
            return;
        const RegisterRow row = rows->row(r - 1);
        const int lastCol = layout == RegisterLayout::Register ? 9 : 8;
        for (int c = 1; c <= lastCol; ++c)
            out.setText(c, row.cells[size_t(c)]);
        // In the archive a cleared row shows its date cleared as text in column 0. An open row
        // shows the unchecked picture in either layout. A row marked None gets nothing in column
        // 0.
        if (layout == RegisterLayout::Archive && row.mark == ClearMark::Cleared)
            out.setText(0, row.cells[9]);
        else if (row.mark == ClearMark::Open || (layout == RegisterLayout::Register && row.mark == ClearMark::Cleared))
            out.setPicture(0, row.mark == ClearMark::Cleared ? checked : unchecked, FlexPicAlignCenterCenter);
    };
}

} // namespace ledger
