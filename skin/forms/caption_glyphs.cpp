/*
 * Hands out, as strings, the PNG bytes of each standard caption glyph from one array per glyph in
 * the included table.
 */
#include "skin/forms/caption_glyphs.h"

#include <cstddef>

#include "skin/forms/caption_glyphs.inc"

namespace {

// All N bytes are taken, zeros included.
template <size_t N>
std::string Bytes(const unsigned char (&data)[N])
{
    return std::string(reinterpret_cast<const char*>(data), N);
}

}  // namespace

std::string CaptionGlyphPng(CaptionGlyph glyph)
{
    switch (glyph) {
    case CaptionGlyph::Help:
        return Bytes(kCaptionGlyphHelpPng);
    case CaptionGlyph::Menu:
        return Bytes(kCaptionGlyphMenuPng);
    case CaptionGlyph::Minimize:
        return Bytes(kCaptionGlyphMinimizePng);
    case CaptionGlyph::Maximize:
        return Bytes(kCaptionGlyphMaximizePng);
    case CaptionGlyph::Restore:
        return Bytes(kCaptionGlyphRestorePng);
    case CaptionGlyph::Close:
        return Bytes(kCaptionGlyphClosePng);
    }
    // A value outside the enumeration gives an empty string.
    return {};
}
