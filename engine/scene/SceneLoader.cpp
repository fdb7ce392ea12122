#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <map>
#include <memory>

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

const char* const kObjectKeys[] = {"name",   "active", "tag",       "layer",     "position", "rotation",
                                   "scale",  "rect",   "anchored",  "size",      "anchorMin", "anchorMax",
                                   "pivot",  "stretch", "components", "children", "prefab",   "set", "comment"};
const char* const kRectKeys[] = {"rect", "anchored", "size", "anchorMin", "anchorMax", "pivot", "stretch"};

bool IsKnownObjectKey(const std::string& k) {
    for (auto* n : kObjectKeys)
        if (k == n) return true;
    return false;
}

bool HasRectKeys(const json& j) {
    for (auto* n : kRectKeys)
        if (j.contains(n)) return true;
    if (auto it = j.find("components"); it != j.end() && it->is_array())
        for (auto& c : *it)
            if (c.is_object() && c.value("type", "") == "Canvas") return true;
    return false;
}

std::shared_ptr<const json> ParseDocument(std::string_view file, std::string_view text) {
    try {
        return std::make_shared<const json>(json::parse(text));
    } catch (const json::parse_error& e) {
        throw SceneLoadError(std::string(file) + ": not valid JSON: " + e.what());
    }
}

// Parsed documents, kept while their text is unchanged: scenes are opened again and again.
std::shared_ptr<const json> CachedDocument(std::string_view file, std::string_view text) {
    static std::map<std::string, std::pair<std::string, std::shared_ptr<const json>>, std::less<>> cache;
    auto it = cache.find(file);
    if (it != cache.end() && it->second.first == text) return it->second.second;
    auto doc = ParseDocument(file, text);
    cache[std::string(file)] = {std::string(text), doc};
    return doc;
}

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
    if (auto it = t.find(name); it != t.end()) return it->second;
    return Assets::ReadText("prefabs/" + std::string(name) + ".json");
}

// Far above any real scene; deeper files would only overflow the stack of the recursive
// steps that build, activate and destroy a hierarchy.
constexpr int kMaxDepth = 128;

class Builder {
public:
    Builder(std::string file, SceneData& scene) : scene_(scene) { ctx_.file = std::move(file); }

    std::vector<GameObject*> BuildScene(const json& doc) {
        if (!doc.is_object()) ctx_.Fail("a scene file holds one JSON object");
        for (auto& [k, v] : doc.items())
            if (k != "scene" && k != "objects" && k != "comment") ctx_.Fail("unknown key \"" + k + "\"");
        auto objs = doc.find("objects");
        if (objs == doc.end() || !objs->is_array()) ctx_.Fail("\"objects\" must be an array");
        for (auto& o : *objs) roots_.push_back(BuildObject(o, nullptr, ""));
        Resolve();
        return roots_;
    }

    GameObject* BuildPrefabRoot(const json& doc, Transform* parent) {
        if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object())
            ctx_.Fail("a prefab file holds { \"prefab\": name, \"root\": object }");
        GameObject* root = BuildObject(doc["root"], parent, "");
        roots_.push_back(root);
        Resolve();
        return root;
    }

    std::vector<GameObject*>& created() { return created_; }
    // This file is the prefab `name`: a copy of it inside refuses to load.
    void BuildingPrefab(std::string name) { prefabs_.push_back(std::move(name)); }

