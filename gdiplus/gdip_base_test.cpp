// The object model shared by every wrapper: deletes, getters on empty wrappers, empty wrappers as
// arguments, handle hand-over, the per-thread status and the text converters.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_font.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_matrix.h"
#include "gdiplus/gdip_path.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/gdip_region.h"
#include "gdiplus/gdip_string_format.h"
#include "gdiplus/testing/gdip_test_support.h"

namespace {

// Leaves InvalidParameter as the thread's last status.
void FailOnce()
{
    GdipPen empty;
    EXPECT_EQ(empty.GetPenWidth(), 0.0f);
    EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
}

// One case per wrapper kind: the lambda creates, deletes, forces a known failure status, then
// returns the result of a second delete.
struct DeleteCase {
    const char* name;
    std::function<bool()> createThenDeleteTwice;
};

TEST(GdipObjectModel, SecondDeleteFailsWithoutTouchingTheStatus)
{
    // The canvas supplies the device context for the graphics case; the other cases need none.
    TestCanvas canvas(8, 8);
    const DeleteCase cases[] = {
        {"graphics",
         [&] {
             GdipGraphics g;
             EXPECT_TRUE(g.CreateFromHDC(canvas.Dc()));
             EXPECT_TRUE(g.DeleteGraphics());
             // A known status set between the deletes shows whether the second delete touched it:
             // any native call would overwrite it.
             FailOnce();
             return g.DeleteGraphics();
         }},
        {"pen",
         [] {
             GdipPen pen;
             EXPECT_TRUE(pen.CreatePen(0xFF000000, 1));
             EXPECT_TRUE(pen.DeletePen());
             FailOnce();
             return pen.DeletePen();
         }},
        {"solid brush",
         [] {
             GdipSolidBrush brush;
             EXPECT_TRUE(brush.CreateSolidFill(0xFF00FF00));
             EXPECT_TRUE(brush.DeleteBrush());
             FailOnce();
             return brush.DeleteBrush();
         }},
        {"path",
         [] {
             GdipPath path;
             EXPECT_TRUE(path.CreatePath());
             EXPECT_TRUE(path.DeletePath());
             FailOnce();
             return path.DeletePath();
         }},
        {"string format",
         [] {
             GdipStringFormat format;
             EXPECT_TRUE(format.CreateStringFormat());
             EXPECT_TRUE(format.DeleteStringFormat());
             FailOnce();
             return format.DeleteStringFormat();
         }},
        {"matrix",
         [] {
             GdipMatrix matrix;
             EXPECT_TRUE(matrix.CreateMatrix());
             EXPECT_TRUE(matrix.DeleteMatrix());
             FailOnce();
             return matrix.DeleteMatrix();
         }},
        {"region",
         [] {
             GdipRegion region;
             EXPECT_TRUE(region.CreateRegion());
             EXPECT_TRUE(region.DeleteRegion());
             FailOnce();
             return region.DeleteRegion();
         }},
        {"font family",
         [] {
             // Families are fetched rather than created, yet their delete must still refuse a
             // second run.
             GdipFontFamily family;
             EXPECT_TRUE(family.GetGenericFontFamilySansSerif());
             EXPECT_TRUE(family.DeleteFontFamily());
             FailOnce();
             return family.DeleteFontFamily();
         }},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.createThenDeleteTwice());
        EXPECT_EQ(LastGdipStatus(), kInvalidParameter) << "the second delete must make no call";
    }
}

TEST(GdipObjectModel, GettersOnEmptyWrappersGiveZeroAndInvalidParameter)
{
    GdipGraphics graphics;
    GdipPen pen;
    GdipSolidBrush solid;
    GdipLinearGradientBrush linear;
    GdipPath path;
    GdipMatrix matrix;
    GdipStringFormat format;
    GdipFont font;
    GdipFontFamily family;
    // Each result is widened to double so one table covers float, integer, colour and bool getters
    // alike; every one must read 0.
    const std::pair<const char*, std::function<double()>> getters[] = {
        {"smoothing mode", [&] { return graphics.GetSmoothingMode(); }},
        {"dpi", [&] { return graphics.GetDpiX(); }},
        {"pen width", [&] { return pen.GetPenWidth(); }},
        {"pen colour", [&] { return pen.GetPenColor(); }},
        {"brush type", [&] { return solid.GetBrushType(); }},
        {"solid colour", [&] { return solid.GetSolidFillColor(); }},
        {"wrap mode", [&] { return linear.GetLineWrapMode(); }},
        {"point count", [&] { return path.GetPointCount(); }},
        {"offset", [&] { return matrix.GetMatrixOffsetX(); }},
        {"identity", [&] { return matrix.IsMatrixIdentity(); }},
        {"format flags", [&] { return format.GetStringFormatFlags(); }},
        {"font size", [&] { return font.GetFontSize(); }},
        {"em height", [&] { return family.GetEmHeight(0); }},
    };
    for (const auto& getter : getters) {
        SCOPED_TRACE(getter.first);
        EXPECT_EQ(getter.second(), 0.0);
        EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
    }
    // Getters with non-numeric results are checked apart, the name as empty text and the bounds by
    // their width; the status check after them covers the last call only.
    EXPECT_EQ(family.GetFamilyName(), "");
    EXPECT_EQ(path.GetPathWorldBounds().width, 0.0f);
    EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
}

