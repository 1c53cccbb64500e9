/*
 * Finds scene and template files, parses them into a cache, and turns their statements into live
 * objects and components in a Game. A load runs through one SceneBuilder in two passes: the first
 * creates objects and sets fields, queueing references by path, and the second looks those paths
 * up once the tree stands. Errors are gathered instead of stopping at the first, and a load that
 * has any is undone, while data faults are only logged. Templates are built inside the load that
 * asks for them, so file, object path and reference scope are saved and restored around each.
 */
#include "engine/scene/scene_library.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/core.h"
#include "engine/core/type_registry.h"
#include "engine/scene/scene_text.h"

namespace kh {

namespace fs = std::filesystem;

namespace {
// Stops a template that contains itself. The depth starts at 0 and is tested before it is raised,
// so 16 nested templates build and the 17th is refused.
constexpr int kMaxTemplateDepth = 16;

// Failures are worded like the builder's own errors, file and line first, because they end up in
// the same lists and logs. The size is checked before reading, so an oversized file is not pulled
// into memory.
bool readFile(const fs::path& file, std::string& out, std::string& error) {
    std::error_code ec;
    auto size = fs::file_size(file, ec);
    if (ec) {
        error = file.string() + ":1: cannot read: " + ec.message();
        return false;
    }
    if (size > kMaxSceneTextBytes) {
        error = file.string() + ":1: file is larger than " + std::to_string(kMaxSceneTextBytes) + " bytes";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ":1: cannot open";
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}
}  // namespace

// Builds objects from statements and resolves references once everything exists.
class SceneBuilder : public LoadContext {
public:
    // One builder serves one load: its object budget and its errors are not reset. The statements
    // it reads must outlive it, since blocks_ keeps views into them.
    SceneBuilder(SceneLibrary& lib, Game& game) : lib_(lib), game_(game) {}

    void error(int line, const std::string& message) override {
        std::string where = file_ + ":" + std::to_string(line) + ":";
        if (const std::string& path = objectPath(); !path.empty()) where += " object \"" + path + "\"";
        if (!component_.empty()) where += ", component " + component_;
        if (!field_.empty()) where += ", field \"" + field_ + "\"";
        errors_.push_back(printableText(where + (where.back() == ':' ? " " : ": ") + message));
    }

    // Everything error() and find() will need is copied now, because by the time resolveAll runs
    // the builder has moved on to other files and scopes.
    void resolveLater(int line, std::string path, std::function<void(ObjectId)> done) override {
        fixups_.push_back({line, file_, objectPath(), component_, field_, scope_, scopeName(), std::move(path),
                           std::move(done), {}, {}});
    }

    void resolveComponentLater(int line, std::string path, std::function<bool(Component*)> isWanted,
                               std::function<void(ComponentHandle)> done) override {
        Fixup f{line, file_, objectPath(), component_, field_, scope_, scopeName(), std::move(path), {},
                std::move(isWanted), std::move(done)};
        fixups_.push_back(std::move(f));
    }

    Game* game() override { return &game_; }
    std::string dataDir() const override { return lib_.paths().dataDir.string(); }

    // firstRoot, when given, receives the first object made, unless it already holds one. A bad
    // statement is reported and the loop goes on, so one load can list several faults.
    void buildStatements(const std::vector<SceneNode>& statements, const std::string& file, SceneObject* parent,
                         SceneObject** firstRoot) {
        std::string savedFile = file_;
        file_ = file;
        for (const auto& s : statements) {
            SceneObject* made = nullptr;
            if (s.head == "object") {
                made = buildObject(s, parent, false);
            } else if (s.head == "instance") {
                made = buildInstance(s, parent);
            } else {
                error(s.line, "expected `object NAME { ... }` or `instance TEMPLATE { ... }` here, found \"" + s.head + "\"");
            }
            if (made && firstRoot && !*firstRoot) *firstRoot = made;
        }
        file_ = savedFile;
    }

