#include "tools/journey/input/real_input.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "tools/journey/input/x_input_link.h"

namespace journey {
namespace {

// The helper of input through the display, while the run uses it.
std::unique_ptr<XInputLink> g_display;
std::string g_displayFailure;

// Gives the display a command; a failure is kept (and said once), and input after it is dropped.
void ToDisplay(const std::string& command)
{
    if (!g_displayFailure.empty())
        return;
    std::string reason;
    if (g_display->Command(command, reason))
        return;
    g_displayFailure = "input through the display failed: " + reason;
    std::printf("%s\n", g_displayFailure.c_str());
    std::fflush(stdout);
}

std::string PointText(POINT screen)
{
    return std::to_string(screen.x) + " " + std::to_string(screen.y);
}

const char* ButtonName(MouseButton button)
{
    return button == MouseButton::Left ? "left" : "right";
}

INPUT KeyInput(WORD key, bool up)
{
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

INPUT MouseInput(DWORD flags, POINT screen)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = MulDiv(screen.x, 65536, width) + 1;
    input.mi.dy = MulDiv(screen.y, 65536, height) + 1;
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    return input;
}

void SendMouse(DWORD flags, POINT screen)
{
    INPUT input = MouseInput(flags, screen);
    SendInput(1, &input, sizeof input);
}

std::wstring GbkToWide(const std::string& gbk)
{
    const int length = MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(936, 0, gbk.data(), static_cast<int>(gbk.size()), &wide[0], length);
    return wide;
}

std::string WideToGbk(const std::wstring& wide)
{
    const int length = WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                           nullptr);
    std::string gbk(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(936, 0, wide.data(), static_cast<int>(wide.size()), &gbk[0], length, nullptr, nullptr);
    return gbk;
}

// The last separate click: a click of the same button at the same place within the double-click time
// would be the second half of a double-click (a right-click soon after choosing from its menu, say).
struct LastClick {
    MouseButton button = MouseButton::Left;
    POINT at = {-1000, -1000};
    DWORD time = 0;
};
LastClick g_lastClick;

void WaitOutDoubleClick(POINT screen, MouseButton button)
{
    const bool nearby = std::abs(screen.x - g_lastClick.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                      std::abs(screen.y - g_lastClick.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    const DWORD since = GetTickCount() - g_lastClick.time;
    const DWORD wait = GetDoubleClickTime() + 50;
    if (nearby && button == g_lastClick.button && since < wait)
        Sleep(wait - since);
}

std::function<void(POINT)> g_pressGate;

void PassGate(POINT screen)
{
    if (g_pressGate)
        g_pressGate(screen);
}

}  // namespace

bool StartInput(bool sendInputAsked, std::string& reason)
{
    g_display.reset();
    g_displayFailure.clear();
    if (sendInputAsked || !RunsUnderWine())
        return true;
    auto link = std::make_unique<XInputLink>();
    if (!link->Start(BN_X_INPUT_HELPER, reason))
        return false;
    g_display = std::move(link);
    return true;
}

InputWay CurrentInputWay()
{
    return g_display ? InputWay::Display : InputWay::SendInput;
}

std::string InputFailure()
{
    return g_displayFailure;
}

int DisplayFocusFalls()
{
    if (!g_display || !g_displayFailure.empty())
        return -1;
    std::string reason, said;
    if (!g_display->Command("focus-falls", reason, &said)) {
        g_displayFailure = "input through the display failed: " + reason;
        std::printf("%s\n", g_displayFailure.c_str());
        std::fflush(stdout);
        return -1;
    }
    return std::atoi(said.c_str());
}

void SetPressGate(std::function<void(POINT)> gate)
{
    g_pressGate = std::move(gate);
}

void MovePointer(POINT screen)
{
    if (g_display)
        ToDisplay("move " + PointText(screen));
    else
        SendMouse(0, screen);
    Sleep(20);
}

// Under Wine the display's own pointer stays where the display last put it, and a window that appears,
// goes or changes under it is told the pointer lies there: the system then moves the program's pointer
// to that place. Such a move between a press and its release makes the press the start of a drag (a
// list takes it so and opens no menu) and spoils the click. Given at once, press and release lie next to
// each other in the program's input, which takes them one after the other without hearing from the
// display in between: a move can only come before or after them. Through the display the pointer is the
// display's own, and the helper gives each press with its release in one go as well.
void ClickAt(POINT screen, MouseButton button, int clicks)
{
    PassGate(screen);
    WaitOutDoubleClick(screen, button);
    MovePointer(screen);
    if (g_display) {
        ToDisplay(std::string("click ") + ButtonName(button) + " " + std::to_string(clicks) + " " + PointText(screen));
        Sleep(15);
        g_lastClick = {button, screen, GetTickCount()};
        return;
    }
    const DWORD down = button == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN;
    const DWORD up = button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP;
    std::vector<INPUT> inputs;
    for (int i = 0; i < clicks; ++i) {
        inputs.push_back(MouseInput(down, screen));
        inputs.push_back(MouseInput(up, screen));
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(15);
    g_lastClick = {button, screen, GetTickCount()};
}

void HoldAt(POINT screen, int milliseconds)
{
    PassGate(screen);
    WaitOutDoubleClick(screen, MouseButton::Left);
    MovePointer(screen);
    if (g_display)
        ToDisplay("press left " + PointText(screen));
    else
        SendMouse(MOUSEEVENTF_LEFTDOWN, screen);
    Sleep(static_cast<DWORD>(milliseconds));
    if (g_display)
        ToDisplay("release left " + PointText(screen));
    else
        SendMouse(MOUSEEVENTF_LEFTUP, screen);
    Sleep(15);
    g_lastClick = {MouseButton::Left, screen, GetTickCount()};
}

void DragPointer(POINT from, POINT to)
{
    MovePointer(from);
    if (g_display)
        ToDisplay("press left " + PointText(from));
    else
        SendMouse(MOUSEEVENTF_LEFTDOWN, from);
    Sleep(150);
    for (int step = 1; step <= 10; ++step) {
        MovePointer(POINT{from.x + (to.x - from.x) * step / 10, from.y + (to.y - from.y) * step / 10});
        Sleep(40);
    }
    if (g_display)
        ToDisplay("release left " + PointText(to));
    else
        SendMouse(MOUSEEVENTF_LEFTUP, to);
    Sleep(300);
}

void WheelAt(POINT screen, int notches)
{
    PassGate(screen);
    MovePointer(screen);
    if (g_display) {
        ToDisplay("wheel " + std::to_string(notches) + " " + PointText(screen));
    } else {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
        input.mi.dwFlags = MOUSEEVENTF_WHEEL;
        SendInput(1, &input, sizeof input);
    }
    Sleep(20);
}

// Under Wine a window the display's pointer enters, or that is activated, is told which keys the display
// holds (none: these keys never reach the display), and the system lets go of the modifiers given here.
// Between a modifier's press and the key that would lose the modifier (Alt+F4 as a plain F4); given at
// once, the program takes the whole chord before it hears from the display again (as ClickAt). Through
// the display the display holds the modifiers itself, and the helper gives the chord in one go.
void PressKey(WORD key, WORD modifier, WORD secondModifier)
{
    if (g_display) {
        std::string chord = "chord";
        for (WORD held : {modifier, secondModifier})
            if (held)
                chord += " " + std::to_string(held);
        ToDisplay(chord + " " + std::to_string(key));
        Sleep(5);
        return;
    }
    std::vector<INPUT> inputs;
    for (WORD held : {modifier, secondModifier})
        if (held)
            inputs.push_back(KeyInput(held, false));
    inputs.push_back(KeyInput(key, false));
    inputs.push_back(KeyInput(key, true));
    for (WORD held : {secondModifier, modifier})
        if (held)
            inputs.push_back(KeyInput(held, true));
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Sleep(5);
}

bool SetClipboardText(const std::wstring& text)
{
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory)
        return false;
    void* target = GlobalLock(memory);
    memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (OpenClipboard(nullptr)) {
            EmptyClipboard();
            const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
            CloseClipboard();
            if (!set)
                GlobalFree(memory);
            return set;
        }
        Sleep(25);
    }
    GlobalFree(memory);
    return false;
}

void SelectAllByKeys()
{
    PressKey(VK_END, VK_CONTROL);
    PressKey(VK_HOME, VK_CONTROL, VK_SHIFT);
}

bool SetClipboardGbk(const std::string& gbk)
{
    return SetClipboardText(GbkToWide(gbk));
}

std::string ClipboardGbk()
{
    std::string text;
    for (int attempt = 0; attempt < 20; ++attempt) {
        if (!OpenClipboard(nullptr)) {
            Sleep(25);
            continue;
        }
        if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
                text = WideToGbk(wide);
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
        break;
    }
    return text;
}

bool PasteText(const std::string& gbk)
{
    if (!SetClipboardGbk(gbk))
        return false;
    PressKey('V', VK_CONTROL);
    return true;
}

void TypeAscii(const std::string& text)
{
    for (char c : text) {
        const SHORT key = VkKeyScanA(c);
        if (key == -1)
            continue;
        PressKey(LOBYTE(key), (HIBYTE(key) & 1) ? VK_SHIFT : 0);
    }
}

}  // namespace journey
