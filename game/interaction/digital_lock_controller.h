#pragma once
// A code lock on a lock picture. A tap zooms it in or out (onClick, from the touch listener on
// lock_collider); digit buttons on it call onNumClick with their own object, whose name is the
// digit ("C" clears). A wrong code of full length flashes an error and clears after 0.5 s; the
// right code turns the zoom off for good, puts the lock back (at z 0), tells `items`
// ("onOpenDoor") and then opens the door on "Exit".
#include <string>

#include "engine/core/core.h"
#include "engine/render/label.h"

namespace kh {

class Digital_lock_controller : public Component {
public:
    static constexpr float kZoomSeconds = 0.5f;
    static constexpr float kErrorSeconds = 0.5f;
    static constexpr float kOpenSeconds = 0.5f;

    ObjectRef toolboxAudio;  // its sound plays as the door is opened
    ObjectRef lock_collider; // the collider with the TouchListener that calls onClick
    ObjectRef errorAudio;
    ObjectRef magicAudio;
    ObjectRef items;         // optional: told "onOpenDoor" when the lock opens
    std::string password;
    CompRef<Label> text;     // the display

    /// Zooms the lock in, or back to where it stood.
    void onClick();
    /// One press of the button `button`: its name is a digit, or "C" to clear.
    void onNumClick(SceneObject* button);
    /// Plays the toolbox sound and has the door open one second later.
    void openDoor();
    /// Empties the display after a wrong code and takes input again.
    void reset();
    /// Puts the unlocked lock back and tells `items`; the door follows.
    void open();

    bool zoomed() const { return isScaled; }
    bool showingError() const { return isError; }

    static void describe(TypeBuilder<Digital_lock_controller>& t);

protected:
    void onStart() override;

private:
    /// Logs a fault naming `what` and this lock when `ref` is empty; returns the object.
    /// Tweens (or with 0 s, sets) `o` to the world position `world`.
    static void moveTo(SceneObject& o, Vec3 world, float seconds);
    void scaleTo(Vec3 worldScale, float seconds);
    void setDrawingOrder(int order);

    Vec3 startScale;
    Vec3 startPos;
    Vec3 lock_collider_startPos;
    bool isScaled = false;
    bool isError = false;
};

}  // namespace kh
