#pragma once
// A button with a web address per platform; this game opens `androidUrl` (the store and
// policy pages of the game's own platform). `iOsUrl` is carried for the scene data only.
#include <string>

#include "engine/core/core.h"

namespace kh {

class OpenUrlOnClickForAnyPlatform : public Component {
public:
    std::string iOsUrl;
    std::string androidUrl;

    /// Opens `androidUrl` on a tap.
    void OnClick();

    static void describe(TypeBuilder<OpenUrlOnClickForAnyPlatform>& t);
};

}  // namespace kh
