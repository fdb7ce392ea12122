#pragma once
// Shortcut tweens of UI graphics, canvas groups, image fills, sliders, texts and world sprites. Each
// targets the component it changes, so it dies with it and Tweens::Kill(component) (or its
// GameObject) finds it. A fade writes only the alpha, reading the colour fresh each step.
#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace engine {

// Images and texts.
Tween DOColor(TweenTarget<Graphic> g, Color end, float duration);
Tween DOFade(TweenTarget<Graphic> g, float alpha, float duration);
Tween DOFade(TweenTarget<CanvasGroup> group, float alpha, float duration);
Tween DOFillAmount(TweenTarget<Image> image, float end, float duration);
// Through setValue, so onValueChanged is raised as the value moves.
Tween DOValue(TweenTarget<Slider> slider, float end, float duration);
// World sprites.
Tween DOColor(TweenTarget<SpriteRenderer> s, Color end, float duration);
Tween DOFade(TweenTarget<SpriteRenderer> s, float alpha, float duration);

// Types `text` out (see Tweens::ToText: markup is never cut).
Tween DOText(TweenTarget<Text> label, std::string text, float duration, bool richText = true);
Tween DOMaxVisibleCharacters(TweenTarget<Text> label, int end, float duration);
// Reveals the label's current text from no character to all of them, through
// maxVisibleCharacters (the text itself is left alone).
Tween DOTypeText(TweenTarget<Text> label, float duration);

}  // namespace engine
