// Edit boxes: the ring per border kind and state, what their procedure keeps from the native code, the
// order of overlay repaints, the ring around a shown bar, the edit fields of combo boxes, hover,
// installing twice and the brush pair they are handed.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/controls/button_family.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/combo_record.h"
#include "skin/controls/edit_record.h"
#include "skin/controls/scroll_overlay_parts.h"
#include "skin/controls/control_styles.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/edit_family.h"
#include "skin/controls/scroll_overlays.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

// White in the 0xRRGGBB packing that the test canvas uses for pixels; the value reads the same in
// either byte order.
constexpr uint32_t kWhite = 0xFFFFFF;

// Builds a text of count numbered lines, each ending in CRLF. Forty of them overflow the 120-pixel
// memos below, giving them a vertical bar to show.
std::string ManyLines(int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "第" + std::to_string(i + 1) + "行\r\n";
    return text;
}

// Returns the procedure the window runs now, used to check that installing again leaves
// EditWindowProc in place.
WNDPROC ProcOf(HWND window)
{
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

class EditFamilyTest : public testing::Test {
protected:
    // Each test starts with no recorded native messages, no hook on them and the starting theme
    // colour.
    void SetUp() override
    {
        NativeMessages().clear();
        OnNativeMessage() = nullptr;
        g_themeColour = kStartThemeColour;
    }
    void TearDown() override
    {
        // The hook is dropped and the skin options are restored with the veil on, as
        // WhatReachesTheNativeCode does after turning it off.
        OnNativeMessage() = nullptr;
        SetSkinOptions(true, 0);
    }
};

}  // namespace

// Draws only the ring face on a grey 60 by 20 canvas. It reads the outer pixel on both sides and,
// for a 3-D edge, the inner pixel, and checks that the client pixel in the middle is left alone.
TEST_F(EditFamilyTest, RingPerBorderKindAndState)
{
    struct Case {
        const char* name;
        int border;
        bool focused, hot, veil;
        int veilAlpha;
        uint32_t outer, inner;  // pixels (0, 10) and (1, 10)
    } cases[] = {
        {"line", kBorderLine, false, false, true, 0, Blend(kGrey, kBlack, 80), kGrey},
        {"line focused", kBorderLine, true, false, true, 0, Blend(kGrey, kTheme, 180), kGrey},
        {"line hot, as if not", kBorderLine, false, true, true, 0, Blend(kGrey, kBlack, 80), kGrey},
        {"edge", kBorderEdge, false, false, true, 0, Blend(kGrey, kBlack, 80), kGrey},
        {"edge focused", kBorderEdge, true, false, true, 0, Blend(kGrey, kTheme, 180), kGrey},
        {"edge hot", kBorderEdge, false, true, true, 0, Blend(Blend(kGrey, kWhite, 60), kTheme, 90),
         Blend(kGrey, kTheme, 180)},
        {"edge hot and focused", kBorderEdge, true, true, true, 0, Blend(Blend(kGrey, kWhite, 60), kTheme, 90),
         Blend(kGrey, kTheme, 180)},
        {"none", kBorderNone, true, true, true, 0, kGrey, kGrey},
        {"veil off: opaque white", kBorderEdge, false, false, false, 0, Blend(kWhite, kBlack, 80), kWhite},
        {"veil alpha 100", kBorderEdge, false, false, true, 100, Blend(Blend(kGrey, kWhite, 100), kBlack, 80),
         Blend(kGrey, kWhite, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditFrameSnapshot frame;
        frame.width = 60;
        frame.height = 20;
        // A 3-D edge is 2 pixels wide, a line 1; without a border the client area fills the window.
        const int b = c.border == kBorderEdge ? 2 : c.border == kBorderLine ? 1 : 0;
        // The client rectangle follows the border width: for an edge b is 2, so the client runs
        // from (2, 2) to (58, 18) and pixel (1, 10) lies in the ring.
        frame.client = RECT{b, b, 60 - b, 20 - b};
        frame.borderKind = c.border;
        frame.focused = c.focused;
        frame.hot = c.hot;
        frame.veil = c.veil;
        frame.veilAlpha = c.veilAlpha;
        // The grey canvas stands for what lies behind the Edit. A veil alpha of 0 leaves it grey,
        // so most expected colours blend onto kGrey.
        TestCanvas canvas(60, 20, kGrey);
        DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawEditFrameFace(graphics, frame); });
        EXPECT_TRUE(RgbNear(canvas.Rgb(0, 10), c.outer)) << std::hex << canvas.Rgb(0, 10) << " " << c.outer;
        // The right edge at x 59 shows the same outer line as x 0, because the rectangle is drawn
        // with width w - 1.
        EXPECT_TRUE(RgbNear(canvas.Rgb(59, 10), c.outer));
        if (b == 2) {
            EXPECT_TRUE(RgbNear(canvas.Rgb(1, 10), c.inner)) << std::hex << canvas.Rgb(1, 10) << " " << c.inner;
            // Pixel (30, 1) is on the inner line's top row, which checks that the line runs along
            // the top as well as down the side.
            EXPECT_TRUE(RgbNear(canvas.Rgb(30, 1), c.inner));
        }
        EXPECT_EQ(canvas.Rgb(30, 10), kGrey) << "the client area is the Edit's";
    }
}

