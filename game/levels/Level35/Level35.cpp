/*
 * One set of code serves all the cables, fed by a table of pointers to each cable's members. Start
 * subscribes every plug, the drag listeners swap the stub and the stretched line, and LateUpdate
 * fits the line to the plug during a drag. A contact with the right socket and the help both end
 * in Plug, which counts towards the win.
 */
#include "game/levels/Level35/Level35.h"

#include <cmath>
#include <numbers>

#include "game/core/audio/AudioManager.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/LevelHelp.h"

namespace game {
namespace {

using levels::Shown;
using levels::Show;

// The win waits for this many plugs, so it must equal the number of rows in Cables().
constexpr int kCables = 3;

}  // namespace

void Level35::Describe(engine::TypeBuilder<Level35>& t) {
    t.Base<LevelBase>()
        .Field("text1", &Level35::text1)
        .Field("text2", &Level35::text2)
        .Field("blueButton", &Level35::blueButton)
        .Field("blueShort", &Level35::blueShort)
        .Field("blueS", &Level35::blueS)
        .Field("lineBlue", &Level35::lineBlue)
        .Field("blueButtonRT", &Level35::blueButtonRT)
        .Field("redButton", &Level35::redButton)
        .Field("redShort", &Level35::redShort)
        .Field("redS", &Level35::redS)
        .Field("linered", &Level35::linered)
        .Field("redButtonRT", &Level35::redButtonRT)
        .Field("greenButton", &Level35::greenButton)
        .Field("greenShort", &Level35::greenShort)
        .Field("greenS", &Level35::greenS)
        .Field("linegreen", &Level35::linegreen)
        .Field("greenButtonRT", &Level35::greenButtonRT)
        .Field("count", &Level35::count);
}
ENGINE_REGISTER_COMPONENT(Level35);

// Each row points into this object, so a Cable sees the current values of the members but must not
// be used after the level is gone. The row order is also the order in which the help plugs the
// cables.
std::array<Level35::Cable, 3> Level35::Cables() {
    return {{
        {&blueButton, &blueShort, &blueS, &lineBlue, &blueButtonRT, "trigBlue"},
        {&redButton, &redShort, &redS, &linered, &redButtonRT, "trigred"},
        {&greenButton, &greenShort, &greenS, &linegreen, &greenButtonRT, "triggreen"},
    }};
}

void Level35::Start() {
    for (const Cable& c : Cables()) {
        *c.plugRT = engine::Ref<engine::RectTransform>((*c.plug)->gameObject()->rectTransform());
        Subscribe(c);
    }
    engine::Forget(Opening(this), "Level35 opening");
}

// The second bubble comes 5 s after the first is complete, whatever happens meanwhile.
engine::Task<> Level35::Opening(engine::Ref<Level35> self) {
    co_await self->text1->Play();
    co_await ExtensionMethods::WaitAsync(self, kSecondTextAfter);
    levels::Hide(self->text1);
    co_await self->text2->PlayAndHide(kSecondTextHideAfter);
}

void Level35::Subscribe(const Cable& c) {
    engine::Ref<Level35> self(this);
    DraggableItem& plug = **c.plug;
    // The Cable is copied into the listener, but its pointers still lead into the level, so self
    // has to be tested before any of them is followed.
    plug.DragStartedEvent.AddListener([self, c] {
        if (!self) return;
        Show(*c.stub, false);
        Show(*c.line, true);
    });
    plug.DragEndedEvent.AddListener([self, c] {
        if (!self) return;
        // A plug let go in the open gets its stub back, while one that has just snapped in does
        // not.
        if (!Shown(*c.plugged)) Show(*c.stub, true);
        Show(*c.line, false);
    });
    if (auto* emitter = plug.GetComponent<TriggerEmitter>())
        emitter->OnTriggerEnter2d.AddListener([self, c](engine::Collider2D* other) {
            if (self && other && other->gameObject()->name() == c.socket) {
                AudioManager::PlaySnap();
                self->Plug(c);
            }
        });
}

// Shared by the plug's contact and the help: the plugged picture, the drag ended (which hides
// the line), the plug gone.
void Level35::Plug(const Cable& c) {
    // This must come before OnPointerUp, because the drag-end listener looks at the plugged
    // picture to decide whether the stub returns.
    Show(*c.plugged, true);
    Show(*c.stub, false);
    (*c.plug)->OnPointerUp();
    Show(*c.plug, false);
    if (++count == kCables) Win(nullptr);
}

void Level35::LateUpdate() {
    for (const Cable& c : Cables()) {
        if (!*c.plug || !(*c.plug)->dragging || !*c.line || !*c.plugRT) continue;
        engine::RectTransform& line = **c.line;
        // With the root at (100, 50) and the plug at (100, 250), d is (0, 200), so the line
        // becomes 200 long and turns to 90 degrees. Its thickness and its root position stay as
        // they are.
        const engine::Vector2 d = (*c.plugRT)->anchoredPosition() - line.anchoredPosition();
        line.setSizeDelta({d.magnitude(), line.sizeDelta().y});
        const float degrees = std::atan2(d.y, d.x) * 180 / std::numbers::pi_v<float>;
        line.setEulerAngles({0, 0, degrees});
    }
}

// Plugs the first cable still open and completes at once. With blue and green in place it plugs
// red, and with all three in place it returns false.
engine::Task<bool> Level35::GetHelp() {
    for (const Cable& c : Cables()) {
        if (Shown(*c.plugged)) continue;
        AudioManager::PlaySnap();
        Plug(c);
        return engine::FromResult(true);
    }
    return engine::FromResult(false);
}

}  // namespace game
