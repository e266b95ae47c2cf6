// FlexGrid: the program's grid control. A table of Rows x Cols text cells whose row 0 is the
// header (a fixed row, shown frozen at the top), with a current cell (Row, Col) and a selection
// end (RowSel, ColSel) that together span the selected block.
//
// Cell formats (colours, alignment, font, picture) and Text are applied to the current cell, or
// to every cell of the selected block when FillStyle is 1; their getters read the current cell.
// Sizes are in twips: ColWidth and RowHeight (0 hides the column or row, -1 is the default size),
// CellLeft/CellTop/CellWidth/CellHeight, and the mouse positions of the events.
//
// Fill a large grid with Redraw false: nothing is laid out or painted until Redraw is true
// again, which shows the result at once.
//
// Mouse events follow the original control: a left press on a cell makes it the current cell
// (Shift extends the selection instead), then MouseDown fires; the release fires MouseUp and,
// for the left button, Click. A press on the header row moves nothing; MouseRow is then 0.
// Button codes: 1 left, 2 right, 4 middle; Shift codes: 1 Shift, 2 Ctrl, 4 Alt, added together.
#pragma once

#include "platform/flexgridmodel.h"

#include <QColor>
#include <QPixmap>
#include <QTableView>

class FlexGridHeader;
class FlexGridDelegate;

class FlexGrid : public QTableView
{
    Q_OBJECT
public:
    enum FillStyleKind { FillSingle = 0, FillRepeat = 1 };
    enum HighLightKind { HighlightNever = 0, HighlightAlways = 1, HighlightWithFocus = 2 };
    static constexpr int kDefaultColWidthTwips = 960;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // Shape. Growing adds blank cells, shrinking cuts; the current cell and selection are kept
    // inside the grid. False (nothing changed) for a count outside the limits
    // (FlexGridData::kMaxRows, kMaxCols).
    int Rows() const;
    bool setRows(int n);
    int Cols() const;
    bool setCols(int n);
    int FixedRows() const; // 0 or 1
    void setFixedRows(int n);
    int FixedCols() const; // 0 or 1; fixed cells are painted like the header
    void setFixedCols(int n);

    // Texts. Out-of-range cells read as "" and are not written.
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const;
    void setText(const QString& text);

