/*
 * Implements a grid on top of QTableView, with cells, texts, formats and sizes held in a
 * FlexGridModel. Grid row 0 is drawn by a custom horizontal header, and the other rows are drawn
 * by the table body through a delegate. Both paths end in paintCell, and mouse events from either
 * part are mapped to grid coordinates and handled by handleMouse. Setters change the model and
 * then call contentChanged or shapeChanged, which queue a single syncView per event-loop turn;
 * syncView has the model publish its changes, resizes header sections from twip sizes, repaints,
 * and applies a pending top row. Geometry queries call ensureSynced first, and the current cell
 * (row_, col_) with the selection end (rowSel_, colSel_) drives painting, block edits and the
 * RowColChange and SelChange signals.
 */
#include "platform/flexgrid.h"

#include "platform/twips.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

// Paints the cells of the grid's body; the grid knows the cells, the view only the rectangles.
class FlexGridDelegate : public QAbstractItemDelegate
{
public:
    // Parented to the grid, so the Qt object tree deletes the delegate with the grid.
    FlexGridDelegate(FlexGrid* grid, const FlexGridModel* model)
        : QAbstractItemDelegate(grid), grid_(grid), model_(model)
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Model rows leave out the fixed rows shown in the header, so the shown fixed-row count is
        // added back: with one shown fixed row, view row 0 is grid row 1.
        grid_->paintCell(painter, option.rect, index.row() + model_->shownFixedRows(), index.column());
    }
    // The hint is constant; real section sizes are set on the headers by applyColumnWidths and
    // applyRowHeights.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {64, 18}; }

private:
    FlexGrid* grid_;
    const FlexGridModel* model_;
};

