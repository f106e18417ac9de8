// The text colour rule: the wanted colour while it stands out (contrast 4.5) from every part of its
// ground, a coloured text moved towards white or black keeping its hue, grey text turned white or
// black; and the ground read off a picture, its odd pixels left out.
#include <windows.h>

#include <gtest/gtest.h>

#include "skin/core/memory_dc.h"
#include "skin/core/text_colours.h"

namespace {

class MemoryContext {
public:
    MemoryContext(int width, int height) : dc_(CreateMemoryDC(width, height)) {}
    ~MemoryContext() { ReleaseMemoryDC(dc_); }
    MemoryContext(const MemoryContext&) = delete;
    MemoryContext& operator=(const MemoryContext&) = delete;
    HDC Dc() const { return dc_; }

private:
    HDC dc_;
};

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

// The hue of a colour kept: the order of its channels.
bool SameHue(COLORREF a, COLORREF b)
{
    auto order = [](COLORREF c) {
        const int r = GetRValue(c), g = GetGValue(c), bl = GetBValue(c);
        return (r > g) * 4 + (g > bl) * 2 + (r > bl);
    };
    return order(a) == order(b);
}

TEST(TextColoursTest, TextStandsOutFromEveryColourSkin)
{
    // The colour skins of the skin settings: from black to white, pure red and a middle grey.
    const COLORREF grounds[] = {RGB(0, 0, 0),     RGB(0, 0, 68),    RGB(255, 0, 0),   RGB(119, 119, 119),
                                RGB(136, 136, 136), RGB(255, 238, 238), RGB(255, 255, 255), RGB(0, 255, 0),
                                RGB(0, 0, 255),   RGB(34, 68, 102)};
    // Black text, white text, a link's blue, the poem picker's red.
    const COLORREF wanted[] = {kBlack, kWhite, RGB(0, 0, 255), RGB(255, 0, 0)};
    for (COLORREF ground : grounds)
        for (COLORREF text : wanted) {
            const COLORREF shown = ReadableTextColour(text, ground);
            EXPECT_GE(ContrastRatio(shown, ground), kReadableTextContrast)
                << std::hex << text << " on " << ground << " became " << shown;
        }
}

TEST(TextColoursTest, AColourThatStandsOutStaysAndOneThatDoesNotMovesKeepingItsHue)
{
    struct Case {
        COLORREF wanted, ground;
        bool stays;
    } cases[] = {
        {kBlack, RGB(216, 236, 208), true},      // the built-in skin's light green
        {kBlack, RGB(128, 128, 128), true},      // black still reads on a middle grey
        {kBlack, RGB(255, 0, 0), true},          // and on pure red (5.25)
        {kWhite, RGB(0, 0, 68), true},
        {RGB(0, 192, 255), kBlack, true},        // a bright colour stays
        {kBlack, RGB(0, 0, 68), false},          // black on navy turns white
        {kWhite, RGB(255, 238, 238), false},     // white on a light pink turns black
        {RGB(0, 0, 255), kBlack, false},         // a link's blue on black
        {RGB(0, 0, 128), RGB(0, 0, 68), false},  // navy on navy
        {RGB(192, 0, 0), kBlack, false},         // dark red on black
    };
    for (const Case& c : cases) {
        const COLORREF shown = ReadableTextColour(c.wanted, c.ground);
        if (c.stays) {
            EXPECT_EQ(shown, c.wanted) << std::hex << c.wanted << " on " << c.ground;
            continue;
        }
        EXPECT_NE(shown, c.wanted) << std::hex << c.wanted << " on " << c.ground;
        EXPECT_GE(ContrastRatio(shown, c.ground), kReadableTextContrast) << std::hex << c.wanted << " on " << c.ground;
        const bool grey = c.wanted == kBlack || c.wanted == kWhite;
        if (grey)
            EXPECT_TRUE(shown == kBlack || shown == kWhite) << std::hex << c.wanted << " on " << c.ground;
        else
            EXPECT_TRUE(SameHue(shown, c.wanted) && shown != kBlack && shown != kWhite)
                << std::hex << c.wanted << " on " << c.ground << " became " << shown;
    }
    EXPECT_EQ(HaloColourFor(kWhite), kBlack);
    EXPECT_EQ(HaloColourFor(kBlack), kWhite);
}

// A colour that has to move goes past the edge of readable, so that the screen's shades do not take it
// below 4.5: the dark blue of the dynasty labels on the grey skin.
TEST(TextColoursTest, AMovedColourStandsClearOfTheEdge)
{
    const COLORREF blue = RGB(0, 0, 139), grey = RGB(136, 136, 136);
    ASSERT_LT(ContrastRatio(blue, grey), kReadableTextContrast);
    EXPECT_GE(ContrastRatio(ReadableTextColour(blue, grey), grey), kMovedTextContrast);
    EXPECT_EQ(ReadableTextColour(kBlack, grey), kBlack) << "a colour that stands out stays";
}

// A frame line keeps its colour and opacity where it shows, and turns white or black, as opaque as it
// takes, where it would not.
TEST(TextColoursTest, FrameLinesShowOnEveryGround)
{
    struct Case {
        COLORREF wanted;
        BYTE alpha;
        COLORREF ground;
        COLORREF colour;  // of the line drawn
        bool keepsAlpha;
    } cases[] = {
        {kBlack, 80, kWhite, kBlack, true},                   // the soft line on white
        {RGB(34, 202, 221), 180, kWhite, RGB(34, 202, 221), true},  // the start theme's focus line on white
        {kBlack, 80, RGB(216, 236, 208), kBlack, true},       // the built-in skin's light green
        {kBlack, 80, kBlack, kWhite, true},                   // the black colour skin
        {kBlack, 180, kBlack, kWhite, true},                  // its focus line: theme colour black
        {kWhite, 180, kWhite, kBlack, true},                  // the white colour skin's focus line
        {kBlack, 20, RGB(136, 136, 136), kBlack, false},      // too faint on grey: more of it
    };
    for (const Case& c : cases) {
        const LineInk ink = VisibleLineInk(c.wanted, c.alpha, PlainGround(c.ground));
        EXPECT_EQ(ink.colour, c.colour) << std::hex << c.wanted << " on " << c.ground;
        EXPECT_EQ(ink.alpha == c.alpha, c.keepsAlpha) << std::hex << c.wanted << " on " << c.ground;
        const int a = ink.alpha;
        auto channel = [a](int g, int l) { return (g * (255 - a) + l * a) / 255; };
        const COLORREF drawn = RGB(channel(GetRValue(c.ground), GetRValue(ink.colour)),
                                   channel(GetGValue(c.ground), GetGValue(ink.colour)),
                                   channel(GetBValue(c.ground), GetBValue(ink.colour)));
        EXPECT_GE(ContrastRatio(drawn, c.ground), kVisibleLineContrast) << std::hex << c.wanted << " on " << c.ground;
    }
}

// A chosen radio's dot on its white indicator: a theme that stands out stays, a light one (the ink
// picture's pale grey, the start theme's cyan, white) deepens keeping its hue until it can be told apart.
TEST(TextColoursTest, MarksDeepenOnTheirIndicatorUntilTheyShow)
{
    const TextGround indicator = {RGB(210, 210, 210), kWhite};
    const COLORREF themes[] = {RGB(189, 185, 171), RGB(34, 202, 221), kWhite, RGB(0, 0, 139), kBlack};
    for (COLORREF theme : themes) {
        const COLORREF mark = MarkColour(theme, indicator);
        EXPECT_GE(ContrastOver(mark, indicator), kVisibleMarkContrast) << std::hex << theme;
        if (ContrastOver(theme, indicator) >= kVisibleMarkContrast)
            EXPECT_EQ(mark, theme) << std::hex << theme;
        else
            EXPECT_TRUE(SameHue(mark, theme) || theme == kWhite) << std::hex << theme << " became " << mark;
    }
}

TEST(TextColoursTest, TheGroundSpansTheAreaAndLeavesOutItsOddPixels)
{
    // A caption band in a memory context of the skin's: light grey at the top fading to black at the
    // bottom, one white pixel on it.
    MemoryContext band(40, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) {
            const int v = 160 - 8 * y;
            SetPixel(band.Dc(), x, y, RGB(v, v, v));
        }
    SetPixel(band.Dc(), 3, 3, kWhite);
    const TextGround whole = GroundOf(band.Dc());
    EXPECT_GE(GetRValue(whole.lightest), 150);
    EXPECT_LT(GetRValue(whole.lightest), 255) << "one white pixel is no part of the ground";
    EXPECT_LE(GetRValue(whole.darkest), 16);
    // Neither black nor white stands out from all of it at 4.5; the better of the two is taken.
    const COLORREF across = ReadableTextColour(kBlack, whole);
    EXPECT_TRUE(across == kBlack || across == kWhite);
    EXPECT_GE(ContrastOver(across, whole), ContrastOver(across == kBlack ? kWhite : kBlack, whole));

    // The title's line at the top of the band: black stands out there, white would not.
    const TextGround top = GroundOfArea(band.Dc(), RECT{0, 0, 40, 4});
    EXPECT_EQ(ReadableTextColour(kWhite, top), kBlack);
    // Its bottom: white.
    const TextGround bottom = GroundOfArea(band.Dc(), RECT{0, 14, 40, 20});
    EXPECT_EQ(ReadableTextColour(kBlack, bottom), kWhite);

    // Outside the picture there is nothing to read: white.
    const TextGround outside = GroundOfArea(band.Dc(), RECT{50, 0, 60, 10});
    EXPECT_EQ(outside.darkest, kWhite);
    EXPECT_EQ(outside.lightest, kWhite);
}

}  // namespace
