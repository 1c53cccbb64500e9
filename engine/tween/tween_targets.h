#pragma once
// What colour, alpha, volume and picture animation act on. Components that have a colour
// (sprites, labels), a loudness (sound sources) or a picture derive from these, and tweens and
// clips reach them through the object's components without knowing their classes.
#include <string>

#include "engine/core/math.h"

namespace kh {

/// A component drawn in a colour (RGBA, channels 0..1; alpha 0 is invisible).
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color c) = 0;
};

/// A component with a loudness 0..1.
class VolumeControl {
public:
    virtual ~VolumeControl() = default;
    virtual float volume() const = 0;
    virtual void setVolume(float v) = 0;
};

/// A component that shows a picture given as text: "emoji:🔑", "ellipse", ...
class PictureHolder {
public:
    virtual ~PictureHolder() = default;
    virtual std::string pictureText() const = 0;
    virtual void setPictureText(const std::string& desc) = 0;
};

}  // namespace kh
