/*
 * Picks text, mark and line colours that stay readable over a background. A background becomes a
 * TextGround holding its darkest and lightest colour by relative luminance, after a twentieth at
 * each end is dropped. The ground is read from a memory DC's DIB, from a bitmap copied out with
 * GetDIBits, or from a single colour. Contrast over a ground is the worse of the ratios against
 * its two ends. Each chooser keeps the wanted colour when it clears its threshold, and otherwise
 * moves toward black or white, whichever contrasts more: text and marks step by twentieths, and
 * lines raise their opacity by 15.
 */
#include "skin/core/text_colours.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "skin/core/frame_surface.h"

namespace {

constexpr COLORREF kBlackText = 0x000000;
constexpr COLORREF kWhiteText = 0xFFFFFF;
// Enough pixels to know a ground by; larger areas are sampled evenly.
constexpr size_t kMostSamples = 4096;
// The twentieth at each end that an edge or a picture's odd pixel may take.
constexpr size_t kOddShare = 20;
// Channels further apart than this make a colour rather than a grey.
constexpr int kGreyReach = 48;
// Mix moves in twentieths; step 20 would be the pole itself, so the loops stop before it.
constexpr int kMixSteps = 20;

COLORREF FromPixel(uint32_t pixel)
{
    // DIB pixels hold 0x00RRGGBB while COLORREF is 0x00BBGGRR, so RGB swaps red and blue.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The darkest and lightest of the colours, their odd ends left out.
TextGround GroundOfColours(std::vector<COLORREF>& colours)
{
    if (colours.empty())
        return TextGround{};
    std::vector<std::pair<double, COLORREF>> ranked;
    ranked.reserve(colours.size());
    for (COLORREF c : colours)
        ranked.emplace_back(RelativeLuminance(c), c);
    // With 100 colours, odd is 5, so the 6th darkest and 6th lightest are taken. With fewer than
    // 20 colours, odd is 0 and the true extremes are used.
    const size_t odd = ranked.size() / kOddShare;
    const auto low = ranked.begin() + static_cast<std::ptrdiff_t>(odd);
    const auto high = ranked.end() - 1 - static_cast<std::ptrdiff_t>(odd);
    std::nth_element(ranked.begin(), low, ranked.end());
    // The second nth_element reorders the vector again, so the darkest is copied out before it
    // runs.
    const COLORREF darkest = low->second;
    std::nth_element(ranked.begin(), high, ranked.end());
    return TextGround{darkest, high->second};
}

TextGround GroundOfPixels(const DibPixels& pixels, const RECT& area)
{
    // The area is clipped to the bitmap; an empty result gives a default ground.
    const int left = static_cast<int>(std::max<LONG>(area.left, 0));
    const int top = static_cast<int>(std::max<LONG>(area.top, 0));
    const int right = static_cast<int>(std::min<LONG>(area.right, pixels.width));
    const int bottom = static_cast<int>(std::min<LONG>(area.bottom, pixels.height));
    if (right <= left || bottom <= top)
        return TextGround{};
    const size_t count = static_cast<size_t>(right - left) * static_cast<size_t>(bottom - top);
    // For example 300 x 200 = 60000 pixels gives step 14 and 4286 samples. The counter i runs on
    // across rows, so samples are not tied to row starts.
    const size_t step = count > kMostSamples ? count / kMostSamples : 1;
    std::vector<COLORREF> colours;
    colours.reserve(count / step + 1);
    size_t i = 0;
    for (int y = top; y < bottom; ++y) {
        const uint32_t* row = pixels.Row(y);
        for (int x = left; x < right; ++x, ++i)
            if (i % step == 0)
                colours.push_back(FromPixel(row[x]));
    }
    return GroundOfColours(colours);
}

bool IsGrey(COLORREF c)
{
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    // The spread between the strongest and weakest channel decides grey. For example (100, 120,
    // 140) spreads 40, which counts as grey.
    return std::max({r, g, b}) - std::min({r, g, b}) <= kGreyReach;
}

COLORREF Mix(COLORREF from, COLORREF to, int step)
{
    // Division truncates: black mixed toward white at step 10 gives 2550 / 20 = 127 per channel.
    auto channel = [step](int a, int b) { return (a * (kMixSteps - step) + b * step) / kMixSteps; };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

// A colour laid over another at an opacity of 0 to 255.
COLORREF Blend(COLORREF under, COLORREF over, int opacity)
{
    auto channel = [opacity](int a, int b) { return (a * (255 - opacity) + b * opacity + 127) / 255; };
    return RGB(channel(GetRValue(under), GetRValue(over)), channel(GetGValue(under), GetGValue(over)),
               channel(GetBValue(under), GetBValue(over)));
}

}  // namespace

TextGround PlainGround(COLORREF colour)
{
    // The top byte is dropped, so both ends are a plain RGB colour.
    return TextGround{colour & 0xFFFFFF, colour & 0xFFFFFF};
}

TextGround GroundOfArea(HDC memoryDc, const RECT& area)
{
    DibPixels pixels;
    if (!DibPixelsOfDc(memoryDc, pixels) || pixels.width <= 0 || pixels.height <= 0)
        return TextGround{};
    // Flushes pending GDI drawing before the DIB's bits are read.
    GdiFlush();
    return GroundOfPixels(pixels, area);
}

TextGround GroundOf(HDC memoryDc)
{
    // LONG_MAX is clipped to the bitmap's size, so this covers the whole bitmap.
    return GroundOfArea(memoryDc, RECT{0, 0, LONG_MAX, LONG_MAX});
}

TextGround GroundOfBitmap(HBITMAP bitmap)
{
    BITMAP info = {};
    // bmHeight may be negative for a top-down bitmap; only a height of zero is rejected.
    if (!bitmap || !GetObjectA(bitmap, sizeof info, &info) || info.bmWidth <= 0 || info.bmHeight == 0)
        return TextGround{};
    const int width = info.bmWidth;
    const int height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
    BITMAPINFO request = {};
    request.bmiHeader.biSize = sizeof request.bmiHeader;
    request.bmiHeader.biWidth = width;
    // A negative height asks GetDIBits for top-down rows, so row 0 is the top, matching pixels.top
    // with a stride of width.
    request.bmiHeader.biHeight = -height;
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    std::vector<uint32_t> bits(static_cast<size_t>(width) * static_cast<size_t>(height));
    // A memory context does for GetDIBits: the screen's would cost round trips to the server under Wine.
    HDC memory = CreateCompatibleDC(nullptr);
    const int rows = GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), bits.data(), &request, DIB_RGB_COLORS);
    DeleteDC(memory);
    if (rows <= 0)
        return TextGround{};
    DibPixels pixels;
    pixels.top = bits.data();
    pixels.stride = width;
    pixels.width = width;
    pixels.height = height;
    return GroundOfPixels(pixels, RECT{0, 0, width, height});
}

