/*
 * Wraps component properties as tweens. Each function takes the plain pointer out of its
 * TweenTarget, which has already refused a missing object, and captures it in a getter and a
 * setter. The same pointer is passed on as the tween's target, which ties the tween's life to the
 * component those functions touch. The two typing shortcuts go through text helpers instead of a
 * plain value.
 */
#include "engine/tween/UiTweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/TextTyping.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/detail/CustomTweener.h"
#include "engine/tween/detail/TweenFactory.h"

namespace engine {

using detail::MakeValue;

Tween DOColor(TweenTarget<Graphic> a, Color end, float duration) {
    Graphic* g = a.get();
    return MakeValue<Color>(g, [g] { return g->color(); }, [g](Color c) { g->setColor(c); }, end, duration);
}

Tween DOFade(TweenTarget<Graphic> a, float alpha, float duration) {
    Graphic* g = a.get();
    // The setter takes the current colour and replaces its alpha, so red, green and blue changed
    // by other code during the fade are kept.
    return MakeValue<float>(g, [g] { return g->color().a; }, [g](float v) { g->setColor(g->color().WithAlpha(v)); }, alpha,
                            duration);
}

Tween DOFade(TweenTarget<CanvasGroup> a, float alpha, float duration) {
    CanvasGroup* g = a.get();
    return MakeValue<float>(g, [g] { return g->alpha(); }, [g](float v) { g->setAlpha(v); }, alpha, duration);
}

Tween DOFillAmount(TweenTarget<Image> a, float end, float duration) {
    Image* image = a.get();
    return MakeValue<float>(image, [image] { return image->fillAmount(); }, [image](float v) { image->setFillAmount(v); },
                            end, duration);
}

Tween DOValue(TweenTarget<Slider> a, float end, float duration) {
    Slider* slider = a.get();
    return MakeValue<float>(slider, [slider] { return slider->value(); }, [slider](float v) { slider->setValue(v); }, end,
                            duration);
}

Tween DOColor(TweenTarget<SpriteRenderer> a, Color end, float duration) {
    SpriteRenderer* s = a.get();
    return MakeValue<Color>(s, [s] { return s->color; }, [s](Color c) { s->color = c; }, end, duration);
}

Tween DOFade(TweenTarget<SpriteRenderer> a, float alpha, float duration) {
    SpriteRenderer* s = a.get();
    // The colour is a plain field here, so the alpha is written in place.
    return MakeValue<float>(s, [s] { return s->color.a; }, [s](float v) { s->color.a = v; }, alpha, duration);
}

Tween DOText(TweenTarget<Text> a, std::string text, float duration, bool richText) {
    Text* label = a.get();
    Tween t = Tweens::ToText([label] { return label->text(); }, [label](std::string s) { label->setText(std::move(s)); },
                             std::move(text), duration, richText);
    // ToText sees only two functions and sets no target. Without this line, Tweens::Kill on the
    // label would not find the tween.
    return t.SetTarget(label);
}

Tween DOMaxVisibleCharacters(TweenTarget<Text> a, int end, float duration) {
    Text* label = a.get();
    return MakeValue<int>(label, [label] { return label->maxVisibleCharacters(); },
                          [label](int v) { label->setMaxVisibleCharacters(v); }, end, duration);
}

Tween DOTypeText(TweenTarget<Text> a, float duration) {
    Text* label = a.get();
    // Shared by the three functions below: startup fills it in, the other two read it.
    auto length = std::make_shared<int>(0);
    auto core = std::make_shared<detail::CustomTweener>();
    core->duration = duration;
    // Counted when the tween starts, so text set after creation but before the start is revealed
    // in full. A change during the typing does not alter the count.
    core->startup = [label, length] { *length = TextTyping::VisibleLength(label->text(), label->richText); };
    core->apply = [label, length](float eased, int) {
        float k = eased < 0 ? 0 : (eased > 1 ? 1 : eased);
        // With 20 characters, an eased value of 0.33 gives 6.6 and shows 7; the clamp above keeps
        // the result within 0 to 20.
        label->setMaxVisibleCharacters(static_cast<int>(std::lround(k * static_cast<float>(*length))));
    };
    core->distance = [length] { return static_cast<double>(*length); };
    return detail::Register(std::move(core), label);
}

}  // namespace engine
