#pragma once
// The small toolkit from which the mouse control mode builds its whole interface at run time
// (no scene holds it): elements, pictures from the controls' art folder, texts in the game's
// ink, localized texts with English fallbacks, and the screen angle of a device orientation.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/RectTransform.h"
#include "engine/input/DeviceOrientation.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace game {

class PcControlsUi {
public:
    static constexpr const char* ArtFolder = "PcControls/";
    static constexpr engine::Color Ink{0.1f, 0.1f, 0.1f, 1};

    // The picture "PcControls/<name>"; none (with a warning) when the folder has no such one.
    static engine::Sprite Art(std::string_view name);
    // A new element named `name` under `parent`, on its layer, local pose unchanged.
    static engine::RectTransform* Rect(const std::string& name, engine::Transform* parent);
    // An element at the anchored `position` with `size`, showing Art(art) when art is given (a
    // plain rectangle otherwise); takes no pointer hits.
    static engine::Image* Picture(const std::string& name, engine::Transform* parent, std::string_view art,
                                  engine::Vector2 position, engine::Vector2 size);
    // Rich text in Ink, centred both ways, word-wrapped, taking no pointer hits.
    static engine::Text* Text(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                              engine::Vector2 size, float fontSize);
    // The current language's text for `key`, or `english`, set with the language's font and
    // shaping; trailing line breaks and spaces are dropped.
    static void Say(engine::Text& text, std::string_view key, std::string_view english);
    // The language's bold font, or a bold style.
    static void MakeBold(engine::Text& text);
    // Anchored to the parent's four corners, `margin` inside.
    static void Stretch(engine::RectTransform* rect, float margin = 0);
    // 180 upside down, 90 left, -90 right, 0 otherwise: minus the phone's roll.
    static float AngleOf(engine::DeviceOrientation orientation);

    // Hits on, and a button with the controls' tint whose click calls `onClick`.
    static engine::Button* MakeClickable(engine::Image* picture, std::function<void()> onClick);
    // A radial cooldown shade "Wait" over a clickable element, empty at first.
    static engine::Image* AddShade(engine::RectTransform* element);
    // The controls' clock: real time, which runs while the game is paused.
    static float Now();
    // The smoothstep 3x^2 - 2x^3 of x clamped to [0, 1], and the ease-out-back curve that
    // overshoots 1 before settling.
    static float Smooth(float x);
    static float EaseOutBack(float x);
    static void Scale(engine::Transform* t, float s) { t->setLocalScale({s, s, 1}); }
    static void SetAlpha(engine::Image* image, float a);

    // A radial fill over a full circle from the top.
    static void FillRadially(engine::Image* picture, bool clockwise, float amount);
};

}  // namespace game