// On a ground of the line's own colour (the black colour skin, whose theme colour is black too) the
// line turns white, so that the box shows its frame, focused or not, and focused stands out more.
TEST_F(EditFamilyTest, TheRingShowsOnAGroundOfItsOwnColour)
{
    // The theme colour and the ground are both black, so neither the soft black line nor the theme
    // line would show as asked.
    g_themeColour = 0x000000;
    uint32_t shown[2] = {};
    for (const bool focused : {false, true}) {
        EditFrameSnapshot frame;
        frame.width = 60;
        frame.height = 20;
        frame.client = RECT{1, 1, 59, 19};
        frame.borderKind = kBorderLine;
        frame.focused = focused;
        frame.veil = true;
        frame.ground = PlainGround(0x000000);
        TestCanvas canvas(60, 20, 0x000000);
        DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawEditFrameFace(graphics, frame); });
        shown[focused] = canvas.Rgb(0, 10);
        // The canvas pixel is 0xRRGGBB, and RGB builds the COLORREF that ContrastRatio takes.
        const COLORREF line = RGB((shown[focused] >> 16) & 0xFF, (shown[focused] >> 8) & 0xFF, shown[focused] & 0xFF);
        // Each line must reach at least the contrast the skin counts as visible against the black
        // ground.
        EXPECT_GE(ContrastRatio(line, 0x000000), kVisibleLineContrast) << (focused ? "focused" : "not focused");
    }
    // Only the low byte, blue, is compared between the focused and the unfocused pixel.
    EXPECT_GT(shown[1] & 0xFF, shown[0] & 0xFF) << "the focused line stands out more";
    // On the white ground the skin is made for, the lines are the soft black and the theme colour.
    g_themeColour = kStartThemeColour;
    // On a white ground the ink is not swapped: the line is black at 80, blended onto white.
    EditFrameSnapshot frame;
    frame.width = 60;
    frame.height = 20;
    frame.client = RECT{1, 1, 59, 19};
    frame.borderKind = kBorderLine;
    frame.veil = true;
    frame.ground = PlainGround(0xFFFFFF);
    TestCanvas canvas(60, 20, 0xFFFFFF);
    DrawLikeAPainter(canvas, [&](HDC, GdipGraphics& graphics) { DrawEditFrameFace(graphics, frame); });
    EXPECT_TRUE(RgbNear(canvas.Rgb(0, 10), Blend(0xFFFFFF, kBlack, 80))) << std::hex << canvas.Rgb(0, 10);
}

