// The button family on skinned forms: which buttons are registered and how, what their procedure
// keeps from the native code, hover repaints and the enabled look drawn once per change.
#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/forms/window_text.h"
#include "skin/controls/button_family.h"
#include "skin/controls/button_painters.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/control_installers.h"
#include "skin/controls/button_record.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/forms/form_skinning.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/forms/testing/form_test_support.h"

namespace {

WNDPROC ProcOf(HWND window)
{
    // The window's current procedure, to compare with the native one and with ButtonWindowProc.
    return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(window, GWLP_WNDPROC));
}

// SetUp clears the recorded native and form messages and the native-message hook and resets the
// theme colour; TearDown clears the hook again and turns g_skinChildControls back on, so a test
// that switches skin options off does not affect the next one.
class ButtonFamilyTest : public testing::Test {
protected:
    void SetUp() override
    {
        NativeMessages().clear();
        OnNativeMessage() = nullptr;
        FormMessages().clear();
        g_themeColour = kStartThemeColour;
    }
    void TearDown() override
    {
        OnNativeMessage() = nullptr;
        g_skinChildControls = true;
    }
};

}  // namespace

TEST_F(ButtonFamilyTest, ButtonTypesAndTheirKinds)
{
    ScopedWindow form(CreateFrameForm(20, 20, 420, 300, 0, false));
    // Bits outside the low four type bits, which skinning must leave in place.
    constexpr LONG_PTR kOtherBits = WS_TABSTOP | BS_MULTILINE;
    HWND buttons[16];
    // One button for each of the 16 values of the type nibble, in a 4 x 4 grid, with control ids
    // 100 to 115.
    for (int type = 0; type < 16; ++type)
        buttons[type] = CreateControl(form, "Button", "按钮", 10 + (type % 4) * 100, 40 + (type / 4) * 50, 90, 24,
                                      static_cast<DWORD>(kOtherBits | type), 100 + type);
    // All the buttons share the class's native procedure, so the first one's stands for all.
    const WNDPROC native = ProcOf(buttons[0]);
    const int n = ShowSkinnedForm(form);
    ASSERT_GT(n, 0);
    const SkinFormRecord& record = FormRecord(n);

    // The push test keeps types without bit 0x2, without both 0x1 and 0x8, and without 0x4: 0, 1
    // and 8 become owner-drawn push buttons. Type 9 has 0x1 and 0x8 and is a radio; 2, 3 and 10
    // have 0x2 without 0x4 and are check boxes. Type 11 is already owner-drawn and is skipped, and
    // every type with 0x4 is left alone.
    struct Case {
        int type;
        int kind;  // -1: not registered
        LONG_PTR typeAfter;
    } cases[] = {
        {0, kButtonKindPush, BS_OWNERDRAW},      {1, kButtonKindPush, BS_OWNERDRAW},
        {2, kButtonKindCheckBox, 2},             {3, kButtonKindCheckBox, 3},
        {4, -1, 4},                              {5, -1, 5},
        {6, -1, 6},                              {7, -1, 7},
        {8, kButtonKindPush, BS_OWNERDRAW},      {9, kButtonKindRadio, 9},
        {10, kButtonKindCheckBox, 10},           {11, -1, BS_OWNERDRAW},
        {12, -1, 12},                            {13, -1, 13},
        {14, -1, 14},                            {15, -1, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type);
        HWND button = buttons[c.type];
        const LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
        // Only the type nibble is compared, so the BS_MULTILINE and WS_TABSTOP bits do not
        // interfere.
        EXPECT_EQ(style & 0xF, c.typeAfter);
        EXPECT_EQ(style & kOtherBits, kOtherBits) << "other style bits stay";
        const int index = FindButtonRecord(n, button);
        if (c.kind < 0) {
            // An unregistered button has no list index and carries no form number property.
            EXPECT_EQ(index, 0);
            EXPECT_EQ(GetPropA(button, kPropFormNumber), nullptr);
            continue;
        }
        ASSERT_GT(index, 0);
        const SkinButtonRecord& b = *RecordAt(FormControls(record, kButtons), index);
        EXPECT_EQ(b.kind, c.kind);
        // The caption and font are read from the control when it is registered.
        EXPECT_EQ(b.caption, "按钮");
        EXPECT_EQ(b.fontFace, "宋体") << "a button without a font";
        EXPECT_EQ(b.fontSize, 12);
        EXPECT_EQ(GetWindowPropNumber(button, kPropListIndex), index);
        EXPECT_EQ(GetWindowPropNumber(button, kPropFormNumber), n);
        // A registered button runs ButtonWindowProc, and the procedure it replaced is kept both in
        // its record and in a window property; both must be the native one.
        EXPECT_EQ(ProcOf(button), &ButtonWindowProc);
        EXPECT_EQ(GetWindowPropHandle<WNDPROC>(button, kPropReplacedProc), b.previousProc);
        EXPECT_EQ(b.previousProc, native);
    }
    // Push buttons come first; the first one takes index 1.
    EXPECT_EQ(FindButtonRecord(n, buttons[0]), 1);
    // Types 0, 1 and 8 take indexes 1 to 3, then the check box of type 2 takes 4; three push
    // buttons, three check boxes and one radio give 7 records.
    EXPECT_EQ(FindButtonRecord(n, buttons[1]), 2);
    EXPECT_EQ(FindButtonRecord(n, buttons[8]), 3);
    EXPECT_EQ(FindButtonRecord(n, buttons[2]), 4);
    EXPECT_EQ(RecordCount(FormControls(record, kButtons)), 7);
}

