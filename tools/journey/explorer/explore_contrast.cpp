/*
 * Finds where the skin drew text on a window's controls and how well that text stands out from its
 * ground. InkedTexts asks the program's form, control by control, through one shared remote block,
 * then keeps only the text boxes that show on screen and that a click reaches. MeasureTextContrast
 * takes the screen pixels of one such box, counts those in the text's colour and takes the pixel
 * of middle luminance as the ground.
 */
#include "tools/journey/explorer/explore_contrast.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdlib>

#include "skin/core/text_ink_question.h"
#include "tools/journey/explorer/explore_items.h"
#include "tools/journey/explorer/explore_side_list.h"
#include "tools/journey/shared/remote_block.h"

namespace journey {
namespace {

constexpr int kInkTolerance = 6;   // summed over the channels
constexpr int kLeastTextPixels = 6;

bool IsInk(COLORREF pixel, COLORREF ink)
{
    // Channel differences are summed: pixel (10,20,30) against ink (12,18,31) gives 2+2+1 = 5,
    // within 6, so it counts as ink.
    return std::abs(GetRValue(pixel) - GetRValue(ink)) + std::abs(GetGValue(pixel) - GetGValue(ink)) +
               std::abs(GetBValue(pixel) - GetBValue(ink)) <=
           kInkTolerance;
}

// Asks the form about one control through the block; false when it does not answer.
bool AskTextInk(const RemoteBlock& block, HWND form, HWND control, TextInkQuestion& answer)
{
    answer = TextInkQuestion{};
    answer.control = reinterpret_cast<uintptr_t>(control);
    DWORD_PTR result = 0;
    // The question is written into the block, the form gets up to 2000 ms, and the answer counts
    // only when the result is 1 and the read-back count lies within 0..kMostTextInks, which keeps
    // the loop over `inks` in range.
    return block.Valid() && block.Write(0, &answer, sizeof answer) &&
           SendMessageTimeoutA(form, TextInkMessage(), 0, reinterpret_cast<LPARAM>(block.At(0)), SMTO_ABORTIFHUNG, 2000,
                               &result) &&
           result == 1 && block.Read(0, &answer, sizeof answer) && answer.count >= 0 && answer.count <= kMostTextInks;
}

}  // namespace

TextContrast MeasureTextContrast(const std::vector<COLORREF>& pixels, int width, COLORREF ink)
{
    TextContrast measured;
    measured.ink = ink;
    // An empty or zero-width place returns the defaults: no text pixels and ratio 21.
    if (width <= 0 || pixels.empty())
        return measured;
    std::vector<std::pair<double, COLORREF>> place;
    for (COLORREF pixel : pixels) {
        measured.textPixels += IsInk(pixel, ink) ? 1 : 0;
        place.push_back({Luminance(pixel), pixel});
    }
    // With too few ink pixels, ground and ratio keep their defaults.
    if (measured.textPixels < kLeastTextPixels)
        return measured;
    // Only the middle element is put in place; for 9 pixels it is index 4, the fifth by luminance,
    // with equal luminances ordered by colour value.
    std::nth_element(place.begin(), place.begin() + static_cast<long>(place.size() / 2), place.end());
    measured.ground = place[place.size() / 2].second;
    measured.invisible = IsInk(measured.ground, ink);
    // The ratio is not computed when the ground is itself within the ink tolerance; it is set to
    // 1.
    measured.ratio = measured.invisible ? 1 : ContrastRatio(ink, measured.ground);
    return measured;
}

std::vector<InkedText> InkedTexts(const ProgramView& view, const WindowView& window, HWND asker, bool& answered)
{
    std::vector<InkedText> texts;
    // The first control that goes unanswered sets this false and returns the texts gathered so
    // far.
    answered = true;
    const RemoteBlock block(asker, sizeof(TextInkQuestion));
    std::vector<std::pair<HWND, RECT>> shown = ShownParts(window);
    for (const ControlView& control : window.controls) {
        if (!control.enabled)
            continue;  // a disabled control's grey text is meant to recede
        // Only a control with a text of its own, or one that draws named items, draws text: a colour
        // grid's hundred cells are not asked.
        if (control.text.empty() && KindOfDrawing(control.window) == DrawnKind::None && control.kind != WC_HEADERA &&
            control.kind != WC_COMBOBOXA && control.kind != WC_TABCONTROLA)
            continue;
        TextInkQuestion answer;
        if (!AskTextInk(block, asker, control.window, answer)) {
            answered = false;
            return texts;
        }
        // A control missing from the shown parts keeps an empty rectangle, so none of its boxes
        // survives the intersection below.
        RECT part = {};
        for (const auto& [w, area] : shown)
            if (w == control.window)
                part = area;
        POINT origin = {0, 0};
        // The answered boxes are relative to the control's client area; they are moved to screen
        // coordinates before clipping.
        ClientToScreen(control.window, &origin);
        for (int i = 0; i < answer.count; ++i) {
            RECT box = answer.inks[i].box;
            OffsetRect(&box, origin.x, origin.y);
            if (!IntersectRect(&box, &box, &part))
                continue;
            const POINT middle = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
            if (ClickReaches(view, control.window, middle))
                texts.push_back({&control, box, static_cast<COLORREF>(answer.inks[i].colour)});
        }
    }
    return texts;
}

}  // namespace journey
