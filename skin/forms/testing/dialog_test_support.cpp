/*
 * Builds dialogs of the system dialog class from a template assembled in memory, records the
 * messages their procedure receives, finds this thread's skinned dialogs and open popup menu, and
 * reads back a window's alpha, region and pixels. TimerScript adds itself to a process-wide map
 * from timer id to object, so the static Tick callback, which is given only the id, can find the
 * script and run its step. The destructor kills the timer and removes the entry, so a script must
 * outlive nothing but its own timer. PumpFor dispatches the thread's messages so timers, painting
 * and dialog messages arrive while a test waits.
 */
#include "skin/forms/testing/dialog_test_support.h"

#include <map>

#include "skin/core/testing/screenshot.h"
#include "skin/core/skin_registry.h"
#include "skin/forms/skinned_dialog.h"
#include "skin/core/window_props.h"

namespace {

// A function-local static, so the map exists on first use. It is keyed by the id SetTimer
// returned, which is also what Tick receives.
std::map<UINT_PTR, TimerScript*>& Scripts()
{
    static std::map<UINT_PTR, TimerScript*> scripts;
    return scripts;
}

// Template strings are UTF-16 words ending in a zero word. wchar_t is 16 bits on Windows, so each
// character becomes one WORD.
void AppendWords(std::vector<WORD>& out, const std::wstring& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// Converts through code page 936 in two calls: the first, with no buffer, returns the number of
// wide characters, and the second fills a string of that length. An empty input returns at once,
// because a length of zero makes the first call fail.
std::wstring Wide(const std::string& gbk)
{
    if (gbk.empty())
        return {};
    const int n = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), wide.data(), n);
    return wide;
}

// Each DLGITEMTEMPLATE has to start on a 4-byte boundary. The buffer holds 2-byte words, so an odd
// count needs one padding word.
void AlignToDword(std::vector<WORD>& out)
{
    if (out.size() % 2)
        out.push_back(0);
}

// FALSE leaves a message to the system's default handling. Only WM_CLOSE returns TRUE, which marks
// it handled.
INT_PTR CALLBACK TestDialogProc(HWND, UINT message, WPARAM, LPARAM)
{
    DialogMessages().push_back(message);
    // No default focus at WM_INITDIALOG: that would activate the dialog while it is being made.
    return message == WM_CLOSE;
}

// Keeps only visible "#32770" windows that carry kPropReplacedProc, the property this code takes
// as the mark of a dialog the skin took over. Returning TRUE goes on with the enumeration.
BOOL CALLBACK CollectDialogs(HWND window, LPARAM list)
{
    if (IsWindowVisible(window) && GetWindowClassName(window) == "#32770" && GetPropA(window, kPropReplacedProc))
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}

// Returning FALSE stops the enumeration at the first visible "#32768" window.
BOOL CALLBACK FindMenuWindow(HWND window, LPARAM found)
{
    if (IsWindowVisible(window) && GetWindowClassName(window) == "#32768") {
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

// Nothing in this file clears the list, so it gathers messages from every test dialog made since
// it was last emptied.
std::vector<UINT>& DialogMessages()
{
    static std::vector<UINT> messages;
    return messages;
}

int CountDialogMessages(UINT message)
{
    int count = 0;
    for (UINT m : DialogMessages())
        count += m == message;
    return count;
}

HWND CreateTestDialog(HWND owner, const std::string& title, int width, int height,
                      const std::vector<TestDialogItem>& items)
{
    // The template is built as WORDs in this order: the DLGTEMPLATE header, a zero word for no
    // menu, a zero word for the default dialog class, and the title. Each item follows, aligned,
    // with 0xFFFF and an atom naming a predefined class, then its text and a zero word for no
    // creation data.
    std::vector<WORD> words;
    DLGTEMPLATE header = {};
    header.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // cdit has to equal the number of items appended below, or the system reads the template
    // wrongly.
    header.cdit = static_cast<WORD>(items.size());
    // SetWindowPos below gives the window its size in pixels, so these dialog units apply only
    // until then.
    header.cx = 200;
    header.cy = 80;
    words.resize(sizeof(header) / sizeof(WORD));
    memcpy(words.data(), &header, sizeof(header));
    words.push_back(0);  // no menu
    words.push_back(0);  // the dialog class
    AppendWords(words, Wide(title));
    for (const TestDialogItem& item : items) {
        AlignToDword(words);
        DLGITEMTEMPLATE entry = {};
        entry.style = WS_CHILD | WS_VISIBLE | item.style;
        entry.x = item.x;
        entry.y = item.y;
        entry.cx = item.cx;
        entry.cy = item.cy;
        entry.id = item.id;
        const size_t at = words.size();
        words.resize(at + sizeof(entry) / sizeof(WORD));
        memcpy(words.data() + at, &entry, sizeof(entry));
        words.push_back(0xFFFF);
        words.push_back(item.classAtom);
        AppendWords(words, Wide(item.text));
        words.push_back(0);  // no creation data
    }
    // The strings in the template are UTF-16 even though this is the A function.
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), reinterpret_cast<DLGTEMPLATE*>(words.data()),
                                             owner, TestDialogProc, 0);
    if (dialog) {
        // Placed at (120, 120) at the pixel size asked for, with neither the Z order nor
        // activation changed.
        SetWindowPos(dialog, nullptr, 120, 120, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
        modal_watch::MarkExpected(dialog);
    }
    return dialog;
}

HWND CreateSimpleTestDialog(int width, int height)
{
    // Ids 100 and IDOK. 0x0082 and 0x0080 are the static and button atoms listed in
    // TestDialogItem.
    return CreateTestDialog(nullptr, "测试对话框", width, height,
                            {{0x0082, "增加成功", SS_LEFT, 10, 10, 120, 10, 100},
                             {0x0080, "确定", BS_DEFPUSHBUTTON | WS_TABSTOP, 70, 40, 50, 14, IDOK}});
}

HWND ShowSkinnedTestDialog(int width, int height)
{
    HWND dialog = CreateSimpleTestDialog(width, height);
    SkinDialogWindow(dialog);
    ShowWindow(dialog, SW_SHOWNA);
    UpdateWindow(dialog);
    return dialog;
}

RECT WindowRectOf(HWND window)
{
    RECT r = {};
    GetWindowRect(window, &r);
    return r;
}

std::vector<HWND> SkinnedDialogsOfThread()
{
    std::vector<HWND> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), CollectDialogs, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

HWND OpenPopupMenuWindow()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindMenuWindow, reinterpret_cast<LPARAM>(&found));
    return found;
}

