// Overlay scroll bars: where they lie, what they show of their owner's native bar, their parts and hit
// tests, keeping in step with the owner, and their end with it.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/edit_record.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/scroll_overlay_parts.h"
#include "skin/controls/static_record.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/scroll_overlays.h"
#include "skin/controls/static_family.h"
#include "skin/core/drawing_primitives.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// Builds `count` CRLF-ended lines, each numbered and longer than the memo is wide, so that thirty
// of them give the 200 x 120 memo text to scroll both down and across.
std::string ManyWideLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "第" + std::to_string(i + 1) + "行，一行比编辑框宽得多的文字，好让它横向也能滚动\r\n";
    return text;
}

// Makes a multiline Edit of 200 x 120 on the form, with its text put in after creation; `extra`
// carries the scroll styles, so each test picks which native bars the Edit has and therefore which
// overlays it gets.
HWND MakeMemo(HWND form, int x, int y, DWORD extra = 0)
{
    HWND memo = CreateControl(form, "Edit", "", x, y, 200, 120,
                              WS_BORDER | ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | extra);
    SetWindowTextA(memo, ManyWideLines(30).c_str());
    return memo;
}

// Reads the owner's native bar, OBJID_VSCROLL or OBJID_HSCROLL; a failed read counts as a test
// failure and returns the zeroed structure, whose rectangle then matches no overlay.
SCROLLBARINFO BarInfo(HWND owner, LONG id)
{
    SCROLLBARINFO info = {};
    info.cbSize = sizeof(info);
    EXPECT_TRUE(GetScrollBarInfo(owner, id, &info));
    return info;
}

bool SameRect(const RECT& a, const RECT& b)
{
    return EqualRect(&a, &b) != FALSE;
}

// Screen coordinates, as SCROLLBARINFO's rcScrollBar is, so that the two compare directly.
RECT WindowRectOf(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

// True when `upper` comes before `lower` among their siblings, from the top.
bool IsAbove(HWND upper, HWND lower)
{
    // Walks down the z-order from `upper` and stops at the bottom sibling; windows that are not
    // siblings, or `lower` lying above `upper`, give false.
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT))
        if (w == lower)
            return true;
    return false;
}

// Turns a point in the overlay's own window coordinates into the packed screen point the hit tests
// take, as WM_NCMOUSEMOVE carries it; MAKELPARAM keeps 16 bits of each coordinate.
LPARAM ScreenPoint(HWND overlay, int x, int y)
{
    const RECT r = WindowRectOf(overlay);
    return MAKELPARAM(r.left + x, r.top + y);
}

class ScrollOverlaysTest : public testing::Test {
protected:
    // Each test starts with the common controls registered, no native messages left recorded from
    // an earlier test, and the starting theme colour, on which the painted colours depend.
    void SetUp() override
    {
        InitCommonControls();
        NativeMessages().clear();
        g_themeColour = kStartThemeColour;
    }
};

}  // namespace

