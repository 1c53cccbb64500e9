/*
 * Converts the values of a scene line into C++ field types and some of them back into text. The
 * readers share helpers that check the number and kind of values, and report a mismatch to the
 * load context with its line number before returning false. They assign the field only once the
 * whole value has passed, so a failed read leaves it as it was.
 */
#include "engine/core/field_codec.h"

#include <cstdio>

namespace kh {

const char* tokenKindName(Token::Kind kind) {
    switch (kind) {
        case Token::Kind::Word: return "word";
        case Token::Kind::String: return "string";
        case Token::Kind::Number: return "number";
        case Token::Kind::List: return "list";
    }
    return "?";
}

namespace codec_detail {

// The array must have room for maxCount floats. Entries beyond the values given are not touched,
// so callers preset them with defaults.
bool readNumbers(const SceneNode& n, LoadContext& ctx, float* out, size_t minCount, size_t maxCount,
                 const char* what) {
    if (n.args.size() < minCount || n.args.size() > maxCount) {
        ctx.error(n.line, std::string("expected ") + what + ", found " + std::to_string(n.args.size()) + " value(s)");
        return false;
    }
    for (size_t i = 0; i < n.args.size(); ++i) {
        if (n.args[i].kind != Token::Kind::Number) {
            ctx.error(n.line, std::string("expected ") + what + ", found " + tokenKindName(n.args[i].kind) + " \"" +
                                  n.args[i].text + "\"");
            return false;
        }
        out[i] = float(n.args[i].number);
    }
    return true;
}

bool expectOneArg(const SceneNode& n, LoadContext& ctx, const char* what) {
    if (n.args.size() != 1) {
        ctx.error(n.line, std::string("expected ") + what + ", found " + std::to_string(n.args.size()) + " value(s)");
        return false;
    }
    return true;
}

// %g keeps six significant digits and drops trailing zeros: 0.1f prints as 0.1, and 1234567 as
// 1.23457e+06.
std::string formatFloat(float f) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", double(f));
    return buf;
}

// Accepts a name or its index and stores the index, so the names must stand in the order of the
// enum's values, counted from 0.
bool readEnum(const SceneNode& n, LoadContext& ctx, int& out, const char* const* names, int count,
              const char* enumName) {
    if (!expectOneArg(n, ctx, enumName)) return false;
    const Token& t = n.args[0];
    if (t.kind == Token::Kind::Number) {
        int v = int(t.number);
        // The comparison refuses fractions: 1.5 is cut to 1, which differs, and ends in the error
        // listing the choices.
        if (v >= 0 && v < count && double(v) == t.number) return out = v, true;
    } else if (t.isText()) {
        for (int i = 0; i < count; ++i)
            if (t.text == names[i]) return out = i, true;
    }
    std::string choices;
    for (int i = 0; i < count; ++i) choices += std::string(i ? ", " : "") + names[i];
    ctx.error(n.line, "\"" + t.text + "\" is not a value of " + enumName + " (" + choices + ")");
    return false;
}

}  // namespace codec_detail

bool FieldCodec<bool>::read(const SceneNode& n, bool& out, LoadContext& ctx) {
    if (!codec_detail::expectOneArg(n, ctx, "true or false")) return false;
    const Token& t = n.args[0];
    // Needs the bare word; a quoted "true" is a string token and is refused.
    if (t.kind == Token::Kind::Word && (t.text == "true" || t.text == "false")) return out = t.text == "true", true;
    if (t.kind == Token::Kind::Number && (t.number == 0 || t.number == 1)) return out = t.number == 1, true;
    ctx.error(n.line, "expected true or false, found \"" + t.text + "\"");
    return false;
}

bool FieldCodec<int>::read(const SceneNode& n, int& out, LoadContext& ctx) {
    if (!codec_detail::expectOneArg(n, ctx, "a whole number")) return false;
    const Token& t = n.args[0];
    if (t.kind == Token::Kind::Number && t.number == double(int(t.number)) && t.number >= -2147483648.0 &&
        t.number <= 2147483647.0)
        return out = int(t.number), true;
    ctx.error(n.line, "expected a whole number, found \"" + t.text + "\"");
    return false;
}

bool FieldCodec<std::string>::read(const SceneNode& n, std::string& out, LoadContext& ctx) {
    if (!codec_detail::expectOneArg(n, ctx, "a text")) return false;
    const Token& t = n.args[0];
    if (!t.isText()) {
        ctx.error(n.line, "expected a text, found " + std::string(tokenKindName(t.kind)) + " " + t.text);
        return false;
    }
    out = t.text;
    return true;
}

bool FieldCodec<Vec3>::read(const SceneNode& n, Vec3& out, LoadContext& ctx) {
    // The zeros supply z when only x and y are given.
    float v[3] = {0, 0, 0};
    if (!codec_detail::readNumbers(n, ctx, v, 2, 3, "two or three numbers (x y [z])")) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

// Takes #rgb, #rrggbb or #rrggbbaa in either letter case; other lengths give nullopt. Without
// alpha digits the colour is opaque.
std::optional<Color> parseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    text.remove_prefix(1);
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Checking every digit first means the conversions below never meet the -1 of a bad one.
    for (char c : text)
        if (hex(c) < 0) return std::nullopt;
    auto byte = [&](size_t i) { return float(hex(text[i]) * 16 + hex(text[i + 1])) / 255.0f; };
    // Dividing one digit by 15 equals doubling it: in #f80 the 8 gives 8/15, the same as 0x88/255.
    if (text.size() == 3)
        return Color(float(hex(text[0])) / 15, float(hex(text[1])) / 15, float(hex(text[2])) / 15, 1);
    if (text.size() == 6) return Color(byte(0), byte(2), byte(4), 1);
    if (text.size() == 8) return Color(byte(0), byte(2), byte(4), byte(6));
    return std::nullopt;
}

// A single text value is read as hex; otherwise three or four numbers are expected.
bool FieldCodec<Color>::read(const SceneNode& n, Color& out, LoadContext& ctx) {
    if (n.args.size() == 1 && n.args[0].isText()) {
        if (auto c = parseHexColor(n.args[0].text)) return out = *c, true;
        ctx.error(n.line, "expected a colour #rrggbb or #rrggbbaa, found \"" + n.args[0].text + "\"");
        return false;
    }
    // Alpha keeps this 1 when only r, g and b are given.
    float v[4] = {1, 1, 1, 1};
    if (!codec_detail::readNumbers(n, ctx, v, 3, 4, "a colour (#rrggbb, or r g b [a] from 0 to 1)")) return false;
    for (float x : v)
        if (x < 0 || x > 1) {
            ctx.error(n.line, "colour channels go from 0 to 1");
            return false;
        }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

std::string FieldCodec<Color>::write(const Color& c) {
    char buf[16];
    // Adding 0.5 rounds to the nearest step: 0.5 gives 127.5, then 128, written as 80. Channels
    // from 0 to 1 take two digits each, in a form parseHexColor reads back.
    auto b = [](float f) { return int(f * 255 + 0.5f); };
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

}  // namespace kh
