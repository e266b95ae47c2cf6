// The main window's layout tables: identity and order of the rows, the control arrays, and
// geometry (inside the container, no overlaps among controls that are shown together).
#include "mainwindow/mainlayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using ui::LayoutRow;
using ui::CtlKind;

// Identifies a row by control name and array index, with -1 for a control that is not an array
// member. Comparing through std::tie orders by name and then index, which lets Ref serve as a
// std::set and std::map key.
struct Ref {
    std::string name;
    int index = -1;
    bool operator<(const Ref& o) const { return std::tie(name, index) < std::tie(o.name, o.index); }
    bool operator==(const Ref& o) const { return name == o.name && index == o.index; }
};

// RefOf is the row's own identity, and ContainerOf is the row it sits in. A top-level row gives an
// empty name with index -1, the form-level key used by the tests below.
Ref RefOf(const LayoutRow& c) { return {c.name, c.index}; }
Ref ContainerOf(const LayoutRow& c) { return {c.container, c.containerIndex}; }

// Array members print as "cmdHelp(10)" and plain controls by name alone, so {"cmbBudItems", -1}
// prints as "cmbBudItems".
std::string Describe(const Ref& r)
{
    return r.index < 0 ? r.name : r.name + "(" + std::to_string(r.index) + ")";
}

const std::vector<LayoutRow>& Table() { return ui::MainWindowLayout(); }

// Searches linearly. A miss records a non-fatal failure and returns a static placeholder row with
// empty names and zeros, so the caller can still read fields from the returned reference and the
// test goes on.
const LayoutRow& Find(const Ref& r)
{
    for (const LayoutRow& c : Table())
        if (RefOf(c) == r)
            return c;
    ADD_FAILURE() << "no row " << Describe(r);
    static const LayoutRow none{CtlKind::Label, "", -1, "", -1, "", 0, 0, 0, 0, false};
    return none;
}

// Edge coordinates of a control: right is left plus width and bottom is top plus height.
struct Box {
    double left, top, right, bottom;
};

// A line's row holds its two end points.
Box BoxOf(const LayoutRow& c)
{
    // Line ends may come in either order, so min and max normalise them. A line from (500, 200) to
    // (100, 200) becomes 100..500 by 200..200, a zero-height box that still counts as overlapping
    // a box it crosses.
    if (c.kind == CtlKind::Line)
        return {std::min(c.left, c.width), std::min(c.top, c.height), std::max(c.left, c.width),
                std::max(c.top, c.height)};
    // A control at left 120 with width 900 spans 120..1020.
    return {c.left, c.top, c.left + c.width, c.top + c.height};
}

