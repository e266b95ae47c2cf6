/*
 * Tests the window scaling procedures. ScaleToScreen derives x and y factors from the screen's
 * pixel size, twips per pixel and ZoomStep, then hands them to ScaleControls. ScaleControls moves
 * and sizes the form and each control according to its kind, scales fonts by y, sets grid rows
 * from the navigation font and, while the capture flag is clear, records grid column widths.
 * CenterForm places a form on the screen. These procedures share module globals, so SetUp resets
 * each one and TearDown drops the screen overrides and registered grids.
 */
#include "mainwindow/module1ledgr.h"

#include "platform/combobox.h"
#include "platform/controls.h"
#include "platform/flexgrid.h"
#include "platform/monthcalendar.h"
#include "platform/system.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <gtest/gtest.h>
#include <memory>

using vb::ControlKind;
using vb::Form;
namespace M = Module1Ledgr;

namespace {

class WindowProcs : public ::testing::Test {
protected:
    void SetUp() override
    {
        // 1024 by 768 pixels at 15 twips per pixel is the base that gives factors of 1.
        setScreen(1024, 768, 15);
        M::ZoomStep = 0;
        // Set to true so ScaleControls records no widths unless a test clears it.
        M::ColWidthsCaptured = true; // only the capture tests clear it
        for (auto& grid : M::GridColWidths)
            grid.fill(0);
        M::NavFontName.clear();
        M::NavFontSize = 0;
        M::NavFontBold = false;
        M::SavedMenuLeft.fill(0);
        for (int g = 0; g < 4; ++g)
            M::SetCapturedGrid(g, nullptr);
    }
    void TearDown() override
    {
        for (int g = 0; g < 4; ++g)
            M::SetCapturedGrid(g, nullptr);
        M::ZoomStep = 0;
        vb::Screen::OverrideSizePixels(0, 0);
        vb::OverrideTwipsPerPixel(0, 0);
    }
    static void setScreen(int w, int h, double tpp)
    {
        vb::Screen::OverrideSizePixels(w, h);
        vb::OverrideTwipsPerPixel(tpp, tpp);
    }
    static FlexGrid* addGrid(Form& form, const char* name, const std::vector<int>& widths,
                             int rows = 3)
    {
        // The grid's size is fixed, and only its columns, rows and widths vary.
        auto* grid = form.addControl<FlexGrid>(ControlKind::Grid, name, -1, nullptr, 0, 0, 6000, 2000);
        grid->setCols(int(widths.size()));
        grid->setRows(rows);
        for (size_t c = 0; c < widths.size(); ++c)
            grid->setColWidth(int(c), widths[c]);
        return grid;
    }
};

} // namespace

