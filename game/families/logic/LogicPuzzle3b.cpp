/*
 * Polls the pinched mouth's local x scale each frame and turns it into one-way picture changes,
 * with a sound on the first press. Each reaction has its own flag, so a mouth that shrinks back
 * neither undoes nor repeats it. The two scale tests are independent: a jump from 1 to 5 within
 * one frame passes both.
 */
#include "game/families/logic/LogicPuzzle3b.h"

#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Show;

void LogicPuzzle3b::Describe(engine::TypeBuilder<LogicPuzzle3b>& t) {
    t.Field("appear", &LogicPuzzle3b::appear)
        .Field("mouth", &LogicPuzzle3b::mouth)
        .Field("mouthNormal", &LogicPuzzle3b::mouthNormal)
        .Field("mouthSmall", &LogicPuzzle3b::mouthSmall)
        .Field("mouth2", &LogicPuzzle3b::mouth2)
        .Field("speech1", &LogicPuzzle3b::speech1)
        .Field("speech2", &LogicPuzzle3b::speech2);
}
ENGINE_REGISTER_COMPONENT(LogicPuzzle3b);

void LogicPuzzle3b::Update() {
    if (!mouth) return;
    float scale = mouth->transform()->localScale().x;
    // A scale of exactly 4 still waits. The flag also keeps ClosingStep from being scheduled again
    // on later frames.
    if (!isDone && scale > OpenScale) {
        isDone = true;
        Show(mouth, false);
        Show(mouth2, true);
        Show(speech1, false);
        Show(speech2, true);
        engine::Ref<LogicPuzzle3b> self(this);
        ExtensionMethods::WaitAndDo(self, PassDelay, [self] {
            if (self) self->ClosingStep();
        });
    }
    if (!isDoneMouth && scale > NormalScale) {
        isDoneMouth = true;
        Show(mouthNormal, true);
        Show(mouthSmall, false);
    }
    if (!isDoneAppear && mouth->IsPressing()) {
        isDoneAppear = true;
        Sfx(appear);
    }
}

}  // namespace game
