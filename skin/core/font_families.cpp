#include "skin/core/font_families.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace {

constexpr int kGdiplusNotInitialized = 18;
// Characters every text of the program is made of: a family without them draws Chinese text as boxes.
constexpr wchar_t kChineseSample[] = L"\u5B9D\u540D\u5B57\u4F53\u8BC4\u5206";  // 宝名字体评分
constexpr int kChineseSampleLength = static_cast<int>(sizeof kChineseSample / sizeof kChineseSample[0]) - 1;

std::mutex g_lock;
std::map<std::string, std::string> g_drawable;  // a named family -> the family it is drawn in
bool g_fallbackFound = false;
std::string g_fallback;
FontFallbackSource g_fallbackSource = FontFallbackSource::None;

// Whether GDI+ makes the family; reports through `known` whether GDI+ could answer at all (it cannot
// before it has been started).
bool GdiplusHasFamily(const std::string& family, bool& known)
{
    GdipFontFamily found;
    const bool has = found.CreateFontFamilyFromName(family);
    known = has || LastGdipStatus() != kGdiplusNotInitialized;
    found.DeleteFontFamily();
    return has;
}

// The family GDI gives a font described by `wanted` on the screen, when that family holds the Chinese
// sample's glyphs and GDI+ can make it; "" otherwise.
std::string ChineseFamilyOf(LOGFONTA wanted)
{
    wanted.lfHeight = -12;
    HFONT font = CreateFontIndirectA(&wanted);
    if (!font)
        return {};
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    char face[LF_FACESIZE] = {};
    WORD glyphs[kChineseSampleLength] = {};
    const bool named = GetTextFaceA(dc, LF_FACESIZE, face) > 0 && face[0] != '\0' && face[0] != '@';
    bool drawn = GetGlyphIndicesW(dc, kChineseSample, kChineseSampleLength, glyphs, GGI_MARK_NONEXISTING_GLYPHS) ==
                 static_cast<DWORD>(kChineseSampleLength);
    for (WORD glyph : glyphs)
        drawn = drawn && glyph != 0xFFFF;
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(font);
    bool known = false;
    return named && drawn && GdiplusHasFamily(face, known) ? std::string(face) : std::string();
}

int CALLBACK NoteFamily(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM names)
{
    auto& list = *reinterpret_cast<std::vector<std::string>*>(names);
    const std::string name = font->lfFaceName;
    // "@" names are the same families turned for vertical text.
    if (!name.empty() && name[0] != '@') {
        bool listed = false;
        for (const std::string& n : list)
            listed = listed || n == name;
        if (!listed)
            list.push_back(name);
    }
    return 1;
}

std::string FindFallback(FontFallbackSource& source)
{
    // The system's font for its own messages, when it draws Chinese (Microsoft YaHei UI on a Chinese
    // Windows; a Western system's Segoe UI or Tahoma does not).
    NONCLIENTMETRICSA metrics = {};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        std::string family = ChineseFamilyOf(metrics.lfMessageFont);
        if (!family.empty()) {
            source = FontFallbackSource::MessageFont;
            return family;
        }
    }
    // The family GDI's font mapper picks for Chinese text named by no family.
    LOGFONTA chinese = {};
    chinese.lfCharSet = GB2312_CHARSET;
    std::string family = ChineseFamilyOf(chinese);
    if (!family.empty()) {
        source = FontFallbackSource::FontMapper;
        return family;
    }
    // Any installed family of the Chinese character set that has the glyphs.
    std::vector<std::string> names;
    HDC dc = CreateCompatibleDC(nullptr);
    EnumFontFamiliesExA(dc, &chinese, NoteFamily, reinterpret_cast<LPARAM>(&names), 0);
    DeleteDC(dc);
    for (const std::string& name : names) {
        LOGFONTA named = chinese;
        std::strncpy(named.lfFaceName, name.c_str(), LF_FACESIZE - 1);
        family = ChineseFamilyOf(named);
        if (!family.empty()) {
            source = FontFallbackSource::InstalledFamilies;
            return family;
        }
    }
    // No family draws Chinese: at least digits and letters show.
    GdipFontFamily generic;
    if (generic.GetGenericFontFamilySansSerif()) {
        family = generic.GetFamilyName();
        generic.DeleteFontFamily();
        if (!family.empty())
            source = FontFallbackSource::GenericSansSerif;
        return family;
    }
    return {};
}

// Called with g_lock held.
const std::string& FallbackLocked(FontFallbackSource* source)
{
    if (!g_fallbackFound) {
        g_fallback = FindFallback(g_fallbackSource);
        g_fallbackFound = true;
    }
    if (source)
        *source = g_fallbackSource;
    return g_fallback;
}

}  // namespace

std::string DrawableFontFamily(const std::string& family)
{
    if (family.empty())
        return family;  // no family named: nothing to draw in
    std::lock_guard<std::mutex> guard(g_lock);
    const auto found = g_drawable.find(family);
    if (found != g_drawable.end())
        return found->second;
    bool known = false;
    if (GdiplusHasFamily(family, known))
        return g_drawable[family] = family;
    if (!known)
        return family;  // GDI+ is not running yet: asked again once it is
    const std::string& fallback = FallbackLocked(nullptr);
    return g_drawable[family] = fallback.empty() ? family : fallback;
}

bool CreateSkinFont(GdipFont& font, const std::string& family, float emSize, int style, int unit)
{
    return font.CreateFontFromName(DrawableFontFamily(family), emSize, style, unit);
}

std::string FallbackFontFamily(FontFallbackSource* source)
{
    std::lock_guard<std::mutex> guard(g_lock);
    return FallbackLocked(source);
}
