// The skinned form's window procedure: which messages it answers itself and which reach the form's
// own procedure, the state it keeps, the paint paths and the brushes it hands child controls.
#include <gtest/gtest.h>

#include "gdiplus/gdip_graphics.h"
#include "skin/controls/container_record.h"
#include "skin/controls/list_control_record.h"
#include "skin/controls/testing/registered_controls.h"
#include "skin/forms/form_skinning.h"
#include "skin/forms/form_window_proc.h"
#include "skin/forms/frame_painting.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/item_place_asking.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"

namespace {

// Each test starts with SetSkinOptions(true, 0), under which edit boxes and labels get brushes cut
// from the frame. It also starts with g_firstFormSize cleared, so WM_SIZE takes its ordinary path,
// and with a base colour that is not 0. TearDown puts back SetSkinOptions(true) and a base colour
// of 0, so these settings do not leak into other tests.
class FormProcTest : public testing::Test {
protected:
    void SetUp() override
    {
        SetSkinOptions(true, 0);
        // Only FirstSizeOfAnyFormLeavesTheFrameClean turns this on, to follow the first-size path
        // of WM_SIZE.
        g_firstFormSize = false;
        g_skinBaseColour = RGB(90, 120, 150);
    }
    void TearDown() override
    {
        SetSkinOptions(true);
        g_skinBaseColour = 0;
    }
};

// Sends the message and reports whether the form's own procedure saw it.
bool ReachesOwnProc(HWND form, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result = nullptr)
{
    // The log is cleared first so that the count below sees only what this send and any messages
    // nested inside it delivered to the form's own procedure.
    FormMessages().clear();
    LRESULT r = SendMessageA(form, message, wParam, lParam);
    if (result)
        *result = r;
    // A message the skin answers by itself leaves no entry in the log, so the count is 0 and this
    // returns false.
    return CountFormMessages(form, message) > 0;
}

HBRUSH BrushOf(HWND control)
{
    // The brush handed to a control is kept as a property on the control itself. It is null when
    // the control was never given one.
    return GetWindowPropHandle<HBRUSH>(control, kPropCtlColourBrush);
}

HBITMAP BitmapOf(HWND control)
{
    // The bitmap the brush was made from is kept beside it. The brush and the bitmap are created,
    // replaced and deleted as a pair.
    return GetWindowPropHandle<HBITMAP>(control, kPropCtlColourBitmap);
}

LRESULT ControlColour(HWND form, UINT message, HWND control, bool* passedOn)
{
    // The control's own DC goes in wParam, as it does when the system asks for a control's
    // colours. It is released afterwards whether or not the form answered.
    HDC dc = GetDC(control);
    LRESULT result = 0;
    *passedOn = ReachesOwnProc(form, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control),
                               &result);
    ReleaseDC(control, dc);
    return result;
}

}  // namespace

