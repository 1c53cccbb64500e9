#pragma once
// The three-headed dragon in front of the door, on the object "Items". One head at a time,
// chosen at random, draws breath for 2 s and then breathes fire at the player, who loses a step
// of health; water thrown on the head drawing breath puts it out and leaves the head open to
// the sword for 2.5 s. With every head struck off, the body crawls away and the door opens;
// with the player's health gone, the level starts over.
#include <string>
#include <vector>

#include "engine/core/core.h"
#include "engine/render/picture.h"

namespace kh {

class Level036Vedro;

class Level036Controller : public Component {
public:
    ObjectRef atack;    // the blaze over the player while a head breathes fire
    ObjectRef hp_user;  // the player's health bar (shrinks in height)
    ObjectRef hp_boss;  // the dragon's health bar (shrinks in width)
    ObjectRef sword;    // the sword, whose sound is the blow
    ObjectRef body;     // the dragon's body
    std::vector<ObjectRef> arrHeads;  // three heads, with the children "vozdyx", "fire" and "par"
    // The heads' pictures breathing fire, drawing breath and at rest: entry 0 for the heads at
    // indexes 0 and 2, entry 1 for the middle one.
    std::vector<Picture> arrOpenHeads;
    std::vector<Picture> arrTopHeads;
    std::vector<Picture> arrNormalHeads;
    int hp_user_count = 0;  // one more than the fires the player can take
    int hp_boss_count = 0;  // one more than the heads

    // Read by the bucket.
    std::string head_name;     // the head whose turn it is
    bool isAirShowing = false; // that head is drawing breath

    /// The next turn: a random head still standing draws breath; with none left, the body goes.
    void fire();
    /// The sword on `head`: struck off if it is open.
    void atackHead(SceneObject* head);
    /// The head of this turn stops drawing breath.
    void hideAir();
    /// The head of this turn is at rest.
    void headToNormalState();
    void restartLevel();
    /// The head of this turn breathes fire at the player.
    void showOpenHead();
    /// The fire dies down; the next turn 1 s later.
    void hideFire();
    /// The headless body crawls off; the door opens after that.
    void hideBody();
    void openDoor();

    static void describe(TypeBuilder<Level036Controller>& t);

protected:
    void onStart() override;

private:
    SceneObject* currentHead() const;
    /// The head's entry in a picture list.
    const Picture* pictureFor(const std::vector<Picture>& list, const char* field) const;
    void setHeadPicture(const std::vector<Picture>& list, const char* field);
    void declineHpUser();
    void declineHpBoss();

    int randomHead = -1;
    Level036Vedro* vedro = nullptr;
};

}  // namespace kh
