/*
 * Turns a shape style or a line into a closed contour, and contours into inset copies and triangle
 * index lists. Shape and line contours both pass through one normalising step that leaves them
 * either empty or with positive area, and the inset and the triangulation rely on that orientation
 * to tell inside from outside. Nothing is kept between calls: results go into the caller's
 * vectors, which are refilled, except that triangulation appends its indices.
 */
#include "engine/render/canvas_geometry.h"

#include <algorithm>
#include <cmath>

namespace kh::canvas_geometry {
namespace {

// Enough segments that a curve looks round at its size, never absurdly many.
int segmentsForArc(float radiusPx, float arcFraction) {
    // About one segment per 3 px of arc: a full circle of radius 10 is 62.8 px long and gets 20,
    // its quarter gets 5.
    const float perimeter = 2 * kPi * radiusPx * arcFraction;
    return std::clamp(static_cast<int>(perimeter / 3.0f), 3, 96);
}

// Both ends are included, so this adds segments + 1 points and arcs that meet repeat a point,
// which normalize drops.
void appendArc(std::vector<Vec2>& out, Vec2 center, Vec2 radius, float fromRad, float toRad, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float t = fromRad + (toRad - fromRad) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({center.x + radius.x * std::cos(t), center.y + radius.y * std::sin(t)});
    }
}

// Compacts in place: the write position never passes the read position. The closing loop then
// drops tail points that coincide with the first, since the contour closes implicitly.
void removeDuplicates(std::vector<Vec2>& contour) {
    size_t kept = 0;
    for (Vec2 p : contour) {
        if (kept == 0 || (p - contour[kept - 1]).length() > 1e-4f) contour[kept++] = p;
    }
    while (kept > 1 && (contour.front() - contour[kept - 1]).length() <= 1e-4f) --kept;
    contour.resize(kept);
}

// Positive orientation, no repeated points, and nothing left when there is no area.
void normalize(std::vector<Vec2>& contour) {
    // Checked first because a NaN area would pass the comparison below, which is false for NaN.
    for (Vec2 p : contour) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            contour.clear();
            return;
        }
    }
    removeDuplicates(contour);
    if (contour.size() < 3) {
        contour.clear();
        return;
    }
    const float area = signedArea(contour);
    if (std::fabs(area) < 1e-6f) {
        contour.clear();
        return;
    }
    if (area < 0) std::reverse(contour.begin(), contour.end());
}

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Needs a triangle of positive area; points on its border count as inside.
bool insideTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
}

}  // namespace

float signedArea(const std::vector<Vec2>& contour) {
    float twice = 0;
    for (size_t i = 0; i < contour.size(); ++i) twice += cross(contour[i], contour[(i + 1) % contour.size()]);
    return twice / 2;
}