TEST_F(WindowProcs, ScaleToScreenFactorsFollowScreenTwipsAndZoomStep)
{
    struct Case {
        int w, h;
        double tpp;
        int16_t zoom;
        float x, y;
        bool exact;
    };
    // 1280/1024 gives 1.25 and 1024/768 gives 4/3; zoom 2 gives 0.93 squared, 0.8649; zoom -1
    // gives 1/0.93; 12 twips per pixel gives 12/15, 0.8.
    const Case cases[] = {
        {1024, 768, 15, 0, 1.0f, 1.0f, true},
        {1280, 1024, 15, 0, 1.25f, float(4.0 / 3.0), true}, // 1.3333334f, the single nearest 4/3
        {1024, 768, 15, 2, 0.8649f, 0.8649f, false},
        {1024, 768, 15, -1, 1.0752688f, 1.0752688f, false},
        {1024, 768, 12, 0, 0.8f, 0.8f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " tpp " << c.tpp << " zoom " << c.zoom);
        setScreen(c.w, c.h, c.tpp);
        M::ZoomStep = c.zoom;
        Form form;
        form.Move(1000, 2000, 9000, 6000);
        // A probe one twip square at (1, 1) reads the factors back directly.
        auto* probe = form.addControl<QWidget>(ControlKind::Image, "imgProbe", -1, nullptr, 1, 1, 1, 1);
        M::ScaleToScreen(form);
        const vb::TwipRect g = form.Geometry(probe);
        // Zoom factors come from powers of 0.93, so they are compared within a few units in the
        // last place.
        if (c.exact) {
            EXPECT_EQ(g.Left, c.x);
            EXPECT_EQ(g.Width, c.x);
            EXPECT_EQ(g.Top, c.y);
            EXPECT_EQ(g.Height, c.y);
        } else {
            EXPECT_FLOAT_EQ(g.Left, c.x);
            EXPECT_FLOAT_EQ(g.Top, c.y);
        }
        // The form's own place and size get the same factors.
        EXPECT_EQ(form.Left(), 1000.f * g.Left);
        EXPECT_EQ(form.Top(), 2000.f * g.Top);
        EXPECT_EQ(form.Width(), 9000.f * g.Width);
        EXPECT_EQ(form.Height(), 6000.f * g.Height);
    }
    // The zoom base is 0.93 as a single, raised in double.
    setScreen(1024, 768, 15);
    M::ZoomStep = 2;
    Form form;
    auto* probe = form.addControl<QWidget>(ControlKind::Image, "imgProbe", -1, nullptr, 1, 1, 1, 1);
    M::ScaleToScreen(form);
    // 0.93f is widened to double, squared, then narrowed, and that exact float is expected.
    EXPECT_EQ(form.Left(probe), float(double(0.93f) * double(0.93f)));
}

