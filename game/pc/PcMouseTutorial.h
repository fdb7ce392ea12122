#pragma once
// The two-page card that teaches the radial hold menu with a looping animation of a mouse
// pointer: page one how to make a thing bigger or smaller, page two how to hold several
// things together. While it is open the game's time scale is 0; it animates on real time.
// Only one exists at a time.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class PcMouseTutorial : public engine::Behaviour {
public:
    static constexpr engine::Vector2 CardSize{920, 1240}, StageSize{760, 520};
    static constexpr float StageY = 150;
    static constexpr float Dim = 0.7f;
    static constexpr float AppearSeconds = 0.2f;
    static constexpr engine::Color Paper{1, 1, 1, 1}, Rule{0.78f, 0.88f, 0.96f, 1}, Orange{1, 0.72f, 0.3f, 1},
        Blue{0.5f, 0.78f, 1, 1}, Green{0.64f, 0.93f, 0.36f, 1}, Faint{0.1f, 0.1f, 0.1f, 0.25f};
    static constexpr float MenuRadius = 150;
    static constexpr engine::Vector2 HubSize{118, 114}, EntrySize{112, 108}, RingSize{150, 146}, CursorSize{63, 72};
    static constexpr float BoxSize = 150, MarkSize = 205, Slide = 170;

    // Opens the tutorial on the level screen unless one is open (that one is answered, with its
    // own callback).
    static PcMouseTutorial* Open(engine::RectTransform* levelScreen, std::function<void()> closed);
    static bool IsOpen();
    static PcMouseTutorial* OpenOne();
    // Finishes the open tutorial as its last page's button would.
    static void CloseByBack();
    // Destroys the open tutorial without its callback and gives the time scale back.
    static void PutAway();
    static void ResetForTests();

    // The card's button: the next page, or finishing on the last.
    void Next();
    int step() const { return _step; }

    void Update() override;
    void OnDestroy() override;

private:
    void Build();
    void ShowPage(int page);
    void Animate();
    void Finish();
    static void GiveTimeScaleBack();
    void HoldShape(engine::RectTransform* shape, engine::Image* image, engine::RectTransform* mark, engine::Color color,
                   engine::Vector2 at, float h);

    std::function<void()> _closed;
    engine::Ref<engine::Image> _dim, _card;
    engine::Ref<engine::Text> _title, _caption, _buttonLabel;
    engine::Ref<engine::Image> _dots[2];
    engine::Ref<engine::RectTransform> _boxA, _boxB, _markA, _markB, _menu, _hub, _bigger, _smaller, _together, _cursor;
    engine::Ref<engine::Image> _boxAImage, _boxBImage, _ring, _hubImage;
    engine::Ref<engine::RectTransform> _cardRect;
    int _step = 0;
    float _stepSince = 0, _openedAt = 0;
};

}  // namespace game
