#pragma once
// The padlock game, on the object "Items": a close-up in which a padlock slides in showing a
// keyhole picture picked at random; the key with the same picture opens it and lights the next
// progress point, a wrong key puts all the points out. When every picture has been opened once
// in a row, the close-up goes and the door opens.
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/core.h"
#include "engine/render/picture_field.h"

namespace kh {

class Level088Controller : public Component {
public:
    ObjectRef scvajina;                  // the keyhole picture on the padlock (Sprite)
    ObjectRef zamok;                     // the padlock
    ObjectRef zamokTop;                  // its shackle: Animator "open", "close"; sound
    ObjectRef minigame;                  // the close-up (inactive at start)
    std::vector<ObjectRef> arrPoints;    // the progress points, one per picture (Sprite)
    CompRef<AudioSource> magicSound;
    CompRef<AudioSource> errorSound;
    CompRef<AudioSource> clickSound;
    std::vector<Picture> arrSprScvajina; // the keyhole pictures; a key's name holds its picture's name

    /// A tap on the padlock of the door: the close-up opens (not once the game is won).
    void showMiniGame();
    /// The padlock slides into the middle of the close-up.
    void showZamok();
    /// A finger on a key: it clicks and grows a little.
    void keyTouchDown(SceneObject* key);
    /// A key tapped: the right one opens the padlock, a wrong one wipes the progress.
    void clickToKey(SceneObject* key);
    void openDoor();
    /// The next keyhole picture not yet opened in this row (or the win, after the last).
    void showScvajina();
    void openZamok();
    void hideZamok();
    void zamokToStartPos();

    /// The name of a keyhole picture, as key names hold it: the emoji itself.
    static std::string pictureName(const Picture& picture);

    static void describe(TypeBuilder<Level088Controller>& t);

protected:
    void onStart() override;

private:
    bool wasShown(int index) const;
    void triggerShackle(const char* trigger);
    std::string shownName() const;

    Vec3 zamokStartPos;
    Vec3 zamokTopPos;
    bool isFinish = false;
    bool isTouchDown = false;
    std::vector<int> arrRandoms;  // the picture indices shown in this row, in order
    int rand = 0;
};

}  // namespace kh
