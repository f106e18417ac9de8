#include "tools/journey/explore_contrast.h"

#include <algorithm>
#include <cstdlib>

#include "skin/core/text_ink_question.h"
#include "tools/journey/explore_items.h"
#include "tools/journey/explore_side_list.h"
#include "tools/journey/remote_block.h"

namespace journey {
namespace {

constexpr int kInkTolerance = 6;   // summed over the channels
constexpr int kLeastTextPixels = 6;

bool IsInk(COLORREF pixel, COLORREF ink)
{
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
    if (width <= 0)
        return measured;
    const int height = static_cast<int>(pixels.size()) / width;
    auto at = [&](int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; };
    std::vector<std::pair<double, COLORREF>> around;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (!IsInk(at(x, y), ink))
                continue;
            ++measured.textPixels;
            // The pixels two and three away that are not text; the ones right next to it may blend the
            // text's edge into the background.
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (std::max(std::abs(dx), std::abs(dy)) >= 2 && nx >= 0 && ny >= 0 && nx < width && ny < height &&
                        !IsInk(at(nx, ny), ink))
                        around.push_back({Luminance(at(nx, ny)), at(nx, ny)});
                }
        }
    // Text covers a small part of its place; a place nearly all of the ink's colour is its ground.
    if (measured.textPixels >= kLeastTextPixels && measured.textPixels * 10 >= width * height * 9) {
        measured.invisible = true;
        measured.around = ink;
        measured.ratio = 1;
        return measured;
    }
    if (measured.textPixels < kLeastTextPixels || around.empty()) {
        measured.textPixels = std::min(measured.textPixels, kLeastTextPixels - 1);
        return measured;
    }
    std::nth_element(around.begin(), around.begin() + static_cast<long>(around.size() / 2), around.end());
    measured.around = around[around.size() / 2].second;
    measured.ratio = ContrastRatio(ink, measured.around);
    return measured;
}

std::vector<InkedText> InkedTexts(const ProgramView& view, const WindowView& window, HWND asker, bool& answered)
{
    std::vector<InkedText> texts;
    answered = true;
    const RemoteBlock block(asker, sizeof(TextInkQuestion));
    std::vector<std::pair<HWND, RECT>> shown = ShownParts(window);
    for (const ControlView& control : window.controls) {
        if (!control.enabled)
            continue;  // a disabled control's grey text is meant to recede
        // Only a control with a text of its own, or one that draws named items, draws text: a colour
        // grid's hundred cells are not asked.
        if (control.text.empty() && KindOfDrawing(control.window) == DrawnKind::None && control.kind != "SysHeader32" &&
            control.kind != "ComboBox" && control.kind != "SysTabControl32")
            continue;
        TextInkQuestion answer;
        if (!AskTextInk(block, asker, control.window, answer)) {
            answered = false;
            return texts;
        }
        RECT part = {};
        for (const auto& [w, area] : shown)
            if (w == control.window)
                part = area;
        POINT origin = {0, 0};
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