double ContrastOver(COLORREF colour, const TextGround& ground)
{
    return std::min(ContrastRatio(colour, ground.darkest), ContrastRatio(colour, ground.lightest));
}

COLORREF ReadableTextColour(COLORREF wanted, const TextGround& ground)
{
    wanted &= 0xFFFFFF;
    // When a colour falls short, the pole is white only if white contrasts strictly more than
    // black; a tie gives black.
    if (ContrastOver(wanted, ground) >= kReadableTextContrast)
        return wanted;
    const COLORREF pole =
        ContrastOver(kWhiteText, ground) > ContrastOver(kBlackText, ground) ? kWhiteText : kBlackText;
    // A grey never mixes toward the pole: it goes straight to the pole. A colourful one moves step
    // by step and is accepted at kMovedTextContrast.
    if (!IsGrey(wanted)) {
        for (int step = 1; step < kMixSteps; ++step) {
            const COLORREF moved = Mix(wanted, pole, step);
            if (ContrastOver(moved, ground) >= kMovedTextContrast)
                return moved;
        }
    }
    return pole;
}

COLORREF ReadableTextColour(COLORREF wanted, COLORREF background)
{
    return ReadableTextColour(wanted, PlainGround(background));
}

COLORREF MarkColour(COLORREF wanted, const TextGround& ground)
{
    wanted &= 0xFFFFFF;
    if (ContrastOver(wanted, ground) >= kVisibleMarkContrast)
        return wanted;
    const COLORREF pole =
        ContrastOver(kWhiteText, ground) > ContrastOver(kBlackText, ground) ? kWhiteText : kBlackText;
    // Unlike text, greys mix here too, and a moved colour must meet the same kVisibleMarkContrast.
    for (int step = 1; step < kMixSteps; ++step) {
        const COLORREF moved = Mix(wanted, pole, step);
        if (ContrastOver(moved, ground) >= kVisibleMarkContrast)
            return moved;
    }
    return pole;
}

LineInk VisibleLineInk(COLORREF wanted, BYTE alpha, const TextGround& ground)
{
    wanted &= 0xFFFFFF;
    // A line drawn at this opacity must differ by kVisibleLineContrast from both ends of the
    // ground it is blended over.
    const auto standsApart = [&ground](COLORREF colour, int opacity) {
        for (COLORREF part : {ground.darkest, ground.lightest}) {
            const COLORREF blended = Blend(part, colour, opacity);
            if (ContrastRatio(blended, part) < kVisibleLineContrast)
                return false;
        }
        return true;
    };
    if (standsApart(wanted, alpha))
        return LineInk{wanted, alpha};
    const COLORREF pole =
        ContrastOver(kWhiteText, ground) > ContrastOver(kBlackText, ground) ? kWhiteText : kBlackText;
    // For example, alpha 100 tries 100, 115, and so on up to 250, then falls back to full opacity.
    // An alpha of 255 skips the loop entirely.
    for (int opacity = alpha; opacity < 255; opacity += 15)
        if (standsApart(pole, opacity))
            return LineInk{pole, static_cast<BYTE>(opacity)};
    return LineInk{pole, 255};
}

COLORREF HaloColourFor(COLORREF text)
{
    // Returns whichever of black or white contrasts more with the text, so the halo stands apart
    // from it.
    return ContrastRatio(text, kBlackText) > ContrastRatio(text, kWhiteText) ? kBlackText : kWhiteText;
}
