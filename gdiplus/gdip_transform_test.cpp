// Matrices, and the transforms about a centre point that the graphics, the brushes and the pen share.
#include <gtest/gtest.h>

#include <functional>

#include "gdiplus/gdip_brush.h"
#include "gdiplus/gdip_graphics.h"
#include "gdiplus/gdip_matrix.h"
#include "gdiplus/gdip_pen.h"
#include "gdiplus/testing/gdip_test_support.h"

namespace {

constexpr int kNotImplemented = 6;

// Wraps the point in a one-element vector so the matrix's list transform can map it. A failed
// transform is recorded as a test failure, but whatever the vector then holds is still returned.
PointF Map(const GdipMatrix& matrix, PointF point)
{
    std::vector<PointF> points{point};
    EXPECT_TRUE(matrix.TransformMatrixPoints(points));
    return points[0];
}

// Each case applies a transform about (10, 10) to an object's identity transform and reads that
// transform back into the matrix; it gives the status of the first step that failed (0 when none).
struct AboutCentreCase {
    const char* name;
    // The loop passes order as 0 or 1, labelled prepend and append. run fills result, and its flag
    // picks a scale by 2 about the centre over a rotation by 90 degrees about it.
    std::function<int(int order, GdipMatrix& result, bool scale)> run;
};

// Turns a wrapper's bool into 0 on success or into the layer's last status on failure. The cases
// can then be compared with 0 and with kNotImplemented.
int StatusOf(bool ok) { return ok ? 0 : LastGdipStatus(); }

TEST(GdipTransforms, RotationAndScaleAboutACentreAgreeEverywhere)
{
    // The canvas only supplies the DC for the graphics case. The lambdas capture it and the centre
    // by reference, so they are only run inside this test.
    TestCanvas canvas(4, 4);
    const PointF centre{10, 10};
    const AboutCentreCase cases[] = {
        {"graphics",
         [&](int order, GdipMatrix& result, bool scale) {
             GdipGraphics g;
             EXPECT_TRUE(g.CreateFromHDC(canvas.Dc()));
             const bool ok = scale ? g.ScaleWorldTransformAt(2, 2, centre, order)
                                   : g.RotateWorldTransformAt(90, centre, order);
             // When the transform call fails, its status is returned at once. The read-back never
             // runs, so it cannot replace that last status.
             return ok ? StatusOf(g.GetWorldTransform(result)) : LastGdipStatus();
         }},
        {"linear gradient",
         [&](int order, GdipMatrix& result, bool scale) {
             GdipLinearGradientBrush brush;
             EXPECT_TRUE(brush.CreateLineBrush(PointF{0, 0}, PointF{1, 0}, 0xFF000000, 0xFFFFFFFF));
             const bool ok = scale ? brush.ScaleLineTransformAt(2, 2, centre, order)
                                   : brush.RotateLineTransformAt(90, centre, order);
             return ok ? StatusOf(brush.GetLineTransform(result)) : LastGdipStatus();
         }},
        {"pen",
         [&](int order, GdipMatrix& result, bool scale) {
             GdipPen pen;
             EXPECT_TRUE(pen.CreatePen(0xFF000000, 1));
             const bool ok = scale ? pen.ScalePenTransformAt(2, 2, centre, order)
                                   : pen.RotatePenTransformAt(90, centre, order);
             return ok ? StatusOf(pen.GetPenTransform(result)) : LastGdipStatus();
         }},
        {"matrix",
         [&](int order, GdipMatrix& result, bool scale) {
             // The matrix case works on result directly: there is no owning object and nothing to
             // read back.
             EXPECT_TRUE(result.CreateMatrix());
             return StatusOf(scale ? result.ScaleMatrixAt(2, 2, centre, order)
                                   : result.RotateMatrixAt(90, centre, order));
         }},
    };
    // Every case starts from the identity, so prepending and appending the transform about the
    // centre must give the same matrix. Both orders are therefore checked against the same points.
    for (const AboutCentreCase& c : cases)
        for (int order : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (order ? " append" : " prepend"));
            GdipMatrix rotation;
            const int rotated = c.run(order, rotation, false);
            // Only the linear-gradient case may skip, and only on exactly this status. Any other
            // non-zero status fails the assertion below.
            if (rotated == kNotImplemented && std::string(c.name) == "linear gradient")
                continue;  // Wine 8 does not rotate linear-gradient transforms, and the call says so
            ASSERT_EQ(rotated, 0);
            // (20, 10) lies 10 units right of the centre. A 90-degree turn takes it 10 units below
            // the centre, to (10, 20).
            const PointF turned = Map(rotation, {20, 10});
            EXPECT_NEAR(turned.x, 10, 1e-4);
            EXPECT_NEAR(turned.y, 20, 1e-4);
            // The centre must map to itself. This holds only if the translation to and from the
            // centre surrounds the rotation.
            const PointF fixed = Map(rotation, centre);
            EXPECT_NEAR(fixed.x, 10, 1e-4);
            EXPECT_NEAR(fixed.y, 10, 1e-4);
            GdipMatrix scaling;
            // The scale step has no skip for any case. (11, 10) is 1 unit right of the centre and
            // lies on its row, so scaling by 2 gives (12, 10).
            ASSERT_EQ(c.run(order, scaling, true), 0);
            const PointF scaled = Map(scaling, {11, 10});
            EXPECT_NEAR(scaled.x, 12, 1e-4);
            EXPECT_NEAR(scaled.y, 10, 1e-4);
        }
}

