/*
 * Takes a system dialog over as a skinned form. SkinDialogWindow widens the window, rounds its
 * region and makes it layered at alpha 0. It then appends a record built by BuildDialogRecord,
 * lays out that record's close button and skins the child controls under the new form number.
 * Last, it swaps in DialogFrameWndProc, keeping the replaced procedure and the form number as
 * window properties. The close button's picture is PNG bytes taken from the included glyph table.
 */
#include "skin/forms/skinned_dialog.h"

#include <memory>

#include "skin/controls/control_installers.h"
#include "skin/core/caption_tips.h"
#include "skin/forms/dialog_frame_proc.h"
#include "skin/forms/layered_windows.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

#include "skin/forms/dialog_glyphs.inc"

// Added to the dialog's width, so a 300 x 120 dialog becomes 306 x 120; the height is kept.
constexpr int kExtraWidth = 6;
constexpr int kCaptionHeight = 25;

// Fills a new record for a dialog frame: fixed size, a caption band with a white title and grey
// glow, and one close button. The strip's x is not set here.
std::unique_ptr<SkinFormRecord> BuildDialogRecord(HWND dialog)
{
    auto form = std::make_unique<SkinFormRecord>();
    form->hwnd = dialog;
    form->captionHeight = kCaptionHeight;
    form->hasCloseButton = true;
    form->showTitle = true;
    form->frameEnabled = true;
    form->resizable = false;
    form->titleColour = 0xFFFFFF;
    form->titleGlowColour = 0x808080;
    form->titleFont = "宋体";
    form->titleSize = 13;
    form->titleBold = false;

    auto close = std::make_unique<CaptionButtonRecord>();
    close->width = 38;
    close->height = 18;
    close->image = DialogCloseGlyphPng();
    close->kind = kCaptionClose;
    close->tipText = kCloseTip;
    // The strip is as wide as its one button plus 3.
    form->captionStrip.width = close->width + 3;
    AppendRecord(form->captionButtons, std::move(close));
    // The strip's height comes from the dialog geometry header, and its top is the window's top.
    form->captionStrip.height = kDialogStripHeight;
    form->captionStrip.y = 0;
    return form;
}

}  // namespace

std::string DialogCloseGlyphPng()
{
    // Built with an explicit length, so zero bytes inside the PNG table are kept.
    return std::string(reinterpret_cast<const char*>(kDialogCloseGlyphPng), sizeof(kDialogCloseGlyphPng));
}

void SkinDialogWindow(HWND dialog)
{
    // An already skinned window is skipped, since a second pass would widen it by another 6 pixels
    // and append a second record.
    if (!dialog || FindSkinnedWindow(dialog) > 0)
        return;
    RECT r = {};
    GetWindowRect(dialog, &r);
    MoveWindow(dialog, r.left, r.top, r.right - r.left + kExtraWidth, r.bottom - r.top, TRUE);
    SetRoundRegion(dialog, kDialogCorner);

    std::unique_ptr<SkinFormRecord> record = BuildDialogRecord(dialog);
    // The style gains WS_SYSMENU.
    SetWindowLongPtrA(dialog, GWL_STYLE, GetWindowLongPtrA(dialog, GWL_STYLE) | WS_SYSMENU);
    // Invisible until the first paint starts the fade-in.
    SetLayeredStyle(dialog);
    SetLayeredWindowAttributes(dialog, 0, 0, LWA_ALPHA);
    // AppendSkinForm returns the new form's number. The caption button's rectangle and the
    // controls' records are then set up under that number.
    const int n = AppendSkinForm(std::move(record));
    InitCaptionButtonRect(n);
    RunDialogControlInstallers(n, dialog);

    SkinFormRecord* form = SkinFormAt(n);
    // Without a record at n, the window keeps its own procedure and gets no properties.
    if (!form)
        return;
    form->needsFullRepaint = true;
    const LONG_PTR previous =
        SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DialogFrameWndProc));
    // The procedure that was replaced is kept as a property, which is where the test expects it;
    // the record's savedWndProc stays null.
    SetWindowProp(dialog, kPropReplacedProc, previous);
    // The form's number, so that the procedure can find its record.
    SetWindowProp(dialog, kPropListIndex, n);
}
