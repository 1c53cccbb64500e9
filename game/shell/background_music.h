#pragma once
// A music object kept across scenes; a second one destroys itself.
#include "engine/core/core.h"

namespace kh {

class BackgroundMusic : public Component {
public:
    static BackgroundMusic* getInstance();
    void playBgMusic(bool isPlaying);
    static void describe(TypeBuilder<BackgroundMusic>& t);

protected:
    void onCreate() override;
};

}  // namespace kh
