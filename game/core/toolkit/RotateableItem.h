#pragma once
// Turns its UI object about its centre with the finger: while the button on the same object
// (an IButton) is held, the angle follows the pointer's turn about the item. Optionally held
// within angleMin..angleMax; unclamped it accumulates without wrapping.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class IButton;

class RotateableItem : public engine::Behaviour {
public:
    bool clampAngle = false;
    bool isScreenSpace = false;
    float angleMin = 0;
    float angleMax = 0;

    // Degrees counter-clockwise; setting it turns the object at once.
    float angle() const { return angle_; }
    void setAngle(float degrees);
    // Reads the angle again from the object's present rotation.
    void Init();

    engine::Vector2 anchoredPos() const { return GetWorldAnchoredPos(rt.tryGet()); }
    // The anchored positions of the rectangle and of each ancestor below the canvas, summed.
    engine::Vector2 GetWorldAnchoredPos(const engine::RectTransform* rectTransform) const;
    // The pointer (the first touch; the mouse when no finger is down) in canvas space.
    engine::Vector2 mousePosCanvas() const;

    void Start() override;
    void Update() override;

    static void Describe(engine::TypeBuilder<RotateableItem>& t);

private:
    void OnPress();
    float ReadRotation() const;

    float angle_ = 0;
    IButton* btn = nullptr;
    engine::Ref<engine::Component> btnComponent;  // btn's lifetime
    engine::Ref<engine::RectTransform> canvas;
    engine::Ref<engine::RectTransform> rt;
    engine::Vector2 dragStartVec;
};

}  // namespace game