// Strict comparisons mean boxes that only share an edge do not overlap: a.right == b.left == 1020
// fails b.left < a.right.
bool Overlap(const Box& a, const Box& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Members of these arrays may overlap each other (see the next function), but not other controls.
bool IsMenuItemArray(const std::string& name)
{
    return name == "cmdHC" || name == "cmdcolor" || name == "cmdAcctsA";
}

// Overlaps the design wants.
bool IntendedOverlap(const Ref& a, const Ref& b)
{
    // Menu items are 300 twips high and stand 270 apart.
    if (a.name == b.name && IsMenuItemArray(a.name))
        return true;
    // Built once on first call; each pair is listed in only one order because the lookup below
    // tries both.
    static const std::set<std::pair<Ref, Ref>> pairs = {
        // the search form's help button stands where the entry pane's last one does
        {{"cmdHelp", 10}, {"cmdHelp", 11}},
        // the budget summary as designed: its title reaches under its help button and the
        // period line, the disposable-cash caption under its amount
        {{"Label", 50}, {"cmdHelp", 7}},
        {{"Label", 50}, {"Label", 59}},
        {{"Label", 82}, {"Label", 85}},
        // each menu frame drops down from under its menu-bar button
        {{"cmdHelpButtton", -1}, {"framehc", 0}},
        {{"cmdBack", -1}, {"framehc", 1}},
        {{"cmdAcctOptions", -1}, {"Frame", 0}},
        {{"cmdBudOpt", -1}, {"Frame", 1}},
        // the sub-category editor floats over the cell it edits
        {{"flxgdBuditem", -1}, {"txtEditor", -1}},
    };
    return pairs.count({a, b}) || pairs.count({b, a});
}

// Which controls of one container are shown together in one state of its pane.
struct PaneView {
    std::string what;
    Ref container;
    std::vector<Ref> show, hide;
    std::vector<std::pair<Ref, Ref>> swapLeft; // controls that exchange their Left
};

// Collects the container's rows whose visibility, after the view's overrides, is on, and applies
// the Left swaps to those copies only, so the table is untouched. It then tests every unordered
// pair once. An empty result means no unintended overlap.
std::vector<std::string> OverlapsIn(const PaneView& view)
{
    std::vector<LayoutRow> shown;
    for (const LayoutRow& c : Table()) {
        // Timer rows are left out of the overlap check.
        if (!(ContainerOf(c) == view.container) || c.kind == CtlKind::Timer)
            continue;
        const Ref r = RefOf(c);
        bool visible = c.visible;
        if (std::find(view.show.begin(), view.show.end(), r) != view.show.end())
            visible = true;
        // Hide is applied after show, so a control listed in both ends up hidden.
        if (std::find(view.hide.begin(), view.hide.end(), r) != view.hide.end())
            visible = false;
        if (visible)
            shown.push_back(c);
    }
    // Both Lefts are read from the table, not from the shown copies, so the swap uses design
    // positions. A pair member that is not shown is skipped, but its partner still moves.
    for (const auto& [a, b] : view.swapLeft) {
        auto at = [&](const Ref& r) {
            return std::find_if(shown.begin(), shown.end(), [&](const LayoutRow& c) { return RefOf(c) == r; });
        };
        const float leftA = Find(a).left, leftB = Find(b).left;
        if (auto i = at(a); i != shown.end()) i->left = leftB;
        if (auto i = at(b); i != shown.end()) i->left = leftA;
    }
    std::vector<std::string> found;
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (Overlap(BoxOf(shown[i]), BoxOf(shown[j])) && !IntendedOverlap(RefOf(shown[i]), RefOf(shown[j])))
                found.push_back(Describe(RefOf(shown[i])) + " and " + Describe(RefOf(shown[j])));
    return found;
}

// Checks that no Ref repeats and that a top-level row has containerIndex -1. A contained row must
// name a PictureBox or Frame row that appears earlier, and picBackground must come first.
TEST(MainLayout, EachControlHasOneRowAndItsContainerComesBeforeIt)
{
    std::set<Ref> seen;
    std::map<Ref, CtlKind> containers;
    for (const LayoutRow& c : Table()) {
        const Ref r = RefOf(c);
        EXPECT_TRUE(seen.insert(r).second) << "second row for " << Describe(r);
        if (std::string(c.container).empty()) {
            EXPECT_EQ(c.containerIndex, -1) << Describe(r);
        } else {
            auto it = containers.find(ContainerOf(c));
            // ASSERT ends the test at the first row whose container is not yet known.
            ASSERT_NE(it, containers.end()) << Describe(r) << " is in " << Describe(ContainerOf(c))
                                            << ", which no earlier row creates";
        }
        // Registered after the row's own check, so a container cannot satisfy its own membership.
        if (c.kind == CtlKind::PictureBox || c.kind == CtlKind::Frame)
            containers[r] = c.kind;
    }
    EXPECT_EQ(RefOf(Table().front()), (Ref{"picBackground", -1})) << "the background comes first";
}

// Exactly nine cmdAcctsA rows must precede the first Grid row. Since the array test requires
// indexes 0..8, that means every member.
TEST(MainLayout, NavigationButtonsComeBeforeTheFirstGrid)
{
    const auto& t = Table();
    const auto firstGrid = std::find_if(t.begin(), t.end(), [](const LayoutRow& c) { return c.kind == CtlKind::Grid; });
    ASSERT_NE(firstGrid, t.end());
    int before = 0;
    for (auto it = t.begin(); it != firstGrid; ++it)
        before += std::string(it->name) == "cmdAcctsA";
    EXPECT_EQ(before, 9);
}

TEST(MainLayout, ControlArraysHaveTheirMembers)
{
    struct Array {
        const char* name;
        int first, last;
    };
    // Each array's sorted indexes must equal first..last exactly, so a gap, a duplicate or an
    // extra member fails. cmdHelp, for example, must be exactly 1..14.
    const Array arrays[] = {
        {"cmbDate", 0, 15}, {"caldate", 0, 15}, {"cmbamt", 0, 7}, {"lblCheck", 0, 3},
        {"cmdAcctsA", 0, 8}, {"cmdcolor", 0, 19}, {"cmdHelp", 1, 14}, {"cmdClear", 0, 4},
        {"pictransaction", 1, 9}, {"picAccts", 1, 4}, {"PicGrid", 1, 4}, {"cmdHC", 0, 7},
        {"txtat", 0, 2}, {"cmdMemo", 0, 3}, {"cmdCat", 0, 3}, {"optAcct", 0, 2}, {"optArchive", 0, 1},
    };
    for (const Array& a : arrays) {
        std::vector<int> indexes;
        for (const LayoutRow& c : Table())
            if (a.name == std::string(c.name))
                indexes.push_back(c.index);
        std::sort(indexes.begin(), indexes.end());
        std::vector<int> expected;
        for (int i = a.first; i <= a.last; ++i)
            expected.push_back(i);
        EXPECT_EQ(indexes, expected) << a.name;
    }
}

// Top-level rows are measured against the form size and contained rows against their parent's
// width and height from origin 0. A row that is not an array member gets the default index -1 in
// Ref.
TEST(MainLayout, EveryControlLiesInsideItsContainer)
{
    constexpr double kFormWidth = 15195, kFormHeight = 10530;
    for (const LayoutRow& c : Table()) {
        const Box b = BoxOf(c);
        double width = kFormWidth, height = kFormHeight;
        if (*c.container) {
            const LayoutRow& parent = Find(ContainerOf(c));
            width = parent.width;
            height = parent.height;
        }
        // As designed, the last item of the Accounts and the Colors menus reaches 15 twips
        // below its frame.
        const Ref r = RefOf(c);
        if (r == Ref{"cmdAcctsA", 6} || r == Ref{"cmdcolor", 19})
            height += 15;
        EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= width && b.bottom <= height)
            << Describe(r) << " at " << b.left << ", " << b.top << " to " << b.right << ", " << b.bottom
            << " leaves " << Describe(ContainerOf(c)) << " (" << width << " x " << height << ")";
    }
}

