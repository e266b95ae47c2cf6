// ScaleControls: rescales every control of a window and keeps the navigation font, the saved
// menu positions and the captured grid column widths up to date.
#include "mainwindow/module1ledgr.h"

#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/pictures.h"
#include "platform/twips.h"
#include "platform/vbnumbers.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <limits>

namespace Module1Ledgr {

namespace {

// Four grid slots, filled by SetCapturedGrid; slot g feeds GridColWidths[g]. QPointer turns a
// destroyed grid into null, and CaptureGridColWidths skips null slots.
std::array<QPointer<FlexGrid>, 4> gCapturedGrids;

// GridColWidths holds 16-bit entries; a wider value is kept at the widest it can hold
// rather than wrapping round to a negative width.
int16_t ClampToInt16(long long v)
{
    // Saturates instead of wrapping: 40000 becomes 32767 and -40000 becomes -32768.
    return int16_t(std::clamp<long long>(v, std::numeric_limits<int16_t>::min(),
                                         std::numeric_limits<int16_t>::max()));
}

// Scales a saved twip position: 1500 at x = 1.25 gives 1875.
int32_t ScaledTwips(int32_t value, float x)
{
    const double v = vb::RoundHalfEven(double(value) * double(x));
    // Clamped before conversion, because turning an out-of-range double into int32_t is undefined
    // behaviour.
    return int32_t(std::clamp<double>(v, std::numeric_limits<int32_t>::min(),
                                      std::numeric_limits<int32_t>::max()));
}

void FontStep(QWidget* w, float y)
{
    // Controls without a widget (w is null) keep no font to scale. For the others, the size is
    // multiplied by the vertical factor only.
    if (w)
        vb::SetFontSize(w, vb::FontSize(w) * y);
}

void GeometryStep(vb::Form& form, const QObject* ctl, float x, float y)
{
    // Left and width scale by x, top and height by y. Every field comes from the rectangle read
    // before the move, so no step sees a half-updated geometry.
    const vb::TwipRect g = form.Geometry(ctl);
    form.Move(ctl, g.Left * x, g.Top * y, g.Width * x, g.Height * y);
}

// Reads element 0 of cmdAcctsA after its font has been scaled and stores it in the NavFont
// globals. ApplyGridRule then takes row heights and cell font size from those globals. A grid that
// comes before cmdAcctsA in control order uses the values left by the previous call.
void RecordNavFont(const vb::Form& form)
{
    const auto* first = qobject_cast<const QWidget*>(form.find(QStringLiteral("cmdAcctsA"), 0));
    if (!first)
        return;
    NavFontName = vb::FontName(first);
    // The size is rounded half-to-even to a whole point, so 8.5 becomes 8 and 9.5 becomes 10.
    NavFontSize = int16_t(vb::RoundHalfEven(double(vb::FontSize(first))));
    NavFontBold = vb::FontBold(first);
}

void ApplyGridRule(FlexGrid& grid, float x)
{
    const int cols = grid.Cols();
    const int rows = grid.Rows();
    for (int c = 0; c < cols; ++c)
        grid.setColWidth(c, int(vb::RoundHalfEven(double(grid.ColWidth(c)) * double(x))));
    // Row height is tied to the navigation font rather than to y: size 9 gives 9 × 35 = 315 twips
    // for every row.
    const int16_t h = int16_t(NavFontSize * 35);
    for (int r = 0; r < rows; ++r)
        grid.setRowHeight(r, h);
    // Selects from (0,0) to the last row and column under FillRepeat, so the cell font size is set
    // across that whole range. The grid then ends on its last row with FillSingle again.
    grid.setFillStyle(FlexGrid::FillRepeat);
    grid.setRow(0);
    grid.setCol(0);
    grid.setColSel(cols - 1);
    grid.setRowSel(rows - 1);
    grid.setCellFontSize(NavFontSize);
    grid.setRow(rows - 1);
    grid.setRowSel(rows - 1);
    grid.setFillStyle(FlexGrid::FillSingle);
}

// Paints the box's own picture stretched over its new size (see the header for where the
// picture is kept). A box without a picture is left as it is.
void RepaintPicture(const vb::Form& form, QWidget* box)
{
    const QPixmap picture = box->property("Picture").value<QPixmap>();
    if (picture.isNull())
        return;
    // At least one pixel each way, so a box of zero size still gets a valid pixmap.
    const int w = std::max(1, vb::TwipsToPixelsX(form.Width(box)));
    const int h = std::max(1, vb::TwipsToPixelsY(form.Height(box)));
    QPixmap canvas(w, h);
    // Parts of the canvas the picture leaves uncovered stay see-through.
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        vb::PaintPicture(painter, canvas.rect(), picture);
    }
    if (auto* label = qobject_cast<QLabel*>(box)) {
        label->setPixmap(canvas);
        return;
    }
    // A non-label box shows the picture as its window brush; autoFillBackground makes the widget
    // actually paint that brush.
    QPalette pal = box->palette();
    pal.setBrush(QPalette::Window, QBrush(canvas));
    box->setPalette(pal);
    box->setAutoFillBackground(true);
}

void ScaleControl(vb::Form& form, const vb::ControlRecord& r, float x, float y)
{
    QObject* ctl = r.object.data();
    QWidget* w = r.widget();
    // A control whose object is already destroyed is skipped.
    if (!ctl)
        return;
    switch (r.kind) {
    case vb::ControlKind::CommandButton:
        // Command buttons are taken out of the tab order while being scaled.
        if (w)
            vb::SetTabStop(w, false);
        FontStep(w, y);
        GeometryStep(form, ctl, x, y);
        // Recorded after FontStep and GeometryStep, so the NavFont globals hold this button's new
        // size.
        if (r.name == QLatin1String("cmdAcctsA"))
            RecordNavFont(form);
        break;
    case vb::ControlKind::TextBox:
    case vb::ControlKind::ListBox:
    case vb::ControlKind::Label:
    case vb::ControlKind::OptionButton:
    case vb::ControlKind::CheckBox:
        FontStep(w, y);
        GeometryStep(form, ctl, x, y);
        break;
    case vb::ControlKind::ComboBox:
        // The height follows the font, so only the other three are set.
        form.setLeft(ctl, form.Left(ctl) * x);
        form.setTop(ctl, form.Top(ctl) * y);
        form.setWidth(ctl, form.Width(ctl) * x);
        FontStep(w, y);
        break;
    case vb::ControlKind::Grid:
        GeometryStep(form, ctl, x, y);
        // Geometry comes first; the columns and rows are then reworked from the navigation font.
        if (auto* grid = qobject_cast<FlexGrid*>(ctl))
            ApplyGridRule(*grid, x);
        break;
    case vb::ControlKind::PictureBox:
        GeometryStep(form, ctl, x, y);
        if (w)
            RepaintPicture(form, w);
        break;
    case vb::ControlKind::Frame:
    case vb::ControlKind::Image:
    case vb::ControlKind::Shape:
    case vb::ControlKind::ScrollBar:
        GeometryStep(form, ctl, x, y);
        break;
    case vb::ControlKind::Line:
        // Lines have no rectangle, so both end points are scaled instead: X by x and Y by y.
        if (auto* line = qobject_cast<vb::LineControl*>(ctl))
            line->setPoints(line->X1() * x, line->Y1() * y, line->X2() * x, line->Y2() * y);
        break;
    // These kinds keep their size and position.
    case vb::ControlKind::MonthCalendar:
    case vb::ControlKind::Timer:
    case vb::ControlKind::Other:
        break;
    }
}

void CaptureGridColWidths()
{
    // The flag is set before copying, so the capture runs only once, however many times
    // ScaleControls is called.
    ColWidthsCaptured = true;
    for (int g = 0; g < int(gCapturedGrids.size()); ++g) {
        FlexGrid* grid = gCapturedGrids[size_t(g)].data();
        if (!grid)
            continue;
        auto& widths = GridColWidths[size_t(g)];
        // Copies no more columns than the grid has or than the entry array holds.
        const int cols = std::min(grid->Cols(), int(widths.size()));
        for (int c = 0; c < cols; ++c)
            widths[size_t(c)] = ClampToInt16(grid->ColWidth(c));
        // The payee column takes the category and memo widths as well.
        const size_t payee = g == 1 ? 4 : 3;
        // The two columns after the payee are merged into it. Widths 2000, 1200 and 1500 become
        // 4700, 0 and 0, and the sum is saturated to 16 bits.
        widths[payee] = ClampToInt16(
            (long long)widths[payee] + widths[payee + 1] + widths[payee + 2]);
        widths[payee + 1] = 0;
        widths[payee + 2] = 0;
    }
}

} // namespace

void SetCapturedGrid(int g, FlexGrid* grid)
{
    // An out-of-range g is ignored; passing null empties the slot.
    if (g >= 0 && g < int(gCapturedGrids.size()))
        gCapturedGrids[size_t(g)] = grid;
}

void ScaleControls(float x, float y, vb::Form& window)
{
    // Controls are visited in the window's own control order, which decides when the NavFont
    // globals change.
    const int count = window.controlCount();
    for (int i = 0; i < count; ++i)
        ScaleControl(window, window.control(i), x, y);

    // Saved menu positions are scaled only for the window with this exact caption; other windows
    // leave them untouched.
    if (window.Caption() == QLatin1String("Quillby"))
        for (int32_t& left : SavedMenuLeft)
            left = ScaledTwips(left, x);

    // Widths are captured once, after the first window has been scaled; later calls leave them as
    // they are.
    if (!ColWidthsCaptured)
        CaptureGridColWidths();
}

} // namespace Module1Ledgr
