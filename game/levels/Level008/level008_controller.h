#pragma once
// The horse at the stable door: brushed clean, it takes its tack (the blanket before the
// saddle, the bridle at any time); fully tacked, the whip sends it off and the door opens.
#include "engine/core/core.h"

namespace kh {

class Level008Comb;

class Level008Controller : public Component {
public:
    ObjectRef pokrivalo;  // the blanket on the horse (inactive until put on)
    ObjectRef uzda;       // the bridle on the horse
    ObjectRef sedlo;      // the saddle on the horse
    ObjectRef horse;
    ObjectRef knutAudio;  // the crack of the whip

    /// The blanket used on the horse: put on once the horse is clean.
    void showPokrivalo();
    /// The saddle used on the horse: put on over the blanket.
    void showSedlo();
    /// The bridle used on the horse: put on once the horse is clean.
    void showUzda();
    /// The whip used on the tacked horse.
    void hideHorse();
    void hideHorse2();
    void openDoor();

    static void describe(TypeBuilder<Level008Controller>& t);

protected:
    void onStart() override;

private:
    bool isHorseClean() const;

    CompRef<Level008Comb> comb;
};

}  // namespace kh
