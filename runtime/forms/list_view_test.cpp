// Report-style list views: rows appended at the end, cells, the selected row, row data, what the
// native list view shows and answers of the unit's rows, appends reaching it once pending messages are
// processed (a held batch once, after its last part) and repainting only the rows in view; and the rows
// of a source shown in place of the unit's own.
#include "runtime/forms/testing/forms_test_support.h"

#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/row_source.h"

namespace forms_test {
namespace {

using forms::Define;
using forms::UnitKind;

constexpr forms::UnitName kList{"超级列表框3"};

const forms::FormDef& ListWindow()
{
    static const forms::FormDef def = [] {
        forms::FormDef d;
        d.id = 500;
        d.name = "ListWindow";
        d.caption = "自选列表";
        d.rect = {50, 50, 600, 400};
        d.units = {Define(UnitKind::ListView, 1, kList, {4, 4, 560, 340})
                       .Columns({{"序号", 40}, {"名字", 80}, {"汉字拼音", 120}, {"评分", 50}})};
        return d;
    }();
    return def;
}

class ListViewTest : public FormsTest {
protected:
    void SetUp() override
    {
        FormsTest::SetUp();
        form_ = forms::OpenModeless(ListWindow());
        ASSERT_NE(form_, nullptr);
    }
    forms::Unit& List() { return form_->Get(kList); }
    forms::Form* form_ = nullptr;
};

TEST_F(ListViewTest, RowsAppendAtTheEndAndCellsReadBack)
{
    forms::Unit& list = List();
    EXPECT_EQ(list.ColumnCount(), 4);
    EXPECT_EQ(list.AppendRow({"0", "张三丰", "zhang san feng", "95"}), 0);
    EXPECT_EQ(list.AppendRow({"1", "李四"}), 1);
    EXPECT_EQ(list.InsertRow(0, {"x", "王五"}), 0);
    EXPECT_EQ(list.RowCount(), 3);
    EXPECT_EQ(list.Cell(1, 1), "张三丰");
    EXPECT_EQ(list.Cell(1, 3), "95");
    EXPECT_EQ(list.Cell(2, 3), "");
    EXPECT_EQ(list.Cell(5, 0), "");
    EXPECT_EQ(list.Cell(0, 9), "");
    ASSERT_TRUE(list.SetCell(2, 3, "88"));
    EXPECT_EQ(list.Cell(2, 3), "88");
    EXPECT_FALSE(list.SetCell(3, 0, "no row"));
    // Cells longer than the first read buffer.
    const std::string longText(700, 'a');
    ASSERT_TRUE(list.SetCell(0, 2, longText));
    EXPECT_EQ(list.Cell(0, 2), longText);

    ASSERT_TRUE(list.SetRowSubject(1, std::string("李四")));
    ASSERT_NE(list.RowSubject<std::string>(1), nullptr);
    EXPECT_EQ(*list.RowSubject<std::string>(1), "李四");
    EXPECT_EQ(list.RowSubject<int>(1), nullptr) << "a record of another type";
    EXPECT_EQ(list.RowSubject<std::string>(0), nullptr) << "a row without one";
    ASSERT_TRUE(list.DeleteRow(0));
    ASSERT_NE(list.RowSubject<std::string>(0), nullptr) << "the record moves with its row";
    EXPECT_EQ(*list.RowSubject<std::string>(0), "李四");
    ASSERT_TRUE(list.DeleteAllRows());
    EXPECT_EQ(list.RowCount(), 0);
}

// A list whose last column fills it: the column takes what the others leave of the client area, when the
// list is made, as rows bring its scroll bar and take it away, and as the list changes size; the list
// never scrolls sideways.
TEST_F(ListViewTest, ALastColumnThatFillsFollowsTheListsWidth)
{
    constexpr forms::UnitName kFilled{"超级列表框4"};
    forms::FormDef def;
    def.id = 501;
    def.name = "FilledListWindow";
    def.caption = "宝宝取名";
    def.rect = {60, 60, 500, 300};
    def.units = {Define(UnitKind::ListView, 1, kFilled, {4, 4, 400, 200})
                     .Columns({{"序号", 40}, {"宝宝名字", 120}})
                     .Flags(forms::kLastColumnFills)};
    forms::Form* form = forms::OpenModeless(def);
    ASSERT_NE(form, nullptr);
    forms::Unit& list = form->Get(kFilled);
    HWND view = list.Window();
    const auto fills = [view](const char* when) {
        RECT client = {};
        GetClientRect(view, &client);
        EXPECT_EQ(SendMessageA(view, LVM_GETCOLUMNWIDTH, 0, 0), 40) << when;
        EXPECT_EQ(SendMessageA(view, LVM_GETCOLUMNWIDTH, 1, 0), client.right - 40) << when;
        EXPECT_FALSE(GetWindowLongPtrA(view, GWL_STYLE) & WS_HSCROLL) << when;
    };
    fills("made");
    for (int row = 0; row < 60; ++row)
        list.AppendRow({std::to_string(row), "欧阳子娇【 76分】"});
    forms::ProcessPendingMessages();
    ASSERT_TRUE(GetWindowLongPtrA(view, GWL_STYLE) & WS_VSCROLL);
    fills("beside the scroll bar");
    list.Move(4, 4, 300, 240);
    forms::ProcessPendingMessages();
    fills("narrower");
    list.DeleteAllRows();
    forms::ProcessPendingMessages();
    ASSERT_FALSE(GetWindowLongPtrA(view, GWL_STYLE) & WS_VSCROLL);
    fills("without the scroll bar");
    // A list without the flag keeps its columns as they are defined.
    EXPECT_EQ(SendMessageA(List().Window(), LVM_GETCOLUMNWIDTH, 3, 0), 50);
    form->Destroy();
}

TEST_F(ListViewTest, CellOfTheSelectedRowIsEmptyWithNoSelection)
{
    forms::Unit& list = List();
    list.AppendRow({"0", "张三丰"});
    list.AppendRow({"1", "李四"});
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.SelectedCell(1), "");
    ASSERT_TRUE(list.SelectRow(1));
    EXPECT_EQ(list.SelectedCell(1), "李四");
    ASSERT_TRUE(list.SelectRow(-1));
    EXPECT_EQ(list.SelectedCell(1), "");
}

TEST_F(ListViewTest, AppendsDeferRedrawingUntilMessagesAreProcessed)
{
    forms::Unit& list = List();
    for (int i = 0; i < 50; ++i)
        list.AppendRow({std::to_string(i), "名字"});
    EXPECT_TRUE(list.Visible());
    forms::ProcessPendingMessages();
    EXPECT_TRUE(IsWindowVisible(list.Window()));

    // Hiding a list in the middle of a bulk fill keeps it hidden once redrawing comes back (Windows'
    // own list view clears WS_VISIBLE while redrawing is off, and setting it on again restores it).
    list.AppendRow({"50", "名字"});
    ASSERT_TRUE(list.SetVisible(false));
    forms::ProcessPendingMessages();
    EXPECT_FALSE(IsWindowVisible(list.Window()));
    ASSERT_TRUE(list.SetVisible(true));
    EXPECT_TRUE(IsWindowVisible(list.Window()));
    EXPECT_EQ(list.RowCount(), 51);
}

// Counts the row counts the list view is told.
LRESULT CALLBACK CountRowCounts(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR told)
{
    if (message == LVM_SETITEMCOUNT)
        ++*reinterpret_cast<int*>(told);
    return DefSubclassProc(window, message, wParam, lParam);
}

// A batch appended in parts, the window painting and answering between them as it does between a
// worker's calls: held, the list view is told the count once, after the last part; not held, after
// each part.
TEST_F(ListViewTest, AHeldBatchReachesTheListViewOnceAfterItsLastPart)
{
    forms::Unit& list = List();
    int told = 0;
    ASSERT_TRUE(SetWindowSubclass(list.Window(), CountRowCounts, 1, reinterpret_cast<DWORD_PTR>(&told)));
    for (const bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "not held");
        ASSERT_TRUE(list.DeleteAllRows());
        told = 0;
        for (int part = 0; part < 3; ++part) {
            ASSERT_TRUE(list.HoldRowCount(held));
            for (int i = 0; i < 40; ++i)
                list.AppendRow({std::to_string(part * 40 + i + 1), "张子轩"});
            if (part == 2) {
                ASSERT_TRUE(list.HoldRowCount(false));
            }
            InvalidateRect(list.Window(), nullptr, TRUE);
            ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
        }
        EXPECT_EQ(told, held ? 1 : 3);
        EXPECT_EQ(SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0), 120);
    }
    RemoveWindowSubclass(list.Window(), CountRowCounts, 1);
}

