#include "tools/journey/shared/window_shots.h"

#include <objidl.h>
#include <gdiplus.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "gdiplus/gdip_bitmap.h"
#include "gdiplus/gdip_types.h"
#include "runtime/forms/pending_paint.h"
#include "tools/journey/shared/program_process.h"

namespace journey {

PictureEncoder::PictureEncoder()
{
    Gdiplus::GdiplusStartupInput input;
    if (Gdiplus::GdiplusStartup(&token_, &input, nullptr) != Gdiplus::Ok)
        token_ = 0;
}

PictureEncoder::~PictureEncoder()
{
    if (token_)
        Gdiplus::GdiplusShutdown(token_);
}

void WaitForPaints(const std::vector<HWND>& windows, int milliseconds)
{
    const DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    while (std::any_of(windows.begin(), windows.end(), WaitsForPaint) && static_cast<int>(end - GetTickCount()) > 0)
        Sleep(20);
}

namespace {

// The windows and the program's open pop-up menus, which can reach past them.
std::vector<HWND> WithShownMenus(std::vector<HWND> windows)
{
    DWORD process = 0;
    if (windows.empty() || !IsWindow(windows.front()) || !GetWindowThreadProcessId(windows.front(), &process))
        return windows;
    for (HWND window : ProcessTopLevelWindows(process))
        if (WindowClass(window) == "#32768")
            windows.push_back(window);
    return windows;
}

}  // namespace

namespace {

// The picture's pixels, 32 bits each, top row first; empty when they cannot be read.
std::vector<DWORD> PixelsOf(HBITMAP bitmap)
{
    BITMAP info = {};
    if (!bitmap || !GetObject(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight <= 0)
        return {};
    BITMAPINFO header = {};
    header.bmiHeader.biSize = sizeof header.bmiHeader;
    header.bmiHeader.biWidth = info.bmWidth;
    header.bmiHeader.biHeight = -info.bmHeight;
    header.bmiHeader.biPlanes = 1;
    header.bmiHeader.biBitCount = 32;
    header.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> pixels(static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight));
    HDC screen = GetDC(nullptr);
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(info.bmHeight), pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != info.bmHeight)
        return {};
    return pixels;
}

// More than a tenth of the pixels pure black: what the screen shows where a window has not painted yet
// (the test command's picture check fails on such pictures).
bool LooksUnpainted(const std::vector<DWORD>& pixels)
{
    const auto black = std::count_if(pixels.begin(), pixels.end(), [](DWORD p) { return (p & 0xFFFFFF) == 0; });
    return !pixels.empty() && static_cast<size_t>(black) * 10 > pixels.size();
}

HBITMAP CopyWindowsFromScreen(const std::vector<HWND>& windows);

// The picture as a bitmap and its pixels, read from the screen once it has settled.
HBITMAP CaptureSettled(const std::vector<HWND>& shownWindows, std::vector<DWORD>& pixels)
{
    const std::vector<HWND> windows = WithShownMenus(shownWindows);
    HBITMAP bitmap = CopyWindowsFromScreen(windows);
    // A window made much larger (maximised) can read as painted and idle while the screen still shows
    // black where its new area has not come yet: such a picture is taken again until it looks painted
    // or stays the same (a black skin is black by design), for at most three seconds.
    pixels = PixelsOf(bitmap);
    const DWORD end = GetTickCount() + 3000;
    while (LooksUnpainted(pixels) && static_cast<int>(end - GetTickCount()) > 0) {
        Sleep(200);
        HBITMAP again = CopyWindowsFromScreen(windows);
        std::vector<DWORD> againPixels = PixelsOf(again);
        if (!again)
            break;
        const bool same = againPixels == pixels;
        DeleteObject(bitmap);
        bitmap = again;
        pixels = std::move(againPixels);
        if (same)
            break;
    }
    return bitmap;
}

}  // namespace

HBITMAP CaptureWindowsPicture(const std::vector<HWND>& windows)
{
    std::vector<DWORD> pixels;
    return CaptureSettled(windows, pixels);
}

