// List-type controls and list headers: the six registering passes, the paint ways, the frame per
// state, the arrow-key rule, paints while the form is dragged or just restored, the header's hit
// tests, content placement, hover and stretched last item, what a new row count or frame repaints,
// and the selected row's band.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/controls/container_family.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/header_record.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/header_family.h"
#include "skin/controls/list_family.h"
#include "skin/controls/list_frame.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// Fixture for the list-family tests. Each test starts with the common controls loaded and the
// theme colour at its start value. It ends with the native-message hook cleared and the skin
// options reset, so a hook or veil setting from one test does not carry into the next.
class ListFamilyTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The list view, tree view, header, IP-address and date-time picker classes come from the
        // common controls library, so it must be loaded before any test creates one.
        InitCommonControls();
        // The expected frame tints and the selected-row band depend on the theme colour, so every
        // test starts from the same one.
        g_themeColour = kStartThemeColour;
    }
    void TearDown() override
    {
        // Hooks installed by a test capture that test's locals by reference, so the hook must not
        // outlive the test.
        OnNativeMessage() = nullptr;
        // Restores the options with the same veil argument (0) that the veil case of the six-pass
        // test passes.
        SetSkinOptions(true, 0);
    }
};

// Builds a 280x130 report-style list view with three 70-pixel columns, the third right-aligned,
// and 30 rows whose first cells read 1 to 30. Any extra style bits are ORed in; for example,
// LVS_SORTASCENDING gives a view that the skin passes over. The three columns end at x = 210,
// short of the client edge, which the header test relies on.
HWND AddReportList(HWND form, int x, int y, DWORD style = 0)
{
    HWND view = CreateControl(form, WC_LISTVIEWA, "", x, y, 280, 130, WS_BORDER | LVS_REPORT | style);
    const char* titles[] = {"序号", "名字", "评分"};
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = i == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = 70;
        column.pszText = const_cast<char*>(titles[i]);
        SendMessageA(view, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    // Thirty rows are far more than a 130-pixel view can show, so the list has rows down to its
    // client bottom, where the drag test samples.
    for (int row = 0; row < 30; ++row) {
        // The string lives through the insert message, and the list view copies the text it is
        // given.
        const std::string text = std::to_string(row + 1);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(text.c_str());
        SendMessageA(view, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    return view;
}

// Returns the 1-based position of the control among the form's list-control records, found by a
// linear scan. It returns 0 for a control that was never registered, which the tests use both as a
// "not listed" check and as a guard before indexing.
int ListIndexOf(int formNumber, HWND control)
{
    const SkinFormRecord& form = FormRecord(formNumber);
    for (int i = 1; i <= RecordCount(FormControls(form, kListControls)); ++i)
        if (RecordAt(FormControls(form, kListControls), i)->hwnd == control)
            return i;
    return 0;
}

// Same scan over the form's header records; 0 means the header is not registered.
int HeaderIndexOf(int formNumber, HWND header)
{
    const SkinFormRecord& form = FormRecord(formNumber);
    for (int i = 1; i <= RecordCount(FormControls(form, kHeaders)); ++i)
        if (RecordAt(FormControls(form, kHeaders), i)->hwnd == header)
            return i;
    return 0;
}

}  // namespace

// The paint way depends on three things. A clean control always copies from the back buffer,
// whatever the veil. A dirty one uses its kind's over-veil paint only while the veil is on. IP
// fields and combo lists have no over-veil paint, so they fall back to native painting even with
// the veil on.
TEST_F(ListFamilyTest, PaintWaysByClassVeilAndDirt)
{
    struct Case {
        const char* className;
        bool veil, dirty;
        ListPaintWay way;
    } cases[] = {
        {"SysTreeView32", true, true, ListPaintWay::kOverVeil},
        {"SysListView32", true, true, ListPaintWay::kOverVeil},
        {"ListBox", true, true, ListPaintWay::kOverVeil},
        {"SysDateTimePick32", true, true, ListPaintWay::kOverVeil},
        {"SysIPAddress32", true, true, ListPaintWay::kNative},
        {"ComboLBox", true, true, ListPaintWay::kNative},
        {"SysListView32", false, true, ListPaintWay::kNative},
        {"SysTreeView32", false, true, ListPaintWay::kNative},
        {"SysListView32", true, false, ListPaintWay::kBackBuffer},
        {"ListBox", false, false, ListPaintWay::kBackBuffer},
    };
    // Each class name must map to a kind before its way can be checked; ASSERT stops the loop at
    // the first class that has none.
    for (const Case& c : cases) {
        const ListKind* kind = FindListKind(c.className);
        ASSERT_NE(kind, nullptr) << c.className;
        EXPECT_EQ(ChooseListPaintWay(*kind, c.veil, c.dirty), c.way) << c.className << " " << c.veil << c.dirty;
    }
    EXPECT_EQ(FindListKind("Edit"), nullptr) << "an Edit is no list-type control";
}

// Draws only the frame face of an 80x40 window whose client area is 3..77 by 3..37. It samples the
// outer column (x = 0) and the next one (x = 1) at mid-height. A plain frame darkens only the
// outer pixel. Focus or hover tints it toward the theme colour. Hover with the frame effect on
// tints a second column too.
TEST_F(ListFamilyTest, FramePerState)
{
    struct Case {
        const char* name;
        bool hot, focused, effect;
        uint32_t outer, second;  // pixels (0, 20) and (1, 20)
    } cases[] = {
        {"plain", false, false, true, Blend(kGrey, kBlack, 90), kGrey},
        {"focused", false, true, true, Blend(kGrey, kTheme, 200), kGrey},
        {"hot: 2 pixels", true, false, true, Blend(kGrey, kTheme, 200), Blend(kGrey, kTheme, 200)},
        {"hot without the effect", true, false, false, Blend(kGrey, kTheme, 200), kGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListFrameSnapshot frame;
        frame.width = 80;
        frame.height = 40;
        frame.client = RECT{3, 3, 77, 37};
        frame.hot = c.hot;
        frame.focused = c.focused;
        frame.veil = true;
        frame.frameEffect = c.effect;
        TestCanvas canvas(80, 40, kGrey);
        // Every case starts from a fresh grey canvas, so untouched pixels read back as kGrey.
        DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawListFrameFace(graphics, frame); });
        EXPECT_TRUE(RgbNear(canvas.Rgb(0, 20), c.outer, 4)) << std::hex << canvas.Rgb(0, 20);
        EXPECT_TRUE(RgbNear(canvas.Rgb(1, 20), c.second, 4)) << std::hex << canvas.Rgb(1, 20);
        EXPECT_EQ(canvas.Rgb(40, 20), kKey) << "the client area is keyed out";
    }
    // A face with keyedWhole set must be keyed out everywhere, including the corner pixel where a
    // frame would otherwise be drawn.
    ListFrameSnapshot combosList;
    combosList.width = 20;
    combosList.height = 20;
    combosList.keyedWhole = true;
    TestCanvas canvas(20, 20, kGrey);
    DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawListFrameFace(graphics, combosList); });
    EXPECT_EQ(canvas.Rgb(0, 0), kKey);
}

