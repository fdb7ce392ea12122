#pragma once
// Scene and prefab files: JSON documents of objects with transforms, components and children.
//
//   { "scene": "Level1", "objects": [
//       { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
//           { "name": "rock", "rect": [-300, -500, 120, 120],
//             "components": [ { "type": "Image", "color": "gray" } ] } ] },
//       { "name": "Level", "components": [ { "type": "Level1", "rock": "Canvas/rock" } ] } ] }
//
// Object keys: name, active, tag, layer, position, rotation (z degrees or [x, y, z]), scale;
// for UI rectangles rect [x, y, w, h] or anchored, size, anchorMin, anchorMax, pivot,
// stretch; components; children; prefab (a copy of assets/prefabs/<name>.json) with "set":
// { "Type": { field: value } } to change fields of the copy's own components and "hide":
// [ "path/of/part", ... ] for parts of the copy it leaves inactive. A reference
// field names an object by its path from the file's roots ("Canvas/rock"), or a prefab as
// "@Name". Prefab files: { "prefab": "Name", "root": { ...object... } }.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
struct SceneData;

class SceneLoader {
public:
    // Builds the objects of a scene document into `scene`, not yet active. Throws
    // SceneLoadError naming the file, the object and the field; nothing is left behind.
    static std::vector<GameObject*> Build(std::string_view file, std::string_view text, SceneData& scene);
    // Builds a prefab's copy under `parent` (or at the root of `scene`), not yet active.
    static GameObject* BuildPrefab(std::string_view name, SceneData& scene, Transform* parent);
    // Reads a document and answers the error, or "" when it loads; builds nothing that stays.
    static std::string Check(std::string_view file, std::string_view text, bool prefab);
};

class Prefabs {
public:
    static bool Exists(std::string_view name);
    // The template object of a prefab, built once and kept inactive out of every scene.
    static GameObject* Template(std::string_view name);
    // A new active copy under `parent` (or at the root of the active scene).
    static GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    static void RegisterText(std::string name, std::string jsonText);
    static void Clear();
};

// A copy of `original` and its children, components and field values, with references inside
// the copy pointing to the copy. Named "<name>(Clone)", placed under `parent` (or at the root
// of the active scene), active when the original is.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace engine