private:
    GameObject* BuildObject(const json& j, Transform* parent, const std::string& parentPath) {
        if (!j.is_object()) ctx_.Fail("an object must be a JSON object");
        struct Nesting {
            int& depth;
            explicit Nesting(int& d) : depth(++d) {}
            ~Nesting() { --depth; }
        } nesting(depth_);
        std::string name = j.value("name", "");
        if (!j.contains("name") || !j["name"].is_string()) {
            ctx_.objectPath = parentPath;
            ctx_.Fail("an object needs a \"name\"");
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;
        ctx_.objectPath = path;
        ctx_.componentType.clear();
        ctx_.fieldName.clear();
        for (auto& [k, v] : j.items())
            if (!IsKnownObjectKey(k)) ctx_.Fail("unknown key \"" + k + "\"");
        if (depth_ > kMaxDepth) ctx_.Fail(fmt::format("objects nest deeper than {} levels", kMaxDepth));

        GameObject* go = nullptr;
        if (j.contains("prefab")) {
            go = BuildPrefabInstance(j, parent);
            go->setName(name);
        } else {
            bool rect = HasRectKeys(j) || dynamic_cast<RectTransform*>(parent) != nullptr;
            go = GameObject::CreateDetached(name, scene_.handle, rect, parent);
            created_.push_back(go);
        }
        ctx_.objectPath = path;
        ApplyObjectKeys(go, j);
        if (auto it = j.find("components"); it != j.end()) AddComponents(go, *it);
        if (auto it = j.find("set"); it != j.end()) SetFields(go, *it);
        if (auto it = j.find("children"); it != j.end()) {
            if (!it->is_array()) ctx_.Fail("\"children\" must be an array");
            for (auto& c : *it) BuildObject(c, go->transform(), path);
        }
        ctx_.objectPath = path;
        return go;
    }

    GameObject* BuildPrefabInstance(const json& j, Transform* parent) {
        if (!j["prefab"].is_string()) ctx_.Fail("\"prefab\" must name a prefab");
        std::string prefab = j["prefab"];
        auto text = PrefabText(prefab);
        if (!text) ctx_.Fail("unknown prefab \"" + prefab + "\"");
        if (std::find(prefabs_.begin(), prefabs_.end(), prefab) != prefabs_.end()) {
            std::string chain;
            for (auto& p : prefabs_) chain += p + " > ";
            ctx_.Fail("prefab \"" + prefab + "\" holds itself (" + chain + prefab + ")");
        }
        Builder sub("prefabs/" + prefab + ".json", scene_);
        sub.prefabs_ = prefabs_;
        sub.prefabs_.push_back(prefab);
        sub.depth_ = depth_ - 1;
        try {
            auto doc = CachedDocument(sub.ctx_.file, *text);
            GameObject* root = sub.BuildPrefabRoot(*doc, parent);
            created_.insert(created_.end(), sub.created_.begin(), sub.created_.end());
            return root;
        } catch (...) {
            created_.insert(created_.end(), sub.created_.begin(), sub.created_.end());
            throw;
        }
    }

    static Vector3 Vec(const json& v, LoadContext& ctx, int min, float fill = 0) {
        SceneValue sv(&v);
        Vector3 r = detail::ReadVector(sv, ctx, min);
        if (v.is_array() && v.size() == 2) r.z = fill;
        return r;
    }

    void ApplyObjectKeys(GameObject* go, const json& j) {
        ctx_.fieldName = "active";
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) ctx_.Fail("expected a boolean");
            go->InitActiveSelf(it->get<bool>());
        }
        ctx_.fieldName = "tag";
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) ctx_.Fail("expected a string");
            go->setTag(*it);
        }
        ctx_.fieldName = "layer";
        if (auto it = j.find("layer"); it != j.end()) {
            int layer = -1;
            if (it->is_number_integer()) layer = it->get<int>();
            else if (it->is_string()) layer = Layers::NameToLayer(it->get<std::string>());
            if (layer < 0 || layer > 31) ctx_.Fail("unknown layer " + it->dump());
            go->setLayer(layer);
        }
        ApplyTransform(go, j);
        ctx_.fieldName.clear();
    }

    void ApplyTransform(GameObject* go, const json& j) {
        Transform* t = go->transform();
        auto* rt = dynamic_cast<RectTransform*>(t);
        if (rt) {
            if (auto it = j.find("stretch"); it != j.end() && it->is_boolean() && it->get<bool>()) rt->Stretch();
            auto v2 = [&](const char* key, auto setter) {
                if (auto it = j.find(key); it != j.end()) {
                    ctx_.fieldName = key;
                    Vector3 v = Vec(*it, ctx_, 2);
                    (rt->*setter)(Vector2{v.x, v.y});
                }
            };
            v2("anchorMin", &RectTransform::setAnchorMin);
            v2("anchorMax", &RectTransform::setAnchorMax);
            v2("pivot", &RectTransform::setPivot);
            v2("anchored", &RectTransform::setAnchoredPosition);
            v2("size", &RectTransform::setSizeDelta);
            if (auto it = j.find("rect"); it != j.end()) {
                ctx_.fieldName = "rect";
                if (!it->is_array() || it->size() != 4) ctx_.Fail("expected [x, y, width, height]");
                for (auto& n : *it)
                    if (!n.is_number()) ctx_.Fail("expected numbers");
                rt->setAnchoredPosition({(*it)[0].get<float>(), (*it)[1].get<float>()});
                rt->setSizeDelta({(*it)[2].get<float>(), (*it)[3].get<float>()});
            }
        } else {
            for (auto* k : kRectKeys)
                if (j.contains(k)) {
                    ctx_.fieldName = k;
                    ctx_.Fail("rectangle keys need a UI object (under a canvas)");
                }
        }
        if (auto it = j.find("position"); it != j.end()) {
            ctx_.fieldName = "position";
            Vector3 p = Vec(*it, ctx_, 2, rt ? rt->localPosition().z : 0.0f);
            if (rt) {
                rt->setAnchoredPosition({p.x, p.y});
                rt->setAnchoredPosition3D({p.x, p.y, p.z});
            } else {
                t->setLocalPosition(p);
            }
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            ctx_.fieldName = "rotation";
            if (it->is_number()) t->setLocalEulerAngles({0, 0, it->get<float>()});
            else t->setLocalEulerAngles(Vec(*it, ctx_, 3));
        }
        if (auto it = j.find("scale"); it != j.end()) {
            ctx_.fieldName = "scale";
            if (it->is_number()) {
                float s = it->get<float>();
                t->setLocalScale({s, s, s});
            } else {
                t->setLocalScale(Vec(*it, ctx_, 2, 1.0f));
            }
        }
    }

    void AddComponents(GameObject* go, const json& arr) {
        ctx_.fieldName = "components";
        if (!arr.is_array()) ctx_.Fail("\"components\" must be an array");
        ctx_.fieldName.clear();
        for (auto& c : arr) {
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                ctx_.Fail("a component needs a \"type\"");
            std::string type = c["type"];
            ctx_.componentType = type;
            const ComponentTypeInfo* info = TypeRegistry::Find(type);
            if (!info) ctx_.Fail("unknown component type");
            Component* comp = nullptr;
            if (type == "RectTransform" || type == "Transform") comp = go->transform();
            else comp = info->add(*go);
            ReadFields(comp, info, c);
            ctx_.componentType.clear();
        }
    }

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

    void ReadFields(Component* comp, const ComponentTypeInfo* info, const json& c) {
        const TypeDescription& d = info->Description();
        void* self = info->self(comp);
        for (auto& [key, value] : c.items()) {
            if (key == "type" || key == "comment") continue;
            ctx_.fieldName = key;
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

    GameObject* FindPath(const std::string& path) {
        if (!path.empty() && path[0] == '@') return Prefabs::Template(path.substr(1));
        std::string p = path;
        if (!p.empty() && p[0] == '/') p = p.substr(1);
        auto slash = p.find('/');
        std::string first = p.substr(0, slash);
        for (GameObject* r : roots_) {
            if (r->name() != first) continue;
            if (slash == std::string::npos) return r;
            if (Transform* t = r->transform()->Find(p.substr(slash + 1))) return t->gameObject();
        }
        return nullptr;
    }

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
    created.clear();
}

}  // namespace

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
    b.BuildingPrefab(std::string(name));
    try {
        return b.BuildPrefabRoot(*doc, parent);
    } catch (...) {
        DiscardCreated(b.created());
        throw;
    }
}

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
            DiscardCreated(b.created());
            throw;
        }
        DiscardCreated(b.created());
    } catch (const std::exception& e) {
        error = e.what();
    }
    scenes.UnloadNow(handle);
    return error;
}