// The same form is built with and without the veil. In both cases six records result: the sorted
// list view is skipped, and the simple combo is listed through its inner list window rather than
// itself. The tree's background equals kKey only when the veil is on. The list box gets a vertical
// overlay; the IP field gets none.
TEST_F(ListFamilyTest, SixPassesOnceEachAndTheTreesKeyOnlyWithTheVeil)
{
    for (bool veil : {true, false}) {
        SCOPED_TRACE(veil ? "veil" : "no veil");
        ScopedWindow form(CreateFrameForm(20, 20, 640, 400, 0, false));
        HWND box = CreateControl(form, "ListBox", "", 10, 40, 100, 80, WS_BORDER | WS_VSCROLL);
        HWND simple = CreateControl(form, "ComboBox", "", 120, 40, 100, 100, CBS_SIMPLE);
        HWND view = AddReportList(form, 230, 40);
        HWND sorted = AddReportList(form, 230, 180, LVS_SORTASCENDING);
        HWND tree = CreateControl(form, WC_TREEVIEWA, "", 10, 180, 100, 80, WS_BORDER);
        HWND address = CreateControl(form, WC_IPADDRESSA, "", 10, 270, 130, 22, WS_BORDER);
        HWND picker = CreateControl(form, DATETIMEPICK_CLASSA, "", 10, 300, 130, 24, WS_BORDER);
        // std::nullopt turns the veil off; 0 turns it on.
        SetSkinOptions(true, veil ? std::optional<int>(0) : std::nullopt);
        SkinForm(form);
        const int n = FindSkinnedWindow(form);
        ASSERT_GT(n, 0);
        // The registry holds the simple combo's list window, so GetComboBoxInfo is needed to learn
        // its handle.
        COMBOBOXINFO info = {};
        info.cbSize = sizeof(info);
        ASSERT_TRUE(GetComboBoxInfo(simple, &info));
        EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kListControls)), 6);
        for (HWND listed : {box, info.hwndList, view, tree, address, picker})
            EXPECT_GT(ListIndexOf(n, listed), 0);
        EXPECT_EQ(ListIndexOf(n, sorted), 0) << "a sorted list view is passed over";
        EXPECT_EQ(SendMessageA(tree, TVM_GETBKCOLOR, 0, 0) == static_cast<LRESULT>(kKey), veil);
        EXPECT_NE(RecordAt(FormControls(FormRecord(n), kListControls), ListIndexOf(n, box))->verticalScrollBar,
                  nullptr);
        EXPECT_EQ(RecordAt(FormControls(FormRecord(n), kListControls), ListIndexOf(n, address))->verticalScrollBar,
                  nullptr);

        // A second run subclasses nothing twice.
        const WNDPROC boxProc = GetWindowPropHandle<WNDPROC>(box, kPropReplacedProc);
        const WNDPROC headerProc =
            GetWindowPropHandle<WNDPROC>(ListView_GetHeader(view), kPropReplacedProc);
        const int headers = RecordCount(FormControls(FormRecord(n), kHeaders));
        // Headers are counted per list view, so the sorted view's header is registered even though
        // the sorted view itself is not a list control.
        EXPECT_EQ(headers, 2) << "the headers of both list views";
        // Reruns the installers and both passes directly on an already skinned form; each must
        // find its controls already listed and add nothing.
        RunControlInstallers(n, form);
        SkinListControls(n, form);
        SkinListViewHeaders(n, form);
        EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kListControls)), 6);
        EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kHeaders)), headers);
        EXPECT_EQ(GetWindowPropHandle<WNDPROC>(box, kPropReplacedProc), boxProc);
        EXPECT_EQ(GetWindowPropHandle<WNDPROC>(ListView_GetHeader(view), kPropReplacedProc), headerProc);
        // A string added and then counted shows that messages still pass through the skin's
        // procedure to the native list box.
        SendMessageA(box, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("名字"));
        EXPECT_EQ(SendMessageA(box, LB_GETCOUNT, 0, 0), 1) << "messages still reach the list box";
    }
}

