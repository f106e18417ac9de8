#pragma once
// The contrast of two colours by their relative luminance on the sRGB scale (as WCAG 2 measures
// readability): the one home of the formula, for the skin's painters, its tests and the journeys that
// read the screen. Header only, so that a program needs no skin library to use it.
#include <windows.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

// Each 8-bit sRGB channel value on the linear scale, worked out once.
inline const std::array<double, 256>& LinearChannels()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> values = {};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[static_cast<size_t>(i)] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table;
}

// Relative luminance on the sRGB scale, 0 (black) to 1 (white).
inline double RelativeLuminance(COLORREF colour)
{
    const auto& linear = LinearChannels();
    return 0.2126 * linear[GetRValue(colour)] + 0.7152 * linear[GetGValue(colour)] + 0.0722 * linear[GetBValue(colour)];
}

// (lighter + 0.05) / (darker + 0.05): 1 for equal luminances, 21 for black and white.
inline double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