    // Runs after the whole tree is built, so a reference may name an object written further down.
    // One that cannot be resolved is an error and its callback is not called. A callback must not
    // queue another reference, as that would grow the list under the loop.
    void resolveAll() {
        for (auto& f : fixups_) {   // each is taken apart: the list is cleared after
            file_ = std::move(f.file);
            pathObject_ = nullptr;
            objectPath_ = std::move(f.objectPath);
            component_ = std::move(f.component);
            field_ = std::move(f.field);
            std::string path = std::move(f.path);
            std::string cls;
            // Only component references carry a class: in Door/Lock@Sprite the last @ is at index
            // 9, so cls becomes Sprite and path Door/Lock. Without an @ cls stays empty and
            // isWanted alone decides.
            if (f.componentDone) {
                size_t at = path.rfind('@');
                if (at != std::string::npos) {
                    cls = path.substr(at + 1);
                    path = path.substr(0, at);
                }
            }
            SceneObject* o = find(path, f.scope.get(), f.scopeName);
            if (!o) {
                error(f.line, "no object \"" + path + "\" in the scene");
                continue;
            }
            if (f.objectDone) {
                f.objectDone(o->id());
                continue;
            }
            Component* found = nullptr;
            // The first component in the object's order that passes both tests is taken; a
            // matching class name is not enough if isWanted refuses it.
            for (auto& c : o->components()) {
                if (!cls.empty() && c->typeName() != cls) continue;
                if (f.isWanted(c.get())) {
                    found = c.get();
                    break;
                }
            }
            if (!found) {
                error(f.line, "object \"" + o->path() + "\" has no " + (cls.empty() ? "component of the wanted class" : cls));
                continue;
            }
            f.componentDone(found->handle());
        }
        fixups_.clear();
    }

    std::vector<std::string>& errors() { return errors_; }
    std::vector<SceneObject*> made;  // roots built, for clean-up on failure

private:
    // Filled by position in resolveLater and resolveComponentLater, so a change to the order of
    // these fields has to be made there too. Either objectDone is set, or isWanted and
    // componentDone are.
    struct Fixup {
        int line;
        std::string file, objectPath, component, field;
        ObjectRef scope;
        std::string scopeName;  // the instance root's name when the reference was read
        std::string path;
        std::function<void(ObjectId)> objectDone;
        std::function<bool(Component*)> isWanted;
        std::function<void(ComponentHandle)> componentDone;
    };

    // Taken when a reference is read, because buildInstance renames the copy only after the
    // template's body is built, and the template's own references still use the old name.
    std::string scopeName() const {
        SceneObject* s = scope_.get();
        return s ? s->name() : std::string();
    }

    // Searches from the copy outwards. With rootName Door, the path Door/Handle matches on its
    // first 5 characters and Handle is looked up below scope. If that finds nothing, the whole
    // path is tried below scope, and last in the whole game.
    SceneObject* find(const std::string& path, SceneObject* scope, const std::string& rootName) {
        if (scope) {
            // Inside a template the root goes by its name in the template file.
            if (path == rootName) return scope;
            if (path.size() > rootName.size() && path.compare(0, rootName.size() + 1, rootName + "/") == 0)
                if (SceneObject* o = scope->findPath(path.substr(rootName.size() + 1))) return o;
            if (SceneObject* o = scope->findPath(path)) return o;
        }
        if (SceneObject* o = game_.findIncludingInactive(path)) return o;
        return nullptr;
    }

    // Leaves out untouched when the argument is missing or not text; wording the error is up to
    // the caller.
    static bool nameArg(const SceneNode& s, size_t i, std::string& out) {
        if (s.args.size() <= i || !s.args[i].isText()) return false;
        out = s.args[i].text;
        return true;
    }

    // With merge, the statement changes an object that is already there, found by name or by a
    // path such as Arm/Hand. A plain name that is not found adds a new child, but a path that is
    // not found is an error.
    SceneObject* buildObject(const SceneNode& s, SceneObject* parent, bool merge) {
        std::string name;
        if (!nameArg(s, 0, name) || s.args.size() != 1) {
            error(s.line, "expected `object NAME { ... }`");
            return nullptr;
        }
        SceneObject* o = nullptr;
        bool existed = false;
        if (merge && parent) {
            o = parent->findPath(name);
            existed = o != nullptr;
        }
        if (!o) {
            if (merge && name.find('/') != std::string::npos) {
                error(s.line, "no object \"" + name + "\" in the template to change");
                return nullptr;
            }
            o = newObject(name, parent, s.line);
            if (!o) return nullptr;
        }
        if (!parent && !existed) made.push_back(o);
        // An object newly added by an override has nothing to merge with, so its body is read as a
        // fresh one.
        applyBody(o, s.children, merge && existed);
        return o;
    }