// Uses the form record's moving and restorePending flags and the list record's hoverSeen, dirty
// and arrowKeyDown fields directly. Each part resets the flags it set so the next part starts from
// a normal state.
TEST_F(ListFamilyTest, DragCopiesTheBackBufferRestoredListViewsWaitAndArrowKeysKeepTheListDirty)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND view = AddReportList(form, 10, 40);
    RecordNativeMessages(view);
    const int n = ShowSkinnedForm(form);
    ParkCursor();
    SkinListControlRecord& record = *RecordAt(FormControls(FormRecord(n), kListControls), ListIndexOf(n, view));

    // While the form is dragged and no hover was seen, the back buffer's picture stands in.
    FormRecord(n).moving = true;
    record.hoverSeen = false;
    // The patch is blanked first, so a blank pixel on the window proves it was copied from the
    // back buffer. PatchIsBlank then shows that the paint did not overwrite the buffer.
    BlankBackBufferPatch(view);
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    RECT client = {};
    GetClientRect(view, &client);
    // Five pixels above the client bottom lies within the rows, away from the header.
    const int y = client.bottom - 5;
    EXPECT_EQ(WindowPixel(view, 40, y), kBlankPatch) << "copied from the back buffer";
    EXPECT_TRUE(PatchIsBlank(view));
    // With a hover seen it paints afresh.
    record.hoverSeen = true;
    // The patch is still blank from before, so a changed back-buffer pixel shows that the fresh
    // paint was also written into the buffer.
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    EXPECT_NE(BackBufferPixel(view, 40, client.bottom - 8), kBlankPatch);
    FormRecord(n).moving = false;
    record.hoverSeen = false;

    // Just restored, a list view leaves its paint to the form.
    FormRecord(n).restorePending = true;
    // With the patch blanked again, a pixel that is still blank after the redraw shows that the
    // list view wrote nothing into the buffer while the restore was pending.
    BlankBackBufferPatch(view);
    RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(BackBufferPixel(view, 40, client.bottom - 8), kBlankPatch);
    FormRecord(n).restorePending = false;

    // Held arrow keys: each reaches the list view's own code with the list dirty and its whole client
    // area invalid, until the key comes up.
    int keys = 0;
    // The hook runs when WM_KEYDOWN reaches the list view's own procedure, so the checks see the
    // state the skin set up before passing the key on.
    OnNativeMessage() = [&](const NativeMessage& m) {
        if (m.window != view || m.message != WM_KEYDOWN)
            return;
        ++keys;
        EXPECT_TRUE(record.arrowKeyDown);
        EXPECT_TRUE(record.dirty);
        HRGN region = CreateRectRgn(0, 0, 0, 0);
        HRGN whole = CreateRectRgnIndirect(&client);
        EXPECT_NE(GetUpdateRgn(view, region, FALSE), ERROR);
        EXPECT_TRUE(EqualRgn(region, whole)) << "the whole client area";
        DeleteObject(whole);
        DeleteObject(region);
    };
    // Any paint already pending is cleared first, so the update region checked in the hook comes
    // only from the key handling.
    UpdateWindow(view);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // Each repeat clears the dirty flag and validates the window, so every key-down must mark
        // the list dirty and invalidate it again on its own. Three hook calls prove this for held
        // keys.
        record.dirty = false;
        ValidateRect(view, nullptr);
        SendMessageA(view, WM_KEYDOWN, VK_DOWN, 0);
    }
    OnNativeMessage() = nullptr;
    EXPECT_EQ(keys, 3);
    SendMessageA(view, WM_KEYUP, VK_DOWN, 0);
    EXPECT_FALSE(record.arrowKeyDown);
    // A non-arrow key sent after the key-up must not set arrowKeyDown.
    SendMessageA(view, WM_KEYDOWN, 'A', 0);
    EXPECT_FALSE(record.arrowKeyDown) << "only arrow keys";
}