// The rows run in order against one form and share its state. The WM_EXITSIZEMOVE row sees the
// sizing and moving flags that the two rows before it set, and clears them. Each state lambda is
// checked only after its own message.
TEST_F(FormProcTest, MessageTable)
{
    ScopedWindow window(CreateFrameForm(30, 30, 300, 200, WS_MINIMIZEBOX));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    SkinFormRecord& form = FormRecord(n);
    UpdateWindow(window);
    // WM_SIZING and WM_MOVING both carry a pointer to a RECT. Here that RECT is the form's own
    // place on the screen.
    RECT rect = {30, 30, 330, 230};
    DRAWITEMSTRUCT item = {};
    // This is a button draw request with no item window. The row only checks that the request goes
    // on to the form's own procedure.
    item.CtlType = ODT_BUTTON;
    const LPARAM rectParam = reinterpret_cast<LPARAM>(&rect);

    struct Row {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool passedOn;
        std::function<bool()> state;
    } rows[] = {
        {"WM_SIZING", WM_SIZING, WMSZ_RIGHT, rectParam, true, [&] { return form.sizing; }},
        {"WM_MOVING", WM_MOVING, 0, rectParam, true, [&] { return form.moving; }},
        {"WM_EXITSIZEMOVE", WM_EXITSIZEMOVE, 0, 0, true, [&] { return !form.moving && !form.sizing; }},
        {"WM_ACTIVATE active", WM_ACTIVATE, WA_ACTIVE, 0, true, [&] { return form.active; }},
        {"WM_ACTIVATE inactive", WM_ACTIVATE, WA_INACTIVE, 0, true, [&] { return !form.active; }},
        {"WM_ACTIVATEAPP 1", WM_ACTIVATEAPP, 1, 0, true, [&] { return form.active; }},
        {"WM_ACTIVATEAPP 0", WM_ACTIVATEAPP, 0, 0, true, [&] { return !form.active; }},
        {"WM_QUERYOPEN", WM_QUERYOPEN, 0, 0, true, [&] { return !form.minimized && form.restorePending; }},
        {"WM_SHOWWINDOW hide", WM_SHOWWINDOW, 0, 0, true, [&] { return form.wasHidden && !form.justShown; }},
        {"WM_SIZE", WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200), true,
         [&] { return form.needsFullRepaint && form.hotCaptionButton == 0; }},
        {"WM_DRAWITEM", WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item), true, [] { return true; }},
        {"WM_ERASEBKGND", WM_ERASEBKGND, 0, 0, false, [] { return true; }},
        {"WM_PAINT", WM_PAINT, 0, 0, false, [&] { return !form.needsFullRepaint; }},
        {"another message", WM_USER + 3, 0, 0, true, [] { return true; }},
    };
    // These are set before the loop so that two rows have something to clear. The WM_QUERYOPEN row
    // must clear minimized and set restorePending, and the WM_SIZE row must reset the hot caption
    // button to 0.
    form.minimized = true;
    form.hotCaptionButton = 2;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WPARAM wParam = row.wParam;
        HDC dc = nullptr;
        // WM_ERASEBKGND needs a real DC in wParam, so one is taken just for this row. Every other
        // row sends the wParam from its table entry.
        if (row.message == WM_ERASEBKGND)
            wParam = reinterpret_cast<WPARAM>(dc = GetDC(window));
        LRESULT result = 0;
        EXPECT_EQ(ReachesOwnProc(window, row.message, wParam, row.lParam, &result), row.passedOn);
        if (row.message == WM_ERASEBKGND) {
            // The erase is answered 1, meaning the background is done, and the form's own
            // procedure never sees it.
            EXPECT_EQ(result, 1);
        }
        if (dc)
            ReleaseDC(window, dc);
        EXPECT_TRUE(row.state());
    }
}

TEST_F(FormProcTest, FirstSizeOfAnyFormLeavesTheFrameClean)
{
    ScopedWindow window(CreateFrameForm(30, 30, 300, 200));
    SkinForm(window);
    SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
    HWND page = CreateTestChild(window, "Static", 0, 0, 10, 10);
    form.attachedPages.push_back(AttachedPage{page, 40, 0, true});
    HWND box = CreateTestChild(window, "Button", 0, 0, 50, 50, BS_GROUPBOX);
    // A group box is registered as a container and its backgroundDirty flag is cleared. That way
    // the size below can be seen marking it stale again.
    RegisterTestContainer(FindSkinnedWindow(window), box, 0, 255, kContainerKindGroupBox);
    FormControls(form, kContainers)[0]->backgroundDirty = false;

    // On the first size of a form, both flags end up cleared, so the frame counts as clean. The
    // container backgrounds are still marked dirty, and the attached page is still placed.
    g_firstFormSize = true;
    form.needsFullRepaint = true;
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_FALSE(form.needsFullRepaint);
    EXPECT_FALSE(g_firstFormSize);
    EXPECT_TRUE(FormControls(form, kContainers)[0]->backgroundDirty) << "the form's backgrounds are stale";
    RECT placed = {};
    GetWindowRect(page, &placed);
    EXPECT_EQ(placed.right - placed.left, 296) << "attached pages follow";

    // With g_firstFormSize now off, the same size marks the frame for a full rebuild.
    SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
    EXPECT_TRUE(form.needsFullRepaint);

    // While minimised the backgrounds are left alone.
    form.minimized = true;
    FormControls(form, kContainers)[0]->backgroundDirty = false;
    // A minimised size leaves the container backgrounds alone, so the flag that was just cleared
    // stays false.
    SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
    EXPECT_FALSE(FormControls(form, kContainers)[0]->backgroundDirty);
}