TEST_F(WindowProcs, ScaleControlsTreatsEachKindAsItShould)
{
    // Gives factors of x 1.25 and y 4/3 for this test.
    setScreen(1280, 1024, 15);
    Form form;
    form.Move(0, 0, 15360, 11520);
    vb::ControlArray<QPushButton> nav(QStringLiteral("cmdAcctsA"));
    // Member 1 comes first and differs, so the navigation font must come from member 0.
    auto* nav1 = form.addMember(nav, ControlKind::CommandButton, 1, nullptr, 120, 300, 1200, 300);
    auto* nav0 = form.addMember(nav, ControlKind::CommandButton, 0, nullptr, 120, 0, 1200, 300);
    vb::SetFontSize(nav1, 10);
    vb::SetFontName(nav0, QStringLiteral("Liberation Serif"));
    vb::SetFontSize(nav0, 9);
    vb::SetFontBold(nav0, true);
    auto* other = form.addControl<QPushButton>(ControlKind::CommandButton, "cmdOK", -1, nullptr, 400, 600, 800, 360);
    vb::SetTabStop(other, true);
    auto* label = form.addControl<QLabel>(ControlKind::Label, "lblName", -1, nullptr, 400, 900, 2000, 240);
    vb::SetFontSize(label, 9);
    auto* combo = form.addControl<vb::ComboBox>(ControlKind::ComboBox, "cmbType", -1, nullptr, 400, 1200, 2000, 0);
    vb::SetFontSize(combo, 9);
    auto* frame = form.addControl<QFrame>(ControlKind::Frame, "Frame", 0, nullptr, 4000, 3000, 4000, 3000);
    vb::SetFontSize(frame, 9);
    auto* inner = form.addControl<QLabel>(ControlKind::Label, "Label", 3, frame, 100, 240, 1000, 240);
    vb::SetFontSize(inner, 9);
    // Added with zero size; a calendar keeps its place, size and font exactly.
    auto* cal = form.addControl<vb::MonthCalendar>(ControlKind::MonthCalendar, "caldate", 0, nullptr, 800, 800, 0, 0);
    const vb::TwipRect calBefore = form.Geometry(cal);
    const float calFont = vb::FontSize(cal);
    auto* line = form.addLine(QStringLiteral("Line1"), -1, nullptr, 100, 300, 900, 600);
    auto* pic = form.addControl<QLabel>(ControlKind::PictureBox, "picBack", -1, nullptr, 0, 0, 1500, 750);
    QPixmap design(10, 10);
    design.fill(Qt::red);
    pic->setProperty("Picture", design);
    auto* bare = form.addControl<QLabel>(ControlKind::PictureBox, "picBare", -1, nullptr, 0, 0, 1500, 750);
    FlexGrid* grid = addGrid(form, "flxgdtrans", {1000, 1001, 1002, 1006}, 4);

    M::ScaleToScreen(form);

    const float x = 1.25f, y = float(4.0 / 3.0);
    auto expectScaled = [&](QObject* ctl, float l, float t, float w, float h) {
        SCOPED_TRACE(ctl->objectName().toStdString());
        EXPECT_EQ(form.Left(ctl), l * x);
        EXPECT_EQ(form.Top(ctl), t * y);
        EXPECT_EQ(form.Width(ctl), w * x);
        EXPECT_EQ(form.Height(ctl), h * y);
    };
    expectScaled(nav0, 120, 0, 1200, 300);
    expectScaled(other, 400, 600, 800, 360);
    expectScaled(label, 400, 900, 2000, 240);
    expectScaled(frame, 4000, 3000, 4000, 3000);
    expectScaled(inner, 100, 240, 1000, 240);
    expectScaled(pic, 0, 0, 1500, 750);

    for (QPushButton* b : {nav0, nav1, other})
        EXPECT_FALSE(vb::TabStop(b)) << b->objectName().toStdString();
    // Fonts scale by y, so 9 times 4/3 gives 12.
    EXPECT_FLOAT_EQ(vb::FontSize(nav0), 12.f);
    EXPECT_FLOAT_EQ(vb::FontSize(label), 12.f);
    EXPECT_FLOAT_EQ(vb::FontSize(inner), 12.f);
    EXPECT_FLOAT_EQ(vb::FontSize(combo), 12.f);
    EXPECT_FLOAT_EQ(vb::FontSize(frame), 9.f) << "a frame keeps its font";
    // The navigation font globals are taken from member 0 after scaling.
    EXPECT_EQ(M::NavFontSize, 12);
    EXPECT_EQ(M::NavFontName, QStringLiteral("Liberation Serif"));
    EXPECT_TRUE(M::NavFontBold);

    EXPECT_EQ(form.Left(combo), 400 * x);
    EXPECT_EQ(form.Top(combo), 1200 * y);
    EXPECT_EQ(form.Width(combo), 2000 * x);
    EXPECT_EQ(form.Height(combo), vb::PixelsToTwipsY(combo->sizeHint().height()))
        << "a combo box takes the height of its new font";

    const vb::TwipRect calAfter = form.Geometry(cal);
    EXPECT_EQ(calAfter.Left, calBefore.Left);
    EXPECT_EQ(calAfter.Top, calBefore.Top);
    EXPECT_EQ(calAfter.Width, calBefore.Width);
    EXPECT_EQ(calAfter.Height, calBefore.Height);
    EXPECT_EQ(vb::FontSize(cal), calFont);

    EXPECT_EQ(line->X1(), 100 * x);
    EXPECT_EQ(line->Y1(), 300 * y);
    EXPECT_EQ(line->X2(), 900 * x);
    EXPECT_EQ(line->Y2(), 600 * y);

    const QPixmap shown = pic->pixmap();
    // The design picture is stretched to the box's new pixel size, and its corner pixel is still
    // red.
    EXPECT_EQ(shown.size(), QSize(vb::TwipsToPixelsX(1500 * x), vb::TwipsToPixelsY(750 * y)));
    EXPECT_EQ(shown.toImage().pixelColor(shown.width() - 1, shown.height() - 1), QColor(Qt::red));
    EXPECT_TRUE(bare->pixmap().isNull()) << "a box without a picture is left alone";

    // Half-even widths: 1251.25 -> 1251, 1252.5 -> 1252, 1257.5 -> 1258.
    EXPECT_EQ(grid->ColWidth(0), 1250);
    EXPECT_EQ(grid->ColWidth(1), 1251);
    EXPECT_EQ(grid->ColWidth(2), 1252);
    EXPECT_EQ(grid->ColWidth(3), 1258);
    // Row height is the navigation font size times 35 twips, so 12 gives 420.
    for (int r = 0; r < grid->Rows(); ++r)
        EXPECT_EQ(grid->RowHeight(r), 12 * 35) << "row " << r;
    EXPECT_EQ(grid->FillStyle(), 0);
    // After scaling, the grid's current cell is its last row at column 0, with the selection on
    // it.
    EXPECT_EQ(grid->Row(), 3);
    EXPECT_EQ(grid->Col(), 0);
    EXPECT_EQ(grid->RowSel(), 3);
    EXPECT_EQ(grid->ColSel(), 0);
    for (int r = 0; r < grid->Rows(); ++r)
        for (int c = 0; c < grid->Cols(); ++c) {
            grid->setRow(r);
            grid->setCol(c);
            EXPECT_FLOAT_EQ(grid->CellFontSize(), 12.f) << r << "," << c;
        }
}

