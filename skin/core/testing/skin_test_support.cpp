/*
 * Test scaffolding for the skin core. It makes two kinds of window: test forms, whose class
 * procedure logs WM_SYSCOMMAND codes, and frame forms, whose procedure logs every message, calls
 * an optional probe and can answer chosen messages itself. SkinTestForm skins a form by appending
 * a record and subclassing the window with a procedure that releases the form on WM_NCDESTROY.
 * PaintTestFrame fills a form's frame with a known pattern and sets up its caches and back buffer.
 * State shared across tests lives in function-local statics and in a trim counter that is
 * installed during static initialisation. Pixel helpers give colours as 0xRRGGBB and compare them
 * within a tolerance.
 */
#include "skin/core/testing/skin_test_support.h"

#include <objidl.h>
#include <gdiplus.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#include "skin/core/form_release.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/window_props.h"
#include "skin/core/working_set_trim.h"

namespace {

// Atomic, so the counter can be bumped and read from different threads without a data race.
std::atomic<int> g_trimCalls{0};

void CountTrim()
{
    ++g_trimCalls;
}

// Activation leaves a test process whenever any test on the shared desktop activates a window; the
// skin's tests count the trims instead of running the utility each time (its own test runs it).
[[maybe_unused]] const bool g_trimCounted = (ReplaceTrimAction(CountTrim), true);

constexpr char kTestFormClass[] = "BnSkinTestForm";

LRESULT CALLBACK OwnFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The low four bits of a WM_SYSCOMMAND code are used internally by the system, so they are
    // masked off before the code is logged.
    if (message == WM_SYSCOMMAND)
        TestFormCommands().push_back(wParam & 0xFFF0);
    return DefWindowProcA(window, message, wParam, lParam);
}

// What the skin's form procedure does with the messages the tests send: pass them on, and on
// WM_NCDESTROY release the form and pass the message on with the procedure the release restored.
LRESULT CALLBACK TestSkinFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCDESTROY) {
        // The release returns the procedure it restored. When it returns none, DefWindowProcA
        // still gets WM_NCDESTROY.
        WNDPROC previous = ReleaseSkinnedForm(window);
        return CallWindowProcA(previous ? previous : DefWindowProcA, window, message, wParam, lParam);
    }
    // Every other message goes to the procedure that SkinTestForm saved in kPropReplacedProc, read
    // again on each message.
    WNDPROC previous = GetWindowPropHandle<WNDPROC>(window, kPropReplacedProc);
    return CallWindowProcA(previous ? previous : DefWindowProcA, window, message, wParam, lParam);
}

constexpr char kFrameFormClass[] = "BnSkinFrameForm";

LRESULT CALLBACK RecordingFormProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message is logged before the probe runs, so a probe already finds it in FormMessages.
    const FormMessage seen{window, message, wParam, lParam};
    FormMessages().push_back(seen);
    if (FormMessageProbe())
        FormMessageProbe()(seen);
    // Answered messages never reach DefWindowProcA. A WM_CLOSE listed here therefore does not
    // destroy the window.
    if (FormAnsweredMessages().count(message))
        return kFormOwnAnswer;
    return DefWindowProcA(window, message, wParam, lParam);
}

void RegisterTestFormClass()
{
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSA wc = {};
    wc.lpfnWndProc = OwnFormProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = kTestFormClass;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // If registration fails, the flag stays false and the next call tries again.
    registered = RegisterClassA(&wc) != 0;
}

uint32_t* DibPixels(HBITMAP bitmap)
{
    DIBSECTION section = {};
    // GetObjectA fills a whole DIBSECTION only for a DIB section, so any other bitmap gives
    // nullptr.
    if (GetObjectA(bitmap, sizeof(section), &section) != sizeof(section))
        return nullptr;
    return static_cast<uint32_t*>(section.dsBm.bmBits);
}

// A context holding a new DIB, with the bitmap it displaced.
HDC MakeCacheDc(int width, int height, HBITMAP& bitmap, HBITMAP& previous)
{
    HDC dc = CreateCompatibleDC(nullptr);
    bitmap = CreateDib32(width, height);
    // The caller keeps the displaced bitmap so it can be selected back in before the DIB is
    // deleted.
    previous = static_cast<HBITMAP>(SelectObject(dc, bitmap));
    return dc;
}

}  // namespace

int TrimWorkingSetCalls()
{
    return g_trimCalls;
}

std::vector<WPARAM>& TestFormCommands()
{
    static std::vector<WPARAM> commands;
    return commands;
}

WNDPROC TestFormOwnProc()
{
    return OwnFormProc;
}

HWND CreateTestForm(int x, int y, int width, int height, HWND owner)
{
    RegisterTestFormClass();
    HWND form = CreateWindowExA(0, kTestFormClass, "test form", WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS, x, y, width,
                                height, owner, nullptr, GetModuleHandleA(nullptr), nullptr);
    // EXPECT rather than ASSERT: a failure is recorded, and the caller still receives the null
    // handle.
    EXPECT_NE(form, nullptr);
    return form;
}