// The keys show where they stand in a list view: the system marks the row with the focus, and a list
// without such a row (no rows, or none has the focus) shows a dotted mark round the part below its
// header while it has the focus. The mark goes when the focus leaves, and when a row takes the focus,
// from the whole list on the screen.
TEST_F(ListFamilyTest, AListViewWithTheFocusAndNoFocusedRowShowsAFocusMark)
{
    struct Case {
        const char* name;
        bool rows;
        int focusedRow;  // -1: none
        bool marked;
    };
    // Only the case with row 0 focused expects no mark. The system already marks that row, and it
    // lies above the sampled span.
    const Case cases[] = {
        {"without rows", false, -1, true},
        {"no row with the focus", true, -1, true},
        {"the focused row in view", true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
        HWND view = AddReportList(form, 10, 40);
        // With all items deleted, the list has no row that could hold the focus.
        if (!c.rows)
            SendMessageA(view, LVM_DELETEALLITEMS, 0, 0);
        // The state mask is LVIS_FOCUSED alone, so moving the focus leaves the selection as it is.
        const auto focusRow = [&](int row) {
            LVITEMA state = {};
            state.stateMask = LVIS_FOCUSED;
            state.state = LVIS_FOCUSED;
            SendMessageA(view, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&state));
        };
        if (c.focusedRow >= 0)
            focusRow(c.focusedRow);
        ASSERT_GT(ShowSkinnedForm(form), 0);
        ParkCursor();
        RECT header = {};
        // The header rectangle is mapped into the view's client coordinates; its bottom edge is
        // where the rows begin.
        GetWindowRect(reinterpret_cast<HWND>(SendMessageA(view, LVM_GETHEADER, 0, 0)), &header);
        MapWindowPoints(nullptr, view, reinterpret_cast<POINT*>(&header), 2);
        RECT client = {};
        GetClientRect(view, &client);
        // The mark's left line from the third row down, on the screen and in the form's back buffer.
        const auto markLine = [&] {
            // The screen and back-buffer pixels are interleaved in one vector, so a mark that
            // appears on either one makes the comparison differ.
            std::vector<uint32_t> pixels;
            HDC dc = GetDC(view);
            // Starting 50 pixels below the header keeps the system's own focus rectangle on rows 0
            // and 1 out of the sample. Only the list-wide mark can then change these pixels.
            for (int y = header.bottom + 50; y < client.bottom - 6; ++y) {
                pixels.push_back(PixelRgb(dc, 2, y));
                pixels.push_back(BackBufferPixel(view, 2, y));
            }
            ReleaseDC(view, dc);
            return pixels;
        };
        // The paints the message loop would give until the list is valid.
        const auto settle = [&] {
            // At most five paints are given, so a paint that invalidates the list again cannot
            // loop forever.
            for (int paint = 0; paint < 5 && GetUpdateRect(view, nullptr, FALSE); ++paint)
                UpdateWindow(view);
        };
        // The baseline is taken before the list has the focus, so it shows no mark.
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        const std::vector<uint32_t> plain = markLine();
        // The form is brought to the foreground first so that SetFocus can move the keyboard
        // focus; the assertion confirms that it did.
        SetForegroundWindow(form);
        SetFocus(view);
        ASSERT_EQ(GetFocus(), view);
        settle();
        EXPECT_EQ(markLine() != plain, c.marked);
        // Only a list with rows can move the focus to one, so the case without rows skips this
        // check.
        if (c.marked && c.rows) {
            focusRow(1);
            settle();
            EXPECT_EQ(markLine(), plain) << "the mark goes when a row takes the focus";
        }
        // Moving the focus to the form takes it off the list view.
        SetFocus(form);
        settle();
        EXPECT_EQ(markLine(), plain) << "the mark goes with the focus";
    }
}