TEST_F(WindowProcs, GridRowsFollowTheNavigationFontNotTheFactors)
{
    struct Case {
        float x, y;
        int rowHeight;
    };
    // Font 9: y 1 keeps 9 (315 twips), y 8/9 gives 8 (280), y 2 gives 18 (630).
    for (const Case& c : {Case{2.f, 1.f, 315}, Case{1.f, 8.f / 9.f, 280}, Case{0.5f, 2.f, 630}}) {
        SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
        Form form;
        vb::ControlArray<QPushButton> nav(QStringLiteral("cmdAcctsA"));
        vb::SetFontSize(form.addMember(nav, ControlKind::CommandButton, 0, nullptr, 0, 0, 900, 300), 9);
        FlexGrid* grid = addGrid(form, "flxgdtrans", {1000, 600});
        M::ScaleControls(c.x, c.y, form);
        EXPECT_EQ(grid->RowHeight(0), c.rowHeight);
        EXPECT_EQ(grid->RowHeight(2), c.rowHeight);
        // Factors 2 and 0.5 keep these widths whole, so no rounding shows.
        EXPECT_EQ(grid->ColWidth(0), int(1000 * c.x));
        EXPECT_EQ(grid->ColWidth(1), int(600 * c.x));
    }
}

TEST_F(WindowProcs, ColumnWidthsAreCapturedOnceWithPayeeCategoryAndMemoMerged)
{
    Form main;
    main.setCaption(QStringLiteral("Quillby"));
    FlexGrid* reg = addGrid(main, "flxgdtrans", {100, 200, 300, 400, 500, 600, 700});
    FlexGrid* search = addGrid(main, "flxgdSrchTrans", {10, 20, 30, 40, 50, 60, 70, 80});
    FlexGrid* stmt = addGrid(main, "flxgdBSTrans", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    M::SetCapturedGrid(0, reg);
    M::SetCapturedGrid(1, search);
    // Slot 2 has no grid, so its sevens must stay.
    M::SetCapturedGrid(3, stmt); // the archive grid is not registered
    // Slot 8 lies past the register's seven columns and must keep 99.
    M::GridColWidths[0][8] = 99;  // beyond the register's last column
    M::GridColWidths[2].fill(7);
    M::ColWidthsCaptured = false;

    M::ScaleControls(1, 1, main);

    EXPECT_TRUE(M::ColWidthsCaptured);
    using Row = std::array<int16_t, 11>;
    // Register columns 3 to 5 are summed into slot 3, and slots 4 and 5 are zeroed; column 6 goes
    // to slot 6 and slot 7 is zeroed.
    EXPECT_EQ(M::GridColWidths[0], (Row{100, 200, 300, 400 + 500 + 600, 0, 0, 700, 0, 99, 0, 0}));
    // Search columns 4 to 6 merge into slot 4, and column 7 goes to slot 7 with slots 5 and 6
    // zeroed.
    EXPECT_EQ(M::GridColWidths[1], (Row{10, 20, 30, 40, 50 + 60 + 70, 0, 0, 80, 0, 0, 0}));
    EXPECT_EQ(M::GridColWidths[2], (Row{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}));
    // Statement columns 3 to 5 merge into slot 3, and columns 6 to 10 fill slots 6 to 10; the
    // twelfth column has no slot.
    EXPECT_EQ(M::GridColWidths[3], (Row{1, 2, 3, 4 + 5 + 6, 0, 0, 7, 8, 9, 10, 11}));

    // A small window scaled later captures nothing while the flag is set.
    reg->setColWidth(0, 5000);
    Form calculator;
    calculator.setCaption(QStringLiteral("Calculator"));
    // Widths come from the registered grids, not the form passed in, and with the flag set nothing
    // changes.
    M::ScaleControls(1.5f, 1.5f, calculator);
    EXPECT_EQ(M::GridColWidths[0][0], 100);

    // Cleared again (as a zoom does), the next scaling takes the new widths.
    M::ColWidthsCaptured = false;
    M::ScaleControls(1.5f, 1.5f, calculator);
    // Once the flag is cleared, even the calculator's scaling recaptures from the registered
    // register grid.
    EXPECT_EQ(M::GridColWidths[0][0], 5000);
}

TEST_F(WindowProcs, CapturedWidthsAboveThe16BitRangeAreClampedNotWrapped)
{
    Form main;
    FlexGrid* reg = addGrid(main, "flxgdtrans", {40000, 200, 300, 20000, 15000, 100, 700});
    M::SetCapturedGrid(0, reg);
    M::ColWidthsCaptured = false;
    M::ScaleControls(1, 1, main);
    // 40000 is clamped to the 16-bit maximum.
    EXPECT_EQ(M::GridColWidths[0][0], 32767);
    EXPECT_EQ(M::GridColWidths[0][3], 32767) << "20000 + 15000 + 100 does not fit";
    // Merged slots stay zero even when the sum was clamped.
    EXPECT_EQ(M::GridColWidths[0][4], 0);
}

TEST_F(WindowProcs, SavedMenuPositionsAreRescaledOnlyOnTheMainWindow)
{
    struct Case {
        const char* caption;
        std::array<int32_t, 4> expected;
    };
    // x 1.25: 1001 -> 1251.25 -> 1251, 1002 -> 1252.5 -> 1252, 1006 -> 1257.5 -> 1258; 0 stays 0.
    const Case cases[] = {
        {"Quillby", {0, 1251, 1252, 1258}},
        {"Calculator", {0, 1001, 1002, 1006}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        // Reset for each case because the main-window case rewrites them.
        M::SavedMenuLeft = {0, 1001, 1002, 1006};
        Form form;
        form.setCaption(QString::fromLatin1(c.caption));
        M::ScaleControls(1.25f, 1.5f, form);
        // Only the main window's caption rescales them, by x with half-even rounding; y is not
        // used.
        EXPECT_EQ(M::SavedMenuLeft, c.expected);
    }
}

TEST_F(WindowProcs, CenterFormCentresAcrossAndInTheUpper95PerCent)
{
    struct Case {
        float width, height, left, top;
    };
    // Screen 15360 x 11520 twips; 95 % of its height is 10944.
    const Case cases[] = {
        {6000, 4000, 4680, 3472},
        {16000, 11000, -320, -28}, // wider than the screen and taller than 95 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Form form;
        form.Move(123, 456, c.width, c.height);
        M::CenterForm(form);
        EXPECT_FLOAT_EQ(form.Left(), c.left);
        EXPECT_FLOAT_EQ(form.Top(), c.top);
        // Only the position changes, and the size is kept.
        EXPECT_EQ(form.Width(), c.width);
        EXPECT_EQ(form.Height(), c.height);
    }
}