// The header row (grid row 0), painted like the other cells and passing its mouse events on to
// the grid, so that row 0 is a row of the grid that stays at the top.
class FlexGridHeader : public QHeaderView
{
public:
    explicit FlexGridHeader(FlexGrid* grid) : QHeaderView(Qt::Horizontal, grid), grid_(grid)
    {
        // Clicks are not header clicks here; they go to the grid through forward() instead.
        setSectionsClickable(false);
        setHighlightSections(false);
        // Fixed mode keeps the user from dragging sizes, so widths only ever come from the stored
        // twip values.
        setSectionResizeMode(QHeaderView::Fixed);
        // A minimum of one pixel lets narrow columns keep their computed size instead of being
        // widened.
        setMinimumSectionSize(1);
        // Tracking is needed so that moves with no button held still reach the grid as Move
        // events.
        viewport()->setMouseTracking(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        // The header only ever shows grid row 0, so logicalIndex is the column.
        grid_->paintCell(painter, rect, 0, logicalIndex);
    }
    void mousePressEvent(QMouseEvent* e) override { forward(FlexGrid::MouseKind::Press, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { forward(FlexGrid::MouseKind::Release, e); }
    void mouseMoveEvent(QMouseEvent* e) override { forward(FlexGrid::MouseKind::Move, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { forward(FlexGrid::MouseKind::DoubleClick, e); }

private:
    void forward(FlexGrid::MouseKind kind, QMouseEvent* e)
    {
        // Positions are mapped from the header viewport to the grid widget, the same space the
        // body's events use, so hitTest can tell header and body apart by geometry.
        grid_->handleMouse(kind, e, viewport()->mapTo(grid_, e->position().toPoint()));
    }
    FlexGrid* grid_;
};

namespace {
// qRgb gives full alpha, so a valid colour is stored nonzero in alpha; an invalid colour becomes
// 0, whose zero alpha readers take as no colour of the cell's own.
QRgb storedColor(const QColor& c) { return c.isValid() ? qRgb(c.red(), c.green(), c.blue()) : 0; }

// Maps the one button that caused an event to a bit code: left 1, right 2, middle 4, any other 0.
int vbButton(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

// Combines all held buttons into one mask, e.g. left and right held give 3.
int vbButtons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

// Shift is 1, Control 2, Alt 4; Shift with Alt gives 5.
int vbShift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

// Rounds to the nearest pixel: 1000 twips at 15 twips per pixel is 66.67, giving 67.
int twipsToPx(int twips, double tpp) { return int(std::lround(twips / tpp)); }
} // namespace

FlexGrid::FlexGrid(QWidget* parent) : QTableView(parent), model_(new FlexGridModel(this))
{
    // The model keeps its own copy of the font for sizing and painting; changeEvent keeps it in
    // step.
    model_->gridFont = font();
    model_->cells().setCols(2);
    model_->cells().setRows(2);
    model_->setFixedRows(1);
    // Puts the current cell and the selection end in the first row below the fixed row.
    row_ = rowSel_ = 1;

    // The header must be set before the model so it picks up the column sections from it.
    header_ = new FlexGridHeader(this);
    setHorizontalHeader(header_);
    setModel(model_);
    // The delegate needs model_ to offset rows, so it is created after the model exists.
    delegate_ = new FlexGridDelegate(this, model_);
    setItemDelegate(delegate_);

    QHeaderView* rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setMinimumSectionSize(1);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setAutoScroll(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setMouseTracking(true);

    backColorFixed_ = palette().color(QPalette::Button);
    gridColor_ = QColor(0xC0, 0xC0, 0xC0);
    gridColorFixed_ = QColor(0x80, 0x80, 0x80);

    // Both scroll bars raise the same Scroll signal on any change of value, whether from code or
    // from the user.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // Once the user scrolls, a top row set in code is no longer held.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, [this] { topAnchor_ = -1; });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { emit Scroll(); });
    // Applies the initial sizes at once rather than waiting for the event loop.
    syncView();
}

FlexGrid::~FlexGrid() = default;

// ---- Shape ----------------------------------------------------------------------------------

int FlexGrid::Rows() const { return model_->cells().rows(); }
int FlexGrid::Cols() const { return model_->cells().cols(); }
int FlexGrid::FixedRows() const { return model_->fixedRows(); }
int FlexGrid::FixedCols() const { return fixedCols_; }

bool FlexGrid::setRows(int n)
{
    // Fails when the count would drop below the fixed rows or the data refuses it; the false
    // result lets setFormatString stop early.
    if (n < FixedRows() || !model_->cells().setRows(n))
        return false;
    clampSelection();
    shapeChanged();
    return true;
}

bool FlexGrid::setCols(int n)
{
    if (n < fixedCols_ || !model_->cells().setCols(n))
        return false;
    clampSelection();
    // New columns have no section size yet, so widths must be applied again.
    colSizesDirty_ = true;
    shapeChanged();
    return true;
}

void FlexGrid::setFixedRows(int n)
{
    // Only zero or one fixed row is supported, so a request for 3 becomes 1; it is ignored when
    // the grid has fewer rows than asked.
    n = std::clamp(n, 0, 1);
    if (n > Rows() || n == FixedRows())
        return;
    model_->setFixedRows(n);
    shapeChanged();
}

void FlexGrid::setFixedCols(int n)
{
    // Only zero or one fixed column; fixed columns are not a separate widget, they only change
    // colours, selection and hit rules.
    n = std::clamp(n, 0, 1);
    if (n > Cols() || n == fixedCols_)
        return;
    fixedCols_ = n;
    contentChanged();
}

void FlexGrid::clampSelection()
{
    // max with 0 keeps index 0 valid when the grid has no rows, since -1 would never be a target.
    const int lastRow = std::max(Rows() - 1, 0);
    const int lastCol = std::max(Cols() - 1, 0);
    // Each coordinate is pulled in separately: shrinking from 10 to 4 rows with row_ at 7 moves it
    // to 3 and leaves columns alone.
    setCurrent(std::min(row_, lastRow), std::min(col_, lastCol), std::min(rowSel_, lastRow),
               std::min(colSel_, lastCol));
}

// ---- Texts ----------------------------------------------------------------------------------

QString FlexGrid::TextMatrix(int row, int col) const
{
    return model_->cells().text(row, col);
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    // Coordinates outside the grid are ignored without any notice.
    if (model_->cells().contains(row, col)) {
        model_->cells().setText(row, col, text);
        contentChanged();
    }
}

QString FlexGrid::Text() const { return TextMatrix(row_, col_); }

void FlexGrid::setText(const QString& text)
{
    // With FillRepeat this is the whole selection, otherwise just the current cell.
    const Block b = targetBlock();
    for (int r = b.r1; r <= b.r2; ++r)
        for (int c = b.c1; c <= b.c2; ++c)
            model_->cells().setText(r, c, text);
    contentChanged();
}

// ---- Current cell and selection -------------------------------------------------------------

void FlexGrid::setCurrent(int row, int col, int rowSel, int colSel)
{
    // RowColChange concerns only the current cell; SelChange also fires when only the selection
    // end moves.
    const bool cellMoved = row != row_ || col != col_;
    const bool selMoved = cellMoved || rowSel != rowSel_ || colSel != colSel_;
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    // The repaint is skipped when highlighting is off and the grid lacks focus, since then neither
    // highlight nor focus rectangle shows the change.
    if (selMoved && redraw_ && (highLight_ != HighlightNever || hasFocus()))
        contentChanged();
    // Signals are emitted only while the counters from connectNotify show a receiver.
    if (cellMoved && cellWatchers_ > 0)
        emit RowColChange();
    if (selMoved && selWatchers_ > 0)
        emit SelChange();
}

void FlexGrid::connectNotify(const QMetaMethod& signal)
{
    // Counts connections per signal so setCurrent can skip emitting when nothing listens.
    if (signal == QMetaMethod::fromSignal(&FlexGrid::RowColChange))
        ++cellWatchers_;
    else if (signal == QMetaMethod::fromSignal(&FlexGrid::SelChange))
        ++selWatchers_;
}

void FlexGrid::disconnectNotify(const QMetaMethod& signal)
{
    // An invalid method means every connection of the object went at once.
    if (!signal.isValid())
        cellWatchers_ = selWatchers_ = 0;
    else if (signal == QMetaMethod::fromSignal(&FlexGrid::RowColChange))
        cellWatchers_ = std::max(0, cellWatchers_ - 1);
    else if (signal == QMetaMethod::fromSignal(&FlexGrid::SelChange))
        selWatchers_ = std::max(0, selWatchers_ - 1);
}

void FlexGrid::setRow(int row)
{
    // Setting the row collapses the selection to the new cell; setRowSel and setColSel move only
    // the selection end.
    if (row >= 0 && row < Rows())
        setCurrent(row, col_, row, col_);
}

void FlexGrid::setCol(int col)
{
    if (col >= 0 && col < Cols())
        setCurrent(row_, col, row_, col);
}

void FlexGrid::setRowSel(int row)
{
    if (row >= 0 && row < Rows())
        setCurrent(row_, col_, row, colSel_);
}

void FlexGrid::setColSel(int col)
{
    if (col >= 0 && col < Cols())
        setCurrent(row_, col_, rowSel_, col);
}

// Any value other than FillRepeat is stored as FillSingle.
void FlexGrid::setFillStyle(int style) { fillStyle_ = style == FillRepeat ? FillRepeat : FillSingle; }

FlexGrid::Block FlexGrid::targetBlock() const
{
    if (fillStyle_ != FillRepeat)
        return {row_, row_, col_, col_};
    // Normalises the selection into a rectangle and clamps its far edges to the last index: row_ 5
    // with rowSel_ 2 gives rows 2 to 5.
    return {std::min(row_, rowSel_), std::min(std::max(row_, rowSel_), Rows() - 1), std::min(col_, colSel_),
            std::min(std::max(col_, colSel_), Cols() - 1)};
}

template <FlexGrid::Target target, typename Fn>
void FlexGrid::forTargetCells(Fn fn)
{
    const Block b = targetBlock();
    // The flag tells changeCells whether the change is to cell content or to cell format.
    model_->cells().changeCells(b.r1, b.r2, b.c1, b.c2, target == Target::Content, fn);
    contentChanged();
}

const FlexCell* FlexGrid::currentCell() const { return model_->cells().cell(row_, col_); }
const FlexCell* FlexGrid::currentFormatCell() const { return model_->cells().formatCell(row_, col_); }

const QFont& FlexGrid::cellFont(const FlexCell* cell) const
{
    // A null cell uses font index 0, resolved against the grid font.
    return model_->cells().font(cell ? cell->font : 0, model_->gridFont);
}

// ---- Cell formats ---------------------------------------------------------------------------

QColor FlexGrid::CellBackColor() const
{
    const FlexCell* p = currentFormatCell();
    // Zero alpha means the cell has no colour of its own, so the default for a fixed or a body
    // cell is used by position.
    if (p && qAlpha(p->back))
        return QColor(p->back);
    return row_ < FixedRows() || col_ < fixedCols_ ? backColorFixed_ : backColor_;
}

void FlexGrid::setCellBackColor(const QColor& color)
{
    const QRgb v = storedColor(color);
    forTargetCells<Target::Format>([v](FlexCell& cell) { cell.back = v; });
}

QColor FlexGrid::CellForeColor() const
{
    const FlexCell* p = currentFormatCell();
    if (p && qAlpha(p->fore))
        return QColor(p->fore);
    return row_ < FixedRows() || col_ < fixedCols_ ? model_->foreColorFixed : model_->foreColor;
}

void FlexGrid::setCellForeColor(const QColor& color)
{
    const QRgb v = storedColor(color);
    forTargetCells<Target::Format>([v](FlexCell& cell) { cell.fore = v; });
}

int FlexGrid::CellAlignment() const { return model_->cells().alignmentOf(row_, col_); }

void FlexGrid::setCellAlignment(int code)
{
    // Codes outside the known range are ignored and nothing is changed.
    if (code < FlexAlignLeftTop || code > FlexAlignGeneral)
        return;
    forTargetCells<Target::Format>([code](FlexCell& cell) { cell.align = uint8_t(code); });
}

QString FlexGrid::CellFontName() const { return cellFont(currentFormatCell()).family(); }
float FlexGrid::CellFontSize() const { return float(cellFont(currentFormatCell()).pointSizeF()); }
bool FlexGrid::CellFontBold() const { return cellFont(currentFormatCell()).bold(); }

void FlexGrid::setCellFontName(const QString& family)
{
    FlexGridData& cells = model_->cells();
    // Each cell's new font is derived from its current one, so its other font attributes are kept.
    forTargetCells<Target::Format>([&](FlexCell& cell) { cell.font = cells.fontWithFamily(cell.font, family, model_->gridFont); });
}

void FlexGrid::setCellFontSize(float points)
{
    FlexGridData& cells = model_->cells();
    forTargetCells<Target::Format>([&](FlexCell& cell) { cell.font = cells.fontWithSize(cell.font, points, model_->gridFont); });
}

void FlexGrid::setCellFontBold(bool bold)
{
    FlexGridData& cells = model_->cells();
    forTargetCells<Target::Format>([&](FlexCell& cell) { cell.font = cells.fontWithBold(cell.font, bold, model_->gridFont); });
}

QPixmap FlexGrid::CellPicture() const
{
    const FlexCell* p = currentCell();
    return p ? model_->cells().picture(p->picture) : QPixmap();
}

void FlexGrid::setCellPicture(const QPixmap& picture)
{
    // One index is obtained before the loop and written into every target cell.
    const uint16_t idx = model_->cells().pictureIndex(picture);
    forTargetCells<Target::Content>([idx](FlexCell& cell) { cell.picture = idx; });
}

bool FlexGrid::IsCellPicture(const QPixmap& picture) const
{
    const QPixmap shown = CellPicture();
    // cacheKey compares the pixmap data, not pixel contents; two null pixmaps count as a match.
    return shown.isNull() ? picture.isNull() : !picture.isNull() && shown.cacheKey() == picture.cacheKey();
}

int FlexGrid::CellPictureAlignment() const
{
    const FlexCell* p = currentCell();
    return p ? p->pictureAlign : int(FlexPicAlignLeftTop);
}

void FlexGrid::setCellPictureAlignment(int code)
{
    if (code < FlexPicAlignLeftTop || code > FlexPicAlignTile)
        return;
    forTargetCells<Target::Content>([code](FlexCell& cell) { cell.pictureAlign = uint8_t(code); });
}

// ---- Columns, rows, colours -----------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    const int w = model_->cells().colWidth(col);
    // A negative stored width means no width was set, so the default is reported.
    return w < 0 ? kDefaultColWidthTwips : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    model_->cells().setColWidth(col, twips);
    colSizesDirty_ = true;
    shapeChanged();
}

int FlexGrid::ColAlignment(int col) const { return model_->cells().colAlignment(col); }

void FlexGrid::setColAlignment(int col, int code)
{
    model_->cells().setColAlignment(col, code);
    contentChanged();
}

int FlexGrid::RowHeight(int row) const
{
    const int h = model_->cells().rowHeight(row);
    // With no height stored, the font-based default in pixels is converted to twips.
    return h < 0 ? int(std::lround(vb::PixelsToTwipsY(defaultRowHeightPx()))) : h;
}

void FlexGrid::setRowHeight(int row, int twips)
{
    model_->cells().setRowHeight(row, twips);
    rowSizesDirty_ = true;
    shapeChanged();
}

// Font height plus 4 pixels of padding: a 13-pixel font gives 17-pixel rows.
int FlexGrid::defaultRowHeightPx() const { return QFontMetrics(model_->gridFont).height() + 4; }

int FlexGrid::rowHeightPx(int row) const
{
    const int h = model_->cells().rowHeight(row);
    // Negative heights mean the default; stored heights are converted from twips.
    return h < 0 ? defaultRowHeightPx() : vb::TwipsToPixelsY(h);
}

void FlexGrid::setBackColor(const QColor& c)
{
    backColor_ = c;
    contentChanged();
}

QColor FlexGrid::ForeColor() const { return model_->foreColor; }

void FlexGrid::setForeColor(const QColor& c)
{
    model_->foreColor = c;
    contentChanged();
}

void FlexGrid::setBackColorFixed(const QColor& c)
{
    backColorFixed_ = c;
    contentChanged();
}

QColor FlexGrid::ForeColorFixed() const { return model_->foreColorFixed; }

void FlexGrid::setForeColorFixed(const QColor& c)
{
    model_->foreColorFixed = c;
    contentChanged();
}

void FlexGrid::setGridColor(const QColor& c)
{
    gridColor_ = c;
    contentChanged();
}

void FlexGrid::setHighLight(int kind)
{
    // Out-of-range kinds are clamped into the known range rather than rejected.
    highLight_ = std::clamp(kind, int(HighlightNever), int(HighlightWithFocus));
    contentChanged();
}

// ---- Block text, format string, clearing ----------------------------------------------------

QString FlexGrid::Clip() const { return model_->cells().blockText(row_, col_, rowSel_, colSel_); }

void FlexGrid::setClip(const QString& text)
{
    model_->cells().setBlockText(row_, col_, rowSel_, colSel_, text);
    contentChanged();
}

void FlexGrid::setFormatString(const QString& format)
{
    const FlexFormat parsed = ParseFlexFormat(format);
    FlexGridData& cells = model_->cells();
    // When the column count is refused, nothing changes, not even the stored format string.
    if (parsed.hasColumns && !setCols(int(parsed.columns.size())))
        return;
    formatString_ = format;
    const int fixed = FixedRows();
    const QFontMetrics metrics(model_->gridFont);
    for (size_t i = 0; i < parsed.columns.size(); ++i) {
        const int c = int(i);
        const FlexFormat::Column& column = parsed.columns[i];
        cells.setColAlignment(c, column.alignment);
        // Header texts go into row 0 only when there is a fixed row to hold them.
        if (fixed > 0)
            cells.setText(0, c, column.header);
        if (!column.header.isEmpty())
            cells.setColWidth(c, int(std::lround(vb::PixelsToTwipsX(metrics.horizontalAdvance(column.header) + 8))));
    }
    if (!parsed.rowHeaders.isEmpty() && Cols() > 0) {
        const int needed = fixed + int(parsed.rowHeaders.size());
        // The grid grows to fit the row headers; the loop below still checks Rows() because
        // setRows may fail.
        if (needed > Rows())
            setRows(needed);
        for (int i = 0; i < parsed.rowHeaders.size() && fixed + i < Rows(); ++i)
            cells.setText(fixed + i, 0, parsed.rowHeaders[i]);
    }
    colSizesDirty_ = true;
    shapeChanged();
}

void FlexGrid::Clear()
{
    model_->cells().clearCells();
    contentChanged();
}

void FlexGrid::SetRowMaker(int first, int last, FlexRowMaker maker)
{
    model_->cells().setRowMaker(first, last, std::move(maker));
    contentChanged();
}

void FlexGrid::RemakeRows(int first, int last)
{
    model_->cells().remakeRows(first, last);
    contentChanged();
}

// ---- Drawing and the view -------------------------------------------------------------------

void FlexGrid::setRedraw(bool on)
{
    if (on == redraw_)
        return;
    redraw_ = on;
    // Syncing before updates come back means the accumulated changes are shown in one paint.
    if (on) {
        syncView();
        setUpdatesEnabled(true);
    } else {
        setUpdatesEnabled(false);
    }
}

void FlexGrid::contentChanged()
{
    // While redraw is off nothing is queued; setRedraw(true) or ensureSynced picks up the changes
    // later.
    if (redraw_)
        scheduleSync();
}

void FlexGrid::shapeChanged()
{
    if (redraw_)
        scheduleSync();
}

// Changes are gathered and shown once per turn of the event loop, so that a fill of many cells
// costs one layout and one paint.
void FlexGrid::scheduleSync()
{
    // The flag keeps at most one queued call in flight however many changes arrive.
    if (syncPending_)
        return;
    syncPending_ = true;
    QMetaObject::invokeMethod(
        this, [this] {
            // The flag is checked again because syncView may already have run synchronously from
            // ensureSynced.
            if (syncPending_)
                syncView();
        },
        Qt::QueuedConnection);
}

void FlexGrid::ensureSynced() const
{
    // Used by queries that need the current layout; the const_cast is needed because syncing
    // changes view state.
    if (syncPending_ || !model_->published() || colSizesDirty_ || rowSizesDirty_)
        const_cast<FlexGrid*>(this)->syncView();
}

void FlexGrid::syncView()
{
    syncPending_ = false;
    // A reset may have changed both axes; a row change only needs heights again.
    switch (model_->publish()) {
    case FlexGridModel::Change::Reset:
        colSizesDirty_ = true;
        rowSizesDirty_ = true;
        break;
    case FlexGridModel::Change::Rows:
        rowSizesDirty_ = true;
        break;
    case FlexGridModel::Change::None:
        break;
    }
    if (colSizesDirty_)
        applyColumnWidths();
    if (rowSizesDirty_)
        applyRowHeights();
    viewport()->update();
    header_->viewport()->update();
    // Runs last because the top row needs the final section sizes.
    applyPendingTopRow();
}

void FlexGrid::applyColumnWidths()
{
    colSizesDirty_ = false;
    const double tpp = vb::TwipsPerPixelX();
    for (int c = 0; c < model_->columnCount(); ++c) {
        const int px = twipsToPx(ColWidth(c), tpp);
        // A width that rounds to zero pixels hides the column instead of sizing it to zero.
        header_->setSectionHidden(c, px == 0);
        if (px > 0)
            header_->resizeSection(c, px);
    }
}

// Most rows share one height: that one becomes the header's default size, and only the other
// rows are sized one by one.
void FlexGrid::applyRowHeights()
{
    rowSizesDirty_ = false;
    const int off = model_->shownFixedRows();
    if (off > 0) {
        const int h = rowHeightPx(0);
        // Row 0's height is the header's height; a zero height hides it, and the one-pixel floor
        // only guards setFixedHeight.
        header_->setHidden(h == 0);
        header_->setFixedHeight(std::max(h, 1));
    } else {
        header_->setHidden(true);
    }

    const int n = model_->rowCount();
    const int defaultPx = defaultRowHeightPx();
    const double tpp = vb::TwipsPerPixelY();
    std::vector<int> px(static_cast<size_t>(n));
    QHash<int, int> counts;
    int common = defaultPx, commonCount = 0;
    for (int v = 0; v < n; ++v) {
        const int twips = model_->cells().rowHeight(v + off);
        const int h = twips < 0 ? defaultPx : twipsToPx(twips, tpp);
        px[size_t(v)] = h;
        // A run of rows equal to the previous row and to the current common height only bumps its
        // count, skipping the hash lookup.
        if (v > 0 && h == px[size_t(v) - 1] && h == common) {
            ++commonCount;
            continue;
        }
        const int count = ++counts[h];
        if (count > commonCount) {
            common = h;
            commonCount = count;
        }
    }

    QHeaderView* rows = verticalHeader();
    const bool updates = rows->updatesEnabled();
    // Updates are held off while sections change, then restored to their earlier state rather than
    // forced on.
    rows->setUpdatesEnabled(false);
    // Sections matching the default need no call below, as only sections whose size differs are
    // resized.
    if (common > 0)
        rows->setDefaultSectionSize(common);
    for (int v = 0; v < n; ++v) {
        const int h = px[size_t(v)];
        const bool hidden = rows->isSectionHidden(v);
        if (h == 0) {
            if (!hidden)
                rows->setSectionHidden(v, true);
            continue;
        }
        if (hidden)
            rows->setSectionHidden(v, false);
        if (rows->sectionSize(v) != h)
            rows->resizeSection(v, h);
    }
    rows->setUpdatesEnabled(updates);
}

void FlexGrid::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    // A top row set while hidden is applied once the grid shows, since applyPendingTopRow waits
    // for visibility.
    applyPendingTopRow();
}

void FlexGrid::updateGeometries()
{
    // A top row set in code stays at the top when the rows or the view change size under it,
    // as far as the scroll range reaches, as long as nothing else has scrolled the grid since.
    QScrollBar* bar = verticalScrollBar();
    // Anchored means the bar still sits where the anchor put it: an anchor of 50 with a maximum of
    // 40 is held at 40, and once rows grow the maximum to 60 the value is set back to 50.
    const bool anchored = topAnchor_ >= 0 && bar->value() == std::min(topAnchor_, bar->maximum());
    QTableView::updateGeometries();
    if (anchored)
        bar->setValue(topAnchor_);
    applyPendingTopRow();
    alignTopRow();
}

void FlexGrid::scrollContentsBy(int dx, int dy)
{
    QTableView::scrollContentsBy(dx, dy);
    alignTopRow();
}

// The table scrolls by rows, but at the end of its range, and after rows change height, it
// aligns its rows by pixels and may cut the top row. The range ends where the rows from its
// last value on all fit in the view, so the last row stays whole too.
void FlexGrid::alignTopRow()
{
    QHeaderView* rows = verticalHeader();
    const int value = verticalScrollBar()->value();
    // Does nothing in pixel mode or when the value names no shown row, as there is then no row
    // start to align to.
    if (verticalScrollMode() != QAbstractItemView::ScrollPerItem || value >= rows->count() - rows->hiddenSectionCount())
        return;
    const int before = rows->offset();
    rows->setOffsetToSectionPosition(value);
    // Repaints only when the offset actually moved.
    if (rows->offset() != before)
        viewport()->update();
}

void FlexGrid::applyPendingTopRow()
{
    // Waits until the grid is shown and the model is published, since the scroll range is not yet
    // right before that.
    if (pendingTopRow_ < 0 || !isVisible() || syncPending_ || !model_->published())
        return;
    const int v = pendingTopRow_ - model_->shownFixedRows();
    pendingTopRow_ = -1;
    // Rows outside the body are dropped silently; the pending value is already cleared.
    if (v < 0 || v >= model_->rowCount())
        return;
    // At the end of the range the table's own update cuts the top row again; the scroll below
    // moves the picture by the change of offset, so the offset must first be the one on show.
    QTableView::updateGeometries();
    alignTopRow();
    // Scrolling goes by shown rows: rows of height 0 above the target do not count.
    const QHeaderView* rows = verticalHeader();
    int hiddenAbove = 0;
    if (rows->sectionsHidden())
        for (int i = 0; i < v; ++i)
            hiddenAbove += rows->isSectionHidden(i) ? 1 : 0;
    // A row past the end of the range stops at its end: the last row then meets the bottom.
    const int target = v - hiddenAbove;
    // Row 0 is the natural top, so no anchor is kept for it.
    topAnchor_ = target > 0 ? target : -1;
    verticalScrollBar()->setValue(target);
    alignTopRow();
}

int FlexGrid::TopRow() const
{
    if (pendingTopRow_ >= 0)
        return pendingTopRow_;
    ensureSynced();
    // ensureSynced may apply the pending row, or may not yet be able to, so it is checked again.
    if (pendingTopRow_ >= 0)
        return pendingTopRow_;
    const int v = rowAt(0);
    // rowAt gives a view row, turned back into a grid row; an empty view reports the first body
    // row.
    return v < 0 ? FixedRows() : v + model_->shownFixedRows();
}

void FlexGrid::setTopRow(int row)
{
    if (row < 0 || row >= Rows())
        return;
    // Rows inside the fixed area become the first body row: with one fixed row, 0 becomes 1.
    pendingTopRow_ = std::max(row, FixedRows());
    // With redraw off the row is only stored and applied on the next sync.
    if (redraw_)
        applyPendingTopRow();
}

float FlexGrid::toTwipsX(int px) const { return vb::PixelsToTwipsX(px); }
float FlexGrid::toTwipsY(int px) const { return vb::PixelsToTwipsY(px); }

float FlexGrid::CellLeft() const
{
    ensureSynced();
    // Positions are reported in twips relative to the grid widget, not the viewport.
    return toTwipsX(viewport()->mapTo(this, QPoint(columnViewportPosition(col_), 0)).x());
}

float FlexGrid::CellTop() const
{
    ensureSynced();
    // Header rows have no view row, so the header's own position is used.
    if (row_ < model_->shownFixedRows())
        return toTwipsY(header_->y());
    return toTwipsY(viewport()->mapTo(this, QPoint(0, rowViewportPosition(row_ - model_->shownFixedRows()))).y());
}

float FlexGrid::CellWidth() const
{
    ensureSynced();
    return toTwipsX(columnWidth(col_));
}

float FlexGrid::CellHeight() const
{
    ensureSynced();
    if (row_ < model_->shownFixedRows())
        return toTwipsY(header_->isHidden() ? 0 : header_->height());
    return toTwipsY(rowHeight(row_ - model_->shownFixedRows()));
}

bool FlexGrid::isSelectedForPaint(int row, int col) const
{
    if (highLight_ == HighlightNever || (highLight_ == HighlightWithFocus && !hasFocus()))
        return false;
    // A selection of one cell is never highlighted.
    if (row_ == rowSel_ && col_ == colSel_)
        return false;
    // The current cell is left unhighlighted; it gets the focus rectangle instead.
    if (row == row_ && col == col_)
        return false;
    return row >= std::min(row_, rowSel_) && row <= std::max(row_, rowSel_) && col >= std::min(col_, colSel_) &&
           col <= std::max(col_, colSel_);
}

void FlexGrid::paintCell(QPainter* painter, const QRect& rect, int row, int col) const
{
    const FlexGridData& cells = model_->cells();
    const FlexCell* cell = cells.cell(row, col);
    const bool fixed = row < model_->shownFixedRows() || col < fixedCols_;
    // Fixed cells never show the selection highlight.
    const bool selected = !fixed && isSelectedForPaint(row, col);

    QColor back = fixed ? backColorFixed_ : backColor_;
    QColor fore = fixed ? model_->foreColorFixed : model_->foreColor;
    // A cell's own colours override the defaults, and the selection colours override both.
    if (cell && qAlpha(cell->back))
        back = QColor(cell->back);
    if (cell && qAlpha(cell->fore))
        fore = QColor(cell->fore);
    if (selected) {
        back = palette().color(QPalette::Highlight);
        fore = palette().color(QPalette::HighlightedText);
    }
    painter->fillRect(rect, back);

    // The last pixel column and row are kept for the grid lines drawn below.
    const QRect inner = rect.adjusted(0, 0, -1, -1);
    if (cell) {
        painter->save();
        painter->setClipRect(inner);
        if (cell->picture) {
            const QPixmap& pm = cells.picture(cell->picture);
            const QSize size = pm.deviceIndependentSize().toSize();
            if (cell->pictureAlign == FlexPicAlignStretch) {
                painter->drawPixmap(inner, pm);
            } else if (cell->pictureAlign == FlexPicAlignTile) {
                painter->drawTiledPixmap(inner, pm);
            } else {
                // Other codes split into a horizontal part (code / 3) and a vertical part (code %
                // 3), each 0, 1 or 2 for start, centre or end: code 5 gives horizontal 1 and
                // vertical 2, centred and at the bottom.
                const int h = cell->pictureAlign / 3, v = cell->pictureAlign % 3;
                const int x = inner.x() + (h == 0 ? 0 : h == 1 ? (inner.width() - size.width()) / 2 : inner.width() - size.width());
                const int y = inner.y() + (v == 0 ? 0 : v == 1 ? (inner.height() - size.height()) / 2 : inner.height() - size.height());
                painter->drawPixmap(QPoint(x, y), pm);
            }
        }
        const QString& text = cells.text(row, col);
        if (!text.isEmpty()) {
            painter->setFont(cells.font(cell->font, model_->gridFont));
            painter->setPen(fore);
            // Text is inset 3 pixels left and right and 1 pixel top and bottom, on one line.
            painter->drawText(inner.adjusted(3, 1, -3, -1),
                              int(FlexAlignmentFlags(cells.alignmentOf(row, col), text)) | Qt::TextSingleLine,
                              text);
        }
        painter->restore();
    }

    painter->setPen(fixed ? gridColorFixed_ : gridColor_);
    // Each cell draws only its right and bottom lines, so neighbouring cells supply the left and
    // top ones.
    painter->drawLine(rect.topRight(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    // The focus rectangle is drawn in the text colour, on body cells only and only while the grid
    // has focus.
    if (!fixed && row == row_ && col == col_ && hasFocus()) {
        QPen pen(fore);
        pen.setStyle(Qt::DotLine);
        painter->setPen(pen);
        painter->drawRect(inner.adjusted(0, 0, -1, -1));
    }
}

// ---- Mouse and keys -------------------------------------------------------------------------

void FlexGrid::hitTest(const QPoint& gridPos, int* row, int* col)
{
    ensureSynced();
    *row = -1;
    *col = -1;
    // Anything inside the visible header is row 0, with the column taken from the header's own x.
    if (!header_->isHidden() && header_->geometry().contains(gridPos)) {
        *row = 0;
        *col = header_->logicalIndexAt(gridPos.x() - header_->x());
        return;
    }
    const QPoint origin = viewport()->mapTo(this, QPoint(0, 0));
    // Outside both header and viewport both results stay -1.
    if (!QRect(origin, viewport()->size()).contains(gridPos))
        return;
    const QPoint p = gridPos - origin;
    const int v = rowAt(p.y());
    *row = v < 0 ? -1 : v + model_->shownFixedRows();
    *col = columnAt(p.x());
}

void FlexGrid::handleMouse(MouseKind kind, QMouseEvent* event, const QPoint& gridPos)
{
    int row, col;
    hitTest(gridPos, &row, &col);
    // The cell under the mouse is recorded for every event, including those off any cell.
    mouseRow_ = row;
    mouseCol_ = col;
    const int shift = vbShift(event->modifiers());
    const float x = toTwipsX(gridPos.x());
    const float y = toTwipsY(gridPos.y());
    // Missed hits give -1, which fails both tests, so they never count as body cells.
    const bool onBodyCell = row >= FixedRows() && col >= fixedCols_;

    switch (kind) {
    case MouseKind::Press: {
        // Any press focuses the grid, but only a left press on a body cell moves the current cell
        // or, with Shift, the selection end.
        setFocus(Qt::MouseFocusReason);
        const int button = vbButton(event->button());
        if (button == 1 && onBodyCell) {
            if (shift & 1)
                setCurrent(row_, col_, row, col);
            else
                setCurrent(row, col, row, col);
            dragging_ = true;
        }
        emit MouseDown(button, shift, x, y);
        break;
    }
    case MouseKind::Release: {
        const int button = vbButton(event->button());
        dragging_ = false;
        emit MouseUp(button, shift, x, y);
        // Only the left button gives Click.
        if (button == 1 && !suppressClick_)
            emit Click();
        suppressClick_ = false;
        break;
    }
    case MouseKind::Move:
        // Dragging extends the selection only while the left button is still held and the pointer
        // is over a body cell.
        if (dragging_ && (event->buttons() & Qt::LeftButton) && onBodyCell)
            setCurrent(row_, col_, row, col);
        emit MouseMove(vbButtons(event->buttons()), shift, x, y);
        break;
    case MouseKind::DoubleClick:
        // The release that ends a double click gives no second Click.
        suppressClick_ = true;
        emit DblClick();
        break;
    }
}

// Body events are mapped from viewport to grid coordinates, the same space as the header's.
void FlexGrid::mousePressEvent(QMouseEvent* e) { handleMouse(MouseKind::Press, e, viewport()->mapTo(this, e->position().toPoint())); }
void FlexGrid::mouseReleaseEvent(QMouseEvent* e) { handleMouse(MouseKind::Release, e, viewport()->mapTo(this, e->position().toPoint())); }
void FlexGrid::mouseMoveEvent(QMouseEvent* e) { handleMouse(MouseKind::Move, e, viewport()->mapTo(this, e->position().toPoint())); }
void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e) { handleMouse(MouseKind::DoubleClick, e, viewport()->mapTo(this, e->position().toPoint())); }

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    // With Shift the keys move the selection end instead of the current cell.
    int r = extend ? rowSel_ : row_;
    int c = extend ? colSel_ : col_;
    // A page is the rows of default height that fit the viewport, less one and at least one: 200
    // pixels at 17-pixel rows gives 10.
    const int page = std::max(1, viewport()->height() / std::max(1, defaultRowHeightPx()) - 1);
    switch (event->key()) {
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_PageUp: r -= page; break;
    case Qt::Key_PageDown: r += page; break;
    // Home goes to the first column, or with Control the first row; clamping below moves it into
    // the body.
    case Qt::Key_Home: (ctrl ? r : c) = 0; break;
    // End overshoots on purpose; the clamp below brings it back to the last row or column.
    case Qt::Key_End: (ctrl ? r : c) = std::max(Rows(), Cols()); break;
    default:
        // Unhandled keys are ignored so they pass on to the parent.
        event->ignore();
        return;
    }
    // With no body cells there is nowhere to move.
    if (Rows() <= FixedRows() || Cols() <= fixedCols_)
        return;
    r = std::clamp(r, FixedRows(), Rows() - 1);
    c = std::clamp(c, fixedCols_, Cols() - 1);
    if (extend)
        setCurrent(row_, col_, r, c);
    else
        setCurrent(r, c, r, c);
    ensureSynced();
    // Syncing first makes sure scrollTo sees the current row sizes.
    scrollTo(model_->index(r - model_->shownFixedRows(), c));
}

void FlexGrid::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        model_->gridFont = font();
        // The default row height depends on the font, so row sizes must be applied again.
        rowSizesDirty_ = true;
        shapeChanged();
    }
    QTableView::changeEvent(event);
}

void FlexGrid::focusInEvent(QFocusEvent* event)
{
    QTableView::focusInEvent(event);
    // Focus decides whether the focus rectangle and HighlightWithFocus highlight show, so the body
    // is repainted.
    viewport()->update();
}

void FlexGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    viewport()->update();
}