// Frames are painted with two different flag pairs, and the tree is then repainted whole. Whatever
// the face keyed out must be covered again by the control's own picture, so no key-coloured pixel
// stays visible.
TEST_F(ListFamilyTest, NoKeyColourLeftAfterListFramePaints)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND view = AddReportList(form, 10, 40);
    HWND tree = CreateControl(form, WC_TREEVIEWA, "", 300, 40, 90, 80, WS_BORDER);
    const int n = ShowSkinnedForm(form);
    ParkCursor();
    PaintListControlFrame(n, ListIndexOf(n, view), true, false);
    PaintListControlFrame(n, ListIndexOf(n, tree), false, true);
    RedrawWindow(tree, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    for (HWND control : {view, tree})
        EXPECT_EQ(CountKeyPixels(control), 0);
}

TEST_F(ListFamilyTest, HeaderHitTestsContentPlaceHoverAndTheLastItem)
{
    // Right-aligned content starts at the width minus the content width (100 - 40 = 60). Content
    // wider than the item (100 in 40) starts at the margin (3) instead. Centred content that does
    // not fit (width 50) also falls back to the margin (4).
    EXPECT_EQ(HeaderContentX(HDF_RIGHT, 100, 0, 40, 3), 60);
    EXPECT_EQ(HeaderContentX(HDF_RIGHT, 40, 0, 100, 3), 3) << "does not fit: from the margin";
    EXPECT_EQ(HeaderContentX(HDF_CENTER, 100, 16, 40, 4), 20);
    EXPECT_EQ(HeaderContentX(HDF_CENTER, 50, 16, 40, 4), 4);
    EXPECT_EQ(HeaderContentX(HDF_LEFT, 100, 0, 10, 4), 4);

    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND view = AddReportList(form, 10, 40);
    // A stand-alone header with three 100-pixel button-style items, separate from the list view's
    // own header.
    HWND header = CreateControl(form, WC_HEADERA, "", 10, 200, 300, 24, HDS_BUTTONS | HDS_HORZ);
    for (int i = 0; i < 3; ++i) {
        HDITEMA item = {};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = const_cast<char*>("列");
        item.cxy = 100;
        item.fmt = HDF_LEFT | HDF_STRING;
        SendMessageA(header, HDM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
    }
    const int n = ShowSkinnedForm(form);
    ParkCursor();
    const int index = HeaderIndexOf(n, header);
    ASSERT_GT(index, 0);
    struct Hit {
        int x, item;
    } hits[] = {{3, 0}, {5, 1}, {95, 1}, {96, 0}, {104, 0}, {105, 2}, {250, 3}, {296, 0}, {320, 0}};
    for (const Hit& h : hits)
        EXPECT_EQ(HitTestHeaderItem(n, index, MAKELPARAM(h.x, 5)), h.item) << h.x;
    // A record index that does not exist gives 0 rather than an item.
    EXPECT_EQ(HitTestHeaderItem(n, 99, MAKELPARAM(50, 5)), 0);

    // Under the mouse a button-style item turns darker; no hover repaint while the button is held.
    const auto brightness = [](uint32_t rgb) { return (rgb & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb >> 16); };
    // The sample is taken near the bottom of the 24-pixel-high first item, where its face is
    // drawn.
    const uint32_t plain = BackBufferWindowPixel(header, 50, 21);
    SendMessageA(header, WM_MOUSEMOVE, 0, MAKELPARAM(50, 5));
    const uint32_t hot = BackBufferWindowPixel(header, 50, 21);
    EXPECT_LT(brightness(hot), brightness(plain)) << std::hex << plain << " " << hot;
    // While the button is held, the back buffer is blanked. Moving onto the second item must leave
    // it blank, which shows that no hover repaint happened.
    SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    BlankBackBufferWindow(header);
    SendMessageA(header, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 5));
    EXPECT_EQ(BackBufferWindowPixel(header, 150, 12), kBlankPatch);
    // Releasing the button and leaving the header put it back into its idle state.
    SendMessageA(header, WM_LBUTTONUP, 0, MAKELPARAM(150, 5));
    SendMessageA(header, WM_MOUSELEAVE, 0, 0);

    // The list view's last column reaches its client edge.
    HWND viewHeader = ListView_GetHeader(view);
    const SkinHeaderRecord& record = *RecordAt(FormControls(FormRecord(n), kHeaders), HeaderIndexOf(n, viewHeader));
    RECT place = {};
    // Third item (index 2) of the list view's header. Its place begins after two 70-pixel columns
    // (140) and is stretched to the view's client edge, while its own width stays 70.
    const HeaderItemSnapshot last = TakeHeaderItemSnapshot(record, 2, 3, 3, place);
    // The test destroys any icon that the snapshot carries.
    if (last.icon)
        DestroyIcon(last.icon);
    RECT client = {};
    GetClientRect(view, &client);
    EXPECT_EQ(place.left, 140);
    EXPECT_EQ(place.right, client.right);
    EXPECT_EQ(last.width, 70) << "the separator stays at the item's own edge";
    EXPECT_EQ(last.drawnWidth, client.right - 140);
}