RECT RowPlace(HWND list, int row)
{
    RECT place = {};
    place.left = LVIR_BOUNDS;
    SendMessageA(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&place));
    return place;
}

// New rows repaint the rows they bring into view or move, and nothing of a list whose shown rows stay.
TEST_F(ListViewTest, NewRowsRepaintOnlyTheRowsTheyChange)
{
    forms::Unit& list = List();
    list.AppendRow({"1", "张子轩"});
    list.AppendRow({"2", "张子涵"});
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    list.AppendRow({"3", "张子墨"});
    SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0);  // tells the list view first
    RECT repainted = {};
    ASSERT_TRUE(GetUpdateRect(list.Window(), &repainted, FALSE)) << "the new row is in view";
    EXPECT_GE(repainted.top, RowPlace(list.Window(), 2).top) << "the rows above stay";

    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    ASSERT_EQ(list.InsertRow(1, {"1a", "张一鸣"}), 1);
    ASSERT_TRUE(GetUpdateRect(list.Window(), &repainted, FALSE)) << "rows moved down";
    EXPECT_LE(repainted.top, RowPlace(list.Window(), 1).top);
    EXPECT_GE(repainted.bottom, RowPlace(list.Window(), 3).bottom);

    while (list.RowCount() < 200)
        list.AppendRow({std::to_string(list.RowCount() + 1), "张浩然"});
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    list.AppendRow({"201", "张浩宇"});
    EXPECT_EQ(SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0), 201);
    EXPECT_FALSE(GetUpdateRect(list.Window(), nullptr, FALSE)) << "a row below the shown ones";
}