TEST_F(FormProcTest, LayoutFollowsEverySizeChange)
{
    ScopedWindow window(CreateFrameForm(0, 0, 300, 200, WS_MAXIMIZEBOX));
    SkinFormOptions options;
    options.statusHeight = 10;
    SkinForm(window, options);
    const SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
    SetWindowPos(window, nullptr, 0, 0, 500, 260, SWP_NOMOVE | SWP_NOZORDER);
    // The caption strip ends flush with the right edge of the form. For 500 wide, x is 500 minus
    // the strip width plus 1.
    EXPECT_EQ(form.captionStrip.x, 500 - form.captionStrip.width + 1);
    // The status rectangle sits the status height (10) plus 3 plus 1 above the bottom. For 260
    // high, that puts it at y 246. Its width, 494, is 6 less than the form's.
    EXPECT_EQ(form.statusRect.y, 260 - 10 - 3 - 1);
    EXPECT_EQ(form.statusRect.width, 494);
    EXPECT_FALSE(form.maximized);

    // Stretched over the whole screen by the system: taken as maximised, kept to the work area.
    SetWindowPos(window, nullptr, 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), SWP_NOZORDER);
    EXPECT_TRUE(form.maximized);
}

TEST_F(FormProcTest, CaptionButtonsAreFoundByTheirTipsAndTheFreeCaptionByItsName)
{
    ScopedWindow window(CreateFrameForm(10, 10, 400, 300, WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    SkinForm(window);
    // Each entry is a name, whether the place is found, and the rectangle expected. The three
    // buttons sit side by side, the first two 26 wide. The caption band stops at 306, just before
    // the first button. Names whose buttons the form does not show are not found.
    ExpectPlaces(window, {{"最小化", true, {308, 1, 334, 19}},
                          {"最大化", true, {335, 1, 361, 19}},
                          {"关闭", true, {362, 1, 402, 19}},
                          {kCaptionBandName, true, {0, 0, 306, 25}},
                          {"帮助", false, {}},
                          {"还原", false, {}}});
    // Maximised, the second button is the restore button.
    SendMessageA(window, WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(400, 300));
    // After SIZE_MAXIMIZED, the second slot answers to the other tip. The name it had before is no
    // longer found.
    ExpectPlaces(window, {{"还原", true, {335, 1, 361, 19}}, {"最大化", false, {}}});
}

TEST_F(FormProcTest, ShowingPaintsTheFrameOnceThenCopiesIt)
{
    // The form is made hidden (the last argument is false), so that the show below is its first.
    ScopedWindow window(CreateFrameForm(30, 30, 300, 200, 0, false));
    SkinForm(window);
    SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
    // The first show paints the frame during the show itself, instead of waiting for WM_PAINT.
    // This leaves justShown set and no rebuild pending.
    ShowWindow(window, SW_SHOW);
    ASSERT_NE(form.frameDc, nullptr) << "the first show painted the frame";
    EXPECT_TRUE(form.justShown);
    EXPECT_FALSE(form.needsFullRepaint);
    UpdateWindow(window);
    HDC dc = GetDC(window);
    // Three sample points, the centre and spots near two corners, must match the frame picture
    // pixel for pixel.
    for (auto [x, y] : {std::pair{150, 100}, {10, 5}, {290, 190}})
        EXPECT_EQ(PixelRgb(dc, x, y), PixelRgb(form.frameDc, x, y)) << x << "," << y;
    ReleaseDC(window, dc);

    ShowWindow(window, SW_HIDE);
    EXPECT_TRUE(form.wasHidden);
    form.needsFullRepaint = true;
    // A later show leaves needsFullRepaint set. The UpdateWindow after it does the rebuild and
    // clears justShown.
    ShowWindow(window, SW_SHOW);
    EXPECT_TRUE(form.needsFullRepaint) << "later shows wait for WM_PAINT";
    UpdateWindow(window);
    EXPECT_FALSE(form.needsFullRepaint);
    EXPECT_FALSE(form.justShown);
}

TEST_F(FormProcTest, EraseCopiesTheOldPictureOnceBetweenRebuilds)
{
    ScopedWindow window(CreateFrameForm(30, 30, 300, 200));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    SkinFormRecord& form = FormRecord(n);
    // A frame is built first, so that a back buffer exists to fill.
    PaintFormFrame(n, true);
    UpdateWindow(window);
    form.justShown = false;
    form.needsFullRepaint = true;
    // These three flags put the form into the state where WM_ERASEBKGND copies the back buffer:
    // not just shown, a rebuild pending, and not yet erased.
    form.backgroundErased = false;
    RECT all = {0, 0, 300, 200};
    HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    // The back buffer is filled with green so that the copy can be seen. PixelRgb reports green
    // 200 as 0x00C800.
    FillRect(form.backBufferDc, &all, green);
    HDC dc = GetDC(window);
    SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(PixelRgb(dc, 150, 100), 0x00C800u);
    EXPECT_TRUE(form.backgroundErased);

    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 200));
    // Filling the buffer with blue shows whether a second erase copies again. The pixel stays
    // green, so it does not.
    FillRect(form.backBufferDc, &all, blue);
    SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(PixelRgb(dc, 150, 100), 0x00C800u) << "not copied a second time";
    // Nor while sizing.
    form.backgroundErased = false;
    // With backgroundErased cleared but sizing set, the erase still copies nothing.
    form.sizing = true;
    SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    EXPECT_EQ(PixelRgb(dc, 150, 100), 0x00C800u);
    ReleaseDC(window, dc);
    // FillRect does not take ownership of the brushes, so the test deletes them itself.
    DeleteObject(green);
    DeleteObject(blue);
}

