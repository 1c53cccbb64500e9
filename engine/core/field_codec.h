#pragma once
// How scene data sets a component field of a given C++ type: reading the statement's
// tokens into the member, copying it for clones, and writing it back as text.
// Specialise FieldCodec<T> for a new field type next to the type itself.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object_id.h"
#include "engine/core/scene_value.h"

namespace kh {

class Game;
class SceneObject;
class Component;

/// Maps an object of the source tree to its copy while cloning (identity elsewhere).
using ObjectRemap = std::function<ObjectId(ObjectId)>;

/// What a field reader may need while a scene loads: where it is (for messages) and a
/// way to resolve object paths once the whole tree exists.
class LoadContext {
public:
    virtual ~LoadContext() = default;
    /// Records a fault at `line` of the file being loaded; the message names place and field.
    virtual void error(int line, const std::string& message) = 0;
    /// Resolves `path` (from the scene root, or a unique name) after the whole tree is built;
    /// `done` receives the object id, or a fault is recorded when nothing matches.
    virtual void resolveLater(int line, std::string path, std::function<void(ObjectId)> done) = 0;
    /// Resolves a component "path@Class", or the first component on the object at `path`
    /// that `isWanted` accepts.
    virtual void resolveComponentLater(int line, std::string path, std::function<bool(Component*)> isWanted,
                                       std::function<void(ComponentHandle)> done) = 0;
    virtual Game* game() = 0;
    /// The data folder: pictures and sounds are relative to it.
    virtual std::string dataDir() const = 0;
};

template <class T, class Enable = void>
struct FieldCodec;  // undefined: a field of an unsupported type does not compile

namespace codec_detail {
bool readNumbers(const SceneNode& n, LoadContext& ctx, float* out, size_t minCount, size_t maxCount,
                 const char* what);
bool expectOneArg(const SceneNode& n, LoadContext& ctx, const char* what);
std::string formatFloat(float f);
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
    static const char* typeName() { return "bool"; }
    static bool read(const SceneNode& n, bool& out, LoadContext& ctx);
    static std::string write(const bool& v) { return v ? "true" : "false"; }
};

template <>
struct FieldCodec<int> {
    static const char* typeName() { return "int"; }
    static bool read(const SceneNode& n, int& out, LoadContext& ctx);
    static std::string write(const int& v) { return std::to_string(v); }
};

template <>
struct FieldCodec<float> {
    static const char* typeName() { return "float"; }
    static bool read(const SceneNode& n, float& out, LoadContext& ctx) {
        return codec_detail::readNumbers(n, ctx, &out, 1, 1, "a number");
    }
    static std::string write(const float& v) { return codec_detail::formatFloat(v); }
};

template <>
struct FieldCodec<std::string> {
    static const char* typeName() { return "string"; }
    static bool read(const SceneNode& n, std::string& out, LoadContext& ctx);
    static std::string write(const std::string& v) { return "\"" + v + "\""; }
};

template <>
struct FieldCodec<Vec2> {
    static const char* typeName() { return "2D vector"; }
    static bool read(const SceneNode& n, Vec2& out, LoadContext& ctx) {
        return codec_detail::readNumbers(n, ctx, &out.x, 2, 2, "two numbers (x y)");
    }
    static std::string write(const Vec2& v) {
        return codec_detail::formatFloat(v.x) + " " + codec_detail::formatFloat(v.y);
    }
};

template <>
struct FieldCodec<Vec3> {
    static const char* typeName() { return "3D vector"; }
    static bool read(const SceneNode& n, Vec3& out, LoadContext& ctx);
    static std::string write(const Vec3& v) {
        return codec_detail::formatFloat(v.x) + " " + codec_detail::formatFloat(v.y) + " " +
               codec_detail::formatFloat(v.z);
    }
};

/// Colours: #rgb, #rrggbb, #rrggbbaa, or three or four numbers 0..1.
template <>
struct FieldCodec<Color> {
    static const char* typeName() { return "colour"; }
    static bool read(const SceneNode& n, Color& out, LoadContext& ctx);
    static std::string write(const Color& c);
};
std::optional<Color> parseHexColor(std::string_view text);

// ---- enumerations -------------------------------------------------------------------
// Declare the names of an enum's values (0, 1, 2 ... in order) once, beside the enum:
//   KH_ENUM_NAMES(DragAxis, "None", "X", "Y");   // inside namespace kh
// Scene data may then give a value by name or by number.
template <class E>
struct EnumNames {
    static constexpr bool declared = false;
};
#define KH_ENUM_NAMES(E, ...)                                                 \
    template <>                                                               \
    struct EnumNames<E> {                                                     \
        static constexpr bool declared = true;                                \
        static constexpr const char* names[] = {__VA_ARGS__};                 \
        static constexpr int count = sizeof(names) / sizeof(names[0]);        \
        static constexpr const char* name() { return #E; }                    \
    }

namespace codec_detail {
bool readEnum(const SceneNode& n, LoadContext& ctx, int& out, const char* const* names, int count,
              const char* enumName);
}

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static_assert(EnumNames<E>::declared, "declare the value names with KH_ENUM_NAMES");
    static const char* typeName() { return EnumNames<E>::name(); }
    static bool read(const SceneNode& n, E& out, LoadContext& ctx) {
        int v = 0;
        if (!codec_detail::readEnum(n, ctx, v, EnumNames<E>::names, EnumNames<E>::count, EnumNames<E>::name()))
            return false;
        out = static_cast<E>(v);
        return true;
    }
    static std::string write(const E& v) {
        int i = static_cast<int>(v);
        return (i >= 0 && i < EnumNames<E>::count) ? EnumNames<E>::names[i] : std::to_string(i);
    }
};

// ---- lists -----------------------------------------------------------------------------
/// The most elements one list field may hold (a polygon's points, an event list, ...).
constexpr size_t kMaxListElements = 1024;

// A list field: `items [ a b c ]` for single-token elements, or a block with one element a
// statement (`points { - 0 1; - 1 0 }`, where the head "-" stands for "an element").
template <class T>
struct FieldCodec<std::vector<T>> {
    static std::string typeNameStr() { return std::string("list of ") + FieldCodec<T>::typeName(); }
    static const char* typeName() {
        static const std::string s = typeNameStr();
        return s.c_str();
    }
    // Elements are read in place: a reference element resolves into its final slot later.
    static bool read(const SceneNode& n, std::vector<T>& out, LoadContext& ctx) {
        std::vector<SceneNode> elements;
        if (n.hasBlock) {
            for (const auto& child : n.children) {
                SceneNode element = child;
                if (element.head != "-") {  // a bare statement: its head is the first token
                    Token first;
                    first.kind = Token::Kind::Word;
                    first.text = element.head;
                    first.line = element.line;
                    element.args.insert(element.args.begin(), first);
                }
                elements.push_back(std::move(element));
            }
        } else if (n.args.size() == 1 && n.args[0].kind == Token::Kind::List) {
            for (const auto& item : n.args[0].items) {
                SceneNode element;
                element.head = n.head;
                element.line = item.line;
                if (item.kind == Token::Kind::List)
                    element.args = item.items;
                else
                    element.args = {item};
                elements.push_back(std::move(element));
            }
        } else if (!n.args.empty()) {
            ctx.error(n.line, std::string("expected a list [ ... ] or a block { ... } of ") +
                                  FieldCodec<T>::typeName());
            return false;
        }
        if (elements.size() > kMaxListElements) {
            ctx.error(n.line, "a list holds at most " + std::to_string(kMaxListElements) + " elements, not " +
                                  std::to_string(elements.size()));
            return false;
        }
        out.clear();
        out.resize(elements.size());
        bool ok = true;
        for (size_t i = 0; i < elements.size(); ++i) ok = FieldCodec<T>::read(elements[i], out[i], ctx) && ok;
        return ok;
    }
    static void copy(std::vector<T>& dst, const std::vector<T>& src, const ObjectRemap& remap) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) copyField(dst[i], src[i], remap);
    }
    static std::string write(const std::vector<T>& v) {
        std::string s = "[";
        for (const auto& e : v) s += " " + FieldCodec<T>::write(e);
        return s + " ]";
    }

private:
    template <class U>
    static void copyField(U& d, const U& s, const ObjectRemap& remap);
};

/// Copies a field for a clone, remapping references into the cloned tree where the codec knows how.
template <class T>
concept RemappingCodec = requires(T& d, const T& s, const ObjectRemap& r) { FieldCodec<T>::copy(d, s, r); };

template <class T>
void copyFieldValue(T& dst, const T& src, const ObjectRemap& remap) {
    if constexpr (RemappingCodec<T>)
        FieldCodec<T>::copy(dst, src, remap);
    else
        dst = src;
}

template <class T>
template <class U>
void FieldCodec<std::vector<T>>::copyField(U& d, const U& s, const ObjectRemap& remap) {
    copyFieldValue(d, s, remap);
}

}  // namespace kh