void shapeContour(const ShapeStyle& style, Vec2 sizePx, std::vector<Vec2>& out) {
    out.clear();
    // A negative size counts as its magnitude and does not mirror the shape.
    const Vec2 half{std::fabs(sizePx.x) / 2, std::fabs(sizePx.y) / 2};
    if (half.x <= 0 || half.y <= 0) return;
    switch (style.kind) {
    case ShapeKind::Rect:
        out.insert(out.end(), {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
        break;
    case ShapeKind::RoundBox: {
        // The radius is a fraction of the shorter side: 0.25 on a 100 x 40 box gives 0.25 * 2 * 20
        // = 10 px, and 0.5 makes the short ends half circles.
        const float r = (std::isfinite(style.cornerRadius) ? std::clamp(style.cornerRadius, 0.0f, 0.5f) : 0.0f) * 2 * std::min(half.x, half.y);
        if (r < 0.5f) {
            out.insert(out.end(), {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
            break;
        }
        const int seg = segmentsForArc(r, 0.25f);
        // Corners in turn, each a quarter circle; a zero-length side between them is removed later.
        appendArc(out, {half.x - r, half.y - r}, {r, r}, 0, kPi / 2, seg);
        appendArc(out, {-half.x + r, half.y - r}, {r, r}, kPi / 2, kPi, seg);
        appendArc(out, {-half.x + r, -half.y + r}, {r, r}, kPi, 1.5f * kPi, seg);
        appendArc(out, {half.x - r, -half.y + r}, {r, r}, 1.5f * kPi, 2 * kPi, seg);
        break;
    }
    case ShapeKind::Ellipse: {
        const int seg = segmentsForArc(std::max(half.x, half.y), 1.0f);
        appendArc(out, {0, 0}, half, 0, 2 * kPi, seg);
        out.pop_back();  // the last point repeats the first
        break;
    }
    case ShapeKind::Polygon:
        // Points are fractions of the full size from the centre: (0.5, -0.5) in a 100 x 40 box
        // lands on (50, -20).
        for (Vec2 p : style.points) out.push_back({p.x * 2 * half.x, p.y * 2 * half.y});
        break;
    }
    normalize(out);
}

void lineContour(Vec2 a, Vec2 b, float widthPx, std::vector<Vec2>& out) {
    out.clear();
    const Vec2 d = b - a;
    const float len = d.length();
    const float r = std::fabs(widthPx) / 2;
    if (r <= 0) return;
    // When the ends coincide any direction will do: the two half circles close into a round dot.
    const float angle = len > 1e-6f ? std::atan2(d.y, d.x) : 0.0f;
    const int seg = segmentsForArc(r, 0.5f);
    appendArc(out, b, {r, r}, angle - kPi / 2, angle + kPi / 2, seg);
    appendArc(out, a, {r, r}, angle + kPi / 2, angle + 1.5f * kPi, seg);
    normalize(out);
}

void offsetContour(const std::vector<Vec2>& contour, float distance, std::vector<Vec2>& out) {
    const size_t n = contour.size();
    out.resize(n);
    // Turning an edge by (-y, x) points inward only for positive area: a square's top edge (1, 0)
    // gives (0, 1), down into the square.
    auto inwardNormal = [&](size_t from) {
        const Vec2 d = contour[(from + 1) % n] - contour[from];
        const float len = d.length();
        return len > 0 ? Vec2{-d.y / len, d.x / len} : Vec2{};
    };
    for (size_t i = 0; i < n; ++i) {
        const Vec2 n1 = inwardNormal((i + n - 1) % n);
        const Vec2 n2 = inwardNormal(i);
        Vec2 m = n1 + n2;
        const float mLen = m.length();
        // The edges double back and their normals cancel, so there is no mitre direction to
        // normalise.
        if (mLen < 1e-6f) {
            out[i] = contour[i] + n2 * distance;
            continue;
        }
        m = m / mLen;
        // Mitre length, capped so that sharp corners do not grow long spikes.
        const float cosHalf = std::max(m.x * n1.x + m.y * n1.y, 0.34f);
        // At a right angle cosHalf is 0.707, so a distance of 2 moves the corner 2.83 px, leaving
        // both sides 2 px in. The cap limits the move to about 2.9 times the distance.
        out[i] = contour[i] + m * (distance / cosHalf);
    }
}

void triangulate(const std::vector<Vec2>& contour, std::vector<int>& result, std::vector<int>& left) {
    left.resize(contour.size());
    for (size_t i = 0; i < left.size(); ++i) left[i] = static_cast<int>(i);
    // Ear clipping: fine for the few dozen corners a picture has.
    size_t guard = left.size() * left.size() + 8;
    size_t i = 0;
    while (left.size() > 3 && guard-- > 0) {
        const size_t n = left.size();
        const int ia = left[(i + n - 1) % n], ib = left[i % n], ic = left[(i + 1) % n];
        const Vec2 a = contour[ia], b = contour[ib], c = contour[ic];
        // Only a strictly convex corner can be an ear; straight and inward ones wait until
        // clipping changes their neighbours.
        bool ear = cross(b - a, c - b) > 0;
        for (size_t k = 0; ear && k < n; ++k) {
            const int ip = left[k];
            if (ip == ia || ip == ib || ip == ic) continue;
            if (insideTriangle(contour[ip], a, b, c)) ear = false;
        }
        if (ear) {
            result.insert(result.end(), {ia, ib, ic});
            // The index stays put, because the next corner slides into the freed slot.
            left.erase(left.begin() + static_cast<long>(i % n));
        } else {
            ++i;
        }
        if (i >= left.size()) i = 0;
    }
    if (left.size() == 3) {
        result.insert(result.end(), {left[0], left[1], left[2]});
    } else {
        // A self-crossing outline has no ears everywhere: fill the rest as a fan.
        for (size_t k = 1; k + 1 < left.size(); ++k) result.insert(result.end(), {left[0], left[k], left[k + 1]});
    }
}

// With y down, (1, 0) turned by 90 becomes (0, -1), which is up on screen.
Vec2 rotateOnScreen(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degToRad(degrees);
    const float c = std::cos(r), s = std::sin(r);
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

}  // namespace kh::canvas_geometry
