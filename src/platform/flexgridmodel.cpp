/*
 * Implements the grid's storage and its table model. FlexGridData keeps each row as an index into
 * a table of distinct rows of FlexCell records (formats_), found again through a hash keyed by
 * their bytes. Texts live in a map that holds an array only for rows that have any, and fonts and
 * pictures go into tables where index 0 means the grid's font or no picture. A row maker, once
 * set, fills rows on their first read through makeRowIfPending, counted by pending_ and
 * pendingCount_. FlexGridModel reads this storage for a QTableView, shifting view rows by the
 * fixed rows the view was last told, and publish() brings the view's counts up to date.
 */
#include "platform/flexgridmodel.h"

#include <QRegularExpression>
#include <algorithm>

Qt::Alignment FlexAlignmentFlags(int code, const QString& text)
{
    // Codes outside 0..8, General (9) among them, decide by the text: numbers go right, anything
    // else left, both vertically centred.
    if (code < FlexAlignLeftTop || code > FlexAlignRightBottom) {
        const Qt::Alignment h = FlexLooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
        return h | Qt::AlignVCenter;
    }
    static const Qt::Alignment horizontal[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    static const Qt::Alignment vertical[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    // The code is column-major over a 3x3 grid: code 7 gives horizontal[7/3 = 2] = right and
    // vertical[7%3 = 1] = centre.
    return horizontal[code / 3] | vertical[code % 3];
}

bool FlexLooksNumeric(const QString& text)
{
    // Accepts an optional sign or opening parenthesis, a dollar sign, digits either plain or
    // grouped by commas in threes, a decimal part and a closing parenthesis: "(1,234.50)" matches,
    // while "1,23" does not.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[-+(]?\s*\$?\s*[-+]?(\d{1,3}(,\d{3})+|\d+)?(\.\d+)?\)?\s*$)"));
    // Every part of the pattern is optional, so it alone would match blank or punctuation-only
    // text; at least one digit is required as well.
    bool hasDigit = false;
    for (QChar ch : text) {
        if (ch.isDigit()) {
            hasDigit = true;
            break;
        }
    }
    return hasDigit && number.match(text).hasMatch();
}

FlexFormat ParseFlexFormat(const QString& format)
{
    FlexFormat result;
    const int semicolon = format.indexOf(QLatin1Char(';'));
    const QString columnPart = semicolon < 0 ? format : format.left(semicolon);
    // An empty part before ';' leaves hasColumns false, so ";A|B" sets only the texts of column 0.
    if (!columnPart.isEmpty()) {
        result.hasColumns = true;
        for (const QString& field : columnPart.split(QLatin1Char('|'))) {
            FlexFormat::Column column;
            column.header = field;
            if (!field.isEmpty()) {
                const QChar mark = field.at(0);
                const int align = mark == QLatin1Char('<')   ? FlexAlignLeftCenter
                                  : mark == QLatin1Char('^') ? FlexAlignCenterCenter
                                  : mark == QLatin1Char('>') ? FlexAlignRightCenter
                                                             : -1;
                // Only a leading mark is stripped; a field without one keeps the General alignment
                // and its whole text as header. "<Date|>Amount" gives alignments 1 and 7 with
                // headers "Date" and "Amount".
                if (align >= 0) {
                    column.alignment = align;
                    column.header = field.mid(1);
                }
            }
            result.columns.push_back(column);
        }
    }
    // A format ending in ';' still yields one row header, the empty string.
    if (semicolon >= 0)
        result.rowHeaders = format.mid(semicolon + 1).split(QLatin1Char('|'));
    return result;
}

// ---- FlexGridData ---------------------------------------------------------------------------

void FlexRowOut::setText(int col, QString text)
{
    // Writes the slot directly rather than through FlexGridData::setText, which would try to make
    // this row again; empty texts are skipped so rows without text keep no array.
    if (col >= 0 && col < data_.cols_ && !text.isEmpty())
        data_.textSlot(row_, col) = std::move(text);
}

void FlexRowOut::setPicture(int col, const QPixmap& picture, int alignment)
{
    if (col < 0 || col >= data_.cols_)
        return;
    const uint16_t index = data_.pictureIndex(picture);
    // content is false: the row is being made and must not be made again.
    data_.changeCells(row_, row_, col, col, false, [&](FlexCell& cell) {
        cell.picture = index;
        cell.pictureAlign = uint8_t(alignment);
    });
}

bool FlexGridData::setRows(int n)
{
    // The product is taken in 64 bits so that a large count cannot overflow past the cell limit.
    if (n < 0 || n > kMaxRows || int64_t(n) * cols_ > kMaxCells)
        return false;
    // Pending rows that are cut leave the count; rows added get state 0 and are not the maker's.
    if (!pending_.empty()) {
        for (int r = n; r < rows_; ++r)
            pendingCount_ -= pending_[size_t(r)] == 1;
        pending_.resize(size_t(n), 0);
    }
    // New rows take format 0, the blank row, and height -1, the default; when growing, dropTexts
    // gets an empty range and returns.
    rowFormat_.resize(size_t(n), 0);
    dropTexts(n, rows_ - 1);
    rowHeights_.resize(size_t(n), -1);
    rows_ = n;
    return true;
}

bool FlexGridData::setCols(int n)
{
    if (n < 0 || n > kMaxCols || int64_t(n) * rows_ > kMaxCells)
        return false;
    if (n != cols_) {
        // The maker writes by column: what it made for the old columns is kept as written.
        makeAllRows();
        const int keep = std::min(n, cols_);
        // Every stored row of cells is laid out again for the new count.
        std::vector<FlexCell> old;
        old.swap(formats_);
        const int oldCols = cols_;
        // With no old columns formats_ was empty, and the single pass maps the blank row 0 to the
        // new blank row 0.
        const size_t oldCount = oldCols > 0 ? old.size() / size_t(oldCols) : 1;
        cols_ = n;
        resetFormats();
        // moved[k] is the new index of old stored row k; rows that become equal once cut to fewer
        // columns fall together into one.
        std::vector<uint32_t> moved(oldCount, 0);
        std::vector<FlexCell> row{size_t(n), FlexCell()};
        for (size_t k = 0; k < oldCount; ++k) {
            std::fill(row.begin(), row.end(), FlexCell());
            for (int c = 0; c < keep; ++c)
                row[size_t(c)] = old[k * size_t(oldCols) + size_t(c)];
            moved[k] = internRow(row.data());
        }
        for (uint32_t& f : rowFormat_)
            f = f < moved.size() ? moved[f] : 0;
        for (auto it = texts_.begin(); it != texts_.end();) {
            if (n == 0) {
                it = texts_.erase(it);
                continue;
            }
            // Each text row is given a new array of n strings; the first keep texts are moved over
            // and the rest start empty.
            auto texts = std::make_unique<QString[]>(size_t(n));
            for (int c = 0; c < keep; ++c)
                texts[size_t(c)] = std::move(it->second[size_t(c)]);
            it->second = std::move(texts);
            ++it;
        }
    }
    colWidths_.resize(size_t(n), -1);
    colAligns_.resize(size_t(n), FlexAlignGeneral);
    cols_ = n;
    return true;
}

void FlexGridData::clearCells()
{
    // The maker goes first, so rows still pending are never made into the cleared grid.
    dropMaker();
    std::fill(rowFormat_.begin(), rowFormat_.end(), 0);
    resetFormats();
    texts_.clear();
    fonts_.resize(1);
    fontIndex_.clear();
    // The remembered font step names indices of the old table and would be wrong after the table
    // is cut back to entry 0.
    lastFontStep_ = FontStep();
    pictures_.resize(1);
    pictureIndex_.clear();
}

void FlexGridData::setRowMaker(int first, int last, FlexRowMaker maker)
{
    dropMaker();
    first = std::max(first, 0);
    last = std::min(last, rows_ - 1);
    // The previous maker is dropped even when the new one is empty or the range lies outside the
    // grid.
    if (!maker || first > last)
        return;
    maker_ = std::move(maker);
    // pending_ is all 0 while blankContent runs, so blanking makes no row; only after that are
    // first..last marked 1.
    pending_.assign(size_t(rows_), 0);
    blankContent(first, last);
    std::fill(pending_.begin() + first, pending_.begin() + last + 1, 1);
    pendingCount_ = last - first + 1;
}

void FlexGridData::remakeRows(int first, int last)
{
    if (!maker_)
        return;
    first = std::max(first, 0);
    last = std::min(last, int(pending_.size()) - 1);
    // Rows the maker covers are pending (1) or made (2); others (0) are the grid's own.
    for (int r = first; r <= last; ++r) {
        uint8_t& state = pending_[size_t(r)];
        // Only rows already made go back to pending; pending rows stay so, and rows outside the
        // maker (0) are left alone.
        if (state == 2) {
            blankContent(r, r);
            state = 1;
            ++pendingCount_;
        }
    }
}

void FlexGridData::makeRow(int r) const
{
    // The rows live in the grid's own storage; only this object's bookkeeping is touched.
    FlexGridData& self = const_cast<FlexGridData&>(*this);
    // The row is marked made before the maker runs, so a read of the same row from inside the
    // maker does not call it again.
    self.pending_[size_t(r)] = 2;
    --self.pendingCount_;
    FlexRowOut out(self, r);
    maker_(r, out);
}

void FlexGridData::makeAllRows()
{
    // Stops as soon as no row is left pending rather than walking every row.
    for (int r = 0; r < int(pending_.size()) && pendingCount_ > 0; ++r)
        makeRowIfPending(r);
}

void FlexGridData::dropMaker()
{
    maker_ = nullptr;
    pending_.clear();
    pendingCount_ = 0;
}

void FlexGridData::blankContent(int r1, int r2)
{
    dropTexts(r1, r2);
    changeCells(r1, r2, 0, cols_ - 1, false, [](FlexCell& cell) {
        cell.picture = 0;
        cell.pictureAlign = FlexPicAlignLeftTop;
    });
}

void FlexGridData::dropTexts(int r1, int r2)
{
    if (r1 > r2 || texts_.empty())
        return;
    // Picks the cheaper walk: for rows 100..1,000,099 with texts in only 5 rows, the 5 map entries
    // are swept instead of a million lookups.
    if (size_t(r2 - r1) < texts_.size()) {
        for (int r = r1; r <= r2; ++r)
            texts_.erase(r);
        return;
    }
    for (auto it = texts_.begin(); it != texts_.end();)
        it = it->first >= r1 && it->first <= r2 ? texts_.erase(it) : std::next(it);
}

void FlexGridData::resetFormats()
{
    // Stored row 0 is always the blank row, and it is registered so that interning a blank row
    // returns 0.
    formats_.assign(size_t(cols_), FlexCell());
    formatIndex_.clear();
    // Cached cell changes name old row indices and are dropped with them.
    cellChanges_.clear();
    formatIndex_.insert(QByteArray(reinterpret_cast<const char*>(formats_.data()),
                                   qsizetype(formats_.size() * sizeof(FlexCell))),
                        0);
}

uint32_t FlexGridData::internRow(const FlexCell* row)
{
    const qsizetype bytes = qsizetype(size_t(cols_) * sizeof(FlexCell));
    // The lookup key borrows the caller's bytes; the key stored below is a deep copy, because the
    // row may sit in scratch_ or a vector that is later changed.
    const QByteArray key = QByteArray::fromRawData(reinterpret_cast<const char*>(row), bytes);
    const auto found = formatIndex_.constFind(key);
    if (found != formatIndex_.constEnd())
        return *found;
    // A new row's index is the number of rows stored so far.
    const uint32_t index = cols_ > 0 ? uint32_t(formats_.size() / size_t(cols_)) : 0;
    formats_.insert(formats_.end(), row, row + cols_);
    formatIndex_.insert(QByteArray(key.constData(), bytes), index);
    return index;
}

uint32_t FlexGridData::cellChange(uint32_t from, int col, const FlexCell& cell)
{
    const FlexCell* cells = &formats_[size_t(from) * size_t(cols_)];
    // Setting a cell to what it already holds keeps the row format unchanged.
    if (std::memcmp(&cells[col], &cell, sizeof(FlexCell)) == 0)
        return from;
    const CellChange key{from, col, cell};
    // The same change of the same row format is cached, so the same edit applied to many rows
    // sharing a format builds the new row only once.
    const auto found = cellChanges_.constFind(key);
    if (found != cellChanges_.constEnd())
        return *found;
    std::vector<FlexCell>& changed = scratch_;
    changed.assign(cells, cells + cols_);
    changed[size_t(col)] = cell;
    const uint32_t to = internRow(changed.data());
    cellChanges_.insert(key, to);
    return to;
}

// Rows of cells no row uses any more are dropped; the others keep their order.
void FlexGridData::compactFormats()
{
    if (cols_ == 0)
        return;
    const size_t count = formats_.size() / size_t(cols_);
    // First marks which stored rows are in use (0) and which are not (UINT32_MAX); row 0, the
    // blank row, is always kept.
    std::vector<uint32_t> moved(count, UINT32_MAX);
    moved[0] = 0;
    for (uint32_t f : rowFormat_)
        moved[f] = 0;
    std::vector<FlexCell> old;
    old.swap(formats_);
    resetFormats();
    // Re-interning the used rows in order numbers them densely and merges any that have become
    // equal.
    for (size_t k = 1; k < count; ++k)
        if (moved[k] != UINT32_MAX)
            moved[k] = internRow(&old[k * size_t(cols_)]);
    for (uint32_t& f : rowFormat_)
        f = moved[f];
}

const QString& FlexGridData::text(int r, int c) const
{
    // Cells outside the grid and rows with no text array read as this empty string.
    static const QString none;
    if (!contains(r, c))
        return none;
    makeRowIfPending(r);
    const QString* texts = rowTexts(r);
    return texts ? texts[c] : none;
}

void FlexGridData::setText(int r, int c, QString text)
{
    if (!contains(r, c))
        return;
    // The row is made first, so a later making cannot overwrite this write.
    makeRowIfPending(r);
    // Clearing a cell of a row without texts allocates nothing.
    if (text.isEmpty() && !rowTexts(r))
        return;
    textSlot(r, c) = std::move(text);
}

QString& FlexGridData::textSlot(int r, int c)
{
    // Allocates cols_ empty strings the first time a row is written; the column must already be in
    // range.
    auto& texts = texts_[r];
    if (!texts)
        texts = std::make_unique<QString[]>(size_t(cols_));
    return texts[size_t(c)];
}

void FlexGridData::setRowHeight(int r, int twips)
{
    if (r >= 0 && r < rows_)
        rowHeights_[size_t(r)] = std::max(twips, -1);
}

void FlexGridData::setColWidth(int c, int twips)
{
    if (c >= 0 && c < cols_)
        colWidths_[size_t(c)] = std::max(twips, -1);
}

void FlexGridData::setColAlignment(int c, int code)
{
    // Codes 0..9 are accepted, General included; any other code leaves the column as it is.
    if (c >= 0 && c < cols_ && code >= FlexAlignLeftTop && code <= FlexAlignGeneral)
        colAligns_[size_t(c)] = uint8_t(code);
}

int FlexGridData::alignmentOf(int r, int c) const
{
    // formatCell leaves a pending row unmade; kColumnAlign defers to the column's code.
    const FlexCell* p = formatCell(r, c);
    if (p && p->align != FlexCell::kColumnAlign)
        return p->align;
    return colAlignment(c);
}

uint16_t FlexGridData::internFont(const QFont& f)
{
    // Fonts are told apart only by family, point size and bold.
    const QString key = f.family() + QLatin1Char('|') + QString::number(f.pointSizeF()) +
                        QLatin1Char('|') + QLatin1Char(f.bold() ? '1' : '0');
    const auto found = fontIndex_.constFind(key);
    if (found != fontIndex_.constEnd())
        return *found;
    // When the table is full the cell falls back to index 0, the grid's font.
    if (fonts_.size() >= 0xFFFF)
        return 0;
    fonts_.push_back(f);
    const uint16_t idx = uint16_t(fonts_.size() - 1);
    fontIndex_.insert(key, idx);
    return idx;
}

// Filling a block gives every cell the same change; the last step is remembered so that a
// block of cells sharing one font costs one lookup.
template <typename Change>
uint16_t FlexGridData::deriveFont(uint16_t from, int kind, const QString& name, double number,
                                  const QFont& gridFont, Change change)
{
    const FontStep& last = lastFontStep_;
    // The kinds are 0 for family, 1 for size and 2 for bold (number 1 or 0); a repeat of the
    // previous step from the same font returns its result without building a QFont.
    if (last.kind == kind && last.from == from && last.number == number && last.name == name)
        return last.to;
    QFont f = font(from, gridFont);
    change(f);
    const uint16_t to = internFont(f);
    lastFontStep_ = FontStep{from, kind, name, number, to};
    return to;
}

uint16_t FlexGridData::fontWithFamily(uint16_t from, const QString& family, const QFont& gridFont)
{
    return deriveFont(from, 0, family, 0, gridFont, [&](QFont& f) { f.setFamily(family); });
}

uint16_t FlexGridData::fontWithSize(uint16_t from, double points, const QFont& gridFont)
{
    // A non-positive size leaves the font unchanged.
    if (points <= 0)
        return from;
    return deriveFont(from, 1, QString(), points, gridFont, [&](QFont& f) { f.setPointSizeF(points); });
}

uint16_t FlexGridData::fontWithBold(uint16_t from, bool bold, const QFont& gridFont)
{
    return deriveFont(from, 2, QString(), bold ? 1 : 0, gridFont, [&](QFont& f) { f.setBold(bold); });
}

const QPixmap& FlexGridData::picture(uint16_t index) const
{
    // An index outside the table reads as entry 0, the null picture.
    return index < pictures_.size() ? pictures_[index] : pictures_[0];
}

uint16_t FlexGridData::pictureIndex(const QPixmap& pixmap)
{
    // A null pixmap, or a full table, gives index 0, meaning no picture.
    if (pixmap.isNull())
        return 0;
    const auto found = pictureIndex_.constFind(pixmap.cacheKey());
    if (found != pictureIndex_.constEnd())
        return *found;
    if (pictures_.size() >= 0xFFFF)
        return 0;
    pictures_.push_back(pixmap);
    const uint16_t idx = uint16_t(pictures_.size() - 1);
    pictureIndex_.insert(pixmap.cacheKey(), idx);
    return idx;
}

QString FlexGridData::blockText(int r1, int c1, int r2, int c2) const
{
    // The corners may come in any order and are clamped to the grid; on an empty grid the loop
    // does not run and the result is "". Cells a, b / c, d give "a\tb\rc\td".
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, rows_ - 1);
    c2 = std::min(c2, cols_ - 1);
    QString out;
    for (int r = r1; r <= r2; ++r) {
        makeRowIfPending(r);
        if (r > r1)
            out += QLatin1Char('\r');
        for (int c = c1; c <= c2; ++c) {
            if (c > c1)
                out += QLatin1Char('\t');
            out += text(r, c);
        }
    }
    return out;
}

void FlexGridData::setBlockText(int r1, int c1, int r2, int c2, const QString& text)
{
    if (r1 > r2)
        std::swap(r1, r2);
    if (c1 > c2)
        std::swap(c1, c2);
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CRLF, CR and LF all end a line, so text from either convention fits.
    const QStringList lines = text.split(lineEnd);
    for (int i = 0; i < lines.size() && r1 + i <= r2; ++i) {
        const QStringList fields = lines[i].split(QLatin1Char('\t'));
        // Lines and fields beyond the block are dropped, and cells with no field keep their text.
        // "a\tb\tc\rd" into rows 1..2, cols 0..1 sets a, b and d, drops c and leaves (2,1) as it
        // was.
        for (int j = 0; j < fields.size() && c1 + j <= c2; ++j)
            setText(r1 + i, c1 + j, fields[j]);
    }
}

// ---- FlexGridModel --------------------------------------------------------------------------

FlexGridModel::FlexGridModel(QObject* parent) : QAbstractTableModel(parent) {}

bool FlexGridModel::published() const
{
    // The view's counts are compared with what the storage now holds.
    return shownRows_ == viewRowsWanted() && shownCols_ == data_.cols() && shownFixedRows_ == fixedRows_;
}

FlexGridModel::Change FlexGridModel::publish()
{
    if (published())
        return Change::None;
    const int rows = viewRowsWanted();
    // A change of columns or fixed rows shifts what every view row shows, so it takes a reset.
    if (shownCols_ != data_.cols() || shownFixedRows_ != fixedRows_) {
        beginResetModel();
        shownRows_ = rows;
        shownCols_ = data_.cols();
        shownFixedRows_ = fixedRows_;
        endResetModel();
        return Change::Reset;
    }
    // Here only the row count differs, so the else branch always removes a non-empty range at the
    // end.
    if (rows > shownRows_) {
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows, shownRows_ - 1);
        shownRows_ = rows;
        endRemoveRows();
    }
    return Change::Rows;
}

int FlexGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int FlexGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownCols_; }

QVariant FlexGridModel::cellData(int r, int c, int role) const
{
    // cell() makes a pending row, so asking for any role, even the background, makes that row.
    const FlexCell* p = data_.cell(r, c);
    if (!p)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return data_.text(r, c);
    case Qt::BackgroundRole:
        // A colour with alpha 0 returns no value, leaving the view's own background in place.
        return qAlpha(p->back) ? QVariant(QColor(p->back)) : QVariant();
    case Qt::ForegroundRole:
        return qAlpha(p->fore) ? QColor(p->fore) : (r < fixedRows_ ? foreColorFixed : foreColor);
    case Qt::FontRole:
        return data_.font(p->font, gridFont);
    case Qt::TextAlignmentRole:
        return int(FlexAlignmentFlags(data_.alignmentOf(r, c), data_.text(r, c)));
    case Qt::DecorationRole:
        return p->picture ? QVariant(data_.picture(p->picture)) : QVariant();
    default:
        return {};
    }
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // The offset uses the fixed rows the view was last told, so until publish() the mapping
    // matches the row count it knows.
    return cellData(index.row() + shownFixedRows_, index.column(), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // With a fixed row, grid row 0 supplies the column headers; there is never a vertical header.
    if (orientation == Qt::Horizontal && shownFixedRows_ > 0)
        return cellData(0, section, role);
    return {};
}
