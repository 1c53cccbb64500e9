#pragma once
// A picture in the scene: an emoji, a shape or an image, tinted by `color` (alpha = opacity).
// Shapes are filled with `color` and edged with `outline`.
#include <string>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/picture.h"
#include "engine/render/picture_field.h"
#include "engine/tween/tween_targets.h"

namespace kh {

class Sprite : public Drawable, public Tintable, public PictureHolder {
public:
    Picture picture;
    Vec2 size{1, 1};                  // world units before the object's scale
    Color color = Color::white();     // tint for emoji and images, fill for shapes
    Color outline = Color::clear();   // shapes only
    float outlineWidth = 0;           // world units, drawn inside the shape
    float cornerRadius = 0.2f;        // roundbox: fraction 0..0.5 of the smaller side
    std::vector<Vec2> points;         // polygon corners, -0.5..0.5 of the size, y up, in order
    bool flipX = false;
    bool flipY = false;
    bool visible = true;

    void show() { visible = true; }
    void hide() { visible = false; }
    void setVisible(bool on) { visible = on; }
    /// Swaps the picture for the one `desc` names; a bad one is logged and the picture stays.
    void setPicture(const std::string& desc);
    void setAlpha(float alpha) { color.a = alpha; }

    /// The picture's bounds in world units: size times the object's scale, and for an emoji or
    /// image whose bitmap is not square the real (narrower) bounds.
    Vec2 drawnSize() const;
    /// The world box around the drawn picture, its turn included (x, y: the lower-left corner).
    Rect bounds() const;

    // Colour tweens and picture swaps in animation clips.
    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }
    std::string pictureText() const override { return picture.toString(); }
    void setPictureText(const std::string& desc) override { setPicture(desc); }

    void draw(Canvas& canvas, const CameraView& view) override;
    void prepare(Canvas& canvas, const CameraView& view) override;
    bool wantsDrawing() const override { return visible && picture.kind != PictureKind::None; }
    bool mayShowIn(const CameraView& view) const override;

    static void describe(TypeBuilder<Sprite>& t);
};

}  // namespace kh
