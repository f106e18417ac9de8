#include "tools/journey/screen_ink.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "tools/journey/window_shots.h"

namespace journey {
namespace {

// Pixels closer than this in contrast are of one ground (a gradient, the soft edge of a highlight).
constexpr double kApart = 2.0;
// A colour is the strokes' own when this many pixels show it.
constexpr int kCorePixels = 3;

double Luminance(COLORREF c)
{
    auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(GetRValue(c)) + 0.7152 * linear(GetGValue(c)) + 0.0722 * linear(GetBValue(c));
}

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

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

InkReading ReadInkOf(const std::vector<COLORREF>& pixels)
{
    InkReading reading;
    std::map<COLORREF, int> counts;
    for (COLORREF c : pixels)
        ++counts[c];
    int most = 0;
    reading.background = Commonest(counts, most);
    std::map<COLORREF, int> apart;
    for (const auto& [colour, n] : counts)
        if (ContrastRatio(colour, reading.background) >= kApart)
            apart[colour] = n;
    // The strokes' colour where they are whole: the colour that stands out most among those at least a
    // few pixels show (a lone pixel may be a picture's or an edge's).
    for (const auto& [colour, n] : apart) {
        const double contrast = ContrastRatio(colour, reading.background);
        if (n >= kCorePixels && (reading.inkPixels == 0 || contrast > reading.contrast)) {
            reading.ink = colour;
            reading.inkPixels = n;
            reading.contrast = contrast;
        }
    }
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
