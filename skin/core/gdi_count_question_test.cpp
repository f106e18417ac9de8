// The count of its GDI objects the program tells an outside tool: the objects it makes and deletes
// move it by as many, and where the system counts them too (Windows) the two agree.
#include <gtest/gtest.h>

#include <vector>

#include "skin/core/gdi_count_question.h"

TEST(GdiCountQuestionTest, TheCountFollowsTheObjectsMadeAndDeleted)
{
    const DWORD before = CountOwnGdiObjects();
    ASSERT_GT(before, 0u) << "a process with windows holds GDI objects (the stock ones at least)";
    std::vector<HGDIOBJ> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(CreateSolidBrush(RGB(i, 2, 3)));
    for (int i = 0; i < 3; ++i)
        made.push_back(CreatePen(PS_SOLID, i + 1, RGB(4, 5, 6)));
    made.push_back(CreateBitmap(8, 8, 1, 32, nullptr));
    made.push_back(CreateRectRgn(0, 0, 4, 4));
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(CountOwnGdiObjects(), before + made.size() + 1);
    if (const DWORD system = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) {
        EXPECT_EQ(CountOwnGdiObjects(), system);
    }
    for (HGDIOBJ object : made)
        DeleteObject(object);
    DeleteDC(dc);
    EXPECT_EQ(CountOwnGdiObjects(), before);
}