// What another program (a journey, a screen reader) reads off the list view: the count and the cells,
// also past the first read buffer.
std::string NativeCell(HWND list, int row, int column)
{
    char text[1024] = {};
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    const LRESULT length = SendMessageA(list, LVM_GETITEMTEXTA, row, reinterpret_cast<LPARAM>(&item));
    return std::string(text, length > 0 ? static_cast<size_t>(length) : 0);
}

TEST_F(ListViewTest, TheNativeListViewShowsTheUnitsRows)
{
    forms::Unit& list = List();
    for (int i = 0; i < 300; ++i)
        list.AppendRow({std::to_string(i + 1), "张三丰", "zhang san feng", std::to_string(60 + i % 40)});
    forms::ProcessPendingMessages();
    EXPECT_EQ(SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0), 300);
    EXPECT_EQ(NativeCell(list.Window(), 0, 1), "张三丰");
    EXPECT_EQ(NativeCell(list.Window(), 299, 0), "300");
    EXPECT_EQ(NativeCell(list.Window(), 299, 3), std::to_string(60 + 299 % 40));
    ASSERT_TRUE(list.SetCell(5, 1, std::string(900, 'b')));
    EXPECT_EQ(NativeCell(list.Window(), 5, 1), std::string(900, 'b'));
    // A count asked for before pending messages are processed is already right.
    list.AppendRow({"301", "李四"});
    ASSERT_TRUE(list.SelectRow(300));
    EXPECT_EQ(list.SelectedCell(1), "李四");
}