TEST_F(ButtonFamilyTest, InstallingTwiceKeepsOneRecordAndOneSubclass)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "推", 10, 40, 80, 24, BS_PUSHBUTTON);
    HWND check = CreateControl(form, "Button", "选", 10, 70, 80, 20, BS_AUTOCHECKBOX);
    HWND radio = CreateControl(form, "Button", "单", 10, 100, 80, 20, BS_AUTORADIOBUTTON);
    const int n = ShowSkinnedForm(form);
    // Read once after the first skinning, to show that later runs do not replace it.
    const WNDPROC nativeCheck = GetWindowPropHandle<WNDPROC>(check, kPropReplacedProc);
    // ForEachNewChild skips children already in the list, so these two extra runs must add no
    // records and install no second subclass.
    for (int run = 0; run < 2; ++run) {
        SkinPushButtons(n, form);
        SkinCheckAndRadioButtons(n, form);
        RunControlInstallers(n, form);
    }
    EXPECT_EQ(RecordCount(FormControls(FormRecord(n), kButtons)), 3);
    for (HWND button : {push, check, radio}) {
        EXPECT_EQ(GetWindowPropHandle<WNDPROC>(button, kPropReplacedProc),
                  RecordAt(FormControls(FormRecord(n), kButtons), FindButtonRecord(n, button))->previousProc);
        // If the recorded previous procedure were ButtonWindowProc itself, passing a message on
        // would call the same procedure again.
        EXPECT_NE(GetWindowPropHandle<WNDPROC>(button, kPropReplacedProc), &ButtonWindowProc)
            << "never its own previous";
    }
    EXPECT_EQ(GetWindowPropHandle<WNDPROC>(check, kPropReplacedProc), nativeCheck);
    // The controls still answer through one subclass.
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    char text[8] = {};
    // The caption still reads back through the native code.
    EXPECT_EQ(GetWindowTextA(radio, text, sizeof(text)), 2);
}

TEST_F(ButtonFamilyTest, NothingIsSkinnedWhileChildSkinningIsOff)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "推", 10, 40, 80, 24, BS_PUSHBUTTON);
    // With child skinning switched off the form is still skinned and found, but its buttons are
    // not.
    SetSkinOptions(false, 0);
    SkinForm(form);
    const int n = FindSkinnedWindow(form);
    SkinPushButtons(n, form);
    EXPECT_EQ(FindButtonRecord(n, push), 0);
    // The button keeps its push-button type instead of becoming owner-drawn.
    EXPECT_EQ(GetWindowLongPtrA(push, GWL_STYLE) & 0xF, BS_PUSHBUTTON);
}