TEST_F(ScrollOverlaysTest, OverlaysLieOverTheNativeBarsAboveTheirOwners)
{
    ScopedWindow form(CreateFrameForm(20, 20, 520, 320, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL | WS_HSCROLL);
    HWND list = CreateControl(form, "ListBox", "", 240, 40, 120, 100, WS_BORDER | WS_VSCROLL);
    for (int i = 0; i < 30; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("名字"));
    // n is the form's number, which the record lookups below take; RecordAt reads the first record
    // of each kind at index 1.
    const int n = ShowSkinnedForm(form);
    ASSERT_GT(n, 0);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    const SkinListControlRecord& box = *RecordAt(FormControls(FormRecord(n), kListControls), 1);
    struct Case {
        HWND owner;
        HWND overlay;
        LONG id;
        WNDPROC procedure;
    } cases[] = {
        {memo, edit.verticalScrollBar, OBJID_VSCROLL, VScrollOverlayProc},
        {memo, edit.horizontalScrollBar, OBJID_HSCROLL, HScrollOverlayProc},
        {list, box.verticalScrollBar, OBJID_VSCROLL, VScrollOverlayProc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id == OBJID_VSCROLL ? "vertical" : "horizontal");
        ASSERT_NE(c.overlay, nullptr);
        // The overlay's window rectangle must equal the native bar's rectangle, both in screen
        // coordinates.
        EXPECT_TRUE(SameRect(BarInfo(c.owner, c.id).rcScrollBar, WindowRectOf(c.overlay)));
        EXPECT_EQ(GetParent(c.overlay), form.get()) << "a sibling of its owner";
        EXPECT_TRUE(IsAbove(c.overlay, c.owner));
        EXPECT_EQ(GetWindowClassName(c.overlay), "Static");
        const LONG_PTR style = GetWindowLongPtrA(c.overlay, GWL_STYLE);
        // Disabled, so that mouse input reaches the owner underneath; visible, because each owner
        // in these cases has its bar.
        EXPECT_EQ(style & (WS_DISABLED | WS_CLIPCHILDREN | WS_VISIBLE), WS_DISABLED | WS_CLIPCHILDREN | WS_VISIBLE);
        // The overlay carries its owner and its form's number as window properties.
        EXPECT_EQ(GetWindowPropHandle<HWND>(c.overlay, kPropOverlayOwner), c.owner);
        EXPECT_EQ(GetWindowPropNumber(c.overlay, kPropFormNumber), n);
        // The Static's window procedure has been replaced by the overlay procedure of its
        // direction.
        EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(c.overlay, GWLP_WNDPROC)), c.procedure);
    }
    // A list box has a horizontal overlay too, hidden while it has no horizontal bar.
    ASSERT_NE(box.horizontalScrollBar, nullptr);
    EXPECT_FALSE(IsWindowVisible(box.horizontalScrollBar));
}

TEST_F(ScrollOverlaysTest, PartsComeFromTheNativeBarWithTheButtonSizeItsCrossSize)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL | WS_HSCROLL);
    const int n = ShowSkinnedForm(form);
    // Paging down moves the thumb away from the top of the bar, so that its rectangle can be told
    // apart from the first arrow's.
    SendMessageA(memo, WM_VSCROLL, SB_PAGEDOWN, 0);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);

    const SCROLLBARINFO v = BarInfo(memo, OBJID_VSCROLL);
    const int w = v.rcScrollBar.right - v.rcScrollBar.left;
    const int h = v.rcScrollBar.bottom - v.rcScrollBar.top;
    // Under Wine dxyLineButton holds the thumb length; the arrow buttons are as long as the bar is wide.
    ASSERT_GT(v.xyThumbBottom, v.xyThumbTop);
    // The record's vertical part rectangles, in overlay coordinates, as the last paint left them:
    // the arrows are inset by 1 and end 17 from their edge of the bar.
    const ScrollBarParts& vertical = edit.verticalParts;
    EXPECT_TRUE(SameRect(vertical[kScrollPartFirstArrow], RECT{1, 1, w - 2, 17}));
    EXPECT_TRUE(SameRect(vertical[kScrollPartSecondArrow], RECT{1, h - 17, w - 2, h - 1}));
    // The thumb starts 1 in from the left, runs along the bar from xyThumbTop to xyThumbBottom as
    // the native bar reports them, and has its right edge at w + 1.
    EXPECT_TRUE(SameRect(vertical[kScrollPartThumb], RECT{1, v.xyThumbTop, w + 1, v.xyThumbBottom}));

    // Painting the horizontal overlay rewrites its part rectangles from the bar as it now is.
    PaintHScrollBar(memo, kOverlayHitNone);
    const SCROLLBARINFO hb = BarInfo(memo, OBJID_HSCROLL);
    const int hw = hb.rcScrollBar.right - hb.rcScrollBar.left;
    const int hh = hb.rcScrollBar.bottom - hb.rcScrollBar.top;
    const ScrollBarParts& horizontal = edit.horizontalParts;
    EXPECT_TRUE(SameRect(horizontal[kScrollPartFirstArrow], RECT{1, 1, 17, hh - 2}));
    EXPECT_TRUE(SameRect(horizontal[kScrollPartSecondArrow], RECT{hw - 17, 1, hw - 4, hh - 1}));
    // The horizontal thumb takes the native xyThumbTop and xyThumbBottom along x, with its bottom
    // at hh + 1.
    EXPECT_TRUE(SameRect(horizontal[kScrollPartThumb], RECT{hb.xyThumbTop, 1, hb.xyThumbBottom, hh + 1}));

    // Hit tests by the parts of the last paint, edges inside, the first arrow before the thumb.
    HWND overlay = edit.verticalScrollBar;
    struct Hit {
        int x, y;
        int part;
    } hits[] = {
        {1, 1, kOverlayHitFirstArrow},
        {w - 2, 17, kOverlayHitFirstArrow},
        {w - 1, 17, kOverlayHitNone},
        {0, 5, kOverlayHitNone},
        {1, h - 17, kOverlayHitSecondArrow},
        {w - 2, h - 1, kOverlayHitSecondArrow},
        {w - 2, h, kOverlayHitNone},
        {2, v.xyThumbTop, kOverlayHitThumb},
        {w + 1, v.xyThumbBottom, kOverlayHitThumb},
    };
    // Each point is given in overlay coordinates and turned into a screen point first. (w - 2, 17)
    // is the first arrow's bottom-right corner and still hits it, while (w - 1, 17) is one past
    // it. (0, 5) lies left of the 1-pixel inset, and (w - 2, h) lies one below the second arrow.
    // Both thumb ends, (2, xyThumbTop) and (w + 1, xyThumbBottom), hit the thumb.
    for (const Hit& hit : hits)
        EXPECT_EQ(HitTestVScrollOverlay(memo, ScreenPoint(overlay, hit.x, hit.y)), hit.part) << hit.x << "," << hit.y;
}

