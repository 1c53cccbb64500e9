/*
 * Converts a layer mask to and from its scene file form. Reading takes one of three words or a set
 * of numbers, and reports the first bad item with its line; writing prefers a word where one fits.
 */
#include "engine/render/layer_mask.h"

#include <vector>

namespace kh {
namespace {

constexpr const char* kExpected = "a list of layers [0 .. 31], or everything, nothing or world";

bool addLayer(const Token& t, LayerMask& mask, LoadContext& ctx, int line) {
    if (t.kind != Token::Kind::Number || t.number != double(int(t.number)) || t.number < 0 || t.number > 31) {
        ctx.error(line, "a layer is a whole number from 0 to 31, found \"" + t.text + "\"");
        return false;
    }
    mask = mask.with(int(t.number));
    return true;
}

}  // namespace

bool FieldCodec<LayerMask>::read(const SceneNode& n, LayerMask& out, LoadContext& ctx) {
    if (n.args.empty()) {
        ctx.error(n.line, std::string("expected ") + kExpected);
        return false;
    }
    // Only a lone word is tried as a name; a lone number such as `30` goes on to the list code
    // below.
    if (n.args.size() == 1 && n.args[0].kind == Token::Kind::Word) {
        const std::string& w = n.args[0].text;
        if (w == "everything") return out = LayerMask::everything(), true;
        if (w == "nothing") return out = LayerMask::nothing(), true;
        if (w == "world") return out = LayerMask::world(), true;
        ctx.error(n.line, "\"" + w + "\" is not a layer list (expected " + kExpected + ")");
        return false;
    }
    // `[0 1 30]`, or the numbers written out: `cullingLayers 0 1 30`.
    const std::vector<Token>& items =
        n.args.size() == 1 && n.args[0].kind == Token::Kind::List ? n.args[0].items : n.args;
    // Filled aside and copied at the end, so a bad layer leaves `out` untouched. An empty list
    // gives an empty mask.
    LayerMask mask;
    for (const Token& t : items)
        if (!addLayer(t, mask, ctx, n.line)) return false;
    out = mask;
    return true;
}

// Layers 0 and 30 give "[ 0 30 ]"; an empty mask gives "[ ]".
std::string FieldCodec<LayerMask>::write(const LayerMask& m) {
    if (m == LayerMask::everything()) return "everything";
    if (m == LayerMask::world()) return "world";
    std::string s = "[";
    for (int layer = 0; layer < 32; ++layer)
        if (m.contains(layer)) s += " " + std::to_string(layer);
    return s + " ]";
}

}  // namespace kh