TEST_F(FormProcTest, FrameCopyNeverReleasesTheCallersDc)
{
    ScopedWindow window(CreateFrameForm(30, 30, 300, 200));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    SkinFormRecord& form = FormRecord(n);
    PaintFormFrame(n, true);
    for (bool justShown : {false, true}) {
        SCOPED_TRACE(justShown);
        form.justShown = justShown;
        HDC dc = GetDC(window);
        BlitFrameBuffer(n, dc);
        // ReleaseDC returns 1 only if the DC was still held. So a 1 shows that BlitFrameBuffer did
        // not release the caller's DC, in either the ordinary path or the just-shown path.
        EXPECT_EQ(ReleaseDC(window, dc), 1) << "still the caller's to release";
    }

    // The copy path of WM_PAINT ends its paint: nothing is left to paint and the window shows the frame.
    form.justShown = false;
    form.needsFullRepaint = false;
    FormMessages().clear();
    // With no rebuild pending, WM_PAINT takes the copy path. That path must validate the window,
    // so no update region is left and the form's own procedure never sees WM_PAINT.
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    RECT update = {};
    EXPECT_FALSE(GetUpdateRect(window, &update, FALSE));
    EXPECT_EQ(CountFormMessages(window, WM_PAINT), 0);
    HDC dc = GetDC(window);
    EXPECT_EQ(PixelRgb(dc, 150, 100), PixelRgb(form.frameDc, 150, 100));
    ReleaseDC(window, dc);
}