    // The template is built first and the statement's own body is then applied over the copy, so
    // its values replace the template's. References in that body look inside the copy before the
    // rest of the game. An empty name keeps the template's.
    SceneObject* buildInstance(const SceneNode& s, SceneObject* parent) {
        std::string tmpl, name;
        if (!nameArg(s, 0, tmpl) || s.args.size() > 2 || (s.args.size() == 2 && !nameArg(s, 1, name))) {
            error(s.line, "expected `instance TEMPLATE [NAME] { ... }`");
            return nullptr;
        }
        SceneObject* o = instantiateTemplate(tmpl, parent, s.line);
        if (!o) return nullptr;
        if (!name.empty()) o->setName(name);
        if (!parent) made.push_back(o);
        ObjectRef savedScope = scope_;
        scope_ = ObjectRef(o);
        applyBody(o, s.children, true);
        scope_ = savedScope;
        return o;
    }

public:
    // Null means no root was built. A root whose body had faults is still returned, with the
    // faults in errors_, so the caller must check those and clean up.
    SceneObject* instantiateTemplate(const std::string& tmpl, SceneObject* parent, int line) {
        auto it = lib_.templates_.find(tmpl);
        if (it == lib_.templates_.end()) {
            error(line, "unknown template \"" + tmpl + "\"");
            return nullptr;
        }
        if (templateDepth_ >= kMaxTemplateDepth) {
            error(line, "templates are nested too deeply (a template that contains itself?)");
            return nullptr;
        }
        const auto& parsed = lib_.parsedFile(it->second);
        if (!parsed.error.empty()) {
            // A failed read or parse already names the template's own file, so the text goes in as
            // it is; error() would put the asking file and line in front.
            errors_.push_back(parsed.error);
            return nullptr;
        }
        std::vector<const SceneNode*> roots;
        for (auto& st : parsed.statements) roots.push_back(&st);
        if (roots.size() != 1 || (roots[0]->head != "object" && roots[0]->head != "instance")) {
            errors_.push_back(it->second.string() + ":1: a template holds exactly one root `object`");
            return nullptr;
        }
        // The checks above return before anything is changed, so the depth and the saved context
        // need undoing only at the single exit below.
        ++templateDepth_;
        std::string savedFile = file_;
        SceneObject* savedPathObject = pathObject_;
        std::optional<std::string> savedPath = objectPath_;
        ObjectRef savedScope = scope_;
        file_ = it->second.string();
        SceneObject* o = nullptr;
        // References inside the template resolve inside the copy first.
        SceneObject* holder = nullptr;
        {
            const SceneNode& root = *roots[0];
            if (root.head == "object") {
                std::string name;
                if (!nameArg(root, 0, name) || root.args.size() != 1) {
                    error(root.line, "expected `object NAME { ... }`");
                } else {
                    o = newObject(name, parent, root.line);
                    holder = o;
                    // Set before the body is read, so references queued from it carry this copy as
                    // their scope. Two instances of one template thus each refer to their own
                    // parts.
                    scope_ = ObjectRef(o);
                    if (o) applyBody(o, root.children, false);
                }
            } else {
                o = buildInstance(root, parent);
                // buildInstance has recorded the parentless root already; a second entry would
                // have the same object destroyed twice when the load fails.
                if (o && !parent) made.pop_back();  // the caller records it
            }
        }
        (void)holder;
        file_ = savedFile;
        pathObject_ = savedPathObject;
        objectPath_ = savedPath;
        scope_ = savedScope;
        --templateDepth_;
        return o;
    }

private:
    // Every object of a load is made here, so a template that fans out cannot build without end.
    SceneObject* newObject(const std::string& name, SceneObject* parent, int line) {
        // The first refusal has reported the error, so later ones stay silent and a runaway
        // template gives one message.
        if (overBudget_) return nullptr;
        // Counted over the whole load, nested templates included. The depth limit alone would not
        // do: ten instances on each level make a million objects after six levels.
        if (++objectsBuilt_ > kMaxObjectsPerLoad) {
            overBudget_ = true;
            error(line, "this load would build more than " + std::to_string(kMaxObjectsPerLoad) +
                            " objects (a template instanced too often?); nothing of it is built");
            return nullptr;
        }
        return game_.createObject(name, parent);
    }