// Covers one Edit with a 3-D client edge and one with a WS_BORDER line. The ring must be on the
// screen and in the back buffer, and the native code must never get WM_NCPAINT.
TEST_F(EditFamilyTest, TheRingOnTheScreenAndInTheBackBufferNeverThroughTheNativeFrame)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND edge = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "立体", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 40,
                                120, 24, form, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Wine's Edit takes WS_BORDER off a new Edit's style and draws the line in its client area: the
    // border is given afterwards, as a non-client line.
    HWND line = CreateControl(form, "Edit", "单线", 10, 80, 120, 22, ES_AUTOHSCROLL);
    // WS_BORDER is added after creation, and SWP_FRAMECHANGED makes the window recompute its frame
    // so that GetBorderKind sees a line.
    SetWindowLongPtrA(line, GWL_STYLE, GetWindowLongPtrA(line, GWL_STYLE) | WS_BORDER);
    SetWindowPos(line, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ASSERT_EQ(GetBorderKind(line), kBorderLine);
    RecordNativeMessages(edge);
    RecordNativeMessages(line);
    // ShowSkinnedForm returns the form's number, which gives access to its Edit list.
    const int n = ShowSkinnedForm(form);
    ASSERT_EQ(RecordCount(FormControls(FormRecord(n), kEdits)), 2);
    for (HWND edit : {edge, line}) {
        SCOPED_TRACE(edit == edge ? "edge" : "line");
        // The soft black line, or white where the form's ground is as dark as it.
        const uint32_t behind = FramePixel(edit, 0, 8);
        // The expected ink is worked out as VisibleLine does: a black line at 80 on a plain ground
        // of the pixel behind.
        const LineInk ink = VisibleLineInk(kBlack, 80, PlainGround(RGB(behind >> 16, (behind >> 8) & 0xFF, behind & 0xFF)));
        // The COLORREF ink is repacked as 0xRRGGBB so it can be blended with the canvas pixel.
        const uint32_t line = (GetRValue(ink.colour) << 16) | (GetGValue(ink.colour) << 8) | GetBValue(ink.colour);
        const uint32_t ring = Blend(behind, line, ink.alpha);
        // RDW_FRAME sends WM_NCPAINT, so this paints the ring through EditWindowProc.
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_EQ(CountNative(edit, WM_NCPAINT), 0);
        EXPECT_TRUE(RgbNear(WindowPixel(edit, 0, 8), ring)) << std::hex << WindowPixel(edit, 0, 8);
        EXPECT_TRUE(RgbNear(BackBufferWindowPixel(edit, 0, 8), ring));
        // WM_NCPAINT answers what DefWindowProcA does for no region, whatever region came.
        EXPECT_EQ(SendMessageA(edit, WM_NCPAINT, 1, 0), DefWindowProcA(edit, WM_NCPAINT, static_cast<WPARAM>(-1), 0));
        // The WM_NCPAINT sent just before used a region of 1; its answer had to match
        // DefWindowProcA given the no-region value, and the native code still never saw it.
        EXPECT_EQ(CountNative(edit, WM_NCPAINT), 0);
        EXPECT_TRUE(RgbNear(WindowPixel(edit, 0, 8), ring)) << "the ring survives";
    }
    // The hot look of an edge stays until the next frame paint.
    SendMessageA(edge, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // After the move the edge is hot: its inner pixel shows the theme colour at 180 over what lies
    // behind, both on the screen and in the back buffer.
    const uint32_t hotInner = Blend(FramePixel(edge, 1, 8), kTheme, 180);
    EXPECT_TRUE(RgbNear(WindowPixel(edge, 1, 8), hotInner));
    EXPECT_TRUE(RgbNear(BackBufferWindowPixel(edge, 1, 8), hotInner));
    // A frame paint takes the record's flags, and the inner pixel then shows what lies behind
    // again.
    SendMessageA(edge, WM_NCPAINT, 1, 0);
    EXPECT_TRUE(RgbNear(WindowPixel(edge, 1, 8), FramePixel(edge, 1, 8)));
}

// Sends each handled message once and checks that the native procedure sees it exactly once, with
// the record's flags set as expected.
TEST_F(EditFamilyTest, WhatReachesTheNativeCode)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND edit = CreateControl(form, "Edit", "文字", 10, 40, 120, 22, WS_BORDER | ES_AUTOHSCROLL);
    RecordNativeMessages(edit);
    const int n = ShowSkinnedForm(form);
    SkinEditRecord& record = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    // The Edit's text colour property is 0, meaning black text.
    EXPECT_EQ(GetWindowProp(edit, kPropTextColour), 0);

    // With the veil the client background is the skin's: erasing paints it and answers 1.
    HDC dc = GetDC(edit);
    // The native erase count before the skin's erase; with the veil on it must not change.
    int passed = CountNative(edit, WM_ERASEBKGND);
    EXPECT_EQ(SendMessageA(edit, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 1);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(CountNative(edit, WM_ERASEBKGND), passed);
    // SetSkinOptions(true) turns the veil off, and the erase then goes to the native code; the
    // call two lines on turns the veil back on.
    SetSkinOptions(true);
    SendMessageA(edit, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(CountNative(edit, WM_ERASEBKGND), passed + 1) << "without the veil the Edit erases";
    SetSkinOptions(true, 0);
    ReleaseDC(edit, dc);

    // Each goes on to the native code once, after the skin's work.
    const auto send = [&](UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        // Counts the native calls of a message before and after sending it and expects exactly one
        // more.
        const int before = CountNative(edit, message);
        SendMessageA(edit, message, wParam, lParam);
        EXPECT_EQ(CountNative(edit, message), before + 1) << std::hex << message;
    };
    send(WM_SETFOCUS);
    EXPECT_TRUE(record.focused);
    send(WM_KILLFOCUS);
    EXPECT_FALSE(record.focused);
    RECT update = {};
    EXPECT_TRUE(GetUpdateRect(edit, &update, FALSE)) << "losing the focus repaints the Edit";
    // The update region is cleared so the check after the press sees only what the press
    // invalidated.
    ValidateRect(edit, nullptr);
    send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
    EXPECT_TRUE(record.pressed);
    EXPECT_TRUE(GetUpdateRect(edit, &update, FALSE)) << "a press repaints an Edit without bars over the veil";
    send(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_FALSE(record.pressed);
    // WM_PAINT also reaches the native code once, after the ring is painted.
    send(WM_PAINT);
}

// Checks when the overlay is painted relative to the native code: after a scroll, and before a new
// text or a wheel turn.
TEST_F(EditFamilyTest, OverlaysRepaintAfterScrollingAndBeforeTextAndWheel)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 240, 0, false));
    HWND memo = CreateControl(form, "Edit", "", 10, 40, 200, 120,
                              WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL);
    SetWindowTextA(memo, ManyLines(40).c_str());
    RecordNativeMessages(memo);
    const int n = ShowSkinnedForm(form);
    SkinEditRecord& record = *RecordAt(FormControls(FormRecord(n), kEdits), 1);
    HWND overlay = record.verticalScrollBar;
    ASSERT_NE(overlay, nullptr);

    // The hook runs as the native code receives the message and records whether the overlay's
    // back-buffer patch was already painted at that moment.
    bool paintedBefore = false;
    OnNativeMessage() = [&](const NativeMessage& m) {
        if (m.window == memo && (m.message == WM_VSCROLL || m.message == WM_SETTEXT || m.message == WM_MOUSEWHEEL))
            paintedBefore = !PatchIsBlank(overlay);
    };
    // A page down is painted after the native code scrolls; the other two messages paint the bar
    // before the native code runs.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool before;
    } cases[] = {
        {WM_VSCROLL, SB_PAGEDOWN, 0, false},
        {WM_SETTEXT, 0, reinterpret_cast<LPARAM>("短"), true},
        {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.message);
        // The overlay's patch is blanked so the test can see whether and when it is painted again.
        BlankBackBufferPatch(overlay);
        SendMessageA(memo, c.message, c.wParam, c.lParam);
        EXPECT_EQ(paintedBefore, c.before);
        // Each message leaves the overlay painted by the time SendMessageA returns.
        EXPECT_FALSE(PatchIsBlank(overlay));
        if (c.message == WM_VSCROLL) {
            // The paint after the scroll shows the new thumb.
            SCROLLBARINFO info = {};
            info.cbSize = sizeof(info);
            GetScrollBarInfo(memo, OBJID_VSCROLL, &info);
            EXPECT_GT(info.xyThumbTop, 17);
            // The thumb the overlay stored matches the native bar's thumb after the scroll.
            EXPECT_EQ(record.verticalParts[kScrollPartThumb].top, info.xyThumbTop);
        }
        // The long text is put back so each case starts with an overflowing memo; the WM_SETTEXT
        // case left a single short line.
        SetWindowTextA(memo, ManyLines(40).c_str());
    }
}

