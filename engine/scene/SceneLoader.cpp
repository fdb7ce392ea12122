/*
 * Turns JSON text of scenes and prefabs into objects, and keeps one template per prefab to copy
 * from. A Builder walks one document depth first, creates each object, applies its keys, and
 * queues references until the document's objects all exist. A prefab copy inside a document gets a
 * Builder of its own, which resolves its references within that prefab and hands the list of
 * created objects back. Errors travel as exceptions, and the entry points then destroy what was
 * created. Objects come out of the Builder not yet activated; Prefabs::Template activates its own,
 * SceneLoader::Build leaves that to its caller.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Assets.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

using json = nlohmann::ordered_json;

// The keys an object may have; the rectangle keys stay together, in the order they are checked.
enum class Key { Name, Active, Tag, Layer, Position, Rotation, Scale, Rect, Anchored, Size, AnchorMin, AnchorMax,
                 Pivot, Stretch, Components, Children, Prefab, Set, Hide, Comment, Count };
// Same order as Key, as a position found here is used as a Key: "rect" is entry 7 and Key::Rect is
// 7. The assertion below compares the counts, not the order, so a new key goes to the same place
// in both.
constexpr std::string_view kObjectKeys[] = {"name",     "active",    "tag",       "layer",    "position",
                                            "rotation", "scale",     "rect",      "anchored", "size",
                                            "anchorMin", "anchorMax", "pivot",    "stretch",  "components",
                                            "children", "prefab",    "set",       "hide",     "comment"};
static_assert(std::size(kObjectKeys) == static_cast<size_t>(Key::Count));
constexpr Key kFirstRectKey = Key::Rect, kLastRectKey = Key::Stretch;

// An object's values by key, found in one pass over it; `unknown` is its first key that is none.
struct ObjectKeys {
    // Pointers into the document, null for an absent key; the document must outlive this object.
    std::array<const json*, static_cast<size_t>(Key::Count)> at{};
    const std::string* unknown = nullptr;

    // Needs a JSON object, as it.key() throws for other kinds; BuildObject checks that first.
    explicit ObjectKeys(const json& j) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& k = it.key();
            auto known = std::find(std::begin(kObjectKeys), std::end(kObjectKeys), std::string_view(k));
            if (known != std::end(kObjectKeys)) at[known - std::begin(kObjectKeys)] = &*it;
            else if (!unknown) unknown = &k;
        }
    }
    const json* operator[](Key k) const { return at[static_cast<size_t>(k)]; }
    // The first rectangle key present, or Key::Count.
    Key FirstRectKey() const {
        for (auto k = static_cast<int>(kFirstRectKey); k <= static_cast<int>(kLastRectKey); ++k)
            if (at[k]) return static_cast<Key>(k);
        return Key::Count;
    }
};

// Looks ahead into the raw "components" list, because an object with a canvas needs a
// RectTransform from its creation, before its components are added. Malformed entries are passed
// over here and reported by AddComponents.
bool HasCanvas(const json* components) {
    if (!components || !components->is_array()) return false;
    for (auto& c : *components) {
        if (!c.is_object()) continue;
        auto type = c.find("type");
        if (type != c.end() && type->is_string() && type->get_ref<const std::string&>() == "Canvas") return true;
    }
    return false;
}

std::shared_ptr<const json> ParseDocument(std::string_view file, std::string_view text) {
    try {
        return std::make_shared<const json>(json::parse(text));
    } catch (const json::parse_error& e) {
        // Rethrown as SceneLoadError, so callers meet one kind of error for a broken file, with
        // its name in front.
        throw SceneLoadError(std::string(file) + ": not valid JSON: " + e.what());
    }
}

// Parsed documents, kept while their text is unchanged: the menus, the win screen and the
// prefabs are opened again and again. Only the most recently used stay: most levels are
// opened once, and a parsed document is several times the size of its text.
constexpr size_t kKeptDocuments = 64;

// Looks up by file name and then compares the text, so a file whose text changed is parsed anew
// and replaces its old entry. The caller shares ownership of the document: nested prefabs may push
// it out of the cache while it is still being built from, and it lives on until that build ends.
std::shared_ptr<const json> CachedDocument(std::string_view file, std::string_view text) {
    struct Entry {
        std::string file, text;
        std::shared_ptr<const json> doc;
    };
    static std::list<Entry> cache;  // the most recently used first
    auto it = std::find_if(cache.begin(), cache.end(), [&](const Entry& e) { return e.file == file; });
    if (it != cache.end() && it->text == text) {
        // Moves the node to the front without copying it; `it` stays valid.
        cache.splice(cache.begin(), cache, it);
        return it->doc;
    }
    // Removed before parsing: if the new text is not valid JSON, the exception leaves no entry for
    // this file.
    if (it != cache.end()) cache.erase(it);
    auto doc = ParseDocument(file, text);
    cache.push_front(Entry{std::string(file), std::string(text), doc});
    // One entry is added per call, so removing one is enough: the 65th pushes out the least
    // recently used.
    if (cache.size() > kKeptDocuments) cache.pop_back();
    return doc;
}

// A static inside the function exists from the first call on, whatever the order of static
// initialization. std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::string, std::less<>>& prefabTexts() {
    static std::map<std::string, std::string, std::less<>> t;
    return t;
}

std::map<std::string, Ref<GameObject>, std::less<>>& templates() {
    static std::map<std::string, Ref<GameObject>, std::less<>> t;
    return t;
}

std::optional<std::string> PrefabText(std::string_view name) {
    auto& t = prefabTexts();
    // A registered text takes precedence over a prefab file of the same name.
    if (auto it = t.find(name); it != t.end()) return it->second;
    return Assets::ReadText("prefabs/" + std::string(name) + ".json");
}

// Far above any real scene; deeper files would only overflow the stack of the recursive
// steps that build, activate and destroy a hierarchy.
constexpr int kMaxDepth = 128;

// Builds one document. created_ gets each object as it is made, nested prefab copies included, so
// a caller can discard a half-built result; roots_ holds the top objects, where reference paths
// begin.
class Builder {
public:
    Builder(std::string file, SceneData& scene) : scene_(scene) { ctx_.file = std::move(file); }

    std::vector<GameObject*> BuildScene(const json& doc) {
        if (!doc.is_object()) ctx_.Fail("a scene file holds one JSON object");
        // A misspelt key fails instead of being ignored. The values of "scene" and "comment" are
        // not read.
        for (auto& [k, v] : doc.items())
            if (k != "scene" && k != "objects" && k != "comment") ctx_.Fail("unknown key \"" + k + "\"");
        auto objs = doc.find("objects");
        if (objs == doc.end() || !objs->is_array()) ctx_.Fail("\"objects\" must be an array");
        for (auto& o : *objs) roots_.push_back(BuildObject(o, nullptr, ""));
        // Comes after the loop, so an object may refer to one further down the file.
        Resolve();
        return roots_;
    }

    GameObject* BuildPrefabRoot(const json& doc, Transform* parent) {
        if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object())
            ctx_.Fail("a prefab file holds { \"prefab\": name, \"root\": object }");
        GameObject* root = BuildObject(doc["root"], parent, "");
        // FindPath searches roots_, so the root must be listed before Resolve runs.
        roots_.push_back(root);
        Resolve();
        return root;
    }

    std::vector<GameObject*>& created() { return created_; }
    // This file is the prefab `name`: a copy of it inside refuses to load.
    void BuildingPrefab(std::string name) { prefabs_.push_back(std::move(name)); }

private:
    // Applies the parts in a fixed order: own keys, components, "set", "hide", then children.
    // "set" can therefore reach components added just before it, and "hide" finds the parts of the
    // prefab but not the children listed beside it.
    GameObject* BuildObject(const json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object()) ctx_.Fail("an object must be a JSON object");
        // Counts the level up, and down again on leaving, also when an exception passes through.
        struct Nesting {
            int& depth;
            explicit Nesting(int& d) : depth(++d) {}
            ~Nesting() { --depth; }
        } nesting(depth_);
        const ObjectKeys keys(j);
        const json* nameValue = keys[Key::Name];
        if (!nameValue || !nameValue->is_string()) {
            // Without a name the object has no path of its own, so the message names its parent.
            ctx_.objectPath = parentPath;
            ctx_.Fail("an object needs a \"name\"");
        }
        const std::string& name = nameValue->get_ref<const std::string&>();
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;
        // Clears what an earlier object left, so an error does not name a component or field that
        // is not involved.
        ctx_.componentType.clear();
        ctx_.fieldName.clear();
        if (keys.unknown) ctx_.Fail("unknown key \"" + *keys.unknown + "\"");
        // A root has depth 1, so level 128 still loads and 129 fails, before anything is created
        // for it.
        if (depth_ > kMaxDepth) ctx_.Fail(fmt::format("objects nest deeper than {} levels", kMaxDepth));

        GameObject* go = nullptr;
        if (const json* prefab = keys[Key::Prefab]) {
            go = BuildPrefabInstance(*prefab, parent);
            // The copy takes the name given here only after the prefab's references are resolved;
            // paths inside the prefab begin with the root name written in its own file.
            go->setName(name);
        } else {
            // A rectangle key, a canvas or a parent with a RectTransform each calls for a
            // RectTransform, so below a canvas plain objects get one without asking.
            bool rect = keys.FirstRectKey() != Key::Count || HasCanvas(keys[Key::Components]) ||
                        dynamic_cast<RectTransform*>(parent) != nullptr;
            go = GameObject::CreateDetached(name, scene_.handle, rect, parent);
            created_.push_back(go);
        }
        ctx_.objectPath = path;
        ApplyObjectKeys(go, keys);
        if (const json* components = keys[Key::Components]) AddComponents(go, *components);
        if (const json* set = keys[Key::Set]) SetFields(go, *set);
        if (const json* hide = keys[Key::Hide]) HideParts(go, *hide, keys[Key::Prefab] != nullptr);
        if (const json* children = keys[Key::Children]) {
            if (!children->is_array()) ctx_.Fail("\"children\" must be an array");
            for (auto& c : *children) BuildObject(c, go->transform(), path);
        }
        ctx_.objectPath = path;
        return go;
    }

    GameObject* BuildPrefabInstance(const json& prefabValue, Transform* parent) {
        if (!prefabValue.is_string()) ctx_.Fail("\"prefab\" must name a prefab");
        const std::string& prefab = prefabValue.get_ref<const std::string&>();
        auto text = PrefabText(prefab);
        if (!text) ctx_.Fail("unknown prefab \"" + prefab + "\"");
        // Checked before the nested build begins, which would otherwise recurse. If A holds B and
        // B holds A, prefabs_ is [A, B] when A turns up again, and the message shows A > B > A.
        if (std::find(prefabs_.begin(), prefabs_.end(), prefab) != prefabs_.end()) {
            std::string chain;
            for (auto& p : prefabs_) chain += p + " > ";
            ctx_.Fail("prefab \"" + prefab + "\" holds itself (" + chain + prefab + ")");
        }
        Builder sub("prefabs/" + prefab + ".json", scene_);
        sub.prefabs_ = prefabs_;
        sub.prefabs_.push_back(prefab);
        // The prefab's root stands in for the current object and shares its level: at depth 5 the
        // nested builder starts from 4 and BuildObject raises it to 5.
        sub.depth_ = depth_ - 1;
        try {
            auto doc = CachedDocument(sub.ctx_.file, *text);
            GameObject* root = sub.BuildPrefabRoot(*doc, parent);
            created_.insert(created_.end(), sub.created_.begin(), sub.created_.end());
            return root;
        } catch (...) {
            // Passed on after a failure too, since `sub` ends here and the outermost caller
            // destroys what is in its own list.
            created_.insert(created_.end(), sub.created_.begin(), sub.created_.end());
            throw;
        }
    }

    // ReadVector leaves z at 0 for a two-value array; this puts `fill` there instead. Numbers and
    // objects are returned as read.
    static Vector3 Vec(const json& v, LoadContext& ctx, int min, float fill = 0) {
        SceneValue sv(&v);
        Vector3 r = detail::ReadVector(sv, ctx, min);
        if (v.is_array() && v.size() == 2) r.z = fill;
        return r;
    }

    void ApplyObjectKeys(GameObject* go, const ObjectKeys& keys) {
        if (const json* active = keys[Key::Active]) {
            ctx_.fieldName = "active";
            if (!active->is_boolean()) ctx_.Fail("expected a boolean");
            go->InitActiveSelf(active->get<bool>());
        }
        if (const json* tag = keys[Key::Tag]) {
            ctx_.fieldName = "tag";
            if (!tag->is_string()) ctx_.Fail("expected a string");
            go->setTag(tag->get_ref<const std::string&>());
        }
        if (const json* value = keys[Key::Layer]) {
            ctx_.fieldName = "layer";
            // Stays -1 for a value that is neither integer nor string, so true fails the same
            // range check as 32 does.
            int layer = -1;
            if (value->is_number_integer()) layer = value->get<int>();
            else if (value->is_string()) layer = Layers::NameToLayer(value->get_ref<const std::string&>());
            if (layer < 0 || layer > 31) ctx_.Fail("unknown layer " + value->dump());
            go->setLayer(layer);
        }
        ApplyTransform(go, keys);
        ctx_.fieldName.clear();
    }

    // Later keys win where they set the same thing: "stretch" goes first so that anchors and size
    // can adjust it, "rect" overrides "anchored" and "size", and "position" overrides the place
    // from "rect".
    void ApplyTransform(GameObject* go, const ObjectKeys& keys) {
        Transform* t = go->transform();
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt) {
            if (const json* s = keys[Key::Stretch]; s && s->is_boolean() && s->get<bool>()) rt->Stretch();
            // Sets one two-value property if its key is present and leaves it alone otherwise. The
            // key's own text serves as the field name in errors.
            auto v2 = [&](Key key, auto setter) {
                if (const json* value = keys[key]) {
                    ctx_.fieldName = kObjectKeys[static_cast<size_t>(key)];
                    Vector3 v = Vec(*value, ctx_, 2);
                    (rt->*setter)(Vector2{v.x, v.y});
                }
            };
            v2(Key::AnchorMin, &RectTransform::setAnchorMin);
            v2(Key::AnchorMax, &RectTransform::setAnchorMax);
            v2(Key::Pivot, &RectTransform::setPivot);
            v2(Key::Anchored, &RectTransform::setAnchoredPosition);
            v2(Key::Size, &RectTransform::setSizeDelta);
            if (const json* r = keys[Key::Rect]) {
                ctx_.fieldName = "rect";
                if (!r->is_array() || r->size() != 4) ctx_.Fail("expected [x, y, width, height]");
                for (auto& n : *r)
                    if (!n.is_number()) ctx_.Fail("expected numbers");
                rt->setAnchoredPosition({(*r)[0].get<float>(), (*r)[1].get<float>()});
                rt->setSizeDelta({(*r)[2].get<float>(), (*r)[3].get<float>()});
            }
        } else if (Key k = keys.FirstRectKey(); k != Key::Count) {
            // Reached by prefab copies whose root has a plain Transform. An object built directly
            // gets a RectTransform as soon as one of these keys is present.
            ctx_.fieldName = kObjectKeys[static_cast<size_t>(k)];
            ctx_.Fail("rectangle keys need a UI object (under a canvas)");
        }
        if (const json* p = keys[Key::Position]) {
            ctx_.fieldName = "position";
            // With [x, y] a rectangle keeps its present z, while a plain transform gets z 0.
            Vector3 v = Vec(*p, ctx_, 2, rt ? rt->localPosition().z : 0.0f);
            if (rt) {
                rt->setAnchoredPosition({v.x, v.y});
                rt->setAnchoredPosition3D({v.x, v.y, v.z});
            } else {
                t->setLocalPosition(v);
            }
        }
        if (const json* r = keys[Key::Rotation]) {
            ctx_.fieldName = "rotation";
            // A single number turns about z: 90 becomes (0, 0, 90). An array needs three values.
            if (r->is_number()) t->setLocalEulerAngles({0, 0, r->get<float>()});
            else t->setLocalEulerAngles(Vec(*r, ctx_, 3));
        }
        if (const json* s = keys[Key::Scale]) {
            ctx_.fieldName = "scale";
            // Numbers are handled before Vec, which would turn 2 into (2, 2, 0) and flatten z;
            // here it gives (2, 2, 2). The array [2, 3] becomes (2, 3, 1).
            if (s->is_number()) {
                float f = s->get<float>();
                t->setLocalScale({f, f, f});
            } else {
                t->setLocalScale(Vec(*s, ctx_, 2, 1.0f));
            }
        }
    }

    void AddComponents(GameObject* go, const json& arr) {
        ctx_.fieldName = "components";
        if (!arr.is_array()) ctx_.Fail("\"components\" must be an array");
        ctx_.fieldName.clear();
        for (auto& c : arr) {
            // On a value that is not an object, find returns end(), so the search may come before
            // the check.
            auto typeValue = c.find("type");
            if (!c.is_object() || typeValue == c.end() || !typeValue->is_string())
                ctx_.Fail("a component needs a \"type\"");
            const std::string& type = typeValue->get_ref<const std::string&>();
            ctx_.componentType = type;
            const ComponentTypeInfo* info = TypeRegistry::Find(type);
            if (!info) ctx_.Fail("unknown component type");
            Component* comp = nullptr;
            // An object already has its transform, so an entry of this type sets fields on it
            // instead of adding a component.
            if (type == "RectTransform" || type == "Transform") comp = go->transform();
            else comp = info->add(*go);
            ReadFields(comp, info, c);
            ctx_.componentType.clear();
        }
    }

    // Changes fields of components the object already has, keyed by type name; fields not listed
    // keep their values. A type the object lacks is an error, and nothing is added.
    void SetFields(GameObject* go, const json& set) {
        ctx_.fieldName = "set";
        if (!set.is_object()) ctx_.Fail("\"set\" maps component types to fields");
        ctx_.fieldName.clear();
        for (auto& [type, fields] : set.items()) {
            ctx_.componentType = type;
            const ComponentTypeInfo* info = TypeRegistry::Find(type);
            if (!info) ctx_.Fail("unknown component type");
            Component* comp = go->GetComponent(type);
            if (!comp) ctx_.Fail("the prefab copy has no such component");
            ReadFields(comp, info, fields);
        }
        ctx_.componentType.clear();
    }

    // The parts of a prefab's copy that this copy goes without: they are built, and stay off.
    void HideParts(GameObject* go, const json& hide, bool copy) {
        ctx_.fieldName = "hide";
        if (!copy) ctx_.Fail("\"hide\" needs a prefab copy");
        if (!hide.is_array()) ctx_.Fail("\"hide\" lists paths of the copy's objects");
        for (auto& path : hide) {
            // The path is relative to the copy's root. An entry that is not a string gives null
            // and ends in the same error as a path that finds nothing.
            Transform* part = path.is_string() ? go->transform()->Find(path.get_ref<const std::string&>()) : nullptr;
            if (!part) ctx_.Fail("the prefab copy has no object " + path.dump());
            part->gameObject()->InitActiveSelf(false);
        }
        ctx_.fieldName.clear();
    }

    // Goes through the keys in file order and binds each to a described field; a key without one
    // fails. The field name is set before the value is read, so an error in a codec names it.
    void ReadFields(Component* comp, const ComponentTypeInfo* info, const json& c) {
        const TypeDescription& d = info->Description();
        void* self = info->self(comp);
        for (auto& [key, value] : c.items()) {
            if (key == "type" || key == "comment") continue;
            ctx_.fieldName = key;
            // Not looked up among the described fields, and valid for behaviours only.
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(comp);
                if (!b || !value.is_boolean()) ctx_.Fail("\"enabled\" needs a behaviour and a boolean");
                b->InitEnabled(value.get<bool>());
                continue;
            }
            const FieldBinding* f = d.FindField(key);
            if (!f) ctx_.Fail("unknown field");
            f->read(self, SceneValue(&value), ctx_);
        }
        ctx_.fieldName.clear();
    }

    // "@Door" means the template of the prefab Door. Other paths start at a root of this document,
    // with or without a leading slash: "/A/B/C" looks for root A and then "B/C" below it. If
    // several roots are called A, the search goes on until one has the rest of the path.
    GameObject* FindPath(std::string_view path) {
        if (!path.empty() && path[0] == '@') return Prefabs::Template(path.substr(1));
        std::string_view p = path;
        if (!p.empty() && p[0] == '/') p.remove_prefix(1);
        auto slash = p.find('/');
        std::string_view first = p.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(p.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

    // Stops at the first reference that fails, by a path that finds nothing or an object without
    // the wanted type. The message uses the place stored when the reference was queued, as ctx_
    // has moved on.
    void Resolve() {
        for (auto& d : ctx_.deferred()) {
            GameObject* go = FindPath(d.path);
            if (!go) throw SceneLoadError(d.where + ": reference \"" + d.path + "\" does not resolve");
            if (!d.assign(go))
                throw SceneLoadError(d.where + ": object \"" + d.path + "\" has no " + d.wantedType);
        }
        ctx_.deferred().clear();
    }

    SceneData& scene_;
    LoadContext ctx_;
    int depth_ = 0;                     // of the object being built, prefab copies included
    std::vector<std::string> prefabs_;  // the prefabs being built around this file, outermost first
    std::vector<GameObject*> roots_;
    std::vector<GameObject*> created_;
};

void DiscardCreated(std::vector<GameObject*>& created) {
    // Children before parents, without lifecycle calls: none of these was ever active.
    for (auto it = created.rbegin(); it != created.rend(); ++it) Engine::Get().DestroyImmediate(*it);
    // The pointers refer to destroyed objects now.
    created.clear();
}

}  // namespace

// The exception is passed on after the clean-up, so the caller gets either the complete list of
// roots or an error with the half-built objects gone.
std::vector<GameObject*> SceneLoader::Build(std::string_view file, std::string_view text, SceneData& scene) {
    auto doc = CachedDocument(file, text);
    Builder b(std::string(file), scene);
    try {
        return b.BuildScene(*doc);
    } catch (...) {
        DiscardCreated(b.created());
        throw;
    }
}

GameObject* SceneLoader::BuildPrefab(std::string_view name, SceneData& scene, Transform* parent) {
    auto text = PrefabText(name);
    std::string file = "prefabs/" + std::string(name) + ".json";
    if (!text) throw SceneLoadError(file + ": no such prefab");
    auto doc = CachedDocument(file, *text);
    Builder b(file, scene);
    // Makes the prefab the first link of the chain, so a copy of itself at the first level is
    // already noticed.
    b.BuildingPrefab(std::string(name));
    try {
        return b.BuildPrefabRoot(*doc, parent);
    } catch (...) {
        DiscardCreated(b.created());
        throw;
    }
}

// Tries a text out in a scratch scene and answers with the error message, or an empty string if it
// builds. References are resolved as in a real load. The outer text is parsed apart from the
// cache, though prefabs it holds still go through it.
std::string SceneLoader::Check(std::string_view file, std::string_view text, bool prefab) {
    auto& scenes = Engine::Get().scenes();
    SceneData& scratch = scenes.Create("__check", true);
    int handle = scratch.handle;
    std::string error;
    try {
        auto doc = ParseDocument(file, text);
        Builder b(std::string(file), scratch);
        try {
            if (prefab) b.BuildPrefabRoot(*doc, nullptr);
            else b.BuildScene(*doc);
        } catch (...) {
            // Done while the builder still exists, as it owns the list; the outer handler then
            // turns the exception into text.
            DiscardCreated(b.created());
            throw;
        }
        DiscardCreated(b.created());
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Runs after success and failure alike, once the objects are discarded.
    scenes.UnloadNow(handle);
    return error;
}

bool Prefabs::Exists(std::string_view name) { return PrefabText(name).has_value(); }

// Builds the template on first use and again if its object has since been destroyed, which the
// test of the Ref notices. Returns null when the prefab scene or its first root is missing, and
// throws when the prefab cannot be built.
GameObject* Prefabs::Template(std::string_view name) {
    auto& t = templates();
    if (auto it = t.find(name); it != t.end() && it->second) return it->second.get();
    auto& scenes = Engine::Get().scenes();
    SceneData* holderScene = scenes.Find(scenes.prefabHandle);
    GameObject* holder = holderScene && !holderScene->roots.empty() ? holderScene->roots.front() : nullptr;
    if (!holder) return nullptr;
    // A template whose fields name itself ("@Name") would build itself again and again.
    static std::vector<std::string> building;
    // The list also catches longer loops: if A refers to "@B" and B to "@A", A is still listed
    // when it is asked for again.
    if (std::find(building.begin(), building.end(), name) != building.end())
        throw SceneLoadError(fmt::format("prefabs/{}.json: the prefab refers to its own template", name));
    building.emplace_back(name);
    // Takes the name off the list on each way out, so a failed build can be tried again later.
    struct Done {
        ~Done() { building.pop_back(); }
    } done;
    GameObject* root = SceneLoader::BuildPrefab(name, *holderScene, holder->transform());
    Engine::Get().ActivateLoaded({root});
    // Stored only once the build and activation have succeeded.
    t[std::string(name)] = Ref<GameObject>(root);
    return root;
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    GameObject* tmpl = Template(name);
    if (!tmpl) return nullptr;
    // Passes false for worldPositionStays, so the copy keeps the template's local pose under the
    // new parent.
    GameObject* copy = engine::Instantiate(tmpl, parent, false);
    // engine::Instantiate named the copy after the template's root object; here the prefab's name
    // replaces that.
    if (copy) copy->setName(std::string(name) + "(Clone)");
    return copy;
}

// The template entry goes as well, or Template would keep returning an object built from the
// earlier text. Copies already made stay as they are.
void Prefabs::RegisterText(std::string name, std::string jsonText) {
    templates().erase(name);
    prefabTexts()[std::move(name)] = std::move(jsonText);
}

// Drops the references and registered texts; it destroys no objects itself, and the cache of
// parsed documents stays.
void Prefabs::Clear() {
    templates().clear();
    prefabTexts().clear();
}

}  // namespace engine