    // Makes o the object named in messages while its statements are read, then puts the outer one
    // back. The path is only reset here, and objectPath() works it out when asked.
    void applyBody(SceneObject* o, const std::vector<SceneNode>& body, bool merge) {
        SceneObject* savedPathObject = pathObject_;
        std::optional<std::string> savedPath = std::move(objectPath_);
        pathObject_ = o;
        objectPath_.reset();
        for (const auto& s : body) {
            if (overBudget_) break;
            if (s.head == "object") {
                buildObject(s, o, merge);
            } else if (s.head == "instance") {
                buildInstance(s, o);
            } else if (!s.head.empty() && std::isupper(static_cast<unsigned char>(s.head[0]))) {
                // A capital first letter is what marks a component class; other words go to
                // applyProperty, which reports those it does not know.
                buildComponent(o, s, merge);
            } else {
                applyProperty(o, s);
            }
        }
        pathObject_ = savedPathObject;
        objectPath_ = std::move(savedPath);
    }

    void applyProperty(SceneObject* o, const SceneNode& s) {
        // Succeeds for minN to maxN arguments that are all numbers. maxN must not exceed the 3
        // places of v.
        auto numbers = [&](size_t minN, size_t maxN, float* out) {
            if (s.args.size() < minN || s.args.size() > maxN) return false;
            for (size_t i = 0; i < s.args.size(); ++i) {
                if (s.args[i].kind != Token::Kind::Number) return false;
                out[i] = float(s.args[i].number);
            }
            return true;
        };
        float v[3] = {0, 0, 0};
        if (s.head == "active") {
            if (s.args.size() == 1 && (s.args[0].text == "true" || s.args[0].text == "false"))
                o->setActive(s.args[0].text == "true");
            else
                error(s.line, "active takes true or false");
        } else if (s.head == "tag") {
            if (s.args.size() == 1 && s.args[0].isText()) o->setTag(s.args[0].text);
            else error(s.line, "tag takes one text");
        } else if (s.head == "layer") {
            // The range is tested before the comparison with the cast value: 31 passes, 31.5 is
            // cut to 31 and no longer equals itself, and 32 is out of range.
            if (s.args.size() == 1 && s.args[0].kind == Token::Kind::Number && s.args[0].number >= 0 &&
                s.args[0].number < 32 && s.args[0].number == double(int(s.args[0].number)))
                o->setLayer(int(s.args[0].number));
            else
                error(s.line, "layer takes a whole number from 0 to 31");
        } else if (s.head == "position") {
            // With two numbers z comes from the zeros in v, so an override that gives only x and y
            // also puts z back to 0.
            if (numbers(2, 3, v)) o->setLocalPosition({v[0], v[1], v[2]});
            else error(s.line, "position takes two or three numbers (x y [z])");
        } else if (s.head == "rotation") {
            if (numbers(1, 1, v)) o->setLocalRotation({0, 0, v[0]});
            else if (numbers(3, 3, v)) o->setLocalRotation({v[0], v[1], v[2]});
            else error(s.line, "rotation takes one angle (about z) or three (x y z), in degrees");
        } else if (s.head == "scale") {
            // One number scales x and y but not z: scale 2 gives 2, 2, 1.
            if (numbers(1, 1, v)) o->setLocalScale({v[0], v[0], 1});
            else if (numbers(2, 3, v)) o->setLocalScale({v[0], v[1], s.args.size() == 3 ? v[2] : 1.0f});
            else error(s.line, "scale takes one number or two or three (x y [z])");
        } else {
            error(s.line, "unknown object property \"" + s.head +
                              "\" (active, tag, layer, position, rotation, scale, object, instance, or a component class)");
        }
    }

