#pragma once
// The parsed text of scene and template files: statements with arguments and optional blocks.
//
//   object "bucket" {            <- statement "object", one argument, a block
//     position -1.5 -2           <- statement "position", two number arguments
//     Sprite { picture "🪣"; size 0.9 0.9 }
//   }
//
// Every token and statement remembers its line, so faults name the place.
#include <string>
#include <vector>

namespace kh {

struct Token {
    enum class Kind { Word, String, Number, List };
    Kind kind = Kind::Word;
    std::string text;           // word or string contents; the number as written
    double number = 0;          // Number only
    std::vector<Token> items;   // List only: [ a b c ]
    int line = 0;

    bool isText() const { return kind == Kind::Word || kind == Kind::String; }
};

struct SceneNode {
    std::string head;                 // the statement's first word
    std::vector<Token> args;          // everything after it on the statement
    std::vector<SceneNode> children;  // the block, if any
    bool hasBlock = false;
    int line = 0;
};

const char* tokenKindName(Token::Kind kind);

}  // namespace kh
