#pragma once
// How a shape or a text looks on the canvas. Plain values: copy them freely.
#include <vector>

#include "engine/core/math.h"

namespace kh {

enum class ShapeKind { Rect, RoundBox, Ellipse, Polygon };

struct ShapeStyle {
    ShapeKind kind = ShapeKind::Rect;
    Color fill = Color::white();
    Color outline = Color::clear();
    float outlineWidthPx = 0;     // drawn inside the shape's bounds, so the size stays the size
    float cornerRadius = 0.2f;    // RoundBox: fraction 0..0.5 of the smaller side
    std::vector<Vec2> points;     // Polygon: corners in -0.5..0.5 of the size, y down, in order
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextStyle {
    float sizePx = 32;
    Color color = Color::black();
    HAlign hAlign = HAlign::Center;   // where the anchor is on the text block, and how lines align
    VAlign vAlign = VAlign::Middle;
    float wrapWidthPx = 0;            // 0: lines break only at '\n'
    bool bold = false;
    float rotationDeg = 0;            // counter-clockwise on screen, about the anchor
    Color outline = Color::clear();
    float outlineWidthPx = 0;
};

}  // namespace kh
