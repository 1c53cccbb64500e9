#pragma once
// Scene and template files: finding them, loading a scene into a game, instancing templates,
// and checking every file (`keyhole --validate`).
//
// A scene file holds root statements:
//   object NAME { ... }                 an object with its properties, components and children
//   instance TEMPLATE [NAME] { ... }    a copy of data/templates/TEMPLATE.scene, then overrides
// Inside an object:
//   active false | tag "T" | layer 30 | position x y [z] | rotation z | rotation x y z | scale s | scale x y [z]
//   object NAME { ... } | instance TEMPLATE [NAME] { ... }
//   ClassName { field value; ...; enabled false }
// Inside an instance block the same statements change the copy: a child `object` or a component
// block of a class the object already has is merged into what is there; others are added.
// References ("Items/bucket", "bucket", "Exit@Exit") are resolved once the whole tree exists:
// first inside the enclosing template instance, then from the scene root, then as a unique name.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene_value.h"

namespace kh {

class Game;
class SceneObject;

struct ContentPaths {
    std::filesystem::path dataDir;    // data/: scenes/, templates/, text/, sounds/
    std::filesystem::path levelsDir;  // game/levels/: LevelNNN/LevelNNN.scene
};

class SceneLibrary {
public:
    explicit SceneLibrary(ContentPaths paths);

    /// Re-reads the list of scene and template files.
    void scan();
    bool hasScene(const std::string& name) const;
    bool hasTemplate(const std::string& name) const;
    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    const ContentPaths& paths() const { return paths_; }

    /// Builds scene `name` into `game` (objects at the scene root). On any fault, logs every
    /// fault, removes what was built and returns false.
    bool loadScene(Game& game, const std::string& name);
    /// A copy of template `name` under `parent` (scene root when null); nullptr and a log line
    /// on a fault.
    SceneObject* instantiate(Game& game, const std::string& name, SceneObject* parent);
    /// Builds scene text (tests, tools) into `game`; returns the faults (empty: success).
    std::vector<std::string> loadText(Game& game, const std::string& text, const std::string& fileName);

    /// Loads every scene and template into a scratch game and returns every fault found.
    std::vector<std::string> validateAll();

    /// Wires this library into a game as its scene and template loader.
    void attachTo(Game& game);

private:
    struct Parsed {
        std::vector<SceneNode> statements;
        std::string error;
    };
    const Parsed& parsedFile(const std::filesystem::path& file);
    std::vector<std::string> build(Game& game, const std::vector<SceneNode>& statements, const std::string& file,
                                   SceneObject* parent, SceneObject** firstRoot);

    ContentPaths paths_;
    std::map<std::string, std::filesystem::path> scenes_;
    std::map<std::string, std::filesystem::path> templates_;
    std::map<std::filesystem::path, Parsed> cache_;
    friend class SceneBuilder;
};

}  // namespace kh
