// What the control families share: the control's font, the repaint rule of kept pictures, container
// marks, the container lookup and the owner-draw dispatch of push buttons.
#include <windows.h>

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "skin/controls/button_family.h"
#include "skin/controls/container_record.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/testing/control_test_support.h"
#include "skin/controls/draw_item.h"
#include "skin/controls/testing/registered_controls.h"
#include "skin/core/skin_registry.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/forms/testing/form_test_support.h"

// A button that was never sent a font reports a 12-pixel face with no style bits, the values the
// skin falls back on.
TEST(ControlFrameworkTest, ControlFontAsGdiplusSeesIt)
{
    ScopedWindow form(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND plain = CreateControl(form, "Button", "a", 10, 10, 80, 24);
    ControlFontInfo none = GetControlFontInfo(plain);
    EXPECT_EQ(none.face, "宋体");
    EXPECT_EQ(none.size, 12);
    EXPECT_EQ(none.style, 0);

    // The expected style adds the GDI+ bits 1 bold, 2 italic and 4 underline, so bold, italic and
    // underline together give 1 + 2 + 4 = 7.
    struct Case {
        int weight;
        BOOL italic;
        BOOL underline;
        int style;
    } cases[] = {{FW_BOLD, FALSE, FALSE, 1}, {FW_NORMAL, TRUE, FALSE, 2}, {FW_BOLD, TRUE, TRUE, 7}};
    // The second round is answered from what the first kept, though each font is made anew (and a freed
    // font's handle may come back for another font).
    std::vector<int> firstSizes;
    // Round 1 builds the same three fonts again, and each case's size must equal round 0's. A kept
    // answer for a reused handle must therefore match the font that now has it.
    for (int round = 0; round < 2; ++round) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(testing::Message() << "round " << round << ", case " << i);
            // A height of -12 asks GDI for a character height of 12 pixels, the same as the
            // fallback size.
            HFONT font = CreateFontA(-12, 0, 0, 0, c.weight, c.italic, c.underline, FALSE, GB2312_CHARSET, 0, 0, 0,
                                     0, "宋体");
            HWND button = CreateControl(form, "Button", "b", 10, 40, 80, 24);
            SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
            ControlFontInfo info = GetControlFontInfo(button);
            EXPECT_EQ(info.style, c.style);
            EXPECT_FALSE(info.face.empty());
            // (The size is what GDI+ makes of the font's height here, not asserted.)
            EXPECT_GT(info.size, 0);
            // Round 0 records each case's size by index, and round 1 compares against
            // firstSizes[i].
            if (round == 0)
                firstSizes.push_back(info.size);
            else
                EXPECT_EQ(info.size, firstSizes[i]);
            // The window goes before the font is deleted, so no live control still holds the freed
            // handle when the next case may get it back.
            DestroyWindow(button);
            DeleteObject(font);
        }
    }
}

// From the table: an active form that is neither moving nor sizing repaints, and so does one that
// is moving and sizing at once. A move without a resize, a resize alone, or an idle inactive form
// does not.
TEST(ControlFrameworkTest, KeptPicturesRepaintWhileTheFormIsActiveOrResized)
{
    ScopedWindow window(CreateTestForm(10, 10, 200, 150));
    const int n = SkinTestForm(window);
    SkinFormRecord& form = FormRecord(n);
    HWND control = CreateTestChild(window, "Static", 0, 0, 20, 20);
    // FormAllowsControlRepaint finds the form's flags through this number on the control.
    SetWindowProp(control, kPropFormNumber, n);
    struct Case {
        bool moving, sizing, active, repaint;
    } cases[] = {
        {false, false, false, false},
        {false, false, true, true},
        {true, false, true, false},  // dragged by the caption: copy from the back buffer
        {true, true, false, true},
        {false, true, false, false},
    };
    for (const Case& c : cases) {
        form.moving = c.moving;
        form.sizing = c.sizing;
        form.active = c.active;
        EXPECT_EQ(FormAllowsControlRepaint(control), c.repaint) << c.moving << c.sizing << c.active;
    }
    // The handed form number is read only when asked for.
    EXPECT_FALSE(FormAllowsControlRepaint(control, true));
    // Once the handed number also names form n and the form is active and not moving, the handed
    // lookup answers true.
    SetWindowProp(control, kPropHandedFormNumber, n);
    form.moving = false;
    form.active = true;
    EXPECT_TRUE(FormAllowsControlRepaint(control, true));
    // When the control's own number names a form other than the one whose flags were set, the
    // answer is false.
    SetWindowProp(control, kPropFormNumber, n + 1);
    EXPECT_FALSE(FormAllowsControlRepaint(control));
}

