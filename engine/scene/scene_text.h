#pragma once
// Reads the text of scene and template files into statements (see engine/core/scene_value.h).
//
//   // a comment to the end of the line
//   object "Items" {                       statement: a word, arguments, an optional { block }
//     position -1.5 2 0                    numbers
//     Sprite { picture "🪣"; color #d0a060 }   ';' or a line break ends a statement
//     points [ 0 1  1 0 ]                  a list, which may span lines
//   }
//
// Strings are in double quotes with \" \\ \n escapes. Files are untrusted: size and nesting
// are bounded, and every fault names file and line.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_value.h"

namespace kh {

struct SceneTextResult {
    std::vector<SceneNode> statements;
    std::string error;  // "file:line: message", empty when the text parsed
    bool ok() const { return error.empty(); }
};

constexpr size_t kMaxSceneTextBytes = 4 * 1024 * 1024;
constexpr int kMaxSceneNesting = 48;
/// The largest number a scene file may write (far beyond any coordinate; a float holds it).
constexpr double kMaxSceneNumber = 1e9;
/// What one load may build at most: objects in all, template instances included. Going over is
/// one fault, and nothing of the load is built.
constexpr size_t kMaxObjectsPerLoad = 20000;

/// `text` with control bytes written as \xNN, so a message about a hostile file prints cleanly.
std::string printableText(std::string_view text);

SceneTextResult parseSceneText(std::string_view text, const std::string& fileName);

}  // namespace kh