TEST_F(ScrollOverlaysTest, FaceLayers)
{
    // A snapshot built by hand, with no window: a 17 x 120 vertical bar with 17-pixel buttons and
    // a thumb from 40 to 70, drawn onto a black canvas so that every colour read back comes from
    // the face.
    constexpr int kW = 17, kH = 120;
    ScrollBarSnapshot bar;
    bar.vertical = true;
    bar.width = kW;
    bar.height = kH;
    bar.buttonSize = 17;
    bar.thumbStart = 40;
    bar.thumbEnd = 70;
    // Draws a snapshot onto a canvas through the same GDI+ path that a painter uses.
    const auto paint = [&](const ScrollBarSnapshot& snapshot, TestCanvas& canvas) {
        DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawScrollBarFace(graphics, snapshot); });
    };
    TestCanvas plain(kW, kH, 0x000000);
    paint(bar, plain);
    // The track fades from the theme colour at alpha 40 on the left to white on the right.
    EXPECT_TRUE(RgbNear(plain.Rgb(0, 25), Blend(0x000000, 0x22CADD, 40), 6));
    EXPECT_GT(GreenOf(plain.Rgb(kW - 1, 25)), 0xE0);
    // The arrow pictures: the up arrow's point at (5 + 3, 7), the down arrow's base at the row H - 10.
    EXPECT_LT(GreenOf(plain.Rgb(8, 7)), 0x10);
    EXPECT_GT(GreenOf(plain.Rgb(7, 7)), 0x40);
    EXPECT_LT(GreenOf(plain.Rgb(5, kH - 10)), 0x10);
    EXPECT_LT(GreenOf(plain.Rgb(11, kH - 10)), 0x10);

    ScrollBarSnapshot unavailable = bar;
    unavailable.available = false;
    unavailable.hotPart = kOverlayHitThumb;
    TestCanvas noThumb(kW, kH, 0x000000);
    paint(unavailable, noThumb);
    // (8, 55) lies inside the thumb, which runs from 40 to 70. The track changes only across x, so
    // on a bar without a thumb (8, 55) matches (8, 30). hotPart names the thumb here to show that
    // an unavailable bar ignores it.
    EXPECT_NE(plain.Rgb(8, 55), noThumb.Rgb(8, 55)) << "the thumb shows while the bar is available";
    EXPECT_EQ(noThumb.Rgb(8, 55), noThumb.Rgb(8, 30)) << "no thumb: the track alone";

    ScrollBarSnapshot hotThumb = bar;
    hotThumb.hotPart = kOverlayHitThumb;
    TestCanvas hot(kW, kH, 0x000000);
    paint(hotThumb, hot);
    EXPECT_GT(GreenOf(hot.Rgb(8, 55)), GreenOf(plain.Rgb(8, 55)) + 20) << "a hot thumb is lighter";

    ScrollBarSnapshot hotArrow = bar;
    hotArrow.hotPart = kOverlayHitSecondArrow;
    TestCanvas arrow(kW, kH, 0x000000);
    paint(hotArrow, arrow);
    // (3, H - 14) lies in the second arrow's band but left of its picture at x 5 to 11, so it
    // shows the button's fill: changed when the arrow is hot, and unchanged on an unavailable bar
    // even with that arrow asked hot.
    EXPECT_NE(arrow.Rgb(3, kH - 14), plain.Rgb(3, kH - 14)) << "the hot arrow takes its gradient";
    unavailable.hotPart = kOverlayHitSecondArrow;
    TestCanvas coldArrow(kW, kH, 0x000000);
    paint(unavailable, coldArrow);
    EXPECT_EQ(coldArrow.Rgb(3, kH - 14), plain.Rgb(3, kH - 14)) << "never on an unavailable bar";

    // A horizontal bar: the left picture in the band from x 2, the right one in the band from W - 17.
    ScrollBarSnapshot across;
    // The same bar laid across: 120 wide, 17 high, with the thumb along x. By the points below,
    // the left picture's top-left is at (7, 5), since its point is column 0 of row 3. The right
    // picture's top-left is at (W - 12, 5): its base is column 0 and its point column 3, on row 3.
    across.vertical = false;
    across.width = kH;
    across.height = kW;
    across.buttonSize = 17;
    across.thumbStart = 40;
    across.thumbEnd = 70;
    TestCanvas wide(kH, kW, 0x000000);
    paint(across, wide);
    EXPECT_LT(GreenOf(wide.Rgb(7, 8)), 0x10) << "the left arrow's point";
    EXPECT_LT(GreenOf(wide.Rgb(kH - 12, 5)), 0x10) << "the right arrow's base";
    EXPECT_LT(GreenOf(wide.Rgb(kH - 9, 8)), 0x10) << "the right arrow's point";
}

