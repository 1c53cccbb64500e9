#pragma once
// The old rotary telephone and the freight lift. Six digits dialled on the close-up of the dial
// are checked against the number on the lift company's poster; a wrong number gives the busy
// tone and starts over. The right one calls the lift: eight seconds later its doors open and a
// stranger steps out. If the floor hatch in front of the lift is open he falls through it and
// the exit opens; otherwise he goes back down after four seconds, and the phone calls him again.
#include <string>
#include <vector>

#include "engine/core/core.h"

namespace kh {

class AudioSource;

class Level082Controller : public Component {
public:
    std::string clickGameObjName;  // the hole being dialled; empty when none
    std::string currentPass;       // the digits dialled so far
    std::string password = "381592";  // the lift company's number on the poster

    CompRef<AudioSource> phoneSource;        // the click at the finger stop
    CompRef<AudioSource> phoneNumberSource;  // the dial running back
    CompRef<AudioSource> phoneBusySource;    // the busy tone
    CompRef<AudioSource> phoneGudokSource;   // the dial tone: the call goes through
    std::vector<ObjectRef> arrCifri;         // the digit holes, each named by its digit
    ObjectRef phone;                         // the close-up of the dial, with a box collider
    ObjectRef doors;                         // the lift doors: an Animator ("open"), "door1" and "Door2"
    ObjectRef stranger;
    ObjectRef luk;                           // the floor hatch

    /// Every hole but `name` gets its collider switched on or off.
    void enableCollider(bool isEnabled, const std::string& name);
    /// A hole is back home: a complete wrong number gives the busy tone, the right one the call.
    void checkFinish();
    /// The phone on the table: opens or closes the close-up of the dial; once the lift has been
    /// called and the stranger has gone, it calls the lift back instead.
    void scalePhone();
    /// The floor hatch slides open.
    void openLuk();

    void disablePhone();
    void showStranger();
    void hideStranger();
    void killStranger();
    void stopGudokAudio();

    static void describe(TypeBuilder<Level082Controller>& t);

protected:
    void onStart() override;

private:
    /// The lift doors open; the stranger appears 1.5 s later.
    void openDoor();
    bool phoneColliderEnabled() const;

    bool isLukOpen = false;
    Vec3 leftDoorStartPos;
    Vec3 rightDoorStartPos;
};

}  // namespace kh
