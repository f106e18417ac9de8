#include "runtime/forms/focusable_labels.h"

#include "runtime/forms/form.h"
#include "runtime/forms/key_groups.h"
#include "runtime/forms/runtime_internal.h"

namespace forms {
namespace {

// Enter and Space press the unit; Down too, unless it moves within the unit's key group.
bool PressesLabel(const Unit& unit, WPARAM key)
{
    return key == VK_RETURN || key == VK_SPACE || (key == VK_DOWN && UnitAccess::KeyGroup(unit) == 0);
}

// A mark that shows on any colour: a black frame with a white one inside it.
void DrawTwoToneMark(HDC dc, RECT r)
{
    for (COLORREF colour : {RGB(0, 0, 0), RGB(255, 255, 255)}) {
        HBRUSH brush = CreateSolidBrush(colour);
        FrameRect(dc, &r, brush);
        DeleteObject(brush);
        InflateRect(&r, -1, -1);
    }
}

}  // namespace

bool IsFocusableLabel(const Unit& unit)
{
    return (unit.Kind() == UnitKind::Label || unit.Kind() == UnitKind::TransparentLabel ||
            unit.Kind() == UnitKind::PictureBox) &&
           (UnitAccess::Flags(unit) & kTabStop);
}

bool HandleFocusableLabel(Form& form, Unit& label, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    HWND window = label.Window();
    switch (message) {
    case WM_GETDLGCODE:
        // Enter and Space are the label's, not the default button's; the arrows go past the radio groups.
        if (const auto* pending = reinterpret_cast<const MSG*>(lParam);
            pending && pending->message == WM_KEYDOWN && PressesLabel(label, pending->wParam))
            result = DLGC_WANTMESSAGE | DLGC_WANTARROWS;
        else
            result = DLGC_WANTARROWS | DLGC_STATIC;
        return true;
    case WM_KEYDOWN: {
        if (!PressesLabel(label, wParam))
            return false;
        // The key's character goes with it: a menu the press opens would take it for its own Enter.
        MSG character;
        PeekMessageA(&character, window, WM_CHAR, WM_CHAR, PM_REMOVE);
        RECT client = {};
        GetClientRect(window, &client);
        EventInfo info;
        info.x = 0;
        info.y = client.bottom;
        info.button = 1;
        info.byKeys = true;
        FormAccess::Raise(form, label, EventKind::MouseDown, info);
        // The press's handler may have destroyed the unit.
        if (IsWindow(window) && label.IsAlive())
            FormAccess::Raise(form, label, EventKind::Click);
        result = 0;
        return true;
    }
    case WM_SETFOCUS:
        RememberKeyGroupFocus(window);
        InvalidateRect(window, nullptr, TRUE);
        return false;
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return false;
    default:
        return false;
    }
}

void MarkFocusedLabel(const Unit& label, UINT message)
{
    HWND window = label.Window();
    if (message != WM_PAINT || !window || GetFocus() != window)
        return;
    RECT client = {};
    GetClientRect(window, &client);
    HDC dc = GetDC(window);
    if (!dc)
        return;
    // Text shows the usual dotted mark; a picture or a cell of colour one that shows on any colour.
    if (label.Kind() == UnitKind::PictureBox || label.BackColour() != kDefaultColour)
        DrawTwoToneMark(dc, client);
    else
        DrawFocusRect(dc, &client);
    ReleaseDC(window, dc);
}

}  // namespace forms
