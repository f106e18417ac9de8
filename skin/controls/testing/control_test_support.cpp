/*
 * Helpers for the control families' tests. A recording procedure is placed under a control's skin
 * subclass; it logs each message into one process-wide vector and calls an optional hook before
 * the native code runs, and it must be installed before the control is skinned. Pixel helpers find
 * the control's form through its window properties, then read or fill the control's patch of the
 * back buffer, the frame picture or the window DC, using 0xFFFFFFFF for "no picture". Expected
 * button pictures come from running the button painters over a background context, as a skinned
 * paint would.
 */
#include "skin/controls/testing/control_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/testing/gdip_test_support.h"
#include "skin/controls/button_painters.h"
#include "skin/controls/control_framework.h"
#include "skin/controls/button_record.h"
#include "skin/controls/paint_helpers.h"
#include "skin/controls/drawing_core.h"
#include "skin/core/memory_dc.h"
#include "skin/core/skin_registry.h"
#include "skin/core/text_colours.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/window_props.h"
#include "skin/core/window_rects.h"

namespace {

// The window property that holds the control's own procedure, kept for RecordingProc by
// RecordNativeMessages.
constexpr char kNativeProc[] = "BnTest_NativeProc";

// The hook runs before the native code, so it sees a WM_PAINT's wParam context while that context
// is still in use. The native procedure is read before the property comes off at WM_NCDESTROY, so
// that last message still reaches it; with no property, DefWindowProcA handles the message.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    const NativeMessage m{window, message, wParam, lParam};
    NativeMessages().push_back(m);
    if (OnNativeMessage())
        OnNativeMessage()(m);
    WNDPROC native = GetWindowPropHandle<WNDPROC>(window, kNativeProc);
    if (message == WM_NCDESTROY)
        RemovePropA(window, kNativeProc);
    return CallWindowProcA(native ? native : DefWindowProcA, window, message, wParam, lParam);
}

// Controls of a skinned form carry kPropFormNumber; 0 means none, and then the handed number is
// tried. The result is null when neither names a form record.
HDC BackBufferOf(HWND control)
{
    // Handed controls name their form in kPropHandedFormNumber.
    int n = GetWindowPropNumber(control, kPropFormNumber);
    if (n == 0)
        n = GetWindowPropNumber(control, kPropHandedFormNumber);
    const SkinFormRecord* form = SkinFormAt(n);
    return form ? form->backBufferDc : nullptr;
}

}  // namespace

std::vector<NativeMessage>& NativeMessages()
{
    // A function-local static, so there is one log for the whole process and it is built on first
    // use.
    static std::vector<NativeMessage> messages;
    return messages;
}

std::function<void(const NativeMessage&)>& OnNativeMessage()
{
    static std::function<void(const NativeMessage&)> hook;
    return hook;
}

void RecordNativeMessages(HWND control)
{
    // SetWindowLongPtrA returns the procedure it replaced, the native one as long as the skin has
    // not subclassed the control yet.
    LONG_PTR native = SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
    SetWindowProp(control, kNativeProc, native);
}

int CountNative(HWND window, UINT message)
{
    return static_cast<int>(std::count_if(NativeMessages().begin(), NativeMessages().end(),
                                          [&](const NativeMessage& m) { return m.window == window && m.message == message; }));
}

HWND CreateControl(HWND parent, const char* className, const char* text, int x, int y, int width, int height,
                   DWORD style, int id)
{
    // A child window takes its control id in the menu parameter, hence the cast through INT_PTR.
    HWND control = CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr),
                                   nullptr);
    EXPECT_NE(control, nullptr) << className;
    return control;
}

