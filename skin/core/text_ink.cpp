#include "skin/core/text_ink.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <type_traits>

#include "gdiplus/gdip_graphics.h"

namespace {

constexpr size_t kMostPendingInks = 256;  // strings drawn on contexts never copied to a control
constexpr size_t kMostInkedControls = 512;

struct PendingInk {
    HDC picture;
    TextInk ink;
};

// Per painting thread: strings drawn and not yet taken by a control, oldest first. Plain data: no
// destructor to run as a thread ends (see skin/core/child_clipping.cpp).
struct PendingInks {
    PendingInk inks[kMostPendingInks];
    size_t count;
};
thread_local PendingInks t_pending;
static_assert(std::is_trivially_destructible_v<PendingInks>);

std::mutex g_inksMutex;
std::map<HWND, std::vector<TextInk>> g_inks;

COLORREF ColourOf(uint32_t argb)
{
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

void NoteDrawnText(HDC dc, const RectF& layout, uint32_t argb)
{
    // A translucent ink blends with what lies under it: its pixels are no colour of its own.
    if ((argb >> 24) != 0xFF)
        return;
    PendingInks& pending = t_pending;
    if (pending.count >= kMostPendingInks) {
        std::copy(pending.inks + 1, pending.inks + pending.count, pending.inks);
        --pending.count;
    }
    const RECT box = {static_cast<LONG>(std::floor(layout.x)), static_cast<LONG>(std::floor(layout.y)),
                      static_cast<LONG>(std::ceil(layout.x + layout.width)),
                      static_cast<LONG>(std::ceil(layout.y + layout.height))};
    pending.inks[pending.count++] = {dc, {box, ColourOf(argb)}};
}

}  // namespace

void StartNotingTextInk()
{
    SetDrawnTextObserver(NoteDrawnText);
}

namespace {

void KeepTextInk(HWND control, std::vector<TextInk> inks)
{
    std::lock_guard<std::mutex> lock(g_inksMutex);
    // Controls come and go: the inks of those gone are dropped now and then.
    if (g_inks.size() > kMostInkedControls)
        for (auto it = g_inks.begin(); it != g_inks.end();)
            it = IsWindow(it->first) ? std::next(it) : g_inks.erase(it);
    g_inks[control] = std::move(inks);
}

}  // namespace

void TakeTextInk(HWND control, HDC picture, POINT offset)
{
    std::vector<TextInk> taken;
    const PendingInks& inks = t_pending;
    for (size_t i = 0; i < inks.count; ++i) {
        const PendingInk& pending = inks.inks[i];
        if (pending.picture == picture && taken.size() < static_cast<size_t>(kMostTextInks)) {
            TextInk ink = pending.ink;
            OffsetRect(&ink.box, offset.x, offset.y);
            taken.push_back(ink);
        }
    }
    if (taken.empty())
        return;
    ForgetTextInk(picture);
    KeepTextInk(control, std::move(taken));
}

void TellTextInk(HWND control, const RECT& box, COLORREF colour)
{
    KeepTextInk(control, {TextInk{box, static_cast<uint32_t>(colour & 0xFFFFFF)}});
}

void ForgetTextInk(HDC picture)
{
    PendingInks& pending = t_pending;
    pending.count = static_cast<size_t>(
        std::remove_if(pending.inks, pending.inks + pending.count,
                       [picture](const PendingInk& ink) { return ink.picture == picture; }) -
        pending.inks);
}

std::vector<TextInk> TextInkOf(HWND control)
{
    std::lock_guard<std::mutex> lock(g_inksMutex);
    const auto found = g_inks.find(control);
    return found == g_inks.end() ? std::vector<TextInk>() : found->second;
}

LRESULT AnswerTextInk(TextInkQuestion& question)
{
    const std::vector<TextInk> inks = TextInkOf(reinterpret_cast<HWND>(static_cast<uintptr_t>(question.control)));
    question.count = static_cast<int32_t>(std::min(inks.size(), static_cast<size_t>(kMostTextInks)));
    std::copy(inks.begin(), inks.begin() + question.count, question.inks);
    return 1;
}
