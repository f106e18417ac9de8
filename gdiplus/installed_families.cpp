#include "gdiplus/installed_families.h"

#include <mutex>

#include "gdiplus/gdip_internal.h"

namespace {

// More fonts than the cache keeps (Wine's keeps ten), each small, so none of the listed families stays.
constexpr int kFontsDropped = 16;
constexpr char kSmallFace[] = "Tahoma";

void DropListedFontsFromCache()
{
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return;
    for (int i = 0; i < kFontsDropped; ++i) {
        // A size of its own makes each one another cache entry.
        HFONT font = CreateFontA(-(8 + i), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, kSmallFace);
        if (!font)
            continue;
        const HGDIOBJ previous = SelectObject(dc, font);
        TEXTMETRICA metrics;
        GetTextMetricsA(dc, &metrics);  // the font is loaded when it is first used
        SelectObject(dc, previous);
        DeleteObject(font);
    }
    DeleteDC(dc);
}

}  // namespace

void ListInstalledFamilies()
{
    static std::once_flag listed;
    std::call_once(listed, [] {
        gp::GpFontCollection* installed = nullptr;
        if (gpf::GdipNewInstalledFontCollection(&installed) == gp::Ok)
            DropListedFontsFromCache();
    });
}
