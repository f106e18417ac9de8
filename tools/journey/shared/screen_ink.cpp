#include "tools/journey/shared/screen_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

#include "skin/core/colour_contrast.h"
#include "tools/journey/shared/window_shots.h"

namespace journey {
namespace {

// Pixels closer than this in contrast are of one ground (a gradient, the soft edge of a highlight).
constexpr double kApart = 2.0;
// Ink is what at least this many pixels show.
constexpr int kCorePixels = 3;

COLORREF Commonest(const std::map<COLORREF, int>& counts, int& count)
{
    COLORREF best = 0;
    count = 0;
    for (const auto& [colour, n] : counts)
        if (n > count) {
            count = n;
            best = colour;
        }
    return best;
}

}  // namespace

double Luminance(COLORREF c)
{
    return RelativeLuminance(c);
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    return ::ContrastRatio(a, b);
}

InkReading ReadInkOf(const std::vector<COLORREF>& pixels)
{
    InkReading reading;
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels)
        ++counts[c];
    int most = 0;
    reading.background = Commonest(counts, most);
    // The ink: the contrast at least kCorePixels pixels reach (a pixel or two may be a picture's or an
    // edge's). Pixels are ranked, not colours: smoothed strokes on a gradient show a dozen shades of a
    // pixel or two each.
    std::vector<std::pair<double, COLORREF>> apart;
    for (const auto& [colour, n] : counts) {
        const double contrast = ContrastRatio(colour, reading.background);
        if (contrast >= kApart)
            apart.insert(apart.end(), static_cast<size_t>(n), {contrast, colour});
    }
    if (apart.size() < static_cast<size_t>(kCorePixels))
        return reading;
    std::nth_element(apart.begin(), apart.begin() + (kCorePixels - 1), apart.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    reading.contrast = apart[kCorePixels - 1].first;
    reading.ink = apart[kCorePixels - 1].second;
    for (const auto& [contrast, colour] : apart)
        reading.inkPixels += contrast >= reading.contrast ? 1 : 0;
    return reading;
}

InkReading ReadInk(const RECT& screen)
{
    return ReadInkOf(ScreenPixels(screen));
}

std::string HexColour(COLORREF colour)
{
    char text[8];
    snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

std::string DescribeInk(const InkReading& reading)
{
    if (reading.inkPixels == 0)
        return "no ink on " + HexColour(reading.background);
    char ratio[16];
    snprintf(ratio, sizeof ratio, "%.2f", reading.contrast);
    return "ink " + HexColour(reading.ink) + " on " + HexColour(reading.background) + " (" + ratio + ")";
}

}  // namespace journey
