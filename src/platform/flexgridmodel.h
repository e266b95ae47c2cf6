// The cells behind a FlexGrid: texts and formats of every cell, row heights, column widths and
// column alignments, kept compactly (one small record a cell, fonts and pictures in shared
// tables) so that a register of tens of thousands of rows fills in a few milliseconds.
//
// FlexGridData is plain storage with the grid's rules (resizing keeps cells, Clear keeps row
// heights and column widths, the format string, the block text). FlexGridModel exposes it to a
// QTableView; the rows it reports lag behind the storage until publish() is called, so a grid
// that is filled with drawing switched off tells its view about the new shape only once.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <algorithm>
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// Alignment codes of cells and columns, as the grid's users write them (0 to 9).
enum FlexAlignment : int {
    FlexAlignLeftTop = 0,
    FlexAlignLeftCenter = 1,
    FlexAlignLeftBottom = 2,
    FlexAlignCenterTop = 3,
    FlexAlignCenterCenter = 4,
    FlexAlignCenterBottom = 5,
    FlexAlignRightTop = 6,
    FlexAlignRightCenter = 7,
    FlexAlignRightBottom = 8,
    FlexAlignGeneral = 9, // text left, numbers right, vertically centred
};

// Picture alignment codes: 0 to 8 as for text, then stretched and tiled.
enum FlexPictureAlignment : int {
    FlexPicAlignLeftTop = 0,
    FlexPicAlignCenterCenter = 4,
    FlexPicAlignRightBottom = 8,
    FlexPicAlignStretch = 9,
    FlexPicAlignTile = 10,
};

// Qt alignment flags for a text alignment code; General needs the text to decide.
Qt::Alignment FlexAlignmentFlags(int code, const QString& text);
// True for texts the General alignment puts on the right: numbers, also as currency texts.
bool FlexLooksNumeric(const QString& text);

// A format string: fields separated by '|', each a column's header text led by an optional
// alignment mark ('<' left, '^' centred, '>' right); after a ';' the texts of column 0 below the
// header, separated the same way.
struct FlexFormat {
    struct Column {
        int alignment = FlexAlignGeneral;
        QString header;
    };
    bool hasColumns = false;
    std::vector<Column> columns;
    QStringList rowHeaders;
};
FlexFormat ParseFlexFormat(const QString& format);

// The formats and picture of a cell; its text is kept apart (FlexGridData::text), so that the
// many cells without a text cost no string.
struct FlexCell {
    static constexpr uint8_t kColumnAlign = 0xFF; // the cell follows its column's alignment
    QRgb back = 0; // alpha 0: the grid's colour
    QRgb fore = 0;
    uint16_t font = 0;    // index into the font table; 0: the grid's font
    uint16_t picture = 0; // index into the picture table; 0: none
    uint8_t align = kColumnAlign;
    uint8_t pictureAlign = FlexPicAlignLeftTop;
    uint16_t unused = 0; // no padding: rows of cells compare and hash by their bytes
};
static_assert(sizeof(FlexCell) == 16, "FlexCell has no padding");

class FlexGridData;

// What a row maker writes into the row it is asked for: texts and pictures, nothing else.
class FlexRowOut
{
public:
    FlexRowOut(FlexGridData& data, int row) : data_(data), row_(row) {}
    void setText(int col, QString text);
    void setPicture(int col, const QPixmap& picture, int alignment);

private:
    FlexGridData& data_;
    int row_;
};

// Makes the texts and pictures of one grid row. A grid that shows a whole file keeps its rows
// decoded elsewhere and hands the grid a maker: a row is made the first time anything reads or
// writes its texts or pictures (painting, TextMatrix, Clip, printing), so only the rows looked
// at cost their texts. Formats (colours, fonts, alignment) of such rows are stored at once.
using FlexRowMaker = std::function<void(int row, FlexRowOut& out)>;

class FlexGridData
{
public:
    static constexpr int kMaxRows = 1 << 20;
    static constexpr int kMaxCols = 4096;
    static constexpr int64_t kMaxCells = int64_t(1) << 23;

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool contains(int r, int c) const { return r >= 0 && r < rows_ && c >= 0 && c < cols_; }

    // Both keep the cells that remain, add blank ones and cut the rest; false (nothing
    // changed) for a count outside the limits.
    bool setRows(int n);
    bool setCols(int n);

    // A cell's text ("" outside the grid); a row still to be made is made.
    const QString& text(int r, int c) const;
    void setText(int r, int c, QString text);

