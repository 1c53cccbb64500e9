// Draws the game's icon with its own renderer, at one size: a wooden door with a golden key in
// front of it, from the emoji font and our shapes (no outside art).
//   keyhole_icon SIZE FILE.png
#include <cstdlib>
#include <iostream>
#include <string>

#include "engine/render/canvas.h"
#include "engine/render/canvas_styles.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: keyhole_icon SIZE FILE.png\n";
        return 2;
    }
    const int size = std::atoi(argv[1]);
    if (size < 16 || size > 1024) {
        std::cerr << "keyhole_icon: SIZE is 16 to 1024\n";
        return 2;
    }
    auto canvas = kh::Canvas::createOffscreen(size, size);
    if (!canvas) return 1;
    const float s = float(size);
    canvas->clear(kh::Color::clear());

    // The door: a dark frame, the lighter leaf, its two panels and a brass knob.
    kh::ShapeStyle frame;
    frame.kind = kh::ShapeKind::RoundBox;
    frame.fill = kh::Color::hex(0x6d4c41);
    frame.outline = kh::Color::hex(0x4e342e);
    frame.outlineWidthPx = s * 0.03f;
    frame.cornerRadius = 0.08f;
    canvas->drawShape(frame, {s * 0.5f, s * 0.5f}, {s * 0.7f, s * 0.94f}, 0);
    kh::ShapeStyle leaf = frame;
    leaf.fill = kh::Color::hex(0xa1887f);
    leaf.outline = kh::Color::hex(0x795548);
    leaf.outlineWidthPx = s * 0.02f;
    leaf.cornerRadius = 0.04f;
    canvas->drawShape(leaf, {s * 0.5f, s * 0.53f}, {s * 0.56f, s * 0.8f}, 0);
    kh::ShapeStyle panel = leaf;
    panel.fill = kh::Color::hex(0x8d6e63);
    panel.outline = kh::Color::hex(0x6d4c41);
    canvas->drawShape(panel, {s * 0.5f, s * 0.35f}, {s * 0.42f, s * 0.28f}, 0);
    canvas->drawShape(panel, {s * 0.5f, s * 0.71f}, {s * 0.42f, s * 0.28f}, 0);
    kh::ShapeStyle knob;
    knob.kind = kh::ShapeKind::Ellipse;
    knob.fill = kh::Color::hex(0xffca28);
    knob.outline = kh::Color::hex(0xc79a00);
    knob.outlineWidthPx = s * 0.012f;
    canvas->drawShape(knob, {s * 0.7f, s * 0.53f}, {s * 0.08f, s * 0.08f}, 0);

    // The key, large, across the lower right.
    canvas->drawEmoji("🔑", {s * 0.62f, s * 0.68f}, s * 0.52f, 0, kh::Color::white(), false, false);

    return canvas->savePng(argv[2]) ? 0 : 1;
}