TEST_F(ButtonFamilyTest, WhatReachesTheNativeCode)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "推", 10, 40, 80, 24, BS_PUSHBUTTON, 1);
    HWND check = CreateControl(form, "Button", "选", 10, 70, 80, 20, BS_AUTOCHECKBOX, 2);
    HWND radio = CreateControl(form, "Button", "单", 10, 100, 80, 20, BS_AUTORADIOBUTTON, 3);
    // Native messages are recorded for all three buttons from before the form is skinned.
    for (HWND b : {push, check, radio})
        RecordNativeMessages(b);
    const int n = ShowSkinnedForm(form);
    ASSERT_GT(n, 0);
    // Drops what showing the form sent, so the counts below start from zero.
    NativeMessages().clear();

    SCOPED_TRACE("double click swallowed");
    for (HWND b : {push, check, radio}) {
        // Every button kind swallows the double click: it returns 0 and the native code never sees
        // it.
        EXPECT_EQ(SendMessageA(b, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5)), 0);
        EXPECT_EQ(CountNative(b, WM_LBUTTONDBLCLK), 0);
    }

    SCOPED_TRACE("non-client paint answered without the native code");
    for (HWND b : {push, check, radio}) {
        // Non-client paint is answered with 1 without the native code for all three kinds.
        EXPECT_EQ(SendMessageA(b, WM_NCPAINT, 1, 0), 1);
        EXPECT_EQ(CountNative(b, WM_NCPAINT), 0);
    }

    SCOPED_TRACE("releasing the pushed look only once the mouse button is up");
    // (The native code sends itself BM_SETSTATE on a press and a release; only ours are counted.)
    SendMessageA(push, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    // WM_LBUTTONDOWN marks the record pressed before the native code runs.
    EXPECT_TRUE(RecordAt(FormControls(FormRecord(n), kButtons), 1)->pressed);
    // Counting from here leaves out the BM_SETSTATE messages the native code sent itself during
    // the press.
    int before = CountNative(push, BM_SETSTATE);
    // Clearing the pushed state while pressed returns 0 and is not passed on; setting it (wParam
    // 1) is.
    EXPECT_EQ(SendMessageA(push, BM_SETSTATE, 0, 0), 0);
    EXPECT_EQ(CountNative(push, BM_SETSTATE), before) << "swallowed while pressed";
    SendMessageA(push, BM_SETSTATE, 1, 0);
    EXPECT_EQ(CountNative(push, BM_SETSTATE), before + 1);
    SendMessageA(push, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));  // released outside: no click
    EXPECT_FALSE(RecordAt(FormControls(FormRecord(n), kButtons), 1)->pressed);
    before = CountNative(push, BM_SETSTATE);
    SendMessageA(push, BM_SETSTATE, 0, 0);
    // After the release clears pressed, a clearing BM_SETSTATE reaches the native code again.
    EXPECT_EQ(CountNative(push, BM_SETSTATE), before + 1) << "passed once released";

    SCOPED_TRACE("a check box hears press, check and space first, then is painted");
    bool blankWhenNativeRan = false;
    // The hook notes whether the check box's patch was still blank at the moment its native code
    // received the message, which shows the procedure passes first and paints after.
    OnNativeMessage() = [&](const NativeMessage& m) {
        if (m.window == check && (m.message == WM_LBUTTONDOWN || m.message == BM_SETCHECK || m.message == WM_KEYDOWN))
            blankWhenNativeRan = PatchIsBlank(check);
    };
    for (UINT message : {static_cast<UINT>(WM_LBUTTONDOWN), static_cast<UINT>(BM_SETCHECK),
                         static_cast<UINT>(WM_KEYDOWN)}) {
        SCOPED_TRACE(message);
        BlankBackBufferPatch(check);
        blankWhenNativeRan = false;
        // Space for the key, a check for BM_SETCHECK, the left button flag for the press.
        const WPARAM wParam = message == WM_KEYDOWN ? VK_SPACE : (message == BM_SETCHECK ? BST_CHECKED : MK_LBUTTON);
        SendMessageA(check, message, wParam, MAKELPARAM(5, 5));
        EXPECT_EQ(CountNative(check, message), 1);
        EXPECT_TRUE(blankWhenNativeRan) << "the native code ran before the paint";
        EXPECT_FALSE(PatchIsBlank(check)) << "painted afterwards";
    }
    OnNativeMessage() = nullptr;
    // The release outside and the key up end the press so the box is not left pressed.
    SendMessageA(check, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
    SendMessageA(check, WM_KEYUP, VK_SPACE, 0);

    SCOPED_TRACE("the tick is in the back buffer after BM_SETCHECK 1");
    g_themeColour = 0;  // a black tick
    SendMessageA(check, BM_SETCHECK, BST_UNCHECKED, 0);
    // The 12-pixel indicator sits centred in the 20-pixel control, (20 - 12) / 2 = 4 rows down, so
    // the sample point is (10, 10).
    const int cy = (20 - 12) / 2;
    const uint32_t unticked = BackBufferPixel(check, 10, cy + 6);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), BST_CHECKED);
    const uint32_t ticked = BackBufferPixel(check, 10, cy + 6);
    // The low byte of the pixel is dark under the black tick and light without it.
    EXPECT_LT(ticked & 0xFF, 0x40) << std::hex << ticked;
    EXPECT_GT(unticked & 0xFF, 0x80) << std::hex << unticked;
    // An indeterminate box looks unchecked.
    SetWindowLongPtrA(check, GWL_STYLE, (GetWindowLongPtrA(check, GWL_STYLE) & ~0xF) | BS_AUTO3STATE);
    SendMessageA(check, BM_SETCHECK, BST_INDETERMINATE, 0);
    EXPECT_EQ(BackBufferPixel(check, 10, cy + 6), unticked);

    SCOPED_TRACE("erase: transparent, the control's text colour, old colour returned");
    // Each control is checked with a different text colour.
    ExpectEraseKeepsTheBackground(push, 0x0000FF);
    ExpectEraseKeepsTheBackground(check, 0x00FF00);

    SCOPED_TRACE("captions follow WM_SETTEXT, a null text clears them");
    // SetWindowTextA goes through WM_SETTEXT, so the record's caption follows the window's text.
    SetWindowTextA(push, "新的");
    EXPECT_EQ(RecordAt(FormControls(FormRecord(n), kButtons), 1)->caption, "新的");
    EXPECT_EQ(GetWindowTextAsText(push), "新的");
    SendMessageA(push, WM_SETTEXT, 0, 0);
    EXPECT_EQ(RecordAt(FormControls(FormRecord(n), kButtons), 1)->caption, "");
    // Both texts, the new one and the null one, are also passed to the native code.
    EXPECT_EQ(CountNative(push, WM_SETTEXT), 2);
}

