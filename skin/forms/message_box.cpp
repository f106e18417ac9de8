#include "skin/forms/message_box.h"

#include <algorithm>
#include <functional>

#include "codepage/codepage.h"

#include "runtime/forms/window_text.h"
#include "runtime/wide_path.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/static_family.h"
#include "skin/forms/message_box_place.h"
#include "skin/core/skin_registry.h"
#include "skin/forms/skinned_dialog.h"
#include "skin/core/window_props.h"

namespace {

// The system's message box gives its text static this identifier.
constexpr int kMessageTextId = 0xFFFF;
// What skinning adds to a dialog's text statics (the glow of the last character).
constexpr int kSkinnedStaticExtraWidth = 6;
// A box grows no wider than this for its text; longer lines wrap.
constexpr int kWidestText = 560;

// The hook that sees a dialog's WM_INITDIALOG return while a box is being shown; 0 otherwise.
HHOOK g_initDoneHook = nullptr;

void RemoveInitDoneHook()
{
    if (!g_initDoneHook)
        return;
    UnhookWindowsHookEx(g_initDoneHook);
    g_initDoneHook = nullptr;
}

bool IsUnskinnedDialog(HWND window)
{
    return GetWindowClassName(window) == "#32770" && !GetPropA(window, kPropReplacedProc);
}

// The skin's size and place for a box: its text fitted, skinned unless its activation did that, and
// placed once it has its skinned size, before it shows.
void FinishSkinnedBox(HWND box)
{
    FitMessageTextToSkin(box);
    if (!GetPropA(box, kPropReplacedProc))
        SkinDialogWindow(box);
    PlaceMessageBox(box);
}

// The system lays a message box out while it initialises it, and it may set the focus to the default
// button halfway through, which activates the box before the buttons after that one are placed: what
// is fitted then would be undone for them. So the box is fitted and placed once WM_INITDIALOG has
// returned, and the hook goes with its first box.
LRESULT CALLBACK InitDoneHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT next = CallNextHookEx(g_initDoneHook, code, wParam, lParam);
    const auto* call = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && call && call->message == WM_INITDIALOG &&
        GetWindowClassName(call->hwnd) == "#32770") {
        RemoveInitDoneHook();
        FinishSkinnedBox(call->hwnd);
    }
    return next;
}

void MoveChildBy(HWND box, HWND child, int dx, int dy)
{
    RECT r = {};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    SetWindowPos(child, nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void FitMessageTextToSkin(HWND box)
{
    HWND text = GetDlgItem(box, kMessageTextId);
    if (!text)
        return;
    // The system laid the box out by GDI's measures; the skin draws the text with GDI+, whose lines run
    // wider, in a layout box wider than the static. Lines would run past the static's edge and be cut.
    StaticSnapshot face;
    const ControlFontInfo font = GetControlFontInfo(text);
    face.fontFace = font.face;
    face.fontSize = font.size != 0 ? font.size : 12;
    face.fontStyle = font.style;
    face.text = GetWindowTextAsText(text);
    face.wideText = StaticWideText(text);
    RECT r = {};
    GetWindowRect(text, &r);
    MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&r), 2);
    const int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // The skin widens a static it takes over: the box may have been skinned already.
    const int extra = GetPropA(text, kPropReplacedProc) ? 0 : kSkinnedStaticExtraWidth;
    // Widening lets the lines grow too (they wrap later), so the width is found step by step.
    int skinned = width + extra;
    SIZE reach = StaticTextReach(face, skinned);
    while (reach.cx > skinned && skinned < kWidestText) {
        skinned = std::min(skinned + 8, kWidestText);
        reach = StaticTextReach(face, skinned);
    }
    const int dx = skinned - extra - width;
    const int dy = std::max<int>(0, reach.cy + 2 - height);
    if (dx <= 0 && dy == 0)
        return;
    const int grow = std::max(dx, 0);
    SetWindowPos(text, nullptr, 0, 0, width + grow, height + dy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The buttons stay centred under the text and move down below it.
    for (HWND child = GetWindow(text, GW_HWNDFIRST); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetWindowClassName(child) == "Button")
            MoveChildBy(box, child, grow / 2, dy);
    RECT outer = {};
    GetWindowRect(box, &outer);
    SetWindowPos(box, nullptr, outer.left - grow / 2, outer.top - dy / 2, outer.right - outer.left + grow,
                 outer.bottom - outer.top + dy, SWP_NOZORDER | SWP_NOACTIVATE);
}

bool InstallMessageBoxHook()
{
    RemoveMessageBoxHook();
    RemoveInitDoneHook();
    g_cbtHook = SetWindowsHookExA(WH_CBT, MessageBoxHookProc, nullptr, GetCurrentThreadId());
    if (g_cbtHook)
        g_initDoneHook = SetWindowsHookExA(WH_CALLWNDPROCRET, InitDoneHookProc, nullptr, GetCurrentThreadId());
    return g_cbtHook != nullptr;
}

LRESULT CALLBACK MessageBoxHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        HWND window = reinterpret_cast<HWND>(wParam);
        // Activated while it initialises: skinned now, fitted and placed when it is laid out.
        if (IsUnskinnedDialog(window)) {
            if (g_initDoneHook)
                SkinDialogWindow(window);
            else
                FinishSkinnedBox(window);
        }
    }
    return CallNextHookEx(g_cbtHook, code, wParam, lParam);
}

namespace {

int ShowBox(const std::function<int()>& show)
{
    InstallMessageBoxHook();
    const int pressed = show();
    // A box that never became active (the call failed) leaves the hook behind, and the next system
    // dialog of the thread (a save dialog) would be skinned.
    RemoveMessageBoxHook();
    RemoveInitDoneHook();
    return pressed > 0 ? pressed - 1 : -1;
}

}  // namespace

int ShowMessageBox(HWND owner, const std::string& text, UINT style, const std::optional<std::string>& caption)
{
    // The system's default title reads "error" (错误), which a success message must not carry.
    const std::string title = caption.value_or(kDefaultMessageBoxCaption);
    return ShowBox([&] { return MessageBoxExA(owner, text.c_str(), title.c_str(), style, 0); });
}

int ShowMessageBoxUtf8(HWND owner, const std::string& utf8Text, UINT style, const std::optional<std::string>& caption)
{
    const std::wstring text = Utf8ToWide(utf8Text);
    const std::wstring title = Utf8ToWide(GbkToUtf8(caption.value_or(kDefaultMessageBoxCaption)));
    return ShowBox([&] { return MessageBoxExW(owner, text.c_str(), title.c_str(), style, 0); });
}
