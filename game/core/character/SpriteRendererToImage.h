#pragma once
// Copies a sprite-based figure into a UI figure under a canvas: one UI object per object of
// the figure, with an image for each sprite renderer.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
class Transform;
}

namespace game {

class SpriteRendererToImage : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> canvas;

    // Builds "<root name>UI" under the canvas; answers it.
    engine::GameObject* DoStuff();

    static void Describe(engine::TypeBuilder<SpriteRendererToImage>& t);

private:
    static engine::GameObject* CreateUiObject(const std::string& name, engine::Transform* parent);
    static void CopyChildren(const engine::Transform* from, engine::Transform* to);
};

}  // namespace game
