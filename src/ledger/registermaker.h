// The register grids' rows made on demand from an account's RegisterRows: grid row r shows row
// r - 1 of the rows held.
#pragma once

#include "ledger/registerrows.h"
#include "platform/flexgridmodel.h"

#include <QPixmap>
#include <memory>

namespace ledger {

enum class RegisterLayout {
    // The register: the mark's picture in column 0, texts in columns 1 to 9.
    Register,
    // The archive view: columns 0 to 8, column 0 the date cleared of a cleared row or the open
    // mark's picture.
    Archive,
};

FlexRowMaker RegisterRowMaker(std::shared_ptr<const RegisterRows> rows, const QPixmap& checked,
                              const QPixmap& unchecked, RegisterLayout layout = RegisterLayout::Register);

} // namespace ledger