// Strokes of text as the list paints it, smoothed edges included; grid lines and the background are
// lighter.
bool IsInkPixel(COLORREF colour)
{
    return GetRValue(colour) + GetGValue(colour) + GetBValue(colour) < 3 * 160;
}

TEST_F(ListViewTest, PaintedRowsShowTheirTexts)
{
    forms::Unit& list = List();
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    const int empty = CountPixels(list.Window(), IsInkPixel);
    for (int i = 0; i < 12; ++i)
        list.AppendRow({std::to_string(i + 1), "张三丰", "zhang san feng", "95"});
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    const int filled = CountPixels(list.Window(), IsInkPixel);
    EXPECT_GT(filled, empty + 12 * 40) << "every row paints its cells' strokes";
    ASSERT_TRUE(list.DeleteAllRows());
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    EXPECT_EQ(CountPixels(list.Window(), IsInkPixel), empty);
}

// Rows deleted or inserted above the selected row move it, as the user sees it; a row's subject stays
// with its row.
TEST_F(ListViewTest, TheSelectionFollowsItsRowWhenRowsAboveComeAndGo)
{
    forms::Unit& list = List();
    for (int i = 0; i < 5; ++i) {
        list.AppendRow({std::to_string(i), "名字" + std::to_string(i)});
        list.SetRowSubject(i, 100 + i);
    }
    ASSERT_TRUE(list.SelectRow(3));
    ASSERT_TRUE(list.DeleteRow(0));
    EXPECT_EQ(list.SelectedRow(), 2);
    EXPECT_EQ(list.SelectedCell(1), "名字3");
    ASSERT_NE(list.RowSubject<int>(2), nullptr);
    EXPECT_EQ(*list.RowSubject<int>(2), 103);
    EXPECT_EQ(list.InsertRow(1, {"x", "王五"}), 1);
    EXPECT_EQ(list.SelectedCell(1), "名字3");
    EXPECT_EQ(SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0), 5);
    // Deleting the selected row leaves none selected.
    ASSERT_TRUE(list.DeleteRow(list.SelectedRow()));
    EXPECT_EQ(list.SelectedRow(), -1);
    EXPECT_EQ(list.RowCount(), 4);
    EXPECT_EQ(NativeCell(list.Window(), 3, 1), "名字4");
}

// Typing a letter selects the next row whose first cell starts with it, without case and wrapping
// round at the end, as in a list that holds its own items.
TEST_F(ListViewTest, ATypedLetterSelectsTheNextRowStartingWithIt)
{
    forms::Unit& list = List();
    for (const char* first : {"apple", "Banana", "bamboo", "cherry"})
        list.AppendRow({first, "名字"});
    ASSERT_TRUE(list.SelectRow(3));
    SetFocus(list.Window());
    SendMessageA(list.Window(), WM_CHAR, 'b', 1);
    EXPECT_EQ(list.SelectedRow(), 1);
    EXPECT_EQ(list.SelectedCell(0), "Banana");
}

// Rows worked out from their number: the serial, then "名字" and the row's key; it notes the cells asked.
class NumberedRows : public forms::RowSource {
public:
    explicit NumberedRows(int count)
    {
        for (int i = 0; i < count; ++i)
            keys.push_back(i);
    }
    int RowCount() const override { return static_cast<int>(keys.size()); }
    std::string Cell(int row, int column) const override
    {
        ++asked;
        return column == 0 ? std::to_string(row + 1) : column == 1 ? "名字" + std::to_string(keys[static_cast<size_t>(row)]) : "";
    }
    std::vector<int> keys;
    mutable int asked = 0;
};