TEST_F(ListFamilyTest, AListPaintLeavesItsHeaderAsTheHeaderPaintedIt)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND view = AddReportList(form, 10, 40);
    HWND tree = CreateControl(form, WC_TREEVIEWA, "", 300, 40, 90, 80, WS_BORDER);
    // A child window inside the tree view, to check that the tree's paint does not cover its
    // children.
    HWND treeChild = CreateControl(tree, "Static", "", 5, 5, 40, 12);
    ShowSkinnedForm(form);
    ParkCursor();
    HWND header = ListView_GetHeader(view);
    const auto row = [](HWND window, int y) {
        std::vector<uint32_t> pixels;
        // Every third pixel from x = 2 to 38 along one line.
        for (int x = 2; x < 40; x += 3)
            pixels.push_back(WindowPixel(window, x, y));
        return pixels;
    };
    RedrawWindow(header, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // RDW_ERASE also has the static paint its background, so the baseline is its finished look.
    RedrawWindow(treeChild, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const std::vector<uint32_t> headerRow = row(header, 9);
    const std::vector<uint32_t> childRow = row(treeChild, 6);
    for (HWND list : {view, tree}) {
        // RDW_NOCHILDREN repaints only the list itself. The header and the static must then read
        // back exactly as their own paints left them.
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        EXPECT_EQ(row(header, 9), headerRow);
        EXPECT_EQ(row(treeChild, 6), childRow);
    }
}

// A list on a tab control's page, as on the main window: its scroll bar coming with its first rows (a
// new frame) leaves the tab control's picture as it is, where a move asks for a new one; a new row
// count repaints the bar's overlay at once and none of the rows that stay in view.
TEST_F(ListFamilyTest, ANewCountRepaintsTheOverlayAndANewFrameKeepsTheContainersPicture)
{
    ScopedWindow form(CreateFrameForm(20, 20, 420, 320, 0, false));
    // The form is shown before the tab and list exist. The tab control is then skinned on its own
    // as a container holding the list.
    const int number = ShowSkinnedForm(form);
    ParkCursor();
    HWND tab = CreateControl(form, WC_TABCONTROLA, "", 10, 40, 390, 260, WS_CLIPSIBLINGS);
    // LVS_OWNERDATA lets LVM_SETITEMCOUNT alone set the number of rows without inserting items.
    HWND view = CreateControl(tab, WC_LISTVIEWA, "", 10, 30, 300, 150, WS_BORDER | LVS_REPORT | LVS_OWNERDATA);
    LVCOLUMNA column = {};
    column.mask = LVCF_WIDTH;
    column.cx = 100;
    SendMessageA(view, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
    ASSERT_GT(SkinContainerWindow(tab), 0);
    PumpMessages();
    SkinFormRecord& skinned = FormRecord(number);
    skinned.active = true;  // an erase of an active form's container would ask for a new picture
    SkinContainerRecord& container = *RecordAt(FormControls(skinned, kContainers), FindContainerIndex(number, tab));
    const SkinListControlRecord& list = *RecordAt(FormControls(skinned, kListControls), ListIndexOf(number, view));
    // Both flags are cleared after the setup pumps, so any flag set later comes from the count
    // changes below.
    container.backgroundDirty = container.childrenMoved = false;

    // These flags keep the list view from scrolling or invalidating all rows, so any update region
    // that remains would come from the skin.
    constexpr LPARAM kAppended = LVSICF_NOSCROLL | LVSICF_NOINVALIDATEALL;
    SendMessageA(view, LVM_SETITEMCOUNT, 100, kAppended);
    // One hundred rows overflow the 150-pixel view, so the list gains a vertical bar and with it a
    // new frame.
    ASSERT_TRUE(GetWindowLongPtrA(view, GWL_STYLE) & WS_VSCROLL);
    EXPECT_FALSE(container.childrenMoved) << "a new frame alone";
    EXPECT_FALSE(container.backgroundDirty) << "the overlay came where the bar is";
    // The maximum is the count minus one, since rows run from 0 to 99.
    EXPECT_EQ(list.verticalShown.maximum, 99);
    PumpMessages();

    SendMessageA(view, LVM_SETITEMCOUNT, 1000, kAppended);
    // This is checked before any message pump, so the overlay must have taken the new range while
    // handling the count message itself.
    EXPECT_EQ(list.verticalShown.maximum, 999) << "the overlay shows the new range before any paint";
    EXPECT_FALSE(GetUpdateRect(view, nullptr, FALSE)) << "the shown rows stay";
    EXPECT_FALSE(container.childrenMoved || container.backgroundDirty);

    // A two-pixel move with size and z-order unchanged is enough to flag the children as moved.
    SetWindowPos(view, nullptr, 12, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(container.childrenMoved) << "a move";
}

// A selected row shows a band across the whole row, with the focus in the list (the theme colour) and
// without it (a muted shade), where the list itself would draw a box behind each cell's text only: the
// line along the row's top, above the text, differs from the row below it nearly all the way across.
TEST_F(ListFamilyTest, ASelectedRowShowsABandAcrossTheRowWithOrWithoutTheFocus)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    // LVS_SHOWSELALWAYS keeps the selection visible after the focus moves to the button;
    // LVS_SINGLESEL allows one selected row.
    HWND view = AddReportList(form, 10, 40, LVS_SHOWSELALWAYS | LVS_SINGLESEL);
    // Full-row select is switched on; the band must still span the row in both focus states.
    SendMessageA(view, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    HWND elsewhere = CreateControl(form, "Button", "其他", 300, 40, 80, 24, BS_PUSHBUTTON | WS_TABSTOP);
    ShowSkinnedForm(form);
    ParkCursor();
    LVITEMA state = {};
    // Selects row 2 and gives it the focus, so the row directly below it (row 3) stays unselected
    // for comparison.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(view, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&state));
    RECT row = {};
    // LVM_GETITEMRECT reads which part to measure from the left field; LVIR_BOUNDS asks for the
    // whole row.
    row.left = LVIR_BOUNDS;
    ASSERT_TRUE(SendMessageA(view, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&row)));
    // The row in the window's coordinates (the border before the client area).
    POINT origin = {0, 0};
    ClientToScreen(view, &origin);
    RECT frame = {};
    GetWindowRect(view, &frame);
    // The shift is the client origin minus the window's top-left corner, that is, the border
    // width, because WindowPixel samples in window coordinates.
    OffsetRect(&row, origin.x - frame.left, origin.y - frame.top);
    // Adding one row height to a y position lands on the same line of the unselected row below.
    const int height = row.bottom - row.top;

    for (const bool focused : {false, true}) {
        SetFocus(focused ? view : elsewhere);
        RedrawWindow(view, nullptr, nullptr, RDW_INVALIDATE | RDW_NOCHILDREN | RDW_UPDATENOW);
        PumpMessages();
        int banded = 0, across = 0;
        // One pixel at each end of the row is skipped; across counts the columns that were
        // checked.
        for (int x = row.left + 1; x < row.right - 1; ++x, ++across) {
            const uint32_t selected = WindowPixel(view, x, row.top + 2);
            const uint32_t plain = WindowPixel(view, x, row.top + 2 + height);
            // The sum of absolute channel differences; more than 24 counts the column as banded.
            const int difference = std::abs(RedOf(selected) - RedOf(plain)) + std::abs(GreenOf(selected) - GreenOf(plain)) +
                                   std::abs(BlueOf(selected) - BlueOf(plain));
            banded += difference > 24 ? 1 : 0;
        }
        // Requires at least 90% of the columns to be banded, written without division; for
        // example, 200 columns need at least 180 banded.
        EXPECT_GE(banded * 100, across * 90) << (focused ? "focused: " : "unfocused: ") << banded << " of " << across;
    }
}