    // With merge, the block changes the object's first component of exactly this class, or adds
    // one if there is none. Without it a component is added each time, so two blocks of one class
    // make two components.
    void buildComponent(SceneObject* o, const SceneNode& s, bool merge) {
        const TypeInfo* type = TypeRegistry::instance().find(s.head);
        if (!type) {
            error(s.line, "unknown component class \"" + s.head + "\"");
            return;
        }
        // Reported without returning, so faults in the block's fields show up in the same load.
        if (!s.args.empty()) error(s.line, "a component block is written `" + s.head + " { field value; ... }`");
        Component* c = nullptr;
        if (merge)
            for (auto& existing : o->components())
                if (&existing->type() == type) {
                    c = existing.get();
                    break;
                }
        if (!c) c = o->addComponent(*type);
        // Overriding blocks are noted as well, so dataFaults can name the latest. A set does not
        // move its elements, so the pointer to the file name holds while more files are added.
        blocks_.push_back({c->handle(), &*files_.insert(file_).first, s.line, s.head});
        component_ = s.head;
        // A field set twice in one block is a slip: say so. Blocks set a few fields each, so the
        // ones seen are looked through rather than kept in a map.
        std::vector<const SceneNode*>& seen = fieldsSeen_;
        seen.clear();
        for (const auto& f : s.children) {
            field_ = f.head;
            // The search comes before the enabled case, so a repeated enabled is caught too. The
            // repeat is not applied.
            auto first = std::find_if(seen.begin(), seen.end(), [&](const SceneNode* n) { return n->head == f.head; });
            if (first != seen.end()) {
                error(f.line, "is set twice in this block (first on line " + std::to_string((*first)->line) + ")");
                continue;
            }
            seen.push_back(&f);
            // Handled ahead of the field table, so a class's own field of this name would not be
            // reached from scene data.
            if (std::string_view(f.head) == "enabled") {
                bool on = true;
                if (FieldCodec<bool>::read(f, on, *this)) c->setEnabled(on);
                continue;
            }
            const FieldInfo* info = type->field(f.head);
            if (info && info->stateOnly) {
                error(f.line, "is state the component writes itself; scene data cannot set it");
                continue;
            }
            if (!info) {
                // State-only fields are left out of the list because a scene cannot set them.
                std::string known;
                for (auto& k : type->fields)
                    if (!k.stateOnly) known += (known.empty() ? "" : ", ") + k.name;
                error(f.line, "unknown field" + (known.empty() ? std::string(" (this class has no fields)")
                                                               : " (fields: " + known + ")"));
                continue;
            }
            // The builder passes itself as the context, so a field reader can report faults at
            // this place and queue references for resolveAll.
            info->read(*c, f, *this);
        }
        // Left set, these would be named in the message for the object's next faulty property.
        field_.clear();
        component_.clear();
    }

public:
    /// Faults of the built components' data: required fields left unset once the whole tree and
    /// its references exist, and each class's own check. Named at the last block that set up the
    /// component (an instance's override counts).
    std::vector<std::string> dataFaults() const {
        std::vector<std::string> out;
        std::map<ComponentHandle, const Block*> last;
        for (auto& b : blocks_) last[b.component] = &b;
        for (auto& entry : last) {
            const Block* b = entry.second;   // a plain name: lambdas may not capture a structured binding everywhere
            Component* c = game_.resolve(entry.first);
            if (!c) continue;
            // Named only when something is wrong: a scene of a thousand components has no faults.
            auto where = [&] {
                return *b->file + ":" + std::to_string(b->line) + ": object \"" + c->object().path() +
                       "\", component " + std::string(b->className);
            };
            for (auto& f : c->type().fields)
                if (f.required && f.isSet && !f.isSet(*c))
                    out.push_back(where() + ", field \"" + f.name + "\": a required reference is not set");
            if (c->type().dataFaults)
                for (auto& fault : c->type().dataFaults(*c)) out.push_back(where() + ": " + fault);
        }
        return out;
    }

private:
    // Points at text instead of copying it, so a Block is valid only while the builder and the
    // parsed statements exist.
    struct Block {
        ComponentHandle component;
        const std::string* file;     // in files_
        int line;
        std::string_view className;  // the block's head, in the parsed scene the build reads
    };
    std::set<std::string> files_;    // the files blocks were read from
    std::vector<Block> blocks_;
    std::vector<const SceneNode*> fieldsSeen_;   // buildComponent's, kept for its capacity

