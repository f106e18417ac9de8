#include "app/main_window/main_window_place.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "runtime/forms/form.h"

namespace {

// How far each copy opens from the one before: the earlier copy's caption stays in sight above it.
constexpr int kCascadeStep = 30;

struct OtherCopies {
    HWND own = nullptr;
    std::string className, caption;
    std::vector<POINT> places;  // the top left corner of each other copy's main window
};

std::string CopyClassOf(HWND window)
{
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string CopyCaptionOf(HWND window)
{
    char text[256] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

// Another copy's main window: a window of another process of the same class and caption as this one,
// shown or hidden (a main window gives way to the windows it opens and comes back to its place).
BOOL CALLBACK NoteOtherCopy(HWND window, LPARAM param)
{
    auto& copies = *reinterpret_cast<OtherCopies*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (window == copies.own || process == GetCurrentProcessId() || GetParent(window) ||
        CopyClassOf(window) != copies.className || CopyCaptionOf(window) != copies.caption)
        return TRUE;
    RECT r = {};
    if (GetWindowRect(window, &r))
        copies.places.push_back({r.left, r.top});
    return TRUE;
}

// A place another copy's window covers nearly whole: its corner less than a step away either way.
bool PlaceTaken(const OtherCopies& copies, POINT place)
{
    return std::any_of(copies.places.begin(), copies.places.end(), [place](POINT other) {
        return std::abs(other.x - place.x) < kCascadeStep && std::abs(other.y - place.y) < kCascadeStep;
    });
}

}  // namespace

void PlaceClearOfOtherCopies(forms::Form& window)
{
    OtherCopies copies;
    copies.own = window.Window();
    RECT own = {};
    if (!copies.own || !GetWindowRect(copies.own, &own))
        return;
    copies.className = CopyClassOf(copies.own);
    copies.caption = CopyCaptionOf(copies.own);
    EnumWindows(NoteOtherCopy, reinterpret_cast<LPARAM>(&copies));
    const POINT designed = {own.left, own.top};
    if (!PlaceTaken(copies, designed))
        return;
    RECT work = {};
    if (!SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0))
        return;
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    // Each step down and to the right; an edge of the work area stops that direction, and the other
    // goes on alone. Once neither can go on, no place is free.
    POINT place = designed;
    for (;;) {
        const POINT next = {std::max<LONG>(place.x, std::min<LONG>(place.x + kCascadeStep, work.right - width)),
                            std::max<LONG>(place.y, std::min<LONG>(place.y + kCascadeStep, work.bottom - height))};
        if (next.x == place.x && next.y == place.y)
            return;
        place = next;
        if (!PlaceTaken(copies, place)) {
            SetWindowPos(copies.own, nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            return;
        }
    }
}