// Takes every container, including the form level {"", -1}, with design visibility and no
// overrides.
TEST(MainLayout, ControlsShownAtDesignDoNotOverlap)
{
    std::set<Ref> containers;
    for (const LayoutRow& c : Table())
        containers.insert(ContainerOf(c));
    for (const Ref& container : containers)
        EXPECT_EQ(OverlapsIn({"design", container, {}, {}, {}}), std::vector<std::string>{})
            << "in " << Describe(container);
}

// Each PaneView puts one container into a pane state: controls forced shown or hidden, and in the
// search form two Left swaps (cmbType with cmblstBankSrch, Label 1 with Label 101).
TEST(MainLayout, ControlsShownTogetherInAPaneStateDoNotOverlap)
{
    const Ref entry{"pictransaction", 1};
    const PaneView everyEntryControl{
        "entry with the check prompt, a cleared card payment, a starting balance and the warnings", entry,
        {{"Label", 2}, {"txtchkno"}, {"cmdchkno"}, {"Label", 49}, {"cmbDate", 8}, {"lblCheck", 0},
         {"cmbDate", 12}, {"lblCheck", 1}, {"Label", 79}, {"Label", 33}, {"optdebitchng"},
         {"optcreditchng"}, {"cmdNew"}},
        {{"cmbBudItems"}, {"cmdHelp", 10}}, {}};
    PaneView entryError{"entry with its inline error", entry,
                        {{"lblTranserror"}, {"cmdTransError"}, {"Label", 79}, {"Label", 33}, {"cmdNew"}},
                        {{"lblMemo"}, {"txtBoxMemo"}, {"cmdHelp", 10}}, {}};
    const PaneView search{
        "search form", entry,
        {{"Label", 101}, {"cmblstBankSrch"}, {"Label", 88}, {"cmbDate", 1}, {"cmbDate", 4}, {"Label", 89},
         {"Label", 90}, {"cmbamt", 5}, {"Label", 49}, {"cmbDate", 15}, {"cmdSearch"}, {"cmdClearSrchForm"}},
        {{"cmdAddDesc"}, {"cmdDelDesc"}, {"Label", 5}, {"cmbDate", 0}, {"cmbDate", 8}, {"cmbDate", 12},
         {"lblCheck", 1}, {"cmdEnterTrans"}, {"cmdClear", 0}, {"cmdHelp", 2}, {"cmdHelp", 4}, {"cmdHelp", 5},
         {"cmdHelp", 11}},
        {{{"cmbType"}, {"cmblstBankSrch"}}, {{"Label", 1}, {"Label", 101}}}};
    // Starts from the search view, so the error variant keeps its swaps and hides and then adds
    // the error pair while hiding the memo controls.
    PaneView searchError = search;
    searchError.what = "search form with its inline error";
    searchError.show.insert(searchError.show.end(), {{"lblTranserror"}, {"cmdTransError"}});
    searchError.hide.insert(searchError.hide.end(), {{"lblMemo"}, {"txtBoxMemo"}});

    const Ref options{"pictransaction", 4};
    const std::vector<Ref> newAccountOnly = {{"txtnewacct"}, {"Label", 35}, {"cmbBalType"}, {"Label", 67},
                                             {"cmbamt", 4}, {"Label", 40}, {"cmbDate", 7}, {"optCredit"},
                                             {"optDebit"}, {"Label", 36}, {"Label", 44}};
    // Returns a copy of a with b appended; neither argument is changed.
    auto with = [](std::vector<Ref> a, std::vector<Ref> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The account-option states all hide the new-account controls and differ in which warnings and
    // archive controls they add.
    const PaneView rename{"Rename", options, {{"cmbBankAccts"}, {"Label", 78}},
                          with(newAccountOnly, {{"Label", 37}, {"Label", 45}}), {}};
    const PaneView remove{"Delete, with both warnings", options,
                          {{"cmbBankAccts"}, {"Label", 78}, {"Label", 37}, {"Label", 45}}, newAccountOnly, {}};
    const PaneView archive{"Archive an Account", options,
                           {{"picArchive"}, {"cmbBankAccts"}, {"Label", 78}, {"cmdCloseArch"}, {"cmdArchive"}},
                           with(newAccountOnly, {{"picopt"}, {"cmdClear", 1}, {"cmdAcctEnter"}, {"Label", 37}}), {}};
    const PaneView archived{"Show Archived Accounts", options,
                            {{"picArchive"}, {"cmbArchiveList"}, {"Label", 78}, {"cmdCloseArch"}, {"cmdDelArchive"}},
                            with(newAccountOnly, {{"picopt"}, {"cmdClear", 1}, {"cmdAcctEnter"}, {"Label", 37},
                                                  {"Label", 45}}),
                            {}};

    const std::vector<PaneView> views = {
        everyEntryControl, entryError, search, searchError,
        {"transfer change with the check prompt", {"pictransaction", 3},
         {{"Label", 17}, {"Label", 47}, {"cmbDate", 13}, {"cmbDate", 14}, {"lblCheck", 2}, {"lblCheck", 3},
          {"lblstartcknotrans"}, {"txtChknoTrans"}, {"cmdchknoenter"}}, {}, {}},
        {"transfer with its inline error", {"pictransaction", 3}, {{"lblErrorTrans"}, {"cmderror"}},
         {{"txtMemoTransfer"}, {"lblTrsMonyMemo"}, {"cmdAcctTransfer"}}, {}},
        rename, remove, archive, archived,
        {"Add with its inline error", options, {{"lblNewBkError"}, {"cmdBankerror"}}, {}, {}},
        {"category editor with the card warning and the item editor", {"pictransaction", 5},
         {{"Label", 15}, {"cmdCC"}, {"txtEditor"}}, {}, {}},
        {"budget transfer being changed, with the notice", {"pictransaction", 8},
         {{"cmdChngBudTrans"}, {"Label", 16}}, {{"cmdTransBudget"}}, {}},
        {"budget transfer with its inline error", {"pictransaction", 8}, {{"lblTransbudError"}, {"cmdBudTransOK"}},
         {{"txtBudMemo"}, {"lblbudmemo"}}, {}},
        {"print panel with its message", {"pictransaction", 6}, {{"Label", 93}, {"cmdOkPrint"}}, {}, {}},
        {"statement with its inline error and both notes", {"picAccts", 3},
         {{"Label", 75}, {"cmdBkSterror"}, {"Label", 34}, {"Label", 87}},
         {{"cmdOKBankState"}, {"cmdCancelBankState"}}, {}},
        {"register with the view prompt and the warning", {"PicGrid", 1},
         {{"Label", 86}, {"cmbDate", 9}, {"cmdviewdate"}, {"Label", 91}}, {}, {}},
        {"budget transfers with the hint", {"PicGrid", 2}, {{"Label", 52}}, {}, {}},
        {"statement grid with the warning", {"PicGrid", 3}, {{"Label", 92}}, {}, {}},
        {"archived account", {"PicGrid", 4}, {{"flxgdArchive"}, {"cmdMemo", 2}, {"cmdCat", 2}},
         {{"flxgdSrchTrans"}, {"cmdMemo", 1}, {"cmdCat", 1}}, {}},
        {"all four menus open over hidden panes", {"picBackground"},
         {{"framehc", 0}, {"framehc", 1}, {"Frame", 0}, {"Frame", 1}, {"cmdSrchSum"}},
         {{"picAccts", 1}, {"pictransaction", 2}, {"PicGrid", 1}}, {}},
    };
    // A failure names the state and its container.
    for (const PaneView& v : views)
        EXPECT_EQ(OverlapsIn(v), std::vector<std::string>{}) << v.what << " in " << Describe(v.container);
}

} // namespace
