#pragma once
// The dark cellar. The fuse box on the wall, its cover screwed shut, holds six wire pieces
// turned every which way; a tap on a piece turns it a quarter clockwise. With every piece back
// in its place the current flows: the box zooms out, and from then on the lever switches the
// cellar lamp, whose light shows the key on the floor. A key once picked up stays picked up.
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level066Controller : public Component {
public:
    std::vector<ObjectRef> arrProvada;  // the wire pieces, each with a Level066Provod and a box collider
    ObjectRef magicAudio;    // activated on success (its sound plays as it wakes)
    ObjectRef cap;           // the fuse box's cover, whose Animator swings it open when enabled
    ObjectRef korobka;       // the inside of the fuse box with the wires
    ObjectRef collider2;     // the fuse box's tap area (a box collider)
    ObjectRef lever;         // Animator with the triggers "on" and "off"
    ObjectRef currentLight;  // the lamp's light
    ObjectRef key;
    ObjectRef doorlock;
    CompRef<AudioSource> clickAudio;  // the click of a wire piece turning

    /// A tap on the wire piece `provod`: it clicks and turns a quarter.
    void rotateGo(SceneObject* provod);
    /// Every piece in place: the wires are done and the box zooms out half a second later.
    void checkFinish();
    /// The key tapped in the light: it is picked up and stays seen when the light goes out.
    void clickToKey();
    /// The lever flips; with the wires done, the lamp follows it 0.2 s later.
    void clickToLever();
    /// Swings the fuse box's cover open.
    void openCap();
    /// Zooms the fuse box in, or back to its place on the wall.
    void scaleKorobka();
    void showLight();
    /// The key on the padlock: the padlock goes and the door opens a second later.
    void openDoor();

    static void describe(TypeBuilder<Level066Controller>& t);

protected:
    void onStart() override;

private:
    void fireLever(const char* trigger);

    bool isScaled = false;
    bool isLeverOn = false;
    bool isMiniGameFinish = false;
    bool isKeyToInventory = false;
    Vec3 korobkaStartScale;
    Vec3 korobkaStartPos;
};

}  // namespace kh