// A list shows a million rows of a source at once, asking only for the cells it paints or is asked
// for; the selection follows its row when a row above is taken out, and a source filled afresh shows
// from its top with nothing selected.
TEST_F(ListViewTest, AListShowsTheRowsOfASourceAsItPaintsThem)
{
    forms::Unit& list = List();
    list.AppendRow({"1", "自己的"});
    auto rows = std::make_shared<NumberedRows>(1000000);
    ASSERT_TRUE(list.ShowRowsOf(rows));
    ASSERT_TRUE(forms_test::PumpUntilPainted(form_->Window()));
    EXPECT_EQ(1000000, list.RowCount());
    EXPECT_EQ(1000000, SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0));
    EXPECT_LT(rows->asked, 1000) << "the cells in sight, not a million rows";
    EXPECT_EQ("名字999999", list.Cell(999999, 1));
    EXPECT_EQ("", list.Cell(1000000, 1));
    EXPECT_EQ("1000000", NativeCell(list.Window(), 999999, 0));
    EXPECT_EQ(-1, list.AppendRow({"x"})) << "the rows are the source's";
    EXPECT_FALSE(list.SetCell(0, 1, "x"));
    EXPECT_FALSE(list.DeleteRow(0));

    ASSERT_TRUE(list.EnsureRowVisible(999999));
    ASSERT_TRUE(list.SelectRow(999998));
    rows->keys.erase(rows->keys.begin() + 5);
    ASSERT_TRUE(list.SourceRowErased(5));
    EXPECT_EQ(999997, list.SelectedRow());
    EXPECT_EQ("名字999998", list.SelectedCell(1));
    EXPECT_EQ("999998", list.SelectedCell(0));
    // Keys and presses move the one selection as the list view moves it (a list this long lets go of
    // its selected row first, as the list view under Wine visits every row to let go of it).
    SetFocus(list.Window());
    const auto selection = [&] {
        return std::make_pair(list.SelectedRow(), static_cast<int>(SendMessageA(list.Window(), LVM_GETSELECTEDCOUNT, 0, 0)));
    };
    SendMessageA(list.Window(), WM_KEYDOWN, VK_END, 1);
    EXPECT_EQ(std::make_pair(999998, 1), selection());
    SendMessageA(list.Window(), WM_KEYDOWN, VK_DOWN, 1);
    EXPECT_EQ(std::make_pair(999998, 1), selection()) << "Down on the last row keeps it";
    SendMessageA(list.Window(), WM_KEYDOWN, VK_UP, 1);
    EXPECT_EQ(std::make_pair(999997, 1), selection());
    SendMessageA(list.Window(), WM_CHAR, 'x', 1);
    EXPECT_EQ(std::make_pair(999997, 1), selection()) << "a letter no row starts with keeps the row";
    RECT row = {};
    row.left = LVIR_BOUNDS;
    SendMessageA(list.Window(), LVM_GETITEMRECT, 999990, reinterpret_cast<LPARAM>(&row));
    for (UINT press : {WM_LBUTTONDOWN, WM_RBUTTONDOWN}) {
        forms_test::PressAndReleaseAt(list.Window(), press, POINT{row.left + 20, row.top + 2});
        forms::ProcessPendingMessages();
        EXPECT_EQ(std::make_pair(999990, 1), selection());
        ASSERT_TRUE(list.SelectRow(999997));
    }
    rows->keys.push_back(7000000);
    ASSERT_TRUE(list.SourceRowsAppended());
    EXPECT_EQ(1000000, SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(999997, list.SelectedRow()) << "rows appended leave the selection";
    EXPECT_EQ("名字7000000", NativeCell(list.Window(), 999999, 1));

    rows->keys.assign({3, 4, 5, 6, 7});
    ASSERT_TRUE(list.SourceRowsRenewed());
    EXPECT_EQ(5, SendMessageA(list.Window(), LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(-1, list.SelectedRow());
    EXPECT_EQ(0, SendMessageA(list.Window(), LVM_GETTOPINDEX, 0, 0));
    EXPECT_EQ("名字4", NativeCell(list.Window(), 1, 1));

    ASSERT_TRUE(list.DeleteAllRows());
    EXPECT_EQ(nullptr, list.ShownRowSource());
    EXPECT_EQ(0, list.RowCount());
    EXPECT_EQ(0, list.AppendRow({"1", "自己的"})) << "its own rows again";
}

}  // namespace
}  // namespace forms_test
