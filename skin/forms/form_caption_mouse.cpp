/*
 * Handles a skinned form's mouse messages for its caption: a hover fade of the caption buttons
 * stepped by one timer per form, resize cursors, presses, clicks and the caption double-click. The
 * fade state lives on the form's record: the fadeIn and fadeOut pairs of button and level,
 * hotCaptionButton, inCaptionStrip and mouseInside. Moves and leaves set the fades up, and each
 * timer tick moves both fades one level and kills the timer once they have ended. The global
 * g_pressedCaptionButton is written on every move and press and read on release. Press, release
 * and double-click look the record up again after any call that may destroy the form.
 */
#include "skin/forms/form_caption_mouse.h"

#include <windowsx.h>

#include "gdiplus/gdip_graphics.h"
#include "skin/core/caption_actions.h"
#include "skin/forms/caption_buttons.h"
#include "skin/forms/frame_hit_testing.h"
#include "skin/core/mouse_tracking.h"
#include "skin/core/skin_options.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"

namespace {

// One button of the frame picture, and of the window, with the hover look at that opacity (0: at rest).
void PaintCaptionButtonLit(int formNumber, int button, int hoverAlpha)
{
    // A fresh graphics each time; PaintCaptionButtons draws the button at the given hover opacity.
    GdipGraphics graphics;
    PaintCaptionButtons(formNumber, button, graphics, false, false, hoverAlpha);
}

// Clears all hover state and kills the timer. Because inCaptionStrip is now false, the next move
// into the strip starts the timer again.
void StopFade(SkinFormRecord& form)
{
    form.inCaptionStrip = false;
    KillTimer(form.hwnd, CaptionFadeTimerId(form.hwnd));
    form.hotCaptionButton = 0;
    form.fadeIn = CaptionFade{};
    form.fadeOut = CaptionFade{};
}

// Levels run from 0 to 8; a fade at level 8 has ended.
bool FadeUnfinished(const CaptionFade& fade)
{
    return fade.level < kCaptionFadeSteps;
}

}  // namespace

void OnCaptionMouseMove(SkinFormRecord& form, int formNumber, LPARAM point)
{
    // Asked again at every move until the first hover notice says the pointer is inside.
    if (!form.mouseInside)
        TrackMouseHoverAndLeave(form.hwnd, 1);
    // With the frame behaviour off, hover tracking still runs, but nothing lights up and no resize
    // cursor is shown.
    if (!form.frameEnabled)
        return;
    if (IsPointInCaptionStrip(formNumber, point)) {
        if (!form.inCaptionStrip) {
            // The timer is started only on entering the strip, not on every move inside it.
            SetTimer(form.hwnd, CaptionFadeTimerId(form.hwnd), kCaptionFadeIntervalMs, nullptr);
            form.inCaptionStrip = true;
        }
    } else {
        form.inCaptionStrip = false;  // the timer runs on until a step stops it
    }
    const int hit = HitTestCaptionButtons(formNumber, GET_X_LPARAM(point), GET_Y_LPARAM(point));
    // Overwritten on every move, so a release clicks the button under the last move, not the one
    // first pressed.
    g_pressedCaptionButton = hit;
    // Example: button 1 lit, pointer onto button 2. An unfinished fade-out of an earlier button is
    // snapped to rest, then button 1 fades out from level 0.
    if (form.hotCaptionButton > 0 && hit != form.hotCaptionButton) {
        // A fade-out still running is cut short: that button is shown at rest at once.
        if (FadeUnfinished(form.fadeOut))
            PaintCaptionButtonLit(formNumber, form.fadeOut.button, 0);
        form.fadeOut = CaptionFade{form.hotCaptionButton, 0};
    }
    // A hit of 0 starts no fade-in, and the previous fadeIn is left as it was.
    if (hit > 0 && hit != form.hotCaptionButton)
        form.fadeIn = CaptionFade{hit, 0};
    form.hotCaptionButton = hit;
    if (!form.maximized) {
        RECT client = {};
        GetClientRect(form.hwnd, &client);
        UpdateResizeCursor(formNumber, point, client);
    }
}