HWND CreateFrameForm(int x, int y, int width, int height, DWORD extraStyle, bool visible)
{
    static bool registered = false;
    if (!registered) {
        WNDCLASSA wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = RecordingFormProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = kFrameFormClass;
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        registered = RegisterClassA(&wc) != 0;
    }
    // Without WS_CAPTION or a border the client area is the whole window. WS_SYSMENU gives the
    // form a system menu for system commands.
    DWORD style = WS_POPUP | WS_SYSMENU | extraStyle | (visible ? WS_VISIBLE : 0);
    HWND form = CreateWindowExA(0, kFrameFormClass, "测试窗口", style, x, y, width, height, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(form, nullptr);
    return form;
}

std::vector<FormMessage>& FormMessages()
{
    static std::vector<FormMessage> messages;
    return messages;
}

std::function<void(const FormMessage&)>& FormMessageProbe()
{
    static std::function<void(const FormMessage&)> probe;
    return probe;
}

std::set<UINT>& FormAnsweredMessages()
{
    static std::set<UINT> messages;
    return messages;
}

int CountFormMessages(HWND window, UINT message)
{
    int n = 0;
    for (const FormMessage& m : FormMessages())
        n += m.window == window && m.message == message;
    return n;
}

// Children are always visible; the style and exStyle arguments only add to WS_CHILD | WS_VISIBLE.
HWND CreateTestChild(HWND parent, const char* className, int x, int y, int width, int height, DWORD style,
                     DWORD exStyle)
{
    HWND child = CreateWindowExA(exStyle, className, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                 nullptr, GetModuleHandleA(nullptr), nullptr);
    EXPECT_NE(child, nullptr) << className;
    return child;
}

int SkinTestForm(HWND window)
{
    auto record = std::make_unique<SkinFormRecord>();
    record->hwnd = window;
    RECT client = {};
    GetClientRect(window, &client);
    record->clientWidth = client.right;
    record->clientHeight = client.bottom;
    // The raw pointer stays valid after the move, because the registry now owns the same object.
    SkinFormRecord* form = record.get();
    int n = AppendSkinForm(std::move(record));
    // The window is subclassed only after AppendSkinForm, which requires a window that is not yet
    // registered. The old procedure goes both into the record and into kPropReplacedProc, where
    // TestSkinFormProc reads it.
    form->savedWndProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TestSkinFormProc)));
    SetWindowProp(window, kPropReplacedProc, reinterpret_cast<LONG_PTR>(form->savedWndProc));
    SetWindowProp(window, kPropListIndex, n);
    return n;
}

SkinFormRecord& FormRecord(int formNumber)
{
    SkinFormRecord* form = SkinFormAt(formNumber);
    if (!form) {
        // A reference cannot stand for a missing record, so the failure is recorded and the test
        // program stops.
        ADD_FAILURE() << "no form " << formNumber;
        std::abort();
    }
    return *form;
}

// Red is x's low byte, green is y's low byte and blue is (7x + 13y) & 0xFF. For example (1, 2)
// gives 0x010000 | 0x000200 | 33, which is 0x010221.
uint32_t PatternColour(int x, int y)
{
    return (static_cast<uint32_t>(x & 0xFF) << 16) | (static_cast<uint32_t>(y & 0xFF) << 8) |
           static_cast<uint32_t>((x * 7 + y * 13) & 0xFF);
}

void PaintTestFrame(int formNumber)
{
    SkinFormRecord& form = FormRecord(formNumber);
    RECT client = {};
    GetClientRect(form.hwnd, &client);
    const int width = client.right;
    const int height = client.bottom;

    if (!form.frameDc)
        form.frameDc = CreateCompatibleDC(nullptr);
    HBITMAP frame = CreateDib32(width, height);
    HGDIOBJ previous = SelectObject(form.frameDc, frame);
    // The first call keeps the context's original bitmap in kPropFramePrevBitmap. Later calls
    // displace the previous frame DIB instead, and that DIB is deleted.
    if (!GetPropA(form.hwnd, kPropFramePrevBitmap))
        SetWindowProp(form.hwnd, kPropFramePrevBitmap, reinterpret_cast<LONG_PTR>(previous));
    else
        DeleteObject(previous);
    SetWindowProp(form.hwnd, kPropFrameBitmap, reinterpret_cast<LONG_PTR>(frame));
    if (uint32_t* pixels = DibPixels(frame)) {
        // Bottom-up rows.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels[(height - 1 - y) * width + x] = PatternColour(x, y);
    }

    // Caption (25 rows) and status (20 rows) caches are made only once and keep their first width.
    if (!form.captionCacheDc)
        form.captionCacheDc = MakeCacheDc(width, 25, form.captionCacheBitmap, form.captionCacheOldBitmap);
    if (!form.statusCacheDc)
        form.statusCacheDc = MakeCacheDc(width, 20, form.statusCacheBitmap, form.statusCacheOldBitmap);

    // The back buffer is remade on every call and starts as a copy of the frame.
    ReleaseMemoryDC(form.backBufferDc);
    form.backBufferDc = CreateMemoryDC(width, height);
    BitBlt(form.backBufferDc, 0, 0, width, height, form.frameDc, 0, 0, SRCCOPY);
    form.clientWidth = width;
    form.clientHeight = height;
}

uint32_t PixelRgb(HDC dc, int x, int y)
{
    // Flushes batched GDI drawing so that GetPixel reads the finished pixels. COLORREF stores
    // 0x00BBGGRR, so the channels are reordered.
    GdiFlush();
    COLORREF c = GetPixel(dc, x, y);
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (static_cast<uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

uint32_t Blend(uint32_t under, uint32_t over, int alpha)
{
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        int a = (under >> shift) & 0xFF;
        int b = (over >> shift) & 0xFF;
        // Adding 127 rounds to nearest. For example, under 0, over 255 and alpha 128 give (32640 +
        // 127) / 255 = 128.
        result |= static_cast<uint32_t>((b * alpha + a * (255 - alpha) + 127) / 255) << shift;
    }
    return result;
}

bool RgbNear(uint32_t a, uint32_t b, int tolerance)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        // Each channel must lie within the tolerance; one channel outside it fails the whole
        // comparison.
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > tolerance)
            return false;
    }
    return true;
}