TEST(GdipObjectModel, EmptyWrapperArgumentsPassNullAndFail)
{
    TestCanvas canvas(8, 8);
    GdipGraphics graphics;
    ASSERT_TRUE(graphics.CreateFromHDC(canvas.Dc()));
    GdipSolidBrush noBrush;
    EXPECT_FALSE(graphics.FillRectangle(noBrush, 0, 0, 4, 4));
    EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
    GdipPen noPen;
    EXPECT_FALSE(graphics.DrawLine(noPen, 0, 0, 4, 4));
    // Pixel 2,2 lies inside the 4x4 fill and on the line from 0,0 to 4,4, so either call drawing
    // would have changed it.
    EXPECT_EQ(canvas.Rgb(2, 2), 0xFFFFFFu) << "nothing may be drawn";
    // Where GDI+ allows none, an empty wrapper means none: no string format, no matrix.
    GdipPath path;
    ASSERT_TRUE(path.CreatePath());
    ASSERT_TRUE(path.AddPathRectangle(1, 2, 3, 4));
    // With neither transform nor pen widening, the bounds equal the added rectangle: x 1, y 2, 3
    // wide, 4 high.
    const RectF bounds = path.GetPathWorldBounds(GdipMatrix(), GdipPen());
    EXPECT_EQ(LastGdipStatus(), kOk);
    EXPECT_FLOAT_EQ(bounds.x, 1);
    EXPECT_FLOAT_EQ(bounds.height, 4);
}

TEST(GdipObjectModel, AHandedOverHandleServesBaseAndConcreteOperations)
{
    GdipSolidBrush owner;
    ASSERT_TRUE(owner.CreateSolidFill(0xFF123456));
    void* const handle = owner.GetNativeHandle();
    {
        GdipSolidBrush borrower;
        // The borrower stores the owner's handle without a new object; it must be emptied again
        // before its destruction so that only the owner releases the brush.
        borrower.SetNativeHandle(handle);
        EXPECT_EQ(borrower.GetNativeHandle(), handle);
        // The base getter (brush type) and the solid-brush getters both work through a handle
        // given by SetNativeHandle alone.
        EXPECT_EQ(borrower.GetBrushType(), 0);
        EXPECT_EQ(borrower.GetSolidFillColor(), 0xFF123456u);
        EXPECT_TRUE(borrower.SetSolidFillColor(0xFF654321));
        borrower.SetNativeHandle(nullptr);
        EXPECT_TRUE(borrower.IsEmpty());
        EXPECT_EQ(borrower.GetSolidFillColor(), 0u);
        EXPECT_EQ(LastGdipStatus(), kInvalidParameter);
    }
    // The colour set through the borrower shows on the owner because both used one native brush.
    EXPECT_EQ(owner.GetSolidFillColor(), 0xFF654321u);
}

TEST(GdipObjectModel, CloneIntoAHoldingTargetReplacesItsObject)
{
    GdipSolidBrush first, target;
    ASSERT_TRUE(first.CreateSolidFill(0xFF0000FF));
    ASSERT_TRUE(target.CreateSolidFill(0xFFFF0000));
    // Cloning into a target that already holds its own brush releases that brush and leaves the
    // target holding a copy of first's.
    ASSERT_TRUE(first.CloneBrush(target));
    EXPECT_TRUE(first.DeleteBrush());
    EXPECT_EQ(target.GetSolidFillColor(), 0xFF0000FFu) << "the copy outlives the original";
    // A failed clone leaves the target as it was.
    EXPECT_FALSE(first.CloneBrush(target));
    EXPECT_EQ(target.GetSolidFillColor(), 0xFF0000FFu);
}

TEST(GdipObjectModel, AFamilyOutlivesItsWrapperUntilDeleted)
{
    void* native = nullptr;
    std::string name;
    {
        // The wrapper is destroyed at the end of this block while the native family is kept by
        // address.
        GdipFontFamily family;
        ASSERT_TRUE(family.CreateFontFamilyFromName("宋体"));
        native = family.GetNativeHandle();
        name = family.GetFamilyName();
    }
    GdipFontFamily again;
    // A fresh wrapper adopts the address, reads the same name, then deletes the family itself so
    // nothing is left behind.
    again.SetNativeHandle(native);
    EXPECT_EQ(again.GetFamilyName(), name) << "destroying the wrapper released nothing";
    EXPECT_TRUE(again.DeleteFontFamily());
}

TEST(GdipObjectModel, StatusIsKeptPerThread)
{
    GdipMatrix matrix;
    ASSERT_TRUE(matrix.CreateMatrix());
    EXPECT_EQ(LastGdipStatus(), kOk);
    int workerStatus = -1;
    // The worker's failure is stored only for the worker; the main thread's Ok from CreateMatrix
    // must survive the join.
    std::thread worker([&] {
        GdipPen empty;
        EXPECT_FALSE(empty.SetPenWidth(2));
        workerStatus = LastGdipStatus();
    });
    worker.join();
    EXPECT_EQ(workerStatus, kInvalidParameter);
    EXPECT_EQ(LastGdipStatus(), kOk) << "a worker's failure must not show on this thread";
}

TEST(GdipTextConverters, WideBytesOfGbkTexts)
{
    // Each UTF-16 unit is written low byte first and the text ends in one zero unit; the expected
    // bytes are fixed in the test.
    EXPECT_EQ(TextToWideBytes("宋体"), std::string("\x8B\x5B\x53\x4F\0\0", 6));
    EXPECT_EQ(TextToWideBytes(""), std::string(2, '\0'));
    // One unit gives four bytes: A, its zero high byte, and the two-byte terminator.
    EXPECT_EQ(TextToWideBytes("A"), std::string("A\0\0\0", 4));
    EXPECT_EQ(WideToText(L"黑体ab"), "黑体ab");
    EXPECT_EQ(WideToText(nullptr), "");
    // A round trip through the wide bytes must give back the original text, full-width brackets
    // and ASCII digits included.
    const std::string wide = TextToWideBytes("张三丰【100分】");
    EXPECT_EQ(WideToText(reinterpret_cast<const wchar_t*>(wide.data())), "张三丰【100分】");
}

}  // namespace
