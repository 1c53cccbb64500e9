#pragma once
// A sound chosen by name in scene data ("creak", "menu_tune"). Reading it checks the name
// against the sounds of the game being loaded, so a misspelt sound is a load error, not a
// silent source.
#include <string>

#include "engine/core/field_codec.h"

namespace kh {

struct SoundName {
    std::string name;  // empty: no sound
    bool operator==(const SoundName&) const = default;
};

/// True when `name` is a sound the loading game can play: its AudioSystem's library when it has
/// one, else the definitions in the data folder of the load. The empty name is always accepted.
bool isKnownSound(LoadContext& ctx, const std::string& name);

template <>
struct FieldCodec<SoundName> {
    static const char* typeName() { return "sound name"; }
    static bool read(const SceneNode& n, SoundName& out, LoadContext& ctx);
    static std::string write(const SoundName& v) { return FieldCodec<std::string>::write(v.name); }
};

}  // namespace kh
