// Where the skin tells an outside tool it drew text: the strings a paint draws on a memory context
// become a control's when the context is copied to it, and the form's answer hands them on.
#include <gtest/gtest.h>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "skin/core/memory_dc.h"
#include "skin/core/testing/skin_test_support.h"
#include "skin/core/text_ink.h"

namespace {

// Draws the text in the colour (ARGB) on the context, in the box, as a skin painter does.
void PaintText(HDC dc, const char* text, uint32_t argb, const RectF& box)
{
    GdipGraphics graphics;
    ASSERT_TRUE(graphics.CreateFromHDC(dc));
    GdipFont font;
    ASSERT_TRUE(font.CreateFontFromName("宋体", 12, 0, 2));
    GdipSolidBrush brush;
    ASSERT_TRUE(brush.CreateSolidFill(argb));
    ASSERT_TRUE(graphics.DrawString(text, font, brush, box));
}

class TextInkTest : public testing::Test {
protected:
    void SetUp() override
    {
        StartNotingTextInk();
        control_ = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 100, 40, nullptr, nullptr, nullptr, nullptr);
        picture_ = CreateMemoryDC(120, 60);
        ASSERT_NE(picture_, nullptr);
    }
    void TearDown() override
    {
        ReleaseMemoryDC(picture_);
        DestroyWindow(control_);
    }
    TextInkQuestion Ask(HWND control)
    {
        TextInkQuestion question = {};
        question.control = reinterpret_cast<uintptr_t>(control);
        question.count = -1;
        EXPECT_EQ(AnswerTextInk(question), 1);
        return question;
    }

    HWND control_ = nullptr;
    HDC picture_ = nullptr;
};

}  // namespace

TEST_F(TextInkTest, TheTextOfAPaintBecomesTheControlsWhereItsPictureIsCopied)
{
    EXPECT_EQ(Ask(control_).count, 0) << "nothing drawn yet";
    PaintText(picture_, "名字", 0xFF123456, RectF{10.5f, 5, 60, 20});
    PaintText(picture_, "评分", 0xFFFF0000, RectF{10, 30, 40, 16});
    TakeTextInk(control_, picture_, POINT{3, -4});
    const TextInkQuestion answer = Ask(control_);
    ASSERT_EQ(answer.count, 2);
    // The box in the control's coordinates, whole pixels around the drawn box; the colour as COLORREF.
    EXPECT_EQ(answer.inks[0].box.left, 13);
    EXPECT_EQ(answer.inks[0].box.top, 1);
    EXPECT_EQ(answer.inks[0].box.right, 74);
    EXPECT_EQ(answer.inks[0].box.bottom, 21);
    EXPECT_EQ(answer.inks[0].colour, static_cast<uint32_t>(RGB(0x12, 0x34, 0x56)));
    EXPECT_EQ(answer.inks[1].colour, static_cast<uint32_t>(RGB(0xFF, 0, 0)));

    // The next paint with text takes their place; one without text, or with translucent text only,
    // leaves them.
    PaintText(picture_, "浅", 0x80000000, RectF{0, 0, 20, 20});
    TakeTextInk(control_, picture_);
    EXPECT_EQ(Ask(control_).count, 2);
    PaintText(picture_, "新", 0xFF000000, RectF{0, 0, 20, 20});
    TakeTextInk(control_, picture_);
    const TextInkQuestion fresh = Ask(control_);
    ASSERT_EQ(fresh.count, 1);
    EXPECT_EQ(fresh.inks[0].colour, static_cast<uint32_t>(RGB(0, 0, 0)));
}

TEST_F(TextInkTest, TextOfAReleasedContextIsForgottenAndAnAnswerHoldsAtMostItsRoom)
{
    PaintText(picture_, "丢", 0xFF000000, RectF{0, 0, 20, 20});
    ForgetTextInk(picture_);
    TakeTextInk(control_, picture_);
    EXPECT_EQ(Ask(control_).count, 0) << "what was drawn on a released context is no control's";

    for (int i = 0; i < kMostTextInks + 4; ++i)
        PaintText(picture_, "字", 0xFF000000, RectF{static_cast<float>(i), 0, 20, 20});
    TakeTextInk(control_, picture_);
    const TextInkQuestion answer = Ask(control_);
    EXPECT_EQ(answer.count, kMostTextInks);
    EXPECT_EQ(answer.inks[0].box.left, 0) << "the first strings drawn";
    EXPECT_EQ(Ask(nullptr).count, 0) << "no control";
}

TEST_F(TextInkTest, TextTheSystemDrawsInTheSkinsColourIsToldAsTheSkinTellsIt)
{
    PaintText(picture_, "旧", 0xFF000000, RectF{0, 0, 20, 20});
    TakeTextInk(control_, picture_);
    TellTextInk(control_, RECT{0, 0, 60, 18}, RGB(0x20, 0x40, 0x60));
    const TextInkQuestion answer = Ask(control_);
    ASSERT_EQ(answer.count, 1) << "in place of what was known";
    EXPECT_EQ(answer.inks[0].box.right, 60);
    EXPECT_EQ(answer.inks[0].box.bottom, 18);
    EXPECT_EQ(answer.inks[0].colour, static_cast<uint32_t>(RGB(0x20, 0x40, 0x60)));
}