TEST_F(ScrollOverlaysTest, OverlaysFollowTheirOwners)
{
    ScopedWindow form(CreateFrameForm(20, 20, 520, 320, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL | WS_HSCROLL);
    HWND list = CreateControl(form, "ListBox", "", 240, 40, 120, 100, WS_BORDER | WS_VSCROLL);
    for (int i = 0; i < 30; ++i)
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("名字"));
    const int n = ShowSkinnedForm(form);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    const SkinListControlRecord& box = *RecordAt(FormControls(FormRecord(n), kListControls), 1);

    // Moved with the Edit.
    SetWindowPos(memo, nullptr, 30, 60, 220, 140, SWP_NOZORDER | SWP_NOACTIVATE);
    // No sync is called here: the move reaches the overlays through the Edit itself.
    EXPECT_TRUE(SameRect(BarInfo(memo, OBJID_VSCROLL).rcScrollBar, WindowRectOf(edit.verticalScrollBar)));
    EXPECT_TRUE(SameRect(BarInfo(memo, OBJID_HSCROLL).rcScrollBar, WindowRectOf(edit.horizontalScrollBar)));
    // Raised again above an Edit that was put on top.
    SetWindowPos(memo, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    // Putting the Edit on top would cover its overlays, so they are expected above it again at
    // once.
    EXPECT_TRUE(IsAbove(edit.verticalScrollBar, memo));

    // A hidden Edit's overlays hide at the next sync: its own WS_VISIBLE bit counts.
    ShowWindow(memo, SW_HIDE);
    // Hiding the Edit clears its own WS_VISIBLE bit, which decides the overlays' state; SW_SHOWNA
    // then shows the Edit again without activating it.
    EXPECT_FALSE(IsWindowVisible(edit.verticalScrollBar));
    EXPECT_FALSE(IsWindowVisible(edit.horizontalScrollBar));
    ShowWindow(memo, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(edit.verticalScrollBar));

    // A list that loses its bar loses its overlay too: a bar left standing would show over the empty
    // list, and over whatever is shown in its place once the list is hidden.
    ASSERT_TRUE(HasVerticalScrollStyle(list));
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ASSERT_FALSE(HasVerticalScrollStyle(list)) << "the native list hides its bar";
    // The move gives the list a position change, after which its overlay is expected to be hidden.
    SetWindowPos(list, nullptr, 250, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_FALSE(IsWindowVisible(box.verticalScrollBar));
    ShowWindow(list, SW_HIDE);
    ShowWindow(list, SW_SHOWNA);
    // Hiding the list and showing it again must not bring the overlay back while the list has no
    // rows to scroll.
    EXPECT_FALSE(IsWindowVisible(box.verticalScrollBar)) << "shown again without rows to scroll";
    // An Edit whose scroll style goes hides its overlay.
    SetWindowLongPtrA(memo, GWL_STYLE, GetWindowLongPtrA(memo, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_HSCROLL));
    // Changing the style through SetWindowLongPtrA sends the overlays nothing, so the sync is
    // called directly. Only the horizontal overlay goes.
    SyncScrollOverlays(memo);
    EXPECT_FALSE(IsWindowVisible(edit.horizontalScrollBar));
    EXPECT_TRUE(IsWindowVisible(edit.verticalScrollBar));
}

TEST_F(ScrollOverlaysTest, AHiddenOwnersOverlaysWaitInTheCornerAndAGainedStyleGetsNone)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL);
    // The Edit is hidden before the form is skinned, so its overlay is made hidden, in the corner.
    ShowWindow(memo, SW_HIDE);
    const int n = ShowSkinnedForm(form);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    ASSERT_NE(edit.verticalScrollBar, nullptr);
    EXPECT_EQ(edit.horizontalScrollBar, nullptr) << "no overlay for a style the Edit lacked";
    // The overlay's screen rectangle, moved into the form's client coordinates, must be 0, 0, 10,
    // 10.
    RECT corner = WindowRectOf(edit.verticalScrollBar);
    POINT origin = {0, 0};
    ClientToScreen(form, &origin);
    OffsetRect(&corner, -origin.x, -origin.y);
    EXPECT_TRUE(SameRect(corner, RECT{0, 0, 10, 10}));
    EXPECT_FALSE(IsWindowVisible(edit.verticalScrollBar));
    // Showing the Edit brings its overlay to the bar's place.
    ShowWindow(memo, SW_SHOWNA);
    EXPECT_TRUE(IsWindowVisible(edit.verticalScrollBar));
    EXPECT_TRUE(SameRect(BarInfo(memo, OBJID_VSCROLL).rcScrollBar, WindowRectOf(edit.verticalScrollBar)));
}