PicturePixels CaptureWindowsPixels(const std::vector<HWND>& windows)
{
    PicturePixels picture;
    HBITMAP bitmap = CaptureSettled(windows, picture.pixels);
    BITMAP info = {};
    if (!bitmap || picture.pixels.empty() || !GetObject(bitmap, sizeof info, &info))
        picture.pixels.clear();
    picture.width = info.bmWidth;
    picture.height = info.bmHeight;
    if (bitmap)
        DeleteObject(bitmap);
    return picture;
}

namespace {

HBITMAP CopyWindowsFromScreen(const std::vector<HWND>& windows)
{
    // A person looks at what the windows show once they have painted, not at the moment between.
    WaitForPaints(windows, 1000);
    // Wine copies what a window painted to the screen as its thread next waits idle, which can be just
    // after the moment the program first reads as idle (a maximised window's whole picture then still
    // on its way). Once the program has answered a message after that wait, and a moment more, the
    // screen holds what it painted.
    for (HWND window : windows) {
        DWORD_PTR ignored = 0;
        if (IsWindow(window))
            SendMessageTimeoutA(GetAncestor(window, GA_ROOT), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 1000, &ignored);
    }
    Sleep(20);
    RECT area = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (HWND window : windows) {
        RECT r;
        // Hidden windows and the program's tiny helper windows are nothing a person sees.
        if (!IsWindow(window) || !IsWindowVisible(window) || !GetWindowRect(window, &r) || r.right - r.left < 8 ||
            r.bottom - r.top < 8)
            continue;
        area.left = std::min(area.left, r.left);
        area.top = std::min(area.top, r.top);
        area.right = std::max(area.right, r.right);
        area.bottom = std::max(area.bottom, r.bottom);
    }
    if (area.left > area.right)
        return nullptr;  // no window a person sees
    // Only what lies on the screen can be read.
    area.left = std::max<LONG>(area.left, 0);
    area.top = std::max<LONG>(area.top, 0);
    area.right = std::min<LONG>(area.right, GetSystemMetrics(SM_CXSCREEN));
    area.bottom = std::min<LONG>(area.bottom, GetSystemMetrics(SM_CYSCREEN));
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const bool copied = BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY) != FALSE;
    SelectObject(memory, old);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    if (!copied) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}

}  // namespace

bool SavePicture(HBITMAP bitmap, const std::string& pngPath)
{
    GdipBitmap picture;
    const bool saved = bitmap && picture.CreateBitmapFromHBITMAP(bitmap) && picture.SaveImageToFile(pngPath, kImageFormatPng);
    picture.DisposeBitmap();
    return saved;
}

bool SavePixels(const PicturePixels& picture, const std::string& pngPath)
{
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
        return false;
    // GDI+ only reads the pixels while saving: the bitmap is gone before they are.
    GdipBitmap bitmap;
    const bool saved = bitmap.CreateBitmapFromScan0(picture.width, picture.height, picture.width * 4, kPixelFormat32bppRgb,
                                                    const_cast<DWORD*>(picture.pixels.data())) &&
                       bitmap.SaveImageToFile(pngPath, kImageFormatPng);
    bitmap.DisposeBitmap();
    return saved;
}

bool SaveWindowsPicture(const std::vector<HWND>& shownWindows, const std::string& pngPath)
{
    HBITMAP bitmap = CaptureWindowsPicture(shownWindows);
    const bool saved = SavePicture(bitmap, pngPath);
    if (bitmap)
        DeleteObject(bitmap);
    return saved;
}

COLORREF ScreenPixel(POINT screen)
{
    HDC dc = GetDC(nullptr);
    const COLORREF colour = GetPixel(dc, screen.x, screen.y);
    ReleaseDC(nullptr, dc);
    return colour;
}

std::vector<COLORREF> ScreenPixels(const RECT& area)
{
    std::vector<COLORREF> colours;
    const int w = area.right - area.left;
    const int h = area.bottom - area.top;
    if (w <= 0 || h <= 0)
        return colours;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap && bits) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, w, h, screen, area.left, area.top, SRCCOPY);
        GdiFlush();
        const auto* quads = static_cast<const DWORD*>(bits);
        colours.resize(static_cast<size_t>(w) * h);
        for (size_t i = 0; i < colours.size(); ++i)
            colours[i] = RGB((quads[i] >> 16) & 0xFF, (quads[i] >> 8) & 0xFF, quads[i] & 0xFF);
        SelectObject(memory, old);
    }
    if (bitmap)
        DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return colours;
}

}  // namespace journey
