#include "skin/forms/caption_keys.h"

#include "gdiplus/gdip_graphics.h"
#include "skin/core/caption_actions.h"
#include "skin/forms/caption_buttons.h"
#include "skin/forms/form_caption_mouse.h"
#include "skin/core/skin_registry.h"

namespace {

void Repaint(int formNumber, int button)
{
    const SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || button < 1 || button > RecordCount(form->captionButtons))
        return;
    // A button under the pointer stays lit.
    GdipGraphics graphics;
    PaintCaptionButtons(formNumber, button, graphics, false, false,
                        button == form->hotCaptionButton ? kCaptionFadeSteps * kCaptionFadeAlphaStep : 0);
}

void MoveTo(SkinFormRecord& form, int formNumber, int button)
{
    const int before = form.keyboardCaptionButton;
    form.keyboardCaptionButton = button;
    if (before != button)
        Repaint(formNumber, before);
    Repaint(formNumber, button);
}

// Ends the keyboard's stay on the buttons; with `giveBack`, the control that had the focus takes it.
void Leave(SkinFormRecord& form, int formNumber, bool giveBack)
{
    const int button = form.keyboardCaptionButton;
    HWND back = form.keyboardReturnFocus;
    HWND window = form.hwnd;
    form.keyboardCaptionButton = 0;
    form.keyboardReturnFocus = nullptr;
    Repaint(formNumber, button);
    // Without such a control the form keeps the focus, and Tab goes on from it to its first control.
    if (!giveBack || GetFocus() != window || !back || !IsWindow(back) || !IsChild(window, back))
        return;
    // A key that reached the form meanwhile may have hidden or disabled it (another page shown): the
    // next control that shows and takes input has the keyboard then.
    if (!IsWindowVisible(back) || !IsWindowEnabled(back))
        back = GetNextDlgTabItem(window, back, FALSE);
    if (back && IsChild(window, back) && IsWindowVisible(back) && IsWindowEnabled(back))
        SetFocus(back);
}

}  // namespace

bool OnCaptionKeyMenu(HWND window, SkinFormRecord& form, int formNumber)
{
    if (!form.frameEnabled || form.captionButtons.empty() || IsIconic(window))
        return false;
    if (form.keyboardCaptionButton > 0) {
        Leave(form, formNumber, true);
        return true;
    }
    HWND focus = GetFocus();
    form.keyboardReturnFocus = focus && IsChild(window, focus) ? focus : nullptr;
    // Set before the focus moves: the form keeps the focus it is given while the mode lasts.
    MoveTo(form, formNumber, 1);
    SetFocus(window);
    if (GetFocus() != window) {
        Leave(form, formNumber, false);
        return false;
    }
    return true;
}

bool AnswerCaptionKeysDialogCode(const SkinFormRecord& form, LRESULT& result)
{
    if (form.keyboardCaptionButton < 1)
        return false;
    result = DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
    return true;
}

bool OnCaptionKey(HWND window, int formNumber, WPARAM key)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form || form->keyboardCaptionButton < 1)
        return false;
    const int count = RecordCount(form->captionButtons);
    const int at = form->keyboardCaptionButton;
    switch (key) {
    case VK_LEFT:
    case VK_UP:
        MoveTo(*form, formNumber, at > 1 ? at - 1 : count);
        return true;
    case VK_RIGHT:
    case VK_DOWN:
        MoveTo(*form, formNumber, at < count ? at + 1 : 1);
        return true;
    case VK_HOME:
        MoveTo(*form, formNumber, 1);
        return true;
    case VK_END:
        MoveTo(*form, formNumber, count);
        return true;
    case VK_ESCAPE:
        Leave(*form, formNumber, true);
        return true;
    case VK_RETURN:
    case VK_SPACE:
        // The keyboard goes back to its control first: what the button opens finds it there on closing.
        Leave(*form, formNumber, true);
        if (IsWindow(window))
            OnCaptionButtonClick(formNumber, at);
        return true;
    default:
        return false;
    }
}

void OnCaptionKeysFocusLost(SkinFormRecord& form, int formNumber)
{
    if (form.keyboardCaptionButton > 0)
        Leave(form, formNumber, false);
}
