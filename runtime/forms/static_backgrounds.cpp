/*
 * Paints the background, and for a label also the text, of labels and picture boxes instead of the
 * native control. PaintsOwnBackground picks the units this applies to: a label with a back brush
 * of its own, or a picture box that shows no picture. PaintOwnBackground paints into the device
 * context it is handed or one from BeginPaint, filling the client area before a label's text is
 * drawn over it.
 */
#include "runtime/forms/static_backgrounds.h"

#include <string>

#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/unit.h"
#include "runtime/forms/window_text.h"

namespace forms {
namespace {

// The label's text as the native static draws it: its font and colour, aligned by its style,
// wrapped at words.
void DrawLabelText(Unit& unit, HWND window, HDC dc, RECT area)
{
    const std::string text = GetWindowTextAsText(window);
    // Empty text leaves only the background that Paint already filled.
    if (text.empty())
        return;
    const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
    UINT format = DT_EXPANDTABS | DT_WORDBREAK;
    // The static types are values under SS_TYPEMASK, not bits, so they are compared whole; any
    // other type draws left-aligned.
    if ((style & SS_TYPEMASK) == SS_CENTER)
        format |= DT_CENTER;
    else if ((style & SS_TYPEMASK) == SS_RIGHT)
        format |= DT_RIGHT;
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    const long colour = unit.TextColour();
    // A disabled window is greyed whatever its colour; kDefaultColour falls back to the system
    // text colour.
    SetTextColor(dc, !IsWindowEnabled(window)   ? GetSysColor(COLOR_GRAYTEXT)
                     : colour == kDefaultColour ? GetSysColor(COLOR_WINDOWTEXT)
                                                : static_cast<COLORREF>(colour));
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(window, WM_GETFONT, 0, 0));
    // With no font set (null), the DC's own font is used and nothing needs restoring.
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
    if (old)
        SelectObject(dc, old);
}

void Paint(Unit& unit, HWND window, HDC dc)
{
    RECT area;
    GetClientRect(window, &area);
    HBRUSH brush = UnitAccess::BackBrush(unit);
    if (!brush) {
        // What the parent gives its statics: under a skin, the picture behind the control.
        brush = reinterpret_cast<HBRUSH>(
            SendMessageA(GetParent(window), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(window)));
    }
    if (brush)
        FillRect(dc, &area, brush);
    if (unit.Kind() == UnitKind::Label)
        DrawLabelText(unit, window, dc, area);
}

}  // namespace

bool PaintsOwnBackground(const Unit& unit)
{
    if (unit.Kind() == UnitKind::Label)
        return UnitAccess::BackBrush(unit) != nullptr;
    return unit.Kind() == UnitKind::PictureBox && !UnitAccess::ShowsPicture(unit);
}

void PaintOwnBackground(Unit& unit, HWND window, WPARAM wParam)
{
    if (wParam) {
        Paint(unit, window, reinterpret_cast<HDC>(wParam));
        return;
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    if (dc)
        Paint(unit, window, dc);
    EndPaint(window, &ps);
}

}  // namespace forms