TEST(GdipMatrixTest, ElementsOffsetsAndReset)
{
    GdipMatrix matrix;
    ASSERT_TRUE(matrix.CreateMatrix());
    EXPECT_TRUE(matrix.IsMatrixIdentity());
    // The vector starts with three entries. The expected six afterwards show that
    // GetMatrixElements resizes it.
    std::vector<float> elements{7, 7, 7};
    ASSERT_TRUE(matrix.GetMatrixElements(elements));
    EXPECT_EQ(elements, (std::vector<float>{1, 0, 0, 1, 0, 0}));
    ASSERT_TRUE(matrix.TranslateMatrix(10, 20));
    EXPECT_FLOAT_EQ(matrix.GetMatrixOffsetX(), 10);
    EXPECT_FLOAT_EQ(matrix.GetMatrixOffsetY(), 20);
    // The shear and scale make the matrix more than a translation, so the inverse below is tested
    // on a general matrix.
    ASSERT_TRUE(matrix.ShearMatrix(0.5f, 0, 1));
    ASSERT_TRUE(matrix.ScaleMatrix(3, 4));
    EXPECT_FALSE(matrix.IsMatrixIdentity());
    GdipMatrix copy;
    ASSERT_TRUE(matrix.CloneMatrix(copy));
    EXPECT_TRUE(copy.MatrixEquals(matrix));
    ASSERT_TRUE(copy.InvertMatrix());
    // The inverse times the matrix should give the identity. Float rounding means the check uses a
    // tolerance rather than exact equality.
    ASSERT_TRUE(copy.MultiplyMatrix(matrix));
    ASSERT_TRUE(copy.GetMatrixElements(elements));
    const float identity[] = {1, 0, 0, 1, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(elements[i], identity[i], 1e-4) << "element " << i;
    ASSERT_TRUE(matrix.ResetMatrix());
    EXPECT_TRUE(matrix.IsMatrixIdentity());

    // Vectors ignore the translation.
    ASSERT_TRUE(matrix.CreateMatrixElements(2, 0, 0, 2, 5, 5));
    // With scale 2 and offset (5, 5), the vector (1, 1) becomes (2, 2); the offset is not added.
    std::vector<Point> vectors{{1, 1}};
    ASSERT_TRUE(matrix.VectorTransformMatrixPointsI(vectors));
    EXPECT_EQ(vectors[0].x, 2);
    EXPECT_EQ(vectors[0].y, 2);

    // This matrix is never created. Its offset still reads 0, and deleting it reports false.
    GdipMatrix empty;
    EXPECT_FLOAT_EQ(empty.GetMatrixOffsetY(), 0);
    EXPECT_FALSE(empty.DeleteMatrix());
}

}  // namespace