TEST_F(ScrollOverlaysTest, AnUnavailableBarShowsNoThumb)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL);
    const int n = ShowSkinnedForm(form);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    // A point at x 8, halfway down the thumb as the last paint placed it.
    const RECT thumb = edit.verticalParts[kScrollPartThumb];
    const int x = 8;
    const int y = (thumb.top + thumb.bottom) / 2;
    PaintVScrollBar(memo, kOverlayHitNone);
    // BackBufferPixel reads the form's back buffer, into which the overlay paint also draws.
    const uint32_t withThumb = BackBufferPixel(edit.verticalScrollBar, x, y);
    // Nothing left to scroll: the page is larger than the range.
    SetWindowTextA(memo, "一行");
    // rgstate[0] holds the state of the whole bar.
    ASSERT_EQ(BarInfo(memo, OBJID_VSCROLL).rgstate[0], static_cast<DWORD>(STATE_SYSTEM_UNAVAILABLE));
    // Even with the thumb asked hot, the unavailable bar draws no thumb, so the point shows the
    // track, just as y 30 does at the same x.
    PaintVScrollBar(memo, kOverlayHitThumb);
    const uint32_t without = BackBufferPixel(edit.verticalScrollBar, x, y);
    EXPECT_NE(without, withThumb);
    EXPECT_EQ(without, BackBufferPixel(edit.verticalScrollBar, x, 30)) << "the track alone";
}