bool Prefabs::Exists(std::string_view name) { return PrefabText(name).has_value(); }

GameObject* Prefabs::Template(std::string_view name) {
    auto& t = templates();
    if (auto it = t.find(name); it != t.end() && it->second) return it->second.get();
    auto& scenes = Engine::Get().scenes();
    SceneData* holderScene = scenes.Find(scenes.prefabHandle);
    GameObject* holder = holderScene && !holderScene->roots.empty() ? holderScene->roots.front() : nullptr;
    if (!holder) return nullptr;
    // A template whose fields name itself ("@Name") would build itself again and again.
    static std::vector<std::string> building;
    if (std::find(building.begin(), building.end(), name) != building.end())
        throw SceneLoadError(fmt::format("prefabs/{}.json: the prefab refers to its own template", name));
    building.emplace_back(name);
    struct Done {
        ~Done() { building.pop_back(); }
    } done;
    GameObject* root = SceneLoader::BuildPrefab(name, *holderScene, holder->transform());
    Engine::Get().ActivateLoaded({root});
    t[std::string(name)] = Ref<GameObject>(root);
    return root;
}

GameObject* Prefabs::Instantiate(std::string_view name, Transform* parent) {
    GameObject* tmpl = Template(name);
    if (!tmpl) return nullptr;
    GameObject* copy = engine::Instantiate(tmpl, parent, false);
    if (copy) copy->setName(std::string(name) + "(Clone)");
    return copy;
}

void Prefabs::RegisterText(std::string name, std::string jsonText) {
    templates().erase(name);
    prefabTexts()[std::move(name)] = std::move(jsonText);
}

void Prefabs::Clear() {
    templates().clear();
    prefabTexts().clear();
}

}  // namespace engine
