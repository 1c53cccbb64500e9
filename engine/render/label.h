#pragma once
// Text in the scene or the interface, placed by its alignment on the object's position.
// Sizes are world units; the text turns with the object.
#include <string>

#include "engine/render/canvas_styles.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween_targets.h"

namespace kh {

KH_ENUM_NAMES(HAlign, "Left", "Center", "Right");
KH_ENUM_NAMES(VAlign, "Top", "Middle", "Bottom");

class Label : public Drawable, public Tintable {
public:
    std::string text;                 // UTF-8; '\n' breaks lines
    float fontSize = 0.4f;            // world units before the object's scale
    Color color = Color::black();
    HAlign align = HAlign::Center;    // where the position is on the text block, and line alignment
    VAlign valign = VAlign::Middle;
    float wrapWidth = 0;              // world units; 0: lines break only at '\n'
    bool bold = false;
    Color outline = Color::clear();
    float outlineWidth = 0;           // world units

    void setText(const std::string& t) { text = t; }
    void setAlpha(float alpha) { color.a = alpha; }
    /// The size of the text block in world units (0 x 0 for empty text).
    Vec2 drawnSize() const;

    // Colour tweens.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void draw(Canvas& canvas, const CameraView& view) override;
    void prepare(Canvas& canvas, const CameraView& view) override;
    bool wantsDrawing() const override { return !text.empty(); }
    bool mayShowIn(const CameraView& view) const override;

    static void describe(TypeBuilder<Label>& t);

private:
    TextStyle styleFor(float pixelsPerUnit, const Pose2D& pose) const;
};

}  // namespace kh