    SceneLibrary& lib_;
    Game& game_;
    // The object whose statements are being read, named in messages by its path, which is made
    // only when a message or a later reference needs it (most objects never do).
    const std::string& objectPath() {
        // An unset path means it has not been worked out yet; an empty one means no object is
        // being read.
        if (!objectPath_) objectPath_ = pathObject_ ? pathObject_->path() : std::string();
        return *objectPath_;
    }
    SceneObject* pathObject_ = nullptr;
    std::optional<std::string> objectPath_;
    std::string file_, component_, field_;
    ObjectRef scope_;
    int templateDepth_ = 0;
    size_t objectsBuilt_ = 0;
    bool overBudget_ = false;
    std::vector<Fixup> fixups_;
    std::vector<std::string> errors_;
};

// ---------------------------------------------------------------- library

namespace {
// The scene still builds (the player can go on), but a playscript fails on the error and
// `keyhole --validate` lists it as a fault.
void reportDataFaults(Game& game, const SceneBuilder& builder) {
    // validateAll picks out log lines by this prefix, so the two must change together.
    for (auto& e : builder.dataFaults()) game.log().write("Scene: " + e, Severity::Error);
}
}  // namespace

SceneLibrary::SceneLibrary(ContentPaths paths) : paths_(std::move(paths)) { scan(); }

// Emptying the cache makes files changed on disk be read again. It also ends the references
// parsedFile has handed out, so it must not run during a load.
void SceneLibrary::scan() {
    scenes_.clear();
    templates_.clear();
    cache_.clear();
    std::error_code ec;
    // Without nested, intro.scene gets the name intro. With nested, a folder cave counts only if
    // it holds cave.scene. A folder that does not exist is passed over.
    auto collect = [&](const fs::path& dir, std::map<std::string, fs::path>& into, bool nested) {
        if (!fs::is_directory(dir, ec)) return;
        for (auto& entry : fs::directory_iterator(dir, ec)) {
            if (nested && entry.is_directory()) {
                fs::path file = entry.path() / (entry.path().filename().string() + ".scene");
                if (fs::is_regular_file(file, ec)) into[entry.path().filename().string()] = file;
            } else if (!nested && entry.is_regular_file() && entry.path().extension() == ".scene") {
                into[entry.path().stem().string()] = entry.path();
            }
        }
    };
    collect(paths_.dataDir / "scenes", scenes_, false);
    // Collected second, so a level with the name of a plain scene takes its place.
    collect(paths_.levelsDir, scenes_, true);
    collect(paths_.dataDir / "templates", templates_, false);
}

bool SceneLibrary::hasScene(const std::string& name) const { return scenes_.count(name) > 0; }
bool SceneLibrary::hasTemplate(const std::string& name) const { return templates_.count(name) > 0; }

// The names come out sorted, as scenes_ is an ordered map.
std::vector<std::string> SceneLibrary::sceneNames() const {
    std::vector<std::string> out;
    for (auto& [n, p] : scenes_) out.push_back(n);
    return out;
}
std::vector<std::string> SceneLibrary::templateNames() const {
    std::vector<std::string> out;
    for (auto& [n, p] : templates_) out.push_back(n);
    return out;
}

// A failed read or parse is cached with its error, so the file is not tried again until the next
// scan. Callers hold the reference while nested templates add entries, so the cache must not move
// its elements.
const SceneLibrary::Parsed& SceneLibrary::parsedFile(const fs::path& file) {
    auto it = cache_.find(file);
    if (it != cache_.end()) return it->second;
    Parsed p;
    std::string text;
    if (readFile(file, text, p.error)) {
        auto r = parseSceneText(text, file.string());
        p.statements = std::move(r.statements);
        p.error = std::move(r.error);
    }
    return cache_.emplace(file, std::move(p)).first->second;
}

// Errors are returned, not logged, and an empty list means the objects stay. beginBuild and
// endBuild enclose the clean-up too, so an early return between them would leave the build open.
std::vector<std::string> SceneLibrary::build(Game& game, const std::vector<SceneNode>& statements,
                                             const std::string& file, SceneObject* parent, SceneObject** firstRoot) {
    SceneBuilder builder(*this, game);
    game.beginBuild();
    builder.buildStatements(statements, file, parent, firstRoot);
    builder.resolveAll();
    auto errors = builder.errors();
    // Looked for only when there are no errors, since a failed load is about to be destroyed. Data
    // faults do not join errors, so they do not undo the load.
    if (errors.empty()) reportDataFaults(game, builder);
    if (!errors.empty()) {
        for (auto* o : builder.made) game.destroy(o);
        if (firstRoot && *firstRoot && parent) game.destroy(*firstRoot);
        // Keeps the caller from holding a pointer to a destroyed root.
        if (firstRoot) *firstRoot = nullptr;
    }
    game.endBuild();
    return errors;
}

// Returns false, with log lines, for an unknown name, a file that does not parse or a build with
// errors. Data faults alone still give true.
bool SceneLibrary::loadScene(Game& game, const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        game.log().write("Scene: no scene \"" + name + "\"");
        return false;
    }
    const Parsed& parsed = parsedFile(it->second);
    if (!parsed.error.empty()) {
        game.log().write("Scene: " + parsed.error);
        return false;
    }
    auto errors = build(game, parsed.statements, it->second.string(), nullptr, nullptr);
    for (auto& e : errors) game.log().write("Scene: " + e);
    return errors.empty();
}

// Any error, even in a single field, gives null. The template's root is not in builder.made, so it
// is destroyed here directly.
SceneObject* SceneLibrary::instantiate(Game& game, const std::string& name, SceneObject* parent) {
    SceneBuilder builder(*this, game);
    game.beginBuild();
    SceneObject* o = builder.instantiateTemplate(name, parent, 0);
    builder.resolveAll();
    auto& errors = builder.errors();
    if (errors.empty()) reportDataFaults(game, builder);
    if (!errors.empty()) {
        for (auto& e : errors) game.log().write("Scene: " + e);
        if (o) game.destroy(o);
        o = nullptr;
    }
    game.endBuild();
    return o;
}

// Unlike loadScene, this hands parse and build errors back without logging them. The local parsed
// statements outlive the builder, which points into them.
std::vector<std::string> SceneLibrary::loadText(Game& game, const std::string& text, const std::string& fileName) {
    auto parsed = parseSceneText(text, fileName);
    if (!parsed.ok()) return {parsed.error};
    return build(game, parsed.statements, fileName, nullptr, nullptr);
}

// Each template and scene is loaded into a Game of its own, so what one leaves behind cannot
// affect the next. Faults are picked up from the log, since the load calls return empty lists.
std::vector<std::string> SceneLibrary::validateAll() {
    std::vector<std::string> faults;
    Game* previous = Game::current();
    auto check = [&](const std::string& label, const std::function<std::vector<std::string>(Game&)>& load) {
        Game scratch;
        scratch.log().addSink([&](std::string_view l) {
            // The prefix is 7 characters long, so substr(7) leaves just the message; other log
            // lines are ignored.
            if (l.rfind("Scene: ", 0) == 0) faults.push_back(std::string(l.substr(7)));
        });
        auto errs = load(scratch);
        (void)label;
        faults.insert(faults.end(), errs.begin(), errs.end());
    };
    for (auto& [name, file] : templates_) {
        check(name, [&, n = name](Game& g) {
            instantiate(g, n, nullptr);
            return std::vector<std::string>{};
        });
    }
    for (auto& [name, file] : scenes_) {
        check(name, [&, n = name](Game& g) {
            loadScene(g, n);
            return std::vector<std::string>{};
        });
    }
    // Puts back the game that was current before the scratch games; if there was none, nothing is
    // restored.
    if (previous) previous->makeCurrent();
    // A template that does not parse gives the same text on its own and through each scene that
    // uses it. unique drops only neighbouring repeats, so the sort has to come first.
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

// The loaders capture this, so the library must stay at its address and outlive the game's use of
// them.
void SceneLibrary::attachTo(Game& game) {
    game.setSceneLoader([this](Game& g, const std::string& name) { return loadScene(g, name); },
                        [this](const std::string& name) { return hasScene(name); });
    game.setTemplateLoader([this](Game& g, std::string_view name, SceneObject* parent) {
        return instantiate(g, std::string(name), parent);
    });
}

}  // namespace kh