// What the screen shows at a window's place, pixel by pixel.
std::vector<uint32_t> ShownPixels(HWND window)
{
    // Reads the window's pixels row by row, so two reads compare equal only when nothing at its
    // place changed.
    RECT r = {};
    GetWindowRect(window, &r);
    std::vector<uint32_t> pixels;
    for (int y = 0; y < r.bottom - r.top; ++y)
        for (int x = 0; x < r.right - r.left; ++x)
            pixels.push_back(WindowPixel(window, x, y));
    return pixels;
}

// The ring lies around the native bar's place: where the bar shows, the ring is neither painted nor
// published, so a paint of the box, its hover look or a text that still overflows leave the bar as
// it was (nothing paints the bar after them).
TEST_F(EditFamilyTest, TheRingLeavesAShownBarAlone)
{
    // A memo with 40 lines shows its vertical overlay, and no action below may publish or paint
    // the ring over it.
    ScopedWindow form(CreateFrameForm(20, 20, 300, 240, 0, false));
    HWND memo = CreateControl(form, "Edit", "", 10, 40, 200, 120,
                              WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL);
    SetWindowTextA(memo, ManyLines(40).c_str());
    const int n = ShowSkinnedForm(form);
    HWND overlay = RecordAt(FormControls(FormRecord(n), kEdits), 1)->verticalScrollBar;
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(IsWindowVisible(overlay));
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"the box repainted", [&] { RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }},
        {"the pointer over it", [&] { SendMessageA(memo, WM_MOUSEMOVE, 0, MAKELPARAM(20, 20)); }},
        {"the pointer gone", [&] { SendMessageA(memo, WM_MOUSELEAVE, 0, 0); }},
        {"focused and left", [&] {
             SendMessageA(memo, WM_SETFOCUS, 0, 0);
             SendMessageA(memo, WM_KILLFOCUS, 0, 0);
             UpdateWindow(memo);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The bar is painted first so its pixels are known before each action.
        PaintVScrollBar(memo, kOverlayHitNone);
        const std::vector<uint32_t> bar = ShownPixels(overlay);
        // The bar's back-buffer patch is blanked; a ring published over the bar would overwrite
        // it.
        BlankBackBufferPatch(overlay);
        c.act();
        EXPECT_TRUE(PatchIsBlank(overlay)) << "the ring was published over the bar";
        EXPECT_EQ(ShownPixels(overlay), bar) << "the ring was painted over the bar";
    }
    // Without a bar to show, the ring takes the bar's place again.
    SetWindowTextA(memo, "短");
    // One short line leaves nothing to scroll, so ShowBarsAsTheTextNeeds hides the overlay; the
    // redraw below then puts the ring back over its place, filling the blanked patch.
    ASSERT_FALSE(IsWindowVisible(overlay));
    BlankBackBufferPatch(overlay);
    RedrawWindow(memo, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_FALSE(PatchIsBlank(overlay));
}

// Without the veil, the combo is registered but its edit field is not. With the veil, the field
// gets a record without overlays and repaints its ring at once on losing focus.
TEST_F(EditFamilyTest, ComboEditFieldsOnlyWithTheVeilAndTheirFrameRepaintsOnLosingFocus)
{
    for (bool veil : {true, false}) {
        SCOPED_TRACE(veil ? "veil" : "no veil");
        ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
        HWND combo = CreateControl(form, "ComboBox", "", 10, 40, 120, 200, CBS_DROPDOWN);
        HWND field = FindWindowExA(combo, nullptr, "Edit", nullptr);
        ASSERT_NE(field, nullptr);
        if (veil) {
            ShowSkinnedForm(form);
        } else {
            // The veil is turned off before skinning, and the form is shown without activation;
            // PumpMessages lets the messages from showing it run.
            SetSkinOptions(true);
            SkinForm(form);
            ShowWindow(form, SW_SHOWNOACTIVATE);
            PumpMessages();
        }
        const int n = FindSkinnedWindow(form);
        EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kComboBoxes)), 1);
        const int index = FindEditRecord(n, field);
        if (!veil) {
            EXPECT_EQ(index, 0);
            continue;
        }
        ASSERT_GT(index, 0);
        const SkinEditRecord& record = *RecordAt(FormControls(FormRecord(n), kEdits), index);
        EXPECT_EQ(record.verticalScrollBar, nullptr);
        EXPECT_EQ(record.horizontalScrollBar, nullptr);
        // Pending paints are done first so that the update region checked below comes only from
        // WM_KILLFOCUS.
        UpdateWindow(field);
        SendMessageA(field, WM_KILLFOCUS, 0, 0);
        RECT update = {};
        EXPECT_FALSE(GetUpdateRect(field, &update, FALSE)) << "painted at once, not invalidated";
    }
}