    // Current cell and selection. Setting Row or Col collapses the selection to the current cell
    // (RowSel := Row, ColSel := Col). Values outside the grid are ignored.
    int Row() const { return row_; }
    void setRow(int row);
    int Col() const { return col_; }
    void setCol(int col);
    int RowSel() const { return rowSel_; }
    void setRowSel(int row);
    int ColSel() const { return colSel_; }
    void setColSel(int col);
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int style);

    // Cell formats (current cell, or the block with FillStyle 1).
    QColor CellBackColor() const;
    void setCellBackColor(const QColor& color);
    QColor CellForeColor() const;
    void setCellForeColor(const QColor& color);
    int CellAlignment() const; // FlexAlignment
    void setCellAlignment(int code);
    QString CellFontName() const;
    void setCellFontName(const QString& family);
    float CellFontSize() const;
    void setCellFontSize(float points);
    bool CellFontBold() const;
    void setCellFontBold(bool bold);
    // The picture a cell shows; compare pictures with IsCellPicture or QPixmap::cacheKey.
    QPixmap CellPicture() const;
    void setCellPicture(const QPixmap& picture);
    bool IsCellPicture(const QPixmap& picture) const;
    int CellPictureAlignment() const; // FlexPictureAlignment
    void setCellPictureAlignment(int code);

    // Columns and rows, in twips.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int code);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);

    // Grid-wide colours (the grid-wide font is QWidget::font).
    QColor BackColor() const { return backColor_; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const;
    void setForeColor(const QColor& c);
    QColor BackColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(const QColor& c);
    QColor ForeColorFixed() const;
    void setForeColorFixed(const QColor& c);
    QColor GridColor() const { return gridColor_; }
    void setGridColor(const QColor& c);
    // Whether the selected block is painted in the system's highlight colours (never by default:
    // the program paints its selected rows itself).
    int HighLight() const { return highLight_; }
    void setHighLight(int kind);

    // Scrolling and geometry. The top row starts whole at the top edge; a row asked for past the
    // end of the scroll range stops at its end, where the last row meets the bottom edge.
    int TopRow() const;
    void setTopRow(int row);
    int MouseRow() const { return mouseRow_; } // -1 when the pointer was over no row
    int MouseCol() const { return mouseCol_; }
    float CellLeft() const;
    float CellTop() const;
    float CellWidth() const;
    float CellHeight() const;

    // The selected block as text: cells separated by Tab, rows by a carriage return (CR alone,
    // as the original control gives it), nothing after the last row. Setting it writes such a
    // text into the selected block.
    QString Clip() const;
    void setClip(const QString& text);

    // "<Date|>Amount|^Status;Row 1|Row 2": sets Cols, the header texts and column alignments
    // (and column widths to fit the headers); after ';' the texts of column 0 below the header.
    QString FormatString() const { return formatString_; }
    void setFormatString(const QString& format);

    // Clears texts, pictures and formats of every cell; rows, columns, row heights, column
    // widths and column alignments stay.
    void Clear();

    // Rows first..last take their texts and pictures from `maker` when first shown or read
    // (see FlexRowMaker); RemakeRows has rows it covers made again when next needed.
    void SetRowMaker(int first, int last, FlexRowMaker maker);
    void RemakeRows(int first, int last);

    bool Redraw() const { return redraw_; }
    void setRedraw(bool on);

    // Used by the painting helpers.
    void paintCell(QPainter* painter, const QRect& rect, int row, int col) const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int Button, int Shift, float X, float Y);
    void MouseUp(int Button, int Shift, float X, float Y);
    void MouseMove(int Button, int Shift, float X, float Y);
    void Scroll();
    void RowColChange();
    void SelChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;
    void disconnectNotify(const QMetaMethod& signal) override;
    void showEvent(QShowEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    // The row at the scroll position starts whole at the top edge, as the grid always shows it.
    void alignTopRow();

private:
    friend class FlexGridHeader;
    enum class MouseKind { Press, Release, Move, DoubleClick };
    void handleMouse(MouseKind kind, QMouseEvent* event, const QPoint& gridPos);
    void hitTest(const QPoint& gridPos, int* row, int* col);
    float toTwipsX(int px) const;
    float toTwipsY(int px) const;

    // The current cell, or the selected block (inside the grid) with FillStyle 1.
    struct Block {
        int r1, r2, c1, c2;
    };
    Block targetBlock() const;
    // Runs fn on the current cell, or on every cell of the selected block with FillStyle 1.
    // Texts and pictures are content (rows still to be made are made first); the rest formats.
    enum class Target { Content, Format };
    template <Target target, typename Fn>
    void forTargetCells(Fn fn);
    const FlexCell* currentCell() const;
    const FlexCell* currentFormatCell() const;
    const QFont& cellFont(const FlexCell* cell) const;

    void setCurrent(int row, int col, int rowSel, int colSel);
    void clampSelection();
    void contentChanged();
    void shapeChanged();
    void scheduleSync();
    void syncView();
    void ensureSynced() const;
    void applyColumnWidths();
    void applyRowHeights();
    void applyPendingTopRow();
    int defaultRowHeightPx() const;
    int rowHeightPx(int row) const;
    bool isSelectedForPaint(int row, int col) const;

    FlexGridModel* model_;
    FlexGridHeader* header_;
    FlexGridDelegate* delegate_;
    int row_ = 0, col_ = 0, rowSel_ = 0, colSel_ = 0;
    int fixedCols_ = 0;
    int fillStyle_ = FillSingle;
    int highLight_ = HighlightNever;
    int mouseRow_ = -1, mouseCol_ = -1;
    int pressButton_ = 0;
    bool dragging_ = false;
    bool suppressClick_ = false;
    bool redraw_ = true;
    bool syncPending_ = false;
    bool colSizesDirty_ = true;
    bool rowSizesDirty_ = true;
    int pendingTopRow_ = -1;
    // The scroll position of the last top row set in code, held as far as the scroll range
    // reaches; -1 once the user has scrolled.
    int topAnchor_ = -1;
    // Connections to RowColChange and SelChange: a fill moves the current cell for every cell,
    // and an unwatched signal is then not worth emitting.
    int cellWatchers_ = 0;
    int selWatchers_ = 0;
    QString formatString_;
    QColor backColor_ = Qt::white;
    QColor backColorFixed_;
    QColor gridColor_;
    QColor gridColorFixed_;
};
