// Hyperlink label: its text underlined in the link colour, a hand cursor, and a click that opens its
// address in the browser (through the platform actions) before the parent hears of the click. It is a
// tab stop: Enter and Space open it as a click does, and a dotted mark round its text shows the focus.
// The parent that gives the label its background may also give the text its colour: the label publishes
// its colour as the text colour it wants (a skin then draws it so that it stands out from the
// background), and draws in the colour the parent's answer leaves set.
#include "runtime/forms/own_control_procs.h"
#include "runtime/forms/own_controls.h"
#include "runtime/forms/platform_actions.h"
#include "runtime/forms/runtime_internal.h"
#include "runtime/forms/window_text.h"

namespace forms {
namespace {

struct LinkState {
    std::string address;
    COLORREF colour = RGB(0, 0, 255);
    HFONT font = nullptr;       // the font given by WM_SETFONT
    HFONT underlined = nullptr; // made from it
    bool pressed = false;
};

LinkState* Link(HWND window)
{
    return StateOf<LinkState>(window, kHyperlinkClass);
}

void SetFont(LinkState& state, HFONT font)
{
    state.font = font;
    if (state.underlined)
        DeleteObject(state.underlined);
    LOGFONTA description = {};
    GetObjectA(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof description,
               &description);
    description.lfUnderline = TRUE;
    state.underlined = CreateFontIndirectA(&description);
}

void PublishColour(HWND window, COLORREF colour)
{
    SetPropA(window, kTextColourProperty, reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(colour)));
}

// The text as the system keeps it, every letter: the text a link was shown wide (HyperlinkShowWhole)
// included, which the window's ANSI text gives with '?' for the letters GBK lacks.
std::wstring WholeText(HWND window)
{
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    int copied = 0;
    while ((copied = InternalGetWindowText(window, &text[0], static_cast<int>(text.size()))) + 1 >=
               static_cast<int>(text.size()) &&
           text.size() < 65536)
        text.resize(text.size() * 2);
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

void Paint(HWND window, LinkState& state)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // The parent decides the background, as it does for labels (transparent labels get none), and the
    // text colour with it; without an answer the text keeps the link colour.
    SetTextColor(dc, state.colour);
    auto brush = reinterpret_cast<HBRUSH>(SendMessageA(GetParent(window), WM_CTLCOLORSTATIC,
                                                       reinterpret_cast<WPARAM>(dc),
                                                       reinterpret_cast<LPARAM>(window)));
    if (brush)
        FillRect(dc, &client, brush);
    else
        SetTextColor(dc, state.colour);
    SetBkMode(dc, TRANSPARENT);
    if (!state.underlined)
        SetFont(state, state.font);
    HGDIOBJ old = SelectObject(dc, state.underlined);
    const std::wstring text = WholeText(window);
    DrawTextW(dc, text.c_str(), -1, &client, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    if (GetFocus() == window) {
        RECT mark = client;
        DrawTextW(dc, text.c_str(), -1, &mark, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        InflateRect(&mark, 1, 1);
        IntersectRect(&mark, &mark, &client);
        SetTextColor(dc, RGB(0, 0, 0));
        DrawFocusRect(dc, &mark);
    }
    SelectObject(dc, old);
    EndPaint(window, &paint);
}

void Open(HWND window, const LinkState& state)
{
    const bool opened = OpenUrl(state.address.empty() ? GetWindowTextAsText(window) : state.address);
    if (IsWindow(window))
        NotifyParent(window, kOwnClicked);
    if (!opened && IsWindow(window))
        NotifyParent(window, kOwnFailed);
}

bool OpensLink(WPARAM key)
{
    return key == VK_RETURN || key == VK_SPACE;
}

}  // namespace

LRESULT CALLBACK HyperlinkProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LinkState* state = reinterpret_cast<LinkState*>(GetWindowLongPtrA(window, 0));
    switch (message) {
    case WM_NCCREATE:
        state = new LinkState;
        SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(state));
        PublishColour(window, state->colour);
        break;
    case WM_SETFONT:
        if (state) {
            SetFont(*state, reinterpret_cast<HFONT>(wParam));
            if (LOWORD(lParam))
                InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return state ? reinterpret_cast<LRESULT>(state->font) : 0;
    case WM_SETTEXT: {
        const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
        InvalidateRect(window, nullptr, TRUE);
        return result;
    }
    case WM_PAINT:
        if (state) {
            Paint(window, *state);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_SETCURSOR:
        SetCursor(LoadCursor(nullptr, IDC_HAND));
        return TRUE;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        if (state && TrackClick(window, message, lParam, state->pressed))
            Open(window, *state);
        return 0;
    case WM_GETDLGCODE:
        // Enter opens the link, it does not press the window's default button.
        if (const auto* pending = reinterpret_cast<const MSG*>(lParam);
            pending && pending->message == WM_KEYDOWN && OpensLink(pending->wParam))
            return DLGC_WANTMESSAGE;
        return 0;
    case WM_KEYDOWN:
        if (state && OpensLink(wParam)) {
            Open(window, *state);
            return 0;
        }
        break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_NCDESTROY:
        if (state) {
            if (state->underlined)
                DeleteObject(state->underlined);
            delete state;
            SetWindowLongPtrA(window, 0, 0);
            RemovePropA(window, kTextColourProperty);
        }
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool HyperlinkSetAddress(HWND window, const std::string& address)
{
    LinkState* state = Link(window);
    if (!state)
        return false;
    state->address = address;
    return true;
}

std::string HyperlinkAddress(HWND window)
{
    LinkState* state = Link(window);
    if (!state)
        return {};
    return state->address.empty() ? GetWindowTextAsText(window) : state->address;
}

bool HyperlinkShowWhole(HWND window, const std::wstring& text)
{
    if (!Link(window))
        return false;
    // Straight into the text the system keeps: a WM_SETTEXT would pass the ANSI procedures and lose the
    // letters GBK lacks.
    const bool set = DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) != FALSE;
    InvalidateRect(window, nullptr, TRUE);
    return set;
}

bool HyperlinkSetColour(HWND window, COLORREF colour)
{
    LinkState* state = Link(window);
    if (!state)
        return false;
    state->colour = colour;
    PublishColour(window, colour);
    InvalidateRect(window, nullptr, TRUE);
    return true;
}

COLORREF HyperlinkColour(HWND window)
{
    LinkState* state = Link(window);
    return state ? state->colour : RGB(0, 0, 255);
}

}  // namespace forms