TEST_F(ButtonFamilyTest, AControlWhoseNumbersNameAnotherRecordIsLeftToItsNativeCode)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "推", 10, 40, 80, 24, BS_PUSHBUTTON);
    HWND other = CreateControl(form, "Button", "别", 10, 80, 80, 24, BS_PUSHBUTTON);
    RecordNativeMessages(push);
    const int n = ShowSkinnedForm(form);
    NativeMessages().clear();
    // Numbers that name no record, or another control's record: no skin work, every message passed on.
    for (int index : {0, 7, FindButtonRecord(n, other)}) {
        SCOPED_TRACE(index);
        SetWindowProp(push, kPropListIndex, index);
        // Reset each time so that any hover bookkeeping would show as a change.
        FormRecord(n).prevHotIndex = 0;
        EXPECT_EQ(SendMessageA(push, WM_LBUTTONDBLCLK, 0, 0), 0);
        SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
        EXPECT_EQ(FormRecord(n).prevHotIndex, 0) << "no hover bookkeeping";
    }
    // All three double clicks reached the native code, unlike on a skinned button.
    EXPECT_EQ(CountNative(push, WM_LBUTTONDBLCLK), 3);
    // A form number past the last form, with a valid-looking index, also finds no record, so
    // non-client paint reaches the native code.
    SetWindowProp(push, kPropFormNumber, n + 5);
    SetWindowProp(push, kPropListIndex, 1);
    SendMessageA(push, WM_NCPAINT, 1, 0);
    EXPECT_EQ(CountNative(push, WM_NCPAINT), 1);
}