TEST(ControlFrameworkTest, AMovingControlMarksItsContainer)
{
    ScopedWindow window(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND box = CreateControl(window, "Button", "组", 10, 10, 200, 150, BS_GROUPBOX);
    const int n = ShowSkinnedForm(window);
    HWND onForm = CreateControl(window, "Button", "外", 220, 10, 60, 24);
    HWND inBox = CreateControl(box, "Button", "里", 10, 20, 80, 24);
    EXPECT_FALSE(IsContainer(n, box));
    EXPECT_FALSE(IsContainer(n + 1, box));
    // The fill colour is 0 (no fill) and the alpha is 255.
    RegisterTestContainer(n, box, 0, 255, kContainerKindGroupBox);
    EXPECT_TRUE(IsContainer(n, box));
    EXPECT_FALSE(IsContainer(n, onForm));
    // This is the first container registered for the form, so its record sits at index 1.
    SkinContainerRecord& container = *RecordAt(FormControls(FormRecord(n), kContainers), 1);
    // Skinning the box's push buttons subclasses inBox, so its moves reach the skin's procedure.
    SkinPushButtons(n, box);
    ASSERT_GT(FindButtonRecord(n, inBox), 0);

    // The flag is cleared before each probe, so only that probe can set it.
    container.childrenMoved = false;
    MarkContainerDirty(onForm);
    EXPECT_FALSE(container.childrenMoved) << "a control on the form itself";
    // A 2-pixel move of a skinned button inside the box marks its container.
    SetWindowPos(inBox, nullptr, 12, 22, 80, 24, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(container.childrenMoved) << "WM_WINDOWPOSCHANGING of a skinned button";

    container.childrenMoved = false;
    SetWindowProp(box, kPropCanvasIndex, 1);
    MarkContainerDirty(inBox);
    EXPECT_FALSE(container.childrenMoved) << "a drawing board repaints by itself";
    // The canvas mark is removed first, so that only the unknown form number stops the mark here.
    RemoveWindowProp(box, kPropCanvasIndex);
    SetWindowProp(box, kPropFormNumber, n + 3);
    MarkContainerDirty(inBox);
    EXPECT_FALSE(container.childrenMoved) << "a parent that names no form";
}

TEST(ControlFrameworkTest, OwnerDrawDispatchPaintsOnlyItsPushButtons)
{
    ScopedWindow window(CreateFrameForm(20, 20, 300, 200, 0, false));
    HWND push = CreateControl(window, "Button", "推", 10, 10, 80, 24);
    HWND check = CreateControl(window, "Button", "选", 10, 40, 80, 20, BS_AUTOCHECKBOX);
    const int n = ShowSkinnedForm(window);
    // The DC from GetDC is released at the end of each loop pass.
    auto itemFor = [](HWND button) {
        DRAWITEMSTRUCT item = {};
        item.CtlType = ODT_BUTTON;
        item.hwndItem = button;
        item.hDC = GetDC(button);
        GetClientRect(button, &item.rcItem);
        return item;
    };
    for (HWND button : {push, check}) {
        DRAWITEMSTRUCT item = itemFor(button);
        // The patch of the form's back buffer under the button is blanked, so PatchIsBlank shows
        // whether HandleDrawItem drew there.
        BlankBackBufferPatch(button);
        HandleDrawItem(n, item);
        EXPECT_EQ(PatchIsBlank(button), button == check) << "radio buttons and check boxes paint themselves";
        // Another form's number, or a list index naming another button: nothing.
        BlankBackBufferPatch(button);
        HandleDrawItem(n + 1, item);
        // The push button is button record 1 and the check box record 2, so each is given the
        // other's index.
        SetWindowProp(button, kPropListIndex, button == push ? 2 : 1);
        HandleDrawItem(n, item);
        EXPECT_TRUE(PatchIsBlank(button));
        SetWindowProp(button, kPropListIndex, button == push ? 1 : 2);
        // With the right indexes restored, an item that is not ODT_BUTTON is still ignored. The
        // one blanking before these three calls serves all of them, since none may draw.
        item.CtlType = ODT_LISTBOX;
        HandleDrawItem(n, item);
        EXPECT_TRUE(PatchIsBlank(button));
        ReleaseDC(button, item.hDC);
    }
}