    // A cell whose picture is read: a row still to be made is made first.
    const FlexCell* cell(int r, int c) const
    {
        if (!contains(r, c))
            return nullptr;
        makeRowIfPending(r);
        return &rowCells(r)[c];
    }
    // A cell whose formats only (colours, font, alignment) are read: a row still to be made
    // stays so.
    const FlexCell* formatCell(int r, int c) const { return contains(r, c) ? &rowCells(r)[c] : nullptr; }

    // Gives fn(FlexCell&) every cell of rows r1..r2, columns c1..c2 (clamped to the grid). With
    // `content` (pictures) rows still to be made are made first.
    template <typename Fn>
    void changeCells(int r1, int r2, int c1, int c2, bool content, Fn fn);

    // Rows first..last (clamped to the grid) are made by `maker` when first needed; their
    // present texts and pictures are dropped. Clearing the grid, or another maker, ends it.
    void setRowMaker(int first, int last, FlexRowMaker maker);
    // The texts and pictures of rows first..last are made again when next needed (rows the
    // maker covers only); formats stay.
    void remakeRows(int first, int last);
    bool isRowPending(int r) const
    {
        return pendingCount_ > 0 && r >= 0 && r < int(pending_.size()) && pending_[size_t(r)] == 1;
    }
    int pendingRows() const { return pendingCount_; }

    // Texts, pictures and formats of every cell; rows, columns, row heights, column widths and
    // column alignments stay.
    void clearCells();

    // Twips; -1 is the default size.
    int rowHeight(int r) const { return r >= 0 && r < rows_ ? rowHeights_[size_t(r)] : -1; }
    void setRowHeight(int r, int twips);
    int colWidth(int c) const { return c >= 0 && c < cols_ ? colWidths_[size_t(c)] : -1; }
    void setColWidth(int c, int twips);
    int colAlignment(int c) const { return c >= 0 && c < cols_ ? colAligns_[size_t(c)] : int(FlexAlignGeneral); }
    void setColAlignment(int c, int code);

    // Effective alignment code of a cell.
    int alignmentOf(int r, int c) const;

    // Font table. Index 0 stands for the grid's font, which the caller passes in.
    const QFont& font(uint16_t index, const QFont& gridFont) const
    {
        return index == 0 || index >= fonts_.size() ? gridFont : fonts_[index];
    }
    uint16_t fontWithFamily(uint16_t from, const QString& family, const QFont& gridFont);
    uint16_t fontWithSize(uint16_t from, double points, const QFont& gridFont);
    uint16_t fontWithBold(uint16_t from, bool bold, const QFont& gridFont);

    // Picture table; the same picture (by cache key) always gets the same index.
    const QPixmap& picture(uint16_t index) const;
    uint16_t pictureIndex(const QPixmap& pixmap);

    // Text of the block between two corners, cells separated by Tab, rows by CR, nothing after
    // the last row.
    QString blockText(int r1, int c1, int r2, int c2) const;
    // Writes such a text into the block from (r1, c1) to (r2, c2), cell by cell from its top left
    // corner, never past the block.
    void setBlockText(int r1, int c1, int r2, int c2, const QString& text);

private:
    friend class FlexRowOut;
    void makeRowIfPending(int r) const
    {
        if (pendingCount_ > 0 && r < int(pending_.size()) && pending_[size_t(r)] == 1)
            makeRow(r);
    }
    void makeRow(int r) const;
    void makeAllRows();
    void dropMaker();
    void blankContent(int r1, int r2);
    QString* rowTexts(int r) const
    {
        const auto found = texts_.find(r);
        return found == texts_.end() ? nullptr : found->second.get();
    }
    void dropTexts(int r1, int r2);
    // Rows with the same formats share one stored row of cells: a grid of tens of thousands of
    // rows in a few formats keeps a few rows of cells.
    const FlexCell* rowCells(int r) const { return &formats_[size_t(rowFormat_[size_t(r)]) * size_t(cols_)]; }
    uint32_t internRow(const FlexCell* row);
    // The row format that row format `from` becomes with cell `col` set to `cell`.
    uint32_t cellChange(uint32_t from, int col, const FlexCell& cell);
    void resetFormats();
    void compactFormats();
    QString& textSlot(int r, int c);
    template <typename Change>
    uint16_t deriveFont(uint16_t from, int kind, const QString& name, double number, const QFont& gridFont,
                        Change change);
    uint16_t internFont(const QFont& f);