void PumpMessages()
{
    MSG msg;
    // Runs only until the queue is empty; it never waits for new messages.
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

void ParkCursor()
{
    // Two pixels in from the bottom right corner of the screen.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2);
}

RECT BackBufferPlace(HWND control)
{
    return GetClientRectInWindow(control);
}

uint32_t BackBufferPixel(HWND control, int x, int y)
{
    const RECT place = BackBufferPlace(control);
    HDC dc = BackBufferOf(control);
    // 0xFFFFFFFF is not a 0xRRGGBB value, so it never equals a colour a test expects.
    return dc ? PixelRgb(dc, place.left + x, place.top + y) : 0xFFFFFFFF;
}

void BlankBackBufferPatch(HWND control, uint32_t rgb)
{
    HDC dc = BackBufferOf(control);
    if (!dc)
        return;
    const RECT place = BackBufferPlace(control);
    // COLORREF keeps red in the low byte, so the 0xRRGGBB value is unpacked: 0x13579B becomes
    // RGB(0x13, 0x57, 0x9B). GdiFlush finishes the batched fill before the pixels are read.
    HBRUSH brush = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    FillRect(dc, &place, brush);
    DeleteObject(brush);
    GdiFlush();
}

bool PatchIsBlank(HWND control, uint32_t rgb)
{
    const RECT place = BackBufferPlace(control);
    const int w = place.right - place.left;
    const int h = place.bottom - place.top;
    // Every second pixel of every second row: a 100 by 24 patch checks 50 by 12, that is 600
    // pixels, stopping at the first mismatch.
    for (int y = 0; y < h; y += 2) {
        for (int x = 0; x < w; x += 2) {
            if (BackBufferPixel(control, x, y) != rgb)
                return false;
        }
    }
    return true;
}

uint32_t BackBufferWindowPixel(HWND control, int x, int y)
{
    // The control's whole window rectangle inside its skinned window, border included, not only
    // its client area.
    const RECT place = GetRectInSkinnedWindow(control);
    HDC dc = BackBufferOf(control);
    return dc ? PixelRgb(dc, place.left + x, place.top + y) : 0xFFFFFFFF;
}

void BlankBackBufferWindow(HWND control, uint32_t rgb)
{
    HDC dc = BackBufferOf(control);
    if (!dc)
        return;
    const RECT place = GetRectInSkinnedWindow(control);
    HBRUSH brush = CreateSolidBrush(RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
    FillRect(dc, &place, brush);
    DeleteObject(brush);
    GdiFlush();
}

uint32_t FramePixel(HWND control, int x, int y)
{
    // The form is found through the owning skinned window rather than the control's properties.
    const SkinFormRecord* form = SkinFormAt(FindOwningSkinnedWindow(control));
    const RECT place = GetRectInSkinnedWindow(control);
    return form && form->frameDc ? PixelRgb(form->frameDc, place.left + x, place.top + y) : 0xFFFFFFFF;
}

uint32_t WindowPixel(HWND control, int x, int y)
{
    HDC dc = GetWindowDC(control);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(control, dc);
    // GetPixel gives red in the low byte; it is repacked as 0xRRGGBB.
    return (static_cast<uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

int CountKeyPixels(HWND control)
{
    constexpr uint32_t kKey = 0xFF00FF;
    RECT r = {};
    GetWindowRect(control, &r);
    int count = 0;
    for (int y = 0; y < r.bottom - r.top; y += 2)
        for (int x = 0; x < r.right - r.left; x += 2)
            count += (BackBufferWindowPixel(control, x, y) == kKey) + (WindowPixel(control, x, y) == kKey);
    return count;
}

int ColourDistance(uint32_t a, uint32_t b)
{
    int d = 0;
    // Shifts 0, 8 and 16 cover blue, green and red; 0x808080 against 0x8A7F80 gives 10, from the
    // red channel.
    for (int shift = 0; shift <= 16; shift += 8)
        d = std::max(d, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
    return d;
}

void DrawLikeAPainter(TestCanvas& canvas, const std::function<void(HDC, GdipGraphics&)>& draw)
{
    const int w = canvas.Width();
    const int h = canvas.Height();
    HDC memory = CreateMemoryDC(w, h);
    ASSERT_NE(memory, nullptr);
    // The canvas's pixels are copied in first, so the painter draws over them as it would over a
    // skin background.
    BitBlt(memory, 0, 0, w, h, canvas.Dc(), 0, 0, SRCCOPY);
    {
        GdipBitmap surface;
        GdipGraphics graphics;
        AttachOpaqueGraphics(graphics, surface, memory);
        draw(memory, graphics);
    }
    BitBlt(canvas.Dc(), 0, 0, w, h, memory, 0, 0, SRCCOPY);
    GdiFlush();
    ReleaseMemoryDC(memory);
}

namespace {

// The painter's picture of the registered button over what lies behind it; 0 when there is none. The
// caller releases it.
HDC ExpectedButtonDc(HWND button, UINT state)
{
    RECT client = {};
    GetClientRect(button, &client);
    ButtonFace face;
    EXPECT_TRUE(TakeButtonFace(button, face));
    // TakeButtonFace runs even for an unregistered button; only the missing record makes the
    // result null.
    const SkinButtonRecord* record = FindOwnRecord(button, kButtons);
    HDC dc = record ? CreateBackgroundDC(button, client) : nullptr;
    if (!dc)
        return nullptr;
    // An enabled indicator's caption stands out from what lies behind it.
    if (record->kind != kButtonKindPush && !(state & ODS_DISABLED))
        face.textColour = ReadableTextColour(face.textColour, GroundOf(dc));
    GdipBitmap surface;
    GdipGraphics graphics;
    AttachOpaqueGraphics(graphics, surface, dc);
    // Radio and check box records get their own painters, and every other kind is drawn as a push
    // button.
    const auto draw = record->kind == kButtonKindRadio      ? DrawRadioButtonFace
                      : record->kind == kButtonKindCheckBox ? DrawCheckBoxFace
                                                            : DrawPushButtonFace;
    draw(graphics, client.right, client.bottom, state, face);
    return dc;
}

}  // namespace

uint32_t ExpectedPushButtonPixel(HWND button, UINT state, int x, int y)
{
    // The whole picture is built again and released for every single pixel asked for.
    HDC dc = ExpectedButtonDc(button, state);
    if (!dc)
        return 0xFFFFFFFF;
    const uint32_t pixel = PixelRgb(dc, x, y);
    ReleaseMemoryDC(dc);
    return pixel;
}

std::vector<uint32_t> ExpectedButtonPicture(HWND button, UINT state)
{
    RECT client = {};
    GetClientRect(button, &client);
    std::vector<uint32_t> pixels;
    HDC dc = ExpectedButtonDc(button, state);
    if (!dc)
        return pixels;
    // Row by row from the top, width times height values; the vector is empty when the button has
    // no record.
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(PixelRgb(dc, x, y));
    ReleaseMemoryDC(dc);
    return pixels;
}

std::vector<uint32_t> BackBufferPicture(HWND control)
{
    RECT client = {};
    GetClientRect(control, &client);
    const RECT place = BackBufferPlace(control);
    HDC dc = BackBufferOf(control);
    std::vector<uint32_t> pixels;
    // Empty when the control's form has no back buffer.
    for (int y = 0; dc && y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x)
            pixels.push_back(PixelRgb(dc, place.left + x, place.top + y));
    return pixels;
}

bool IsDeletable(HGDIOBJ object)
{
    // The stock null brush is shared and is never deleted, so it does not count.
    return object && object != GetStockObject(NULL_BRUSH);
}

HBITMAP SolidBitmap(int width, int height, COLORREF colour)
{
    HDC screen = GetDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HDC dc = CreateCompatibleDC(screen);
    // The old bitmap is selected back before the context is deleted, so the returned bitmap is not
    // left selected into any context.
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all = {0, 0, width, height};
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    SelectObject(dc, old);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return bitmap;
}

void ExpectEraseKeepsTheBackground(HWND control, COLORREF textColour)
{
    // The control's text colour property is set here, so the colour the erase must leave in the
    // context is known.
    SetWindowProp(control, kPropTextColour, static_cast<LONG_PTR>(textColour));
    const int passed = CountNative(control, WM_ERASEBKGND);
    HDC dc = GetDC(control);
    // A distinct starting colour, so the return value shows that the erase answers with the colour
    // it replaced.
    SetTextColor(dc, 0x654321);
    EXPECT_EQ(SendMessageA(control, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0), 0x654321);
    EXPECT_EQ(GetTextColor(dc), textColour);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    ReleaseDC(control, dc);
    EXPECT_EQ(CountNative(control, WM_ERASEBKGND), passed);
}

bool SameImage(const TestCanvas& a, const TestCanvas& b)
{
    // Canvases of different sizes differ without any pixel being compared.
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Rgb(x, y) != b.Rgb(x, y))
                return false;
    return true;
}