TimerScript::TimerScript(UINT intervalMs, std::function<bool()> step) : step_(std::move(step))
{
    // A timer with no window gets a new id from SetTimer. If the call fails it returns 0, and the
    // script is registered under 0.
    id_ = SetTimer(nullptr, 0, intervalMs, Tick);
    Scripts()[id_] = this;
}

// Removing the entry as well as killing the timer means a WM_TIMER already in the queue finds no
// script in Tick, which then returns.
TimerScript::~TimerScript()
{
    if (id_)
        KillTimer(nullptr, id_);
    Scripts().erase(id_);
}

void CALLBACK TimerScript::Tick(HWND, UINT, UINT_PTR id, DWORD)
{
    auto found = Scripts().find(id);
    if (found == Scripts().end())
        return;
    TimerScript* script = found->second;
    // A step may open a modal loop of its own, in which this timer keeps firing.
    if (script->finished_ || script->running_)
        return;
    script->running_ = true;
    const bool done = script->step_();
    script->running_ = false;
    // After the step returns true, the timer is killed but the map entry stays until the
    // destructor. The destructor still finds id_ set and calls KillTimer once more.
    if (done) {
        script->finished_ = true;
        KillTimer(nullptr, id);
    }
}

void PumpFor(DWORD milliseconds)
{
    // The unsigned subtraction stays right when GetTickCount wraps: a start of 0xFFFFFFF0 and a
    // current count of 0x10 give 0x20, which is 32 ms. Sleep(5) between passes keeps the loop from
    // spinning while the queue is empty.
    const DWORD start = GetTickCount();
    MSG message;
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(5);
    }
}

int LayeredAlpha(HWND window)
{
    BYTE alpha = 0;
    DWORD flags = 0;
    // Returns -1 when the call fails, for example on a window that is not layered, and also when
    // the attributes hold no LWA_ALPHA.
    if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA))
        return -1;
    return alpha;
}

bool HasRoundRegion(HWND window, int corner)
{
    RECT r = {};
    GetWindowRect(window, &r);
    HRGN current = CreateRectRgn(0, 0, 0, 0);
    // CreateRoundRectRgn leaves out the right and bottom edges, hence the extra pixel: a 300 x 120
    // window is compared with (0, 0, 301, 121). The XOR of the two regions is empty only when both
    // cover the same pixels.
    HRGN wanted = CreateRoundRectRgn(0, 0, r.right - r.left + 1, r.bottom - r.top + 1, corner, corner);
    // The system may store the region in other bands than it was made with: compare the areas.
    const bool same = GetWindowRgn(window, current) != ERROR &&
                      CombineRgn(current, current, wanted, RGN_XOR) == NULLREGION;
    DeleteObject(current);
    DeleteObject(wanted);
    return same;
}

std::string SaveWholeWindowScreenshot(HWND window, const std::string& name)
{
    RECT r = {};
    GetWindowRect(window, &r);
    // GetWindowDC covers the frame and caption, with its origin at the window's top-left, so the
    // size of the window rectangle is the area saved. The DC is released after the save.
    HDC dc = GetWindowDC(window);
    std::string path = SaveDcScreenshot(dc, r.right - r.left, r.bottom - r.top, name);
    ReleaseDC(window, dc);
    return path;
}
