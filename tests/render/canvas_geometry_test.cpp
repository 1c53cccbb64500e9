/*
 * Checks how shapes become contours, how contours are cut into triangles and how they are shrunk
 * or grown. The results are compared mostly by signed area, so the tests do not depend on where a
 * contour starts or how finely a curve is divided. An empty contour stands for a shape with
 * nothing to draw.
 */
#include "engine/render/canvas_geometry.h"

#include <gtest/gtest.h>

namespace kh {
namespace {

namespace geo = canvas_geometry;

// Adds signed areas, so a triangle wound the wrong way subtracts and a doubled one adds too much;
// either spoils the sum.
float trianglesArea(const std::vector<Vec2>& contour, const std::vector<int>& indices) {
    float area = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        area += geo::signedArea({contour[indices[i]], contour[indices[i + 1]], contour[indices[i + 2]]});
    }
    return area;
}

TEST(CanvasGeometry, ContoursHaveTheAreaOfTheirShape) {
    ShapeStyle style;
    struct Case {
        ShapeKind kind;
        float expectedArea;
    };
    const float w = 100, h = 60;
    // Gives 15. The four corners together lose (4 - pi) * 225, about 193, which leaves about 5807
    // of 6000.
    const float r = 0.25f * 2 * 30;   // cornerRadius 0.25 of the smaller side (60)
    const Case cases[] = {{ShapeKind::Rect, w * h},
                          {ShapeKind::RoundBox, w * h - (4 - kPi) * r * r},
                          {ShapeKind::Ellipse, kPi * 50 * 30}};
    for (const Case& c : cases) {
        style.kind = c.kind;
        style.cornerRadius = 0.25f;
        const auto contour = geo::shapeContour(style, {w, h});
        // One percent of slack, since curves are approximated by straight pieces.
        EXPECT_NEAR(geo::signedArea(contour), c.expectedArea, c.expectedArea * 0.01f) << static_cast<int>(c.kind);
    }
}

TEST(CanvasGeometry, ConcavePolygonTrianglesCoverItExactlyInEitherWinding) {
    ShapeStyle style;
    style.kind = ShapeKind::Polygon;
    // An L shape of three unit cells (size 1 x 1 maps -0.5..0.5 onto itself).
    style.points = {{-0.5f, -0.5f}, {0, -0.5f}, {0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int reversed = 0; reversed < 2; ++reversed) {
        if (reversed) std::reverse(style.points.begin(), style.points.end());
        const auto contour = geo::shapeContour(style, {2, 2});
        ASSERT_EQ(contour.size(), 6u);
        // Positive in both rounds: the contour comes out in one winding whatever the order of the
        // points.
        EXPECT_NEAR(geo::signedArea(contour), 3.0f, 1e-4f);
        const auto indices = geo::triangulate(contour);
        // Six corners make four triangles of three indices.
        EXPECT_EQ(indices.size(), 12u);
        EXPECT_NEAR(trianglesArea(contour, indices), 3.0f, 1e-4f);   // no triangle outside, none doubled
    }
}

TEST(CanvasGeometry, DegenerateShapesHaveNoContour) {
    ShapeStyle style;
    style.kind = ShapeKind::Polygon;
    style.points = {{0, 0}, {0.5f, 0.5f}};
    EXPECT_TRUE(geo::shapeContour(style, {10, 10}).empty());
    style.points = {{0, 0}, {0.2f, 0.2f}, {0.4f, 0.4f}};   // all on one line
    EXPECT_TRUE(geo::shapeContour(style, {10, 10}).empty());
    style.kind = ShapeKind::Rect;
    EXPECT_TRUE(geo::shapeContour(style, {0, 10}).empty());
    EXPECT_TRUE(geo::lineContour({0, 0}, {10, 0}, 0).empty());
    // Width decides: no width gives nothing, no length still gives a mark.
    EXPECT_FALSE(geo::lineContour({5, 5}, {5, 5}, 4).empty());   // a dot
}

TEST(CanvasGeometry, OffsetMovesInwardForPositiveDistance) {
    ShapeStyle style;
    const auto square = geo::shapeContour(style, {10, 10});
    // One unit off each side leaves 8 x 8; the line below grows it to 12 x 12.
    EXPECT_NEAR(geo::signedArea(geo::offsetContour(square, 1)), 64, 1e-3f);
    EXPECT_NEAR(geo::signedArea(geo::offsetContour(square, -1)), 144, 1e-3f);
}

}  // namespace
}  // namespace kh
