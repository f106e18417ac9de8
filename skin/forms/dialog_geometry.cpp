/*
 * Places a dialog's caption strip and each caption button against the right edge of its window,
 * using the window's current width at each call.
 */
#include "skin/forms/dialog_geometry.h"

#include "skin/core/skin_registry.h"

void InitCaptionButtonRect(int formNumber)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form)
        return;
    RECT r = {};
    GetWindowRect(form->hwnd, &r);
    const int width = r.right - r.left;
    // Example: a 306-wide window puts the strip and every button at x = 270, each button 36 x 22.
    form->captionStrip.x = width - kDialogCloseWidth;
    for (const auto& button : form->captionButtons)
        button->rect = RectF{static_cast<float>(width - kDialogCloseWidth), 0, kDialogCloseWidth, kDialogStripHeight};
}
