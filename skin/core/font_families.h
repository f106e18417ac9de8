#pragma once
// The font families the skin draws its texts in. The skin names its families ("宋体" above all), and
// GDI+ draws nothing at all in a family it cannot find: on a Windows without 宋体 every caption, label
// and drop-down face would stay blank. So a named family that is not installed is drawn in one that is:
// the system's own font for Chinese text (its message font when that has the Chinese glyphs, else the
// family the font mapper picks for GB2312 text), else the first installed family with those glyphs. Each
// name is looked up once per run. Any thread.
#include <string>

#include "gdiplus/gdip_font.h"

// The installed family that text asked in `family` is drawn in: the family itself when GDI+ finds it.
// An empty name names no family and stays empty.
std::string DrawableFontFamily(const std::string& family);

// A font of the drawable family for `family` (DrawableFontFamily); false when GDI+ makes none.
bool CreateSkinFont(GdipFont& font, const std::string& family, float emSize, int style = 0, int unit = 0);

// Where a family that is not installed was replaced from.
enum class FontFallbackSource { None, MessageFont, FontMapper, InstalledFamilies, GenericSansSerif };

// The family every missing family is replaced by, and where it came from (found on first use).
std::string FallbackFontFamily(FontFallbackSource* source = nullptr);
