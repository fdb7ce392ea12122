/*
 * Builds interface elements in code: Rect makes the bare element, Picture and Text add their
 * graphic to it, and AddShade and MakeClickable turn the results into controls. Pictures are
 * looked up by name as small JSON resources, and one that gives no sprite leaves an empty picture
 * and a warning instead of stopping the build. The rest is shared settings and arithmetic, such as
 * the easing curves and the clock, and keeps no state of its own.
 */
#include "game/pc/PcControlsUi.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/localization/Strings.h"

namespace game {
namespace {

// The art is described in text resources, one per picture: {"name", "color", "size",
// "border"} of a drawn placeholder, or "picture" for a file under assets/.
std::optional<engine::Sprite> ReadArt(const std::string& text) {
    // With exceptions off, text that is not valid JSON comes back as a discarded value; that is
    // not an object either, so the next test catches both cases.
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    engine::Sprite s;
    // A picture wins over a name when both are given, and one that does not parse fails the whole
    // art instead of falling back to the placeholder. Colour, size and border below apply to both
    // kinds.
    if (auto p = doc.find("picture"); p != doc.end() && p->is_string()) {
        auto parsed = engine::Sprite::Parse(p->get<std::string>());
        if (!parsed) return std::nullopt;
        s = *parsed;
    } else {
        s.name = doc.value("name", std::string());
        if (s.name.empty()) return std::nullopt;
    }
    if (auto c = doc.find("color"); c != doc.end() && c->is_string())
        if (auto color = engine::Color::Parse(c->get<std::string>())) s.placeholderColor = *color;
    if (auto z = doc.find("size"); z != doc.end() && z->is_array() && z->size() == 2)
        s.rect = {0, 0, (*z)[0].get<float>(), (*z)[1].get<float>()};
    if (auto b = doc.find("border"); b != doc.end() && b->is_array() && b->size() == 4)
        s.border = {(*b)[0].get<float>(), (*b)[1].get<float>(), (*b)[2].get<float>(), (*b)[3].get<float>()};
    return s;
}

}  // namespace

engine::Sprite PcControlsUi::Art(std::string_view name) {
    std::string path = std::string(ArtFolder) + std::string(name);
    if (auto text = engine::Resources::LoadText(path))
        if (auto sprite = ReadArt(*text)) return *sprite;
    // Reached both when the resource is absent and when its text gives no sprite.
    engine::Log::Warning("PcControls: no sprite named " + std::string(name) + " in Resources/PcControls/");
    return {};
}

engine::RectTransform* PcControlsUi::Rect(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = parent ? engine::GameObject::CreateIn(parent->gameObject()->scene(), name, true)
                                    : engine::GameObject::Create(name, true);
    if (parent) {
        go->setLayer(parent->gameObject()->layer());
        go->transform()->SetParent(parent, false);
    }
    return go->rectTransform();
}

engine::Image* PcControlsUi::Picture(const std::string& name, engine::Transform* parent, std::string_view art,
                                     engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform* rect = Rect(name, parent);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    auto* image = rect->gameObject()->AddComponent<engine::Image>();
    if (!art.empty()) image->sprite = Art(art);
    image->raycastTarget = false;
    return image;
}

engine::Text* PcControlsUi::Text(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                                 engine::Vector2 size, float fontSize) {
    engine::RectTransform* rect = Rect(name, parent);
    rect->setAnchoredPosition(position);
    rect->setSizeDelta(size);
    auto* text = rect->gameObject()->AddComponent<engine::Text>();
    text->fontSize = fontSize;
    text->fontSizeMax = fontSize;
    text->setColor(Ink);
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->enableWordWrapping = true;
    text->richText = true;
    text->raycastTarget = false;
    return text;
}

void PcControlsUi::Say(engine::Text& text, std::string_view key, std::string_view english) {
    text.enableWordWrapping = true;
    std::string value = Strings::HasKey(key) ? Strings::Get(key) : std::string(english);
    Strings::SetText(engine::Ref<engine::Text>(&text), value);
    const std::string& shown = text.text();
    // Trimming starts only when the last character is a line break, and then takes spaces and
    // carriage returns with it: "Turn \r\n" becomes "Turn", while "Turn " stays as it is.
    if (!shown.empty() && shown.back() == '\n') {
        std::string trimmed = shown;
        while (!trimmed.empty() && (trimmed.back() == '\n' || trimmed.back() == ' ' || trimmed.back() == '\r'))
            trimmed.pop_back();
        text.setText(trimmed);
    }
}

void PcControlsUi::MakeBold(engine::Text& text) {
    // The first entry for the language that names a font wins. Without the data, an entry or a
    // font name, the text keeps its font and gets the bold style below.
    if (DataManager* data = DataManager::instance()) {
        int lang = static_cast<int>(Strings::curLang());
        for (const LanguageFont& f : data->fontsBold)
            if (f.language == lang && !f.font.empty()) {
                text.font = f.font;
                return;
            }
    }
    text.fontStyle = engine::FontStyle::Bold;
}

void PcControlsUi::Stretch(engine::RectTransform* rect, float margin) {
    rect->setAnchorMin({0, 0});
    rect->setAnchorMax({1, 1});
    rect->setPivot({0.5f, 0.5f});
    // With the anchors in the corners the offsets act as insets: a margin of 10 in a 200 by 100
    // parent leaves 180 by 80.
    rect->setOffsetMin({margin, margin});
    rect->setOffsetMax({-margin, -margin});
}

float PcControlsUi::AngleOf(engine::DeviceOrientation orientation) {
    switch (orientation) {
        case engine::DeviceOrientation::PortraitUpsideDown: return 180;
        case engine::DeviceOrientation::LandscapeLeft: return 90;
        case engine::DeviceOrientation::LandscapeRight: return -90;
        default: return 0;
    }
}

engine::Button* PcControlsUi::MakeClickable(engine::Image* picture, std::function<void()> onClick) {
    // Picture turns pointer hits off, so without this line the button would get no clicks.
    picture->raycastTarget = true;
    auto* button = picture->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = picture;
    engine::ColorBlock c = button->colors;
    c.highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    c.pressedColor = {0.72f, 0.72f, 0.72f, 1};
    c.selectedColor = engine::Color::white();
    c.fadeDuration = 0.08f;
    button->colors = c;
    button->onClick.AddListener(std::move(onClick));
    return button;
}

engine::Image* PcControlsUi::AddShade(engine::RectTransform* element) {
    // The shade copies the element's size as it is now, so set that size first; a later change is
    // not followed. Being a Picture it takes no hits, and clicks reach the element beneath.
    engine::Image* shade = Picture("Wait", element, "pc_cooldown", {0, 0}, element->sizeDelta());
    FillRadially(shade, false, 0);
    return shade;
}

float PcControlsUi::Now() { return engine::Time::unscaledTime(); }

float PcControlsUi::Smooth(float x) {
    // The clamp lets a caller pass a share of time that has run past the end: 1.3 gives 1, and
    // 0.25 gives about 0.16.
    x = engine::Mathf::Clamp01(x);
    return 3 * x * x - 2 * x * x * x;
}

float PcControlsUi::EaseOutBack(float x) {
    // x is not clamped here, so the caller keeps it within 0 to 1: 0 gives 0, 0.5 gives about
    // 1.09, 1 gives 1.
    float u = x - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

void PcControlsUi::SetAlpha(engine::Image* image, float a) {
    engine::Color c = image->color();
    c.a = a;
    image->setColor(c);
}

void PcControlsUi::FillRadially(engine::Image* picture, bool clockwise, float amount) {
    picture->type = engine::Image::Type::Filled;
    picture->fillMethod = engine::Image::FillMethod::Radial360;
    picture->fillOrigin = 2;  // the top
    picture->fillClockwise = clockwise;
    picture->setFillAmount(amount);
}

}  // namespace game
