// Where a message box opens, as rectangles: centred on its owner and kept inside the work area.
#include <gtest/gtest.h>

#include "skin/forms/message_box_place.h"

TEST(MessageBoxPlaceTest, CentredOnTheOwnerAsFarAsTheAreaLets)
{
    // A 1024 by 768 area at 0,0 for most rows; the bar and second-screen rows bring their own
    // areas, the latter with negative coordinates.
    const RECT screen = {0, 0, 1024, 768};
    // Each row gives box, owner, area and the expected result. Odd sizes truncate: (0+600-301)/2 =
    // 149. Past the right edge, the centred left (900+1300-300)/2 = 950 gives way to 1024-300 =
    // 724.
    const struct {
        const char* what;
        RECT box;
        RECT owner;
        RECT area;
        RECT placed;
    } cases[] = {
        {"an owner inside the area", {10, 10, 310, 110}, {100, 100, 700, 500}, screen, {250, 250, 550, 350}},
        {"an owner of odd size", {0, 0, 301, 101}, {0, 0, 600, 401}, screen, {149, 150, 450, 251}},
        {"an owner smaller than the box", {0, 0, 300, 100}, {500, 400, 600, 440}, screen, {400, 370, 700, 470}},
        {"an owner past the right and bottom edges", {0, 0, 300, 100}, {900, 700, 1300, 1000}, screen,
         {724, 668, 1024, 768}},
        {"an owner past the left and top edges", {0, 0, 300, 100}, {-400, -300, 0, 0}, screen, {0, 0, 300, 100}},
        {"a box larger than the area", {0, 0, 1200, 900}, {100, 100, 700, 500}, screen, {0, 0, 1200, 900}},
        {"an area that starts below a bar", {0, 0, 300, 100}, {0, 0, 400, 100}, {0, 40, 1024, 768},
         {50, 40, 350, 140}},
        {"a second screen left of the first", {0, 0, 300, 100}, {-1000, 100, -600, 400}, {-1280, 0, 0, 1024},
         {-950, 200, -650, 300}},
    };
    // Only CentredWithin is called, so no window or screen is needed; a failure prints the row's
    // name and the rectangle that came out.
    for (const auto& c : cases) {
        const RECT placed = CentredWithin(c.box, c.owner, c.area);
        EXPECT_TRUE(EqualRect(&placed, &c.placed))
            << c.what << ": (" << placed.left << "," << placed.top << ")-(" << placed.right << "," << placed.bottom << ")";
    }
}