// Sets up two Edits with indexes 1 and 2, the second inside a panel, and a button that is index 1
// in the button list.
TEST_F(EditFamilyTest, HoverRepaintsOnEnteringAndForAnotherParentsEditOfTheSameIndex)
{
    ScopedWindow form(CreateFrameForm(20, 20, 400, 240, 0, false));
    HWND first = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "一", WS_CHILD | WS_VISIBLE, 10, 40, 100, 24, form,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    HWND button = CreateControl(form, "Button", "按钮", 10, 80, 80, 24, BS_PUSHBUTTON);
    HWND panel = CreateControl(form, "Static", "", 200, 40, 150, 100);
    HWND inner = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "二", WS_CHILD | WS_VISIBLE, 10, 10, 100, 24, panel,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    const int n = ShowSkinnedForm(form);
    // The panel's Edit is registered here and takes index 2 in the form's Edit list.
    SkinEditsAndCombos(n, panel);
    ASSERT_EQ(FindEditRecord(n, first), 1);
    ASSERT_EQ(FindEditRecord(n, inner), 2);
    ASSERT_EQ(FindButtonRecord(n, button), 1);

    // Hot: the inner line of the edge turns to the theme colour.
    const auto isHot = [](HWND edit) {
        // An edge counts as hot when its inner pixel in the back buffer shows the theme colour at
        // 180 over what lies behind.
        return RgbNear(BackBufferWindowPixel(edit, 1, 8), Blend(FramePixel(edit, 1, 8), kTheme, 180));
    };
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(isHot(first));
    // The back buffer at the Edit is blanked; a second move in the same entry must not paint it
    // again.
    BlankBackBufferWindow(first);
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(6, 5));
    EXPECT_EQ(BackBufferWindowPixel(first, 1, 8), kBlankPatch) << "once per entry";
    // Index 1 of the buttons is another control.
    SendMessageA(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // Before this move, the button's index 1 was in another list, so entering it ended the Edit's
    // hover and this move is a new entry.
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(isHot(first));
    // Leaving repaints it plain.
    SendMessageA(first, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(isHot(first));
    // Leaving clears the form's hot index.
    EXPECT_EQ(FormRecord(n).prevHotIndex, 0);
    // An Edit under another parent that had index 1 too was the last hot one.
    SendMessageA(inner, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    // The inner Edit's parent is remembered as the parent of the last hot Edit.
    EXPECT_EQ(FormRecord(n).hotEditParent, panel);
    // Setting the hot index to 1 acts as if an Edit of index 1 under the panel were hot; the first
    // Edit has the same index but another parent, so it still counts as entered.
    FormRecord(n).prevHotIndex = 1;
    SendMessageA(first, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_TRUE(isHot(first)) << "same index, another parent";
    EXPECT_EQ(FormRecord(n).hotEditParent, form.get());
}

TEST_F(EditFamilyTest, InstallingTwiceKeepsOneRecordAndOneSubclassEach)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 240, 0, false));
    HWND edit = CreateControl(form, "Edit", "", 10, 40, 100, 22, WS_BORDER | WS_VSCROLL | ES_MULTILINE);
    HWND combo = CreateControl(form, "ComboBox", "", 10, 80, 120, 200, CBS_DROPDOWN);
    HWND field = FindWindowExA(combo, nullptr, "Edit", nullptr);
    const int n = ShowSkinnedForm(form);
    // Saves the native procedure each control's subclass recorded; a second install must not
    // replace it.
    const WNDPROC nativeEdit = GetWindowPropHandle<WNDPROC>(edit, kPropReplacedProc);
    const WNDPROC nativeCombo = GetWindowPropHandle<WNDPROC>(combo, kPropReplacedProc);
    const WNDPROC nativeField = GetWindowPropHandle<WNDPROC>(field, kPropReplacedProc);
    const HWND overlay = RecordAt(FormControls(FormRecord(n), kEdits), 1)->verticalScrollBar;
    // Both installers run twice on the already skinned form.
    for (int run = 0; run < 2; ++run) {
        SkinEditsAndCombos(n, form);
        RunControlInstallers(n, form);
    }
    // There are two Edit records, the box and the combo's field, each listed once.
    EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kEdits)), 2);
    EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kComboBoxes)), 1);
    EXPECT_EQ(RecordAt(FormControls(FormRecord(n), kEdits), 1)->verticalScrollBar, overlay) << "no second overlay";
    EXPECT_EQ(GetWindowPropHandle<WNDPROC>(edit, kPropReplacedProc), nativeEdit);
    EXPECT_EQ(GetWindowPropHandle<WNDPROC>(combo, kPropReplacedProc), nativeCombo);
    EXPECT_EQ(GetWindowPropHandle<WNDPROC>(field, kPropReplacedProc), nativeField);
    // The Edit still runs the skin's procedure.
    EXPECT_EQ(ProcOf(edit), &EditWindowProc);
    // Messages still reach the native code, once.
    SetWindowTextA(field, "文字");
    // Setting and then reading the field's text checks that messages still reach the native Edit
    // through its one subclass.
    char text[16] = {};
    GetWindowTextA(field, text, sizeof(text));
    EXPECT_STREQ(text, "文字");
}