    int rows_ = 0;
    int cols_ = 0;
    // Per row the index of its row of cells in formats_; 0 is the row of blank cells. Making a
    // row is not a change anyone sees, so it happens behind const reads too.
    mutable std::vector<uint32_t> rowFormat_;
    mutable std::vector<FlexCell> formats_; // the distinct rows, cols_ cells each
    mutable QHash<QByteArray, uint32_t> formatIndex_;
    int changing_ = 0;
    std::vector<FlexCell> scratch_;
    struct CellChange {
        uint32_t from;
        int col;
        FlexCell cell;
        bool operator==(const CellChange& o) const
        {
            return from == o.from && col == o.col && std::memcmp(&cell, &o.cell, sizeof(FlexCell)) == 0;
        }
    };
    friend size_t qHash(const CellChange& k, size_t seed)
    {
        return qHashBits(&k.cell, sizeof(FlexCell), qHashMulti(seed, k.from, k.col));
    }
    QHash<CellChange, uint32_t> cellChanges_;
    // The texts of the rows that have any, cols_ of them a row: the rows made on demand are
    // few of the grid's.
    mutable std::unordered_map<int, std::unique_ptr<QString[]>> texts_;
    std::vector<int> rowHeights_;
    std::vector<int> colWidths_;
    std::vector<uint8_t> colAligns_;

    std::vector<QFont> fonts_{QFont()};
    QHash<QString, uint16_t> fontIndex_;
    struct FontStep {
        uint16_t from = 0;
        int kind = -1;
        QString name;
        double number = 0;
        uint16_t to = 0;
    } lastFontStep_;

    std::vector<QPixmap> pictures_{QPixmap()};
    QHash<qint64, uint16_t> pictureIndex_;

    FlexRowMaker maker_;
    // Per row while a maker is set: 0 not the maker's, 1 still to be made, 2 made by it.
    mutable std::vector<uint8_t> pending_;
    mutable int pendingCount_ = 0; // rows still to be made
};

template <typename Fn>
void FlexGridData::changeCells(int r1, int r2, int c1, int c2, bool content, Fn fn)
{
    r1 = std::max(r1, 0);
    c1 = std::max(c1, 0);
    r2 = std::min(r2, rows_ - 1);
    c2 = std::min(c2, cols_ - 1);
    if (r1 > r2 || c1 > c2)
        return;
    // Never while a change is under way: a row made for it changes cells too.
    if (changing_ == 0 && formats_.size() > size_t(cols_) * (size_t(2) * size_t(rows_) + 64))
        compactFormats();
    ++changing_;
    // Rows sharing a format share the result: the change is worked out once per run of them.
    // One scratch row for every change; a row made inside the loop uses it before this does.
    std::vector<FlexCell>& changed = scratch_;
    changed.resize(size_t(cols_));
    uint32_t from = UINT32_MAX, to = 0;
    for (int r = r1; r <= r2; ++r) {
        if (content)
            makeRowIfPending(r);
        const uint32_t now = rowFormat_[size_t(r)];
        if (now != from) {
            from = now;
            const FlexCell* cells = rowCells(r);
            if (c1 == c2) {
                // One cell: the same change of the same row format was often made before.
                FlexCell cell = cells[c1];
                fn(cell);
                to = cellChange(now, c1, cell);
            } else {
                std::copy(cells, cells + cols_, changed.begin());
                for (int c = c1; c <= c2; ++c)
                    fn(changed[size_t(c)]);
                to = internRow(changed.data());
            }
        }
        rowFormat_[size_t(r)] = to;
    }
    --changing_;
}

// The storage as a table model: view row v is grid row v + fixedRows(); row 0 of a grid with a
// fixed row is given as the horizontal header.
class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit FlexGridModel(QObject* parent = nullptr);

    FlexGridData& cells() { return data_; }
    const FlexGridData& cells() const { return data_; }

    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int n) { fixedRows_ = n; }
    // The fixed rows as the view was last told: view row v shows grid row v + shownFixedRows().
    int shownFixedRows() const { return shownFixedRows_; }

    QFont gridFont;
    QColor foreColor = Qt::black;
    QColor foreColorFixed = Qt::black;

    // Whether the view has been told the current shape.
    bool published() const;
    enum class Change { None, Rows, Reset };
    // Tells the view the current shape: rows added or removed at the end when only the row
    // count changed, a reset otherwise.
    Change publish();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVariant cellData(int r, int c, int role) const;
    int viewRowsWanted() const { return qMax(0, data_.rows() - fixedRows_); }

    FlexGridData data_;
    int fixedRows_ = 0;
    int shownRows_ = 0;
    int shownCols_ = 0;
    int shownFixedRows_ = 0;
};