TEST_F(FormProcTest, ControlBrushes)
{
    ScopedWindow window(CreateFrameForm(30, 30, 400, 300));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    // The frame is painted first, so that the brushes for edit boxes and labels are cut from a
    // real picture.
    PaintFormFrame(n, true);
    HWND edit = CreateTestChild(window, "Edit", 10, 40, 100, 24);
    HWND label = CreateTestChild(window, "Static", 10, 70, 100, 20);
    HWND list = CreateTestChild(window, "ListBox", 120, 40, 100, 80);
    HWND ownerList = CreateTestChild(window, "ListBox", 230, 40, 100, 80, LBS_OWNERDRAWFIXED);
    HWND button = CreateTestChild(window, "Button", 10, 100, 80, 24);
    HWND combo = CreateTestChild(window, "ComboBox", 10, 140, 120, 100, CBS_DROPDOWN);
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    // The combo box's edit field (hwndItem) must go on to the form's own procedure unanswered,
    // which is checked below.
    ASSERT_TRUE(GetComboBoxInfo(combo, &info));
    const HGDIOBJ nullBrush = GetStockObject(NULL_BRUSH);
    bool passedOn = false;

    SCOPED_TRACE("veiled brushes for edit boxes and labels, renewed at every message");
    LRESULT first = ControlColour(window, WM_CTLCOLOREDIT, edit, &passedOn);
    EXPECT_FALSE(passedOn);
    EXPECT_NE(first, 0);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(first), BrushOf(edit));
    const HBITMAP firstBitmap = BitmapOf(edit);
    EXPECT_EQ(GetObjectType(firstBitmap), static_cast<DWORD>(OBJ_BITMAP));
    // Each WM_CTLCOLOREDIT replaces the brush and bitmap pair. Handles can be reused, so the old
    // brush is only checked for deletion when the new handle differs from it.
    LRESULT second = ControlColour(window, WM_CTLCOLOREDIT, edit, &passedOn);
    EXPECT_EQ(reinterpret_cast<HBRUSH>(second), BrushOf(edit));
    if (second != first) {
        EXPECT_EQ(GetObjectType(reinterpret_cast<HGDIOBJ>(first)), 0u) << "the old pair is deleted";
    }
    EXPECT_NE(BitmapOf(edit), nullptr);
    EXPECT_NE(ControlColour(window, WM_CTLCOLORSTATIC, label, &passedOn), 0);
    EXPECT_FALSE(passedOn);

    SCOPED_TRACE("hollow brushes for list boxes and buttons");
    // List boxes and buttons get the stock hollow brush, so nothing is allocated for them.
    EXPECT_EQ(ControlColour(window, WM_CTLCOLORLISTBOX, list, &passedOn), reinterpret_cast<LRESULT>(nullBrush));
    EXPECT_FALSE(passedOn);
    EXPECT_EQ(ControlColour(window, WM_CTLCOLORBTN, button, &passedOn), reinterpret_cast<LRESULT>(nullBrush));
    EXPECT_FALSE(passedOn);

    SCOPED_TRACE("passed on: a combo box's edit field and an owner-drawn list box");
    ControlColour(window, WM_CTLCOLOREDIT, info.hwndItem, &passedOn);
    EXPECT_TRUE(passedOn);
    ControlColour(window, WM_CTLCOLORLISTBOX, ownerList, &passedOn);
    EXPECT_TRUE(passedOn);

    SCOPED_TRACE("without the veil everything is passed on");
    // The default options leave out the veil, and then all four colour messages reach the form's
    // own procedure.
    SetSkinOptions(true);
    for (auto [message, control] : {std::pair{WM_CTLCOLOREDIT, edit}, {WM_CTLCOLORSTATIC, label},
                                    {WM_CTLCOLORLISTBOX, list}, {WM_CTLCOLORBTN, button}}) {
        ControlColour(window, message, control, &passedOn);
        EXPECT_TRUE(passedOn) << std::hex << message;
    }
}

