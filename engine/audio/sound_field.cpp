#include "engine/audio/sound_field.h"

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "engine/audio/audio_system.h"
#include "engine/core/game.h"

namespace kh {
namespace {

std::filesystem::path definitionsIn(const std::filesystem::path& dataDir) {
    return dataDir / "sounds" / "effects.json";
}

// The sound names of a data folder, for loads into a game without an AudioSystem (the
// `--validate` check, tools). Read once per file version; only names are needed, nothing is
// synthesized.
bool definedInDataDir(const std::filesystem::path& dataDir, const std::string& name) {
    struct Cached {
        std::filesystem::file_time_type stamp;
        std::shared_ptr<SoundLibrary> library;
    };
    static std::mutex mutex;
    static std::map<std::filesystem::path, Cached> cache;

    const std::filesystem::path file = definitionsIn(dataDir);
    std::error_code ec;
    const auto stamp = std::filesystem::last_write_time(file, ec);
    std::lock_guard lock(mutex);
    Cached& entry = cache[file];
    if (!entry.library || entry.stamp != stamp) {
        entry.library = std::make_shared<SoundLibrary>();
        if (!ec) entry.library->loadFile(file);  // a missing file leaves only "menu_tune"
        entry.stamp = stamp;
    }
    return entry.library->has(name);
}

}  // namespace

bool isKnownSound(LoadContext& ctx, const std::string& name) {
    if (name.empty()) return true;
    if (Game* game = ctx.game())
        if (AudioSystem* audio = game->subsystem<AudioSystem>()) return audio->library().has(name);
    return definedInDataDir(ctx.dataDir(), name);
}

bool FieldCodec<SoundName>::read(const SceneNode& n, SoundName& out, LoadContext& ctx) {
    std::string name;
    if (!FieldCodec<std::string>::read(n, name, ctx)) return false;
    if (!isKnownSound(ctx, name)) {
        std::string where = ctx.dataDir();
        if (Game* game = ctx.game())
            if (AudioSystem* audio = game->subsystem<AudioSystem>()) where = audio->dataDir().string();
        ctx.error(n.line, "unknown sound \"" + name + "\" (not defined in " + definitionsIn(where).string() + ")");
        return false;
    }
    out.name = std::move(name);
    return true;
}

}  // namespace kh
