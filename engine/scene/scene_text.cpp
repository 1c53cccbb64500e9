#include "engine/scene/scene_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>

namespace kh {

std::string printableText(std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += char(c);
        }
    }
    return out;
}

namespace {

class Parser {
public:
    Parser(std::string_view text, const std::string& file)
        : text_(text), file_(file), statementScratch_(kMaxSceneNesting + 2), argScratch_(kMaxSceneNesting + 2) {}

    SceneTextResult run() {
        SceneTextResult result;
        if (text_.size() > kMaxSceneTextBytes) {
            result.error = file_ + ":1: file is larger than " + std::to_string(kMaxSceneTextBytes) + " bytes";
            return result;
        }
        if (text_.size() >= 3 && text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;  // byte order mark
        if (!parseBlock(result.statements, 0, false)) result.error = error_;
        return result;
    }

private:
    bool fail(const std::string& msg) {
        if (error_.empty()) error_ = file_ + ":" + std::to_string(line_) + ": " + printableText(msg);
        return false;
    }

    // Skips spaces, tabs and comments; stops at a line break (which ends a statement).
    void skipBlanks() {
        while (pos_ < text_.size()) {
            char c = text_[pos_];
            if (c == ' ' || c == '\t' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '/') {
                while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }
    void skipBlanksAndBreaks() {
        for (;;) {
            skipBlanks();
            if (pos_ < text_.size() && (text_[pos_] == '\n' || text_[pos_] == ';')) {
                if (text_[pos_] == '\n') ++line_;
                ++pos_;
            } else {
                return;
            }
        }
    }

    // Letters, digits, every byte of a UTF-8 sequence and the punctuation a word may hold; one
    // table look-up per byte (the biggest scene files run to some 200 KB).
    struct WordChars {
        bool table[256] = {};
        constexpr WordChars() {
            for (int c = 0x80; c < 256; ++c) table[c] = true;
            for (int c = '0'; c <= '9'; ++c) table[c] = true;
            for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
            for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
            for (char c : std::string_view("_-+.#/@:()!*%=<>?&,'")) table[static_cast<unsigned char>(c)] = true;
        }
    };
    static bool isWordChar(unsigned char c) {
        static constexpr WordChars kWordChars;
        return kWordChars.table[c];
    }

    bool parseToken(Token& t, int depth) {
        if (depth > kMaxSceneNesting) return fail("lists are nested too deeply");
        t.line = line_;
        char c = text_[pos_];
        if (c == '"') return parseString(t);
        if (c == '[') {
            ++pos_;
            t.kind = Token::Kind::List;
            for (;;) {
                // lists may span lines
                for (;;) {
                    skipBlanks();
                    if (pos_ < text_.size() && text_[pos_] == '\n') {
                        ++line_;
                        ++pos_;
                    } else {
                        break;
                    }
                }
                if (pos_ >= text_.size()) return fail("list is not closed with ]");
                if (text_[pos_] == ']') {
                    ++pos_;
                    return true;
                }
                if (text_[pos_] == ';' || text_[pos_] == '{' || text_[pos_] == '}')
                    return fail(std::string("unexpected '") + text_[pos_] + "' in a list");
                Token item;
                if (!parseToken(item, depth + 1)) return false;
                t.items.push_back(std::move(item));
            }
        }
        size_t start = pos_;
        while (pos_ < text_.size() && isWordChar(static_cast<unsigned char>(text_[pos_]))) ++pos_;
        if (pos_ == start) return fail(std::string("unexpected character '") + c + "'");
        t.text.assign(text_.data() + start, pos_ - start);
        // Only a token that starts like a number (or like nan and inf, refused below) can be
        // one: most are words.
        const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(t.text[0])));
        if (!std::isdigit(static_cast<unsigned char>(first)) && !std::strchr("-+.ni", first)) {
            t.kind = Token::Kind::Word;
            return true;
        }
        double v = 0;
        const char* b = t.text.data();
        const char* e = b + t.text.size();
        if (*b == '+') ++b;
        auto [p, ec] = std::from_chars(b, e, v);
        if (ec == std::errc() && p == e && b != e) {
            // No NaN, no infinity, nothing a float cannot hold: such a value would only fault later.
            if (!std::isfinite(v) || std::fabs(v) > kMaxSceneNumber)
                return fail("\"" + t.text + "\" is not a finite number within +-" + std::to_string(int64_t(kMaxSceneNumber)));
            t.kind = Token::Kind::Number;
            t.number = v;
        } else {
            t.kind = Token::Kind::Word;
        }
        return true;
    }

    bool parseString(Token& t) {
        ++pos_;
        t.kind = Token::Kind::String;
        while (pos_ < text_.size()) {
            // The plain run up to the next quote, escape or line break in one go.
            size_t plain = pos_;
            while (plain < text_.size() && text_[plain] != '"' && text_[plain] != '\\' && text_[plain] != '\n') ++plain;
            t.text.append(text_.data() + pos_, plain - pos_);
            pos_ = plain;
            if (pos_ >= text_.size()) break;
            char c = text_[pos_++];
            if (c == '"') return true;
            if (c == '\n') return fail("string is not closed before the end of the line");
            if (c == '\\') {
                if (pos_ >= text_.size()) break;
                char e = text_[pos_++];
                switch (e) {
                    case 'n': t.text += '\n'; break;
                    case 't': t.text += '\t'; break;
                    case '"': t.text += '"'; break;
                    case '\\': t.text += '\\'; break;
                    default: return fail(std::string("unknown escape \\") + e + " in a string");
                }
            }
        }
        return fail("string is not closed");
    }

    // Statements until '}' (inBlock) or the end of the text. They are gathered in a vector
    // kept for this depth and moved into `out` at its exact size, as are each statement's
    // arguments (a block below uses the vectors of the next depth): a big scene holds some
    // 30,000 tokens, and vectors grown one by one moved them at every doubling.
    bool parseBlock(std::vector<SceneNode>& out, int depth, bool inBlock) {
        if (depth > kMaxSceneNesting) return fail("blocks are nested too deeply");
        std::vector<SceneNode>& statements = statementScratch_[depth];
        statements.clear();
        auto done = [&] {
            out.assign(std::make_move_iterator(statements.begin()), std::make_move_iterator(statements.end()));
            statements.clear();
            return true;
        };
        for (;;) {
            skipBlanksAndBreaks();
            if (pos_ >= text_.size()) return inBlock ? fail("block is not closed with }") : done();
            char c = text_[pos_];
            if (c == '}') {
                if (!inBlock) return fail("'}' without a block to close");
                ++pos_;
                return done();
            }
            std::vector<Token>& args = argScratch_[depth];
            args.clear();
            SceneNode node;
            node.line = line_;
            Token head;
            if (!parseToken(head, depth)) return false;
            if (head.kind == Token::Kind::List) return fail("a statement cannot start with a list");
            node.head = std::move(head.text);
            for (;;) {
                skipBlanks();
                if (pos_ >= text_.size()) break;
                char d = text_[pos_];
                if (d == '\n' || d == ';' || d == '}') break;
                if (d == '{') {
                    ++pos_;
                    node.hasBlock = true;
                    if (!parseBlock(node.children, depth + 1, true)) return false;
                    break;
                }
                args.emplace_back();
                if (!parseToken(args.back(), depth)) return false;
            }
            node.args.assign(std::make_move_iterator(args.begin()), std::make_move_iterator(args.end()));
            statements.push_back(std::move(node));
        }
    }

    std::string_view text_;
    std::string file_;
    std::vector<std::vector<SceneNode>> statementScratch_;   // by depth
    std::vector<std::vector<Token>> argScratch_;             // by depth
    size_t pos_ = 0;
    int line_ = 1;
    std::string error_;
};

}  // namespace

SceneTextResult parseSceneText(std::string_view text, const std::string& fileName) {
    return Parser(text, fileName).run();
}

}  // namespace kh
