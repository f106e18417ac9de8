// A program for the explorer's tests of the rules about the program's process: one window captioned as
// the program's main window, which behaves as BN_EXPLORE_CHILD says:
//   answers  answers every message and ends with exit code 0 when its window is closed;
//   works    stops answering a moment after it shows: its thread works without end;
//   ends     ends by itself with exit code 3 a moment after it shows;
//   stays    goes on running after its window is closed;
//   asks     asks in a message box before its window closes.
#include <windows.h>

#include <cstdlib>
#include <string>

namespace {

std::string g_mode;

LRESULT CALLBACK ChildProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        KillTimer(window, 1);
        if (g_mode == "works") {
            volatile unsigned long long spin = 0;
            for (;;)
                spin = spin + 1;
        }
        if (g_mode == "ends")
            ExitProcess(3);
        return 0;
    case WM_CLOSE:
        if (g_mode == "asks" && MessageBoxA(window, "导出自选列表中的名字？", "提示", MB_YESNO) != IDYES)
            return 0;
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        if (g_mode != "stays")
            PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const char* mode = std::getenv("BN_EXPLORE_CHILD");
    g_mode = mode ? mode : "answers";
    WNDCLASSA wc = {};
    wc.lpfnWndProc = ChildProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = "ExploreChild";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(0, "ExploreChild", "宝宝取名", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100,
                                  100, 400, 300, nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    SetTimer(window, 1, 300, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
