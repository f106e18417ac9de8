/*
 * Creates memory device contexts backed by 32-bit DIBs and keeps a process-wide list of each one,
 * with its bitmap and the object that bitmap displaced. CreateMemoryDC builds and registers a
 * context, and RegisterMemoryDC also takes contexts made elsewhere. ReleaseMemoryDC undoes one
 * entry: it puts the displaced object back, deletes the context and deletes the registered bitmap.
 * CopyDcToBitmap copies a context into a new bitmap and then releases it. A mutex guards the list,
 * and release does its GDI work only after dropping the lock.
 */
#include "skin/core/memory_dc.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "skin/core/text_ink.h"

namespace {

// The registered bitmap is deleted on release, and previousBitmap is selected back into the
// context first.
struct MemoryDcEntry {
    HDC dc;
    HBITMAP bitmap;
    HGDIOBJ previousBitmap;
};

// The contexts are made and released by painters on the UI thread; the lock only keeps a stray caller
// on another thread from corrupting the list.
std::mutex g_memoryDcsMutex;
std::vector<MemoryDcEntry> g_memoryDcs;

std::vector<MemoryDcEntry>::iterator FindEntry(HDC dc)
{
    return std::find_if(g_memoryDcs.begin(), g_memoryDcs.end(), [dc](const MemoryDcEntry& e) { return e.dc == dc; });
}

}  // namespace

HBITMAP CreateDib32(int width, int height)
{
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A positive height makes a bottom-up DIB, so the last row in memory is the top row of the
    // image.
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // The caller checks for a null return, since CreateDIBSection returns null when it fails.
    return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

void RegisterMemoryDC(HDC dc, HBITMAP bitmap, HGDIOBJ previousBitmap)
{
    std::lock_guard<std::mutex> lock(g_memoryDcsMutex);
    // Registering a known context again replaces its pair, so each context keeps one entry and the
    // earlier bitmap is no longer deleted on release.
    auto entry = FindEntry(dc);
    if (entry != g_memoryDcs.end()) {
        entry->bitmap = bitmap;
        entry->previousBitmap = previousBitmap;
    } else {
        g_memoryDcs.push_back({dc, bitmap, previousBitmap});
    }
}

bool ReleaseMemoryDC(HDC dc)
{
    if (!dc)
        return false;
    // The entry is copied out under the lock, so the GDI calls below run without holding it.
    MemoryDcEntry released;
    {
        std::lock_guard<std::mutex> lock(g_memoryDcsMutex);
        auto entry = FindEntry(dc);
        if (entry == g_memoryDcs.end())
            return false;
        released = *entry;
        g_memoryDcs.erase(entry);
    }
    // The registered bitmap is deleted by its handle: a bitmap that a painter left selected in its
    // place stays the painter's.
    SelectObject(dc, released.previousBitmap);
    // Selecting the previous object back first means the bitmap is in no context when DeleteObject
    // runs.
    DeleteDC(dc);
    ForgetTextInk(dc);
    DeleteObject(released.bitmap);
    return true;
}

HDC CreateMemoryDC(int width, int height)
{
    HBITMAP bitmap = CreateDib32(width, height);
    if (!bitmap)
        return nullptr;
    // Either failure returns null and registers nothing, and the already-made bitmap is deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) {
        DeleteObject(bitmap);
        return nullptr;
    }
    // `previous` is the object a fresh memory context starts with, kept so release can restore it.
    HGDIOBJ previous = SelectObject(dc, bitmap);
    RegisterMemoryDC(dc, bitmap, previous);
    return dc;
}

HBITMAP CopyDcToBitmap(HDC source, int width, int height)
{
    HBITMAP bitmap = nullptr;
    if (source) {
        HDC target = CreateCompatibleDC(nullptr);
        // A bitmap compatible with a memory context takes the format of the bitmap selected in it,
        // which is a 32-bit DIB for one from CreateMemoryDC.
        bitmap = CreateCompatibleBitmap(source, width, height);
        if (target && bitmap) {
            HGDIOBJ old = SelectObject(target, bitmap);
            BitBlt(target, 0, 0, width, height, source, 0, 0, SRCCOPY);
            // The copy is deselected so that the caller can select it into another context.
            SelectObject(target, old);
        }
        if (target)
            DeleteDC(target);
    }
    // This runs on every path, including a null source; a source the registry does not know is
    // left open.
    ReleaseMemoryDC(source);
    return bitmap;
}

int MemoryDcCount()
{
    std::lock_guard<std::mutex> lock(g_memoryDcsMutex);
    return static_cast<int>(g_memoryDcs.size());
}

bool IsMemoryDcRegistered(HDC dc)
{
    std::lock_guard<std::mutex> lock(g_memoryDcsMutex);
    return FindEntry(dc) != g_memoryDcs.end();
}