TEST_F(ButtonFamilyTest, HoverRepaintsOnceAndLeavingShowsTheFocus)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "推", 10, 40, 80, 24, BS_PUSHBUTTON);
    HWND check = CreateControl(form, "Button", "选", 10, 70, 80, 20, BS_AUTOCHECKBOX);
    const int n = ShowSkinnedForm(form);
    SkinFormRecord& record = FormRecord(n);
    record.prevHotIndex = 0;  // whatever the real pointer did while the form was shown
    g_themeColour = 0xFF0000;  // a blue theme

    BlankBackBufferPatch(push);
    SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(PatchIsBlank(push)) << "entering paints hot";
    // The first move paints the hot look, pixel for pixel as the push button painter draws it with
    // ODS_HOTLIGHT.
    EXPECT_EQ(BackBufferPixel(push, 40, 18), ExpectedPushButtonPixel(push, ODS_HOTLIGHT, 40, 18));
    // Hover kind 0 is the kind for buttons; the push button's index 1 becomes both the hot and the
    // previous hot index.
    EXPECT_EQ(record.hoverKind, 0);
    EXPECT_EQ(record.prevHotIndex, 1);
    EXPECT_EQ(record.hotIndex, 1);
    BlankBackBufferPatch(push);
    // Further moves inside the button find it already hot and repaint nothing.
    SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(6, 6));
    SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(7, 6));
    EXPECT_TRUE(PatchIsBlank(push)) << "moves inside paint nothing";

    // WM_SETFOCUS sets the record's focused flag, which the leave then paints as ODS_FOCUS.
    SendMessageA(push, WM_SETFOCUS, 0, 0);
    BlankBackBufferPatch(push);
    SendMessageA(push, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(record.prevHotIndex, 0);
    EXPECT_EQ(BackBufferPixel(push, 1, 12), ExpectedPushButtonPixel(push, ODS_FOCUS, 1, 12)) << "the focus glow";
    EXPECT_NE(BackBufferPixel(push, 1, 12), ExpectedPushButtonPixel(push, 0, 1, 12));

    // From the push button to the check box, and back: each entry repaints.
    SendMessageA(push, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    BlankBackBufferPatch(check);
    SendMessageA(check, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(PatchIsBlank(check));
    // The check box's list index, 2, is now the previous hot index.
    EXPECT_EQ(record.prevHotIndex, 2);
    // A release returns the form to no control hot without painting; the next move paints again.
    SendMessageA(check, WM_LBUTTONUP, 0, MAKELPARAM(500, 500));
    EXPECT_EQ(record.prevHotIndex, 0);
    BlankBackBufferPatch(check);
    SendMessageA(check, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(PatchIsBlank(check));
}

// Disabling or enabling a push button shows its new look with one picture, not one drawn at once and
// another at the next paint.
TEST_F(ButtonFamilyTest, APushButtonShowsANewEnabledStateWithOnePicture)
{
    ParkCursor();
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(form, "Button", "生成", 10, 40, 80, 24, BS_PUSHBUTTON);
    ShowSkinnedForm(form);
    const SkinButtonRecord* record = FindOwnRecord(push, kButtons);
    ASSERT_NE(record, nullptr);
    for (const bool enabled : {false, true}) {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        // drawn counts the pictures painted for the button; enabling or disabling must add exactly
        // one. When the native code does not paint on WM_ENABLE the procedure invalidates and the
        // next paint adds it; when it does, no invalidation follows.
        const int drawn = record->drawn;
        BlankBackBufferPatch(push);
        EnableWindow(push, enabled);
        PumpMessages();
        EXPECT_EQ(record->drawn, drawn + 1);
        // The whole back-buffer picture must match the painter's picture for the new state.
        EXPECT_EQ(BackBufferPicture(push), ExpectedButtonPicture(push, enabled ? 0 : ODS_DISABLED));
    }
}

TEST_F(ButtonFamilyTest, DisabledRadiosAndCheckBoxesShowTheSilverBlock)
{
    constexpr uint32_t kSilver = 0xC0C0C0;
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND check = CreateControl(form, "Button", "选", 10, 40, 80, 20, BS_AUTOCHECKBOX);
    HWND radio = CreateControl(form, "Button", "金", 10, 70, 80, 20, BS_AUTORADIOBUTTON);
    HWND greyFromTheStart = CreateControl(form, "Button", "木", 10, 100, 80, 20, BS_AUTORADIOBUTTON | WS_DISABLED);
    ShowSkinnedForm(form);
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    for (HWND control : {check, radio, greyFromTheStart}) {
        const bool startsEnabled = control != greyFromTheStart;
        SCOPED_TRACE(startsEnabled ? "disabled by EnableWindow" : "created disabled");
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
        // Before any change only the control created disabled shows silver at its corner.
        EXPECT_EQ(!startsEnabled, BackBufferPixel(control, 0, 0) == kSilver);
        if (startsEnabled) {
            BlankBackBufferPatch(control);
            // WM_ENABLE is passed on first and the indicator repainted at once; PaintIndicator
            // adds ODS_DISABLED because the window is now disabled.
            EnableWindow(control, FALSE);
            EXPECT_EQ(kSilver, BackBufferPixel(control, 0, 0)) << "the disabled look at once";
            // The opposite corner of the 80 x 20 control, so the whole block is silver.
            EXPECT_EQ(kSilver, BackBufferPixel(control, 79, 19));
        }
        InvalidateRect(control, nullptr, TRUE);
        UpdateWindow(control);
        EXPECT_EQ(kSilver, BackBufferPixel(control, 0, 0)) << "and at every repaint";
        // A move may enter the hover, but the indicator painter still adds the disabled state.
        SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_EQ(kSilver, BackBufferPixel(control, 0, 0)) << "no hot look";
        EnableWindow(control, TRUE);
        // Enabling repaints without the silver block.
        EXPECT_NE(kSilver, BackBufferPixel(control, 0, 0)) << "enabled again";
    }
}

// A radio button or check box with the keyboard focus shows a dotted mark round its caption, whoever
// gave it the focus (Tab gives it without a change of its check); the indicator stays as it was.
TEST_F(ButtonFamilyTest, RadiosAndCheckBoxesShowTheFocusRoundTheirCaption)
{
    ParkCursor();
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND check = CreateControl(form, "Button", "第二个字", 10, 40, 100, 20, BS_AUTOCHECKBOX);
    HWND radio = CreateControl(form, "Button", "小A型", 10, 70, 100, 20, BS_AUTORADIOBUTTON);
    HWND elsewhere = CreateControl(form, "Button", "生成", 10, 100, 80, 24, BS_PUSHBUTTON);
    ShowSkinnedForm(form);
    SetForegroundWindow(form);
    // The radio starts checked so its indicator has a mark that must stay unchanged.
    SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
    for (HWND control : {check, radio}) {
        SCOPED_TRACE(control == check ? "check box" : "radio button");
        // Moving the focus away first gives a picture without the focus mark to compare against.
        SetFocus(elsewhere);
        PumpMessages();
        const std::vector<uint32_t> plain = BackBufferPicture(control);
        SetFocus(control);
        PumpMessages();
        const std::vector<uint32_t> focused = BackBufferPicture(control);
        ASSERT_EQ(focused.size(), plain.size());
        // The controls are 100 pixels wide, so i % 100 is the column: the first 13 columns hold
        // the indicator, the rest the caption.
        int inCaption = 0, inIndicator = 0;
        for (size_t i = 0; i < plain.size(); ++i)
            (static_cast<int>(i % 100) < 13 ? inIndicator : inCaption) += focused[i] != plain[i];
        // More than 40 pixels change round the caption and none in the indicator.
        EXPECT_GT(inCaption, 40) << "a mark round the caption";
        EXPECT_EQ(inIndicator, 0) << "the indicator as it was";
        SetFocus(elsewhere);
        PumpMessages();
        // WM_KILLFOCUS repaints the indicator, and the picture returns to the one without focus.
        EXPECT_EQ(BackBufferPicture(control), plain) << "the mark goes with the focus";
    }
}

TEST_F(ButtonFamilyTest, APictureButtonKeepsItsPicture)
{
    // The form runtime's picture button: a push button with BS_BITMAP and its bitmap set by message.
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    // BS_BITMAP is kept as a style bit while the type becomes owner-drawn, so the painter can find
    // the picture.
    HWND button = CreateControl(form, "Button", "", 10, 40, 28, 28, BS_PUSHBUTTON | BS_BITMAP);
    HBITMAP picture = SolidBitmap(12, 12, RGB(255, 0, 0));
    SendMessageA(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
    const int n = ShowSkinnedForm(form);
    ASSERT_EQ(FindButtonRecord(n, button), 1);
    EXPECT_EQ(GetWindowLongPtrA(button, GWL_STYLE) & (BS_BITMAP | 0xF), BS_BITMAP | BS_OWNERDRAW);
    BlankBackBufferPatch(button);
    InvalidateRect(button, nullptr, TRUE);
    UpdateWindow(button);
    // The 12 x 12 bitmap centred in a 28 x 28 button starts at (28 - 12) / 2 = 8, so it covers 8
    // to 19: (14, 14) and (8, 8) are red, (3, 14) shows the push-button look round it.
    EXPECT_EQ(BackBufferPixel(button, 14, 14), 0xFF0000u) << "the bitmap, centred";
    EXPECT_EQ(BackBufferPixel(button, 8, 8), 0xFF0000u);
    EXPECT_NE(BackBufferPixel(button, 3, 14), 0xFF0000u);
    EXPECT_NE(BackBufferPixel(button, 3, 14), kBlankPatch) << "over the push-button look";
    // The button goes first so it no longer holds the bitmap when it is deleted.
    DestroyWindow(button);
    DeleteObject(picture);
}

// A disabled check box or radio button shows the disabled look whichever path of its procedure paints
// it: its own paint, a press, a new check state, the space key, the mouse over it.
TEST_F(ButtonFamilyTest, DisabledIndicatorsKeepTheDisabledLook)
{
    ParkCursor();
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND check = CreateControl(form, "Button", "选", 10, 40, 90, 20, BS_AUTOCHECKBOX);
    HWND radio = CreateControl(form, "Button", "单", 10, 70, 90, 20, BS_AUTORADIOBUTTON);
    ShowSkinnedForm(form);
    struct Path {
        const char* what;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    // Each path reaches a different branch of ButtonWindowProc that paints the indicator.
    const Path paths[] = {
        {"paint", WM_PAINT, 0, 0},
        {"press", WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5)},
        {"check state", BM_SETCHECK, BST_CHECKED, 0},
        {"space key", WM_KEYDOWN, VK_SPACE, 0},
        {"hover", WM_MOUSEMOVE, 0, MAKELPARAM(6, 6)},
    };
    for (HWND button : {check, radio}) {
        SCOPED_TRACE(button == check ? "check box" : "radio button");
        // The button is disabled before the loop and stays so for every path.
        EnableWindow(button, FALSE);
        PumpMessages();
        for (const Path& path : paths) {
            SCOPED_TRACE(path.what);
            BlankBackBufferPatch(button);
            if (path.message == WM_PAINT)
                RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            else
                SendMessageA(button, path.message, path.wParam, path.lParam);
            // No release: a disabled button never hears the mouse, and the native release of a disabled auto
            // radio button looks for the next enabled one in its group for ever.
            ReleaseCapture();
            // The expected disabled picture must exist and differ from the enabled one, or the
            // comparison below would prove nothing.
            const std::vector<uint32_t> disabled = ExpectedButtonPicture(button, ODS_DISABLED);
            ASSERT_FALSE(disabled.empty());
            EXPECT_NE(disabled, ExpectedButtonPicture(button, 0)) << "the looks differ";
            EXPECT_EQ(BackBufferPicture(button), disabled);
        }
        // Re-enabled and repainted, the button must match its enabled picture again.
        EnableWindow(button, TRUE);
        PumpMessages();
        BlankBackBufferPatch(button);
        RedrawWindow(button, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_EQ(BackBufferPicture(button), ExpectedButtonPicture(button, 0)) << "enabled again";
    }
}