TEST_F(EditFamilyTest, TheBrushPairGoesWithTheEditAndItsPropertiesToo)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND edit = CreateControl(form, "Edit", "文字", 10, 40, 120, 22, WS_BORDER);
    RecordNativeMessages(edit);
    ShowSkinnedForm(form);
    // The form handed the Edit a brush and a bitmap as properties.
    HGDIOBJ brush = GetWindowPropHandle<HGDIOBJ>(edit, kPropCtlColourBrush);
    HGDIOBJ bitmap = GetWindowPropHandle<HGDIOBJ>(edit, kPropCtlColourBitmap);
    ASSERT_NE(brush, nullptr) << "the form handed the Edit a pattern brush";
    ASSERT_NE(bitmap, nullptr);
    bool propertiesGone = false;
    // At the native WM_DESTROY, the hook checks that both properties are already removed.
    OnNativeMessage() = [&](const NativeMessage& m) {
        if (m.window == edit && m.message == WM_DESTROY)
            propertiesGone = !GetPropA(edit, kPropCtlColourBrush) && !GetPropA(edit, kPropCtlColourBitmap);
    };
    DestroyWindow(edit);
    EXPECT_TRUE(propertiesGone);
    // GetObjectType answers 0 for a deleted GDI object, so both objects were freed with the Edit.
    EXPECT_EQ(GetObjectType(brush), 0u);
    EXPECT_EQ(GetObjectType(bitmap), 0u);
}
