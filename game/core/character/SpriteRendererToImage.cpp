/*
 * Rebuilds a sprite hierarchy as UI objects by walking it depth first. DoStuff makes a holder
 * named after the root, then CopyChildren creates one UI object per child, fills in an image where
 * the child has a sprite renderer, and recurses with that copy as the new parent. The source
 * figure is only read.
 */
#include "game/core/character/SpriteRendererToImage.h"

#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace game {

void SpriteRendererToImage::Describe(engine::TypeBuilder<SpriteRendererToImage>& t) {
    t.Field("root", &SpriteRendererToImage::root)
        .Field("canvas", &SpriteRendererToImage::canvas)
        .Call("DoStuff", [](SpriteRendererToImage& self) { self.DoStuff(); });
}
ENGINE_REGISTER_COMPONENT(SpriteRendererToImage);

engine::GameObject* SpriteRendererToImage::DoStuff() {
    engine::GameObject* copy = CreateUiObject(root->name() + "UI", canvas->transform());
    // The canvas must not lie inside the root's own hierarchy, or the walk would meet the copies
    // it is making.
    CopyChildren(root->transform(), copy->transform());
    return copy;
}

engine::GameObject* SpriteRendererToImage::CreateUiObject(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, true);
    go->transform()->SetParent(parent, false);
    go->rectTransform()->setAnchoredPosition({0, 0});
    return go;
}

void SpriteRendererToImage::CopyChildren(const engine::Transform* from, engine::Transform* to) {
    for (engine::Transform* child : from->children()) {
        engine::GameObject* copy = CreateUiObject(child->name(), to);
        if (auto* renderer = child->gameObject()->GetComponent<engine::SpriteRenderer>()) {
            engine::RectTransform* rect = copy->rectTransform();
            const engine::Vector3 local = child->localPosition();
            rect->setAnchoredPosition({local.x, local.y});
            auto* image = copy->AddComponent<engine::Image>();
            image->sprite = renderer->sprite;
            if (renderer->sprite) {
                // The sprite has to be assigned before this call, because the native size is taken
                // from it.
                image->SetNativeSize();
                // The sprite's pivot is already a share of its size.
                rect->setPivot(renderer->sprite.pivot);
            } else {
                // Without a sprite there is no size or pivot to take, so the image is made fully
                // transparent and pivots at its centre.
                image->setColor(engine::Color(1, 1, 1, 0));
                rect->setPivot({0.5f, 0.5f});
            }
        }
        CopyChildren(child, copy->transform());
    }
}

}  // namespace game