TEST_F(FormProcTest, NoBrushOutlivesItsControlOrTheForm)
{
    // This is a plain HWND rather than a ScopedWindow, because the test destroys the form itself.
    HWND window = CreateFrameForm(30, 30, 400, 300);
    SkinForm(window);
    PaintFormFrame(FindSkinnedWindow(window), true);
    HWND goner = CreateTestChild(window, "Edit", 10, 40, 100, 24);
    HWND button = CreateTestChild(window, "Button", 10, 70, 80, 24);
    HWND edit = CreateTestChild(window, "Edit", 10, 100, 100, 24);
    HWND label = CreateTestChild(window, "Static", 10, 130, 100, 20);
    bool passedOn = false;
    for (auto [message, control] : {std::pair{WM_CTLCOLOREDIT, goner}, {WM_CTLCOLORBTN, button},
                                    {WM_CTLCOLOREDIT, edit}, {WM_CTLCOLORSTATIC, label}})
        ControlColour(window, message, control, &passedOn);

    // The handles are read before the window is destroyed, because after that the properties are
    // gone.
    const HGDIOBJ gonerBrush = BrushOf(goner), gonerBitmap = BitmapOf(goner);
    ASSERT_NE(gonerBrush, nullptr);
    DestroyWindow(goner);
    EXPECT_EQ(GetObjectType(gonerBrush), 0u);
    EXPECT_EQ(GetObjectType(gonerBitmap), 0u);
    DestroyWindow(button);
    // The button was given the stock hollow brush. Destroying the button must not delete that
    // brush.
    EXPECT_EQ(GetObjectType(GetStockObject(NULL_BRUSH)), static_cast<DWORD>(OBJ_BRUSH)) << "stock brushes stay";

    const HGDIOBJ objects[] = {BrushOf(edit), BitmapOf(edit), BrushOf(label), BitmapOf(label)};
    for (HGDIOBJ object : objects)
        ASSERT_NE(GetObjectType(object), 0u);
    // Destroying the form deletes the pairs still held by its children.
    DestroyWindow(window);
    for (HGDIOBJ object : objects)
        EXPECT_EQ(GetObjectType(object), 0u);
}

TEST_F(FormProcTest, RestoredFormRefreshesItsListViewsAtTheNextRebuild)
{
    ScopedWindow window(CreateFrameForm(30, 30, 400, 300));
    SkinForm(window);
    const int n = FindSkinnedWindow(window);
    SkinFormRecord& form = FormRecord(n);
    HWND view = CreateTestChild(window, "SysListView32", 10, 40, 200, 100);
    HWND hiddenView = CreateTestChild(window, "SysListView32", 10, 150, 200, 100);
    ShowWindow(hiddenView, SW_HIDE);
    for (HWND w : {view, hiddenView}) {
        // The records are made by hand with dirty cleared. That way a dirty flag afterwards can
        // only have come from the refresh.
        auto record = std::make_unique<SkinListControlRecord>();
        record->hwnd = w;
        record->dirty = false;
        FormControls(form, kListControls).push_back(std::move(record));
    }
    UpdateWindow(window);
    // WM_QUERYOPEN sets restorePending. The next full rebuild is where the list views are
    // refreshed and the flag is cleared again.
    SendMessageA(window, WM_QUERYOPEN, 0, 0);
    form.needsFullRepaint = true;
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    EXPECT_FALSE(form.restorePending);
    EXPECT_TRUE(FormControls(form, kListControls)[0]->dirty);
    // The hidden view keeps its clean flag, because the refresh passes over it.
    EXPECT_FALSE(FormControls(form, kListControls)[1]->dirty) << "only visible list views";
}

namespace {

// What the close questions of the session tests answer and how often they were asked.
struct QuestionLog {
    bool answer = true;
    int asked = 0;
    HWND other = nullptr;  // a form the question sends WM_QUERYENDSESSION while it waits
    // The value -1 tells "never sent" apart from the TRUE and FALSE the form can answer.
    LRESULT otherResult = -1;
};
QuestionLog g_questions;

// Each call counts itself. When `other` is set, the question also sends WM_QUERYENDSESSION to that
// form while its own answer is still pending.
bool AnswerQuestion(HWND)
{
    ++g_questions.asked;
    if (g_questions.other)
        g_questions.otherResult = SendMessageA(g_questions.other, WM_QUERYENDSESSION, 0, 0);
    return g_questions.answer;
}

}  // namespace