TEST_F(ScrollOverlaysTest, AnOwnerTakesItsOverlaysWithItAndPaintsForItDoNothing)
{
    ScopedWindow form(CreateFrameForm(20, 20, 520, 320, 0, false));
    HWND memo = MakeMemo(form, 10, 40, WS_VSCROLL | WS_HSCROLL);
    HWND list = CreateControl(form, "ListBox", "", 240, 40, 120, 100, WS_BORDER | WS_VSCROLL);
    const int n = ShowSkinnedForm(form);
    SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    SkinListControlRecord& box = *RecordAt(FormControls(FormRecord(n), kListControls), 1);
    // The handles are copied before the owners go, because destruction zeroes them in the records.
    const HWND overlays[] = {edit.verticalScrollBar, edit.horizontalScrollBar, box.verticalScrollBar,
                             box.horizontalScrollBar};
    // The count of live memory contexts, so that the calls on gone owners below can be shown to
    // leave none behind.
    const int contexts = MemoryDcCount();
    DestroyWindow(memo);
    DestroyWindow(list);
    for (HWND overlay : overlays)
        EXPECT_FALSE(IsWindow(overlay));
    // The owners' WM_NCDESTROY zeroed the handles in the records, which the test still holds by
    // reference.
    EXPECT_EQ(edit.verticalScrollBar, nullptr);
    EXPECT_EQ(edit.horizontalScrollBar, nullptr);
    EXPECT_EQ(box.verticalScrollBar, nullptr);
    EXPECT_EQ(box.horizontalScrollBar, nullptr);
    // memo and list now name destroyed windows with no record, so the paints, the sync and the hit
    // test find nothing to work on, and the hit test returns kOverlayHitNone.
    PaintVScrollBar(memo, kOverlayHitNone);
    PaintHScrollBar(list, kOverlayHitFirstArrow);
    SyncScrollOverlays(memo);
    EXPECT_EQ(HitTestVScrollOverlay(memo, MAKELPARAM(1, 1)), kOverlayHitNone);
    EXPECT_EQ(MemoryDcCount(), contexts);

    // An overlay destroyed before its owner is forgotten by the owner's record.
    HWND other = MakeMemo(form, 10, 170, WS_VSCROLL);
    // Skins the Edit added after the form was shown, which gives it a record and a vertical
    // overlay.
    SkinEditsAndCombos(n, form);
    SkinEditRecord& second = *RecordAt(FormControls(FormRecord(n), kEdits), FindEditRecord(n, other));
    HWND overlay = second.verticalScrollBar;
    ASSERT_NE(overlay, nullptr);
    // Destroying the overlay on its own must clear its handle in the owner's record.
    DestroyWindow(overlay);
    EXPECT_EQ(second.verticalScrollBar, nullptr);
    // The owner then scrolls and handles its queued messages with no overlay in its record.
    SendMessageA(other, WM_VSCROLL, SB_PAGEDOWN, 0);
    PumpMessages();
}

TEST_F(ScrollOverlaysTest, DialogStaticsLeaveTheOverlaysAlone)
{
    ScopedWindow dialog(CreateFrameForm(20, 20, 400, 300, 0, false));
    HWND memo = MakeMemo(dialog, 10, 40, WS_VSCROLL);
    CreateControl(dialog, "Static", "说明", 10, 200, 80, 20);
    SetSkinOptions(true, 0);
    const int n = SkinTestForm(dialog);
    // The dialog installers skin Static controls, and the overlay is a Static too.
    RunDialogControlInstallers(n, dialog);
    const SkinEditRecord& edit = *RecordAt(FormControls(FormRecord(n), kEdits), FindEditRecord(n, memo));
    // Only the label gets a static record: FindStaticIndex gives 0 for the overlay, and the
    // overlay keeps its own procedure.
    EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kStatics)), 1) << "the label only";
    EXPECT_EQ(FindStaticIndex(n, edit.verticalScrollBar), 0);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(edit.verticalScrollBar, GWLP_WNDPROC)), VScrollOverlayProc);
    // Showing, painting and pumping the dialog must run through with the overlay left out of the
    // statics.
    ShowWindow(dialog, SW_SHOWNOACTIVATE);
    UpdateWindow(dialog);
    PumpMessages();
}