void OnCaptionMouseLeave(SkinFormRecord& form, int formNumber)
{
    form.mouseInside = false;
    if (formNumber < 1 || form.hotCaptionButton <= 0 || !form.frameEnabled)
        return;
    // A fade-out always restarts at level 0, so its first step paints alpha 210, whatever level
    // the fade-in had reached.
    if (FadeUnfinished(form.fadeOut) && FadeUnfinished(form.fadeIn)) {
        PaintCaptionButtonLit(formNumber, form.fadeOut.button, 0);
        form.fadeIn = CaptionFade{};
    }
    form.fadeOut = CaptionFade{form.hotCaptionButton, 0};
    form.hotCaptionButton = 0;
}

void OnCaptionFadeStep(SkinFormRecord& form, int formNumber)
{
    // Fade-in alpha is 30 times the level: level 1 gives 30, level 8 gives 240.
    if (form.fadeIn.button > 0 && FadeUnfinished(form.fadeIn)) {
        ++form.fadeIn.level;
        PaintCaptionButtonLit(formNumber, form.fadeIn.button, kCaptionFadeAlphaStep * form.fadeIn.level);
    }
    // Fade-out alpha is 30 times (8 - level): level 1 gives 210, level 8 gives 0, the button at
    // rest.
    if (form.fadeOut.button > 0 && FadeUnfinished(form.fadeOut)) {
        ++form.fadeOut.level;
        PaintCaptionButtonLit(formNumber, form.fadeOut.button,
                              kCaptionFadeAlphaStep * (kCaptionFadeSteps - form.fadeOut.level));
    }
    // While the pointer stays in the strip and inside the form, the timer keeps ticking even when
    // no fade is left.
    if ((!form.mouseInside || !form.inCaptionStrip) && (!FadeUnfinished(form.fadeOut) || form.fadeOut.button == 0))
        StopFade(form);
}

bool OnCaptionButtonDown(HWND window, LPARAM point)
{
    int n = 0;
    SkinFormRecord* form = SkinFormOfWindow(window, &n);
    if (!form)
        return false;
    // The level is kept; with button 0, the steps skip this fade.
    form->fadeIn.button = 0;  // a fade-in stops where it is
    if (!form->frameEnabled)
        return true;
    if (!form->maximized && !form->minimized) {
        RECT client = {};
        GetClientRect(window, &client);
        // May run a modal move or size loop, inside which anything can happen to the form.
        BeginBorderDrag(n, point, client);
        if (!SkinFormOfWindow(window, &n))
            return false;
    }
    // The press point decides the pressed button, not the last move.
    g_pressedCaptionButton = HitTestCaptionButtons(n, GET_X_LPARAM(point), GET_Y_LPARAM(point));
    if (g_pressedCaptionButton > 0) {
        GdipGraphics graphics;
        PaintCaptionButtons(n, g_pressedCaptionButton, graphics, false, true);
    }
    return true;
}

bool OnCaptionButtonUp(HWND window)
{
    int n = 0;
    const SkinFormRecord* form = SkinFormOfWindow(window, &n);
    if (!form)
        return false;
    const int button = g_pressedCaptionButton;
    // True means the caller passes the message on; nothing is clicked outside the buttons
    // 1..count.
    if (!g_captionClickHandler || button < 1 || button > RecordCount(form->captionButtons) || !form->frameEnabled)
        return true;
    // The close button's command usually destroys the form.
    g_captionClickHandler(n, button);
    return SkinFormOfWindow(window) != nullptr;
}

bool OnCaptionDoubleClick(HWND window, LPARAM point)
{
    int n = 0;
    const SkinFormRecord* form = SkinFormOfWindow(window, &n);
    if (!form)
        return false;
    const int x = GET_X_LPARAM(point), y = GET_Y_LPARAM(point);
    // A point in the status band, below the caption or on a fixed-size form returns true without
    // clicking.
    if (IsPointInStatusBand(n, x, y) != 0 || y > form->captionHeight || !form->resizable)
        return true;
    // The double-click acts only through a maximise button, whose click toggles maximise and
    // restore.
    const int button = FindMaximizeButton(n);
    if (button <= 0)
        return true;
    OnCaptionButtonClick(n, button);
    return SkinFormOfWindow(window) != nullptr;
}