// The end of the session closes a form: WM_QUERYENDSESSION asks its close question and refuses the end
// when the window is to stay, as the program's own shutdown asks every form with a question; a form
// without one agrees, and while one question waits for its answer any other asking is refused.
TEST_F(FormProcTest, TheEndOfTheSessionAsksTheCloseQuestion)
{
    ScopedWindow asking(CreateFrameForm(20, 20, 300, 200));
    ScopedWindow plain(CreateFrameForm(40, 40, 300, 200));
    SkinForm(asking);
    SkinForm(plain);
    ASSERT_TRUE(SetFormCloseQuestion(asking, AnswerQuestion));
    // The desktop window is not a skinned form, so the question is refused there.
    EXPECT_FALSE(SetFormCloseQuestion(GetDesktopWindow(), AnswerQuestion));

    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "agrees" : "keeps its window");
        g_questions = QuestionLog();
        g_questions.answer = answer;
        LRESULT result = -1;
        // When the answer is false, the end of the session is refused with FALSE by the skin
        // itself, and the form's own procedure never sees the message. When the answer is true,
        // the message goes on to the form's own procedure.
        const bool reached = ReachesOwnProc(asking, WM_QUERYENDSESSION, 0, 0, &result);
        EXPECT_EQ(1, g_questions.asked);
        EXPECT_EQ(answer ? TRUE : FALSE, result);
        EXPECT_EQ(answer, reached) << "a refusal is the form procedure's own answer";
        EXPECT_TRUE(IsWindow(asking)) << "asking closes nothing";

        // The count is reset so that the shutdown ask can be counted alone. Only `asking` has a
        // question, so the expected count is 1.
        g_questions.asked = 0;
        EXPECT_EQ(answer, AskFormsBeforeSessionEnds());
        EXPECT_EQ(1, g_questions.asked) << "each form with a question is asked once";
    }
    g_questions = QuestionLog();
    // A form without a question agrees, and asks nothing.
    EXPECT_EQ(TRUE, SendMessageA(plain, WM_QUERYENDSESSION, 0, 0));
    EXPECT_EQ(0, g_questions.asked);

    // Asked again while its question waits (the end of the session comes while the close asks): the
    // second asking is refused without a second question.
    g_questions.other = asking;
    // The outer ask answers true. The inner WM_QUERYENDSESSION arrives while the question is
    // waiting, so it is refused with FALSE, and no second question is asked.
    EXPECT_TRUE(AskFormsBeforeSessionEnds());
    EXPECT_EQ(1, g_questions.asked);
    EXPECT_EQ(FALSE, g_questions.otherResult);
    g_questions.other = nullptr;

    // The close asks the same question, and asking may close the form.
    g_questions.answer = false;
    // When the question answers false, the close does nothing and the window stays.
    SendMessageA(asking, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(asking));
    g_questions.answer = true;
    SendMessageA(asking, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(asking)) << "the frame form's own procedure destroys on WM_CLOSE";
    // The destroyed form has dropped out of the forms that are asked, so nothing refuses and the
    // result is true.
    EXPECT_TRUE(AskFormsBeforeSessionEnds()) << "a form that went is not asked";
}

// Only a form with a minimise button is minimised: a form without one (a modal window) stays as it is,
// however the minimise is asked for.
TEST_F(FormProcTest, AFormWithoutAMinimiseButtonIsNeverMinimised)
{
    for (const DWORD style : {DWORD(0), DWORD(WS_MINIMIZEBOX)}) {
        const bool button = style != 0;
        SCOPED_TRACE(button ? "with a minimise button" : "without one");
        ScopedWindow window(CreateFrameForm(30, 30, 300, 200, style));
        SkinForm(window);
        RECT place = {};
        // The minimise caption button is found only when the style has WS_MINIMIZEBOX.
        EXPECT_EQ(button, AskItemPlace(window, "最小化", place)) << "the caption button";
        const SkinFormRecord& form = FormRecord(FindSkinnedWindow(window));
        // The command the caption button, its keys and the system's menu send.
        SendMessageA(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        EXPECT_EQ(button, IsIconic(window) != FALSE);
        EXPECT_EQ(button, form.minimized);
    }
}
