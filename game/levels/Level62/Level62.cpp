/*
 * Turns a drag of the cup into a snap at the sun and then plays a timed scene that ends in the
 * win. TeaDrag and Help both lead to Snap, which starts TeaSequence after 2 s. There is no
 * separate progress flag: the cup's disabled drag component marks that the snap has happened, and
 * Help reads it through Snapped.
 */
#include "game/levels/Level62/Level62.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Distance.h"

namespace game {
namespace {

using Face = LioraAnim::AnimFace;
using levels::Sfx;

}  // namespace

void Level62::Describe(engine::TypeBuilder<Level62>& t) {
    t.Base<LevelBase>()
        .Field("teaCup", &Level62::teaCup)
        .Field("fall", &Level62::fall)
        .Field("oldManLaugh", &Level62::oldManLaugh)
        .Field("blip", &Level62::blip)
        .Field("lokiLaugh", &Level62::lokiLaugh)
        .Field("sadLiora", &Level62::sadLiora)
        .Field("tea", &Level62::tea)
        .Field("sun", &Level62::sun)
        .Field("fatherFaces", &Level62::fatherFaces)
        .Field("father", &Level62::father)
        .Field("lokiWithFather", &Level62::lokiWithFather)
        .Method("TeaBeginDrag", &Level62::TeaBeginDrag)
        .Method("TeaDrag", &Level62::TeaDrag);
}
ENGINE_REGISTER_COMPONENT(Level62);

void Level62::TeaBeginDrag() { Sfx(teaCup); }

void Level62::TeaDrag() {
    if (!tea || !sun || !levels::Near(tea, sun, SnapDistance)) return;
    // Dragging ends before the cup is placed; otherwise the next drag movement could pull it off
    // the sun and start a second Snap.
    levels::StopDragHere(tea.get());
    tea->transform()->setPosition(sun->transform()->position());
    AudioManager::PlaySnap();
    Snap();
}

// Without a cup this is false, so Help still runs through to the win.
bool Level62::Snapped() const { return tea && !tea->enabled(); }

void Level62::Snap() {
    engine::Ref<Level62> self(this);
    ExtensionMethods::WaitAndDo(self, 2, [self] {
        if (self) engine::Forget(TeaSequence(self), "Level62 tea");
    });
}

engine::Task<> Level62::TeaSequence(engine::Ref<Level62> self) {
    Sfx(self->fall);
    if (self->tea) {
        self->tea->ResetPosition();
        levels::ShowChild(self->tea->transform(), 0, true);
    }
    levels::SwapPair(self->fatherFaces);
    ExtensionMethods::Play(self->oldManLaugh, 0.2f);
    LioraAnim::PlayFace_(Face::gulme);

    co_await ExtensionMethods::WaitAsync(self, 3);
    Sfx(self->blip);
    ExtensionMethods::Play(self->lokiLaugh, 0.2f);
    ExtensionMethods::ReplaceWith(self->father, self->lokiWithFather);
    LioraAnim::PlayFace_(Face::korkma);
    ExtensionMethods::Play(self->sadLiora, 0.5f);

    co_await ExtensionMethods::WaitAsync(self, 1.5f);
    if (self->lokiWithFather)
        for (int i = 0; i < 2; ++i) levels::ShowChild(self->lokiWithFather->transform(), i, false);
    self->Win(1, nullptr);
}

engine::Task<bool> Level62::GetHelp() { return Help(this); }

// The skip calls again while the tea sequence still runs: a cup already at the sun is left to
// it, so the sequence plays once.
engine::Task<bool> Level62::Help(engine::Ref<Level62> self) {
    if (self->Snapped()) co_return true;
    Sfx(self->teaCup);
    if (self->tea) {
        // Dragging stops before the move starts, so the player's finger and the tween don't fight
        // over the cup. It also makes Snapped true, so a help call during the move returns early.
        levels::StopDragHere(self->tea.get());
        if (self->sun) engine::DOMove(self->tea->transform(), self->sun->transform()->position(), 1);
    }
    // 1000 ms, the length of the move above, so the snap sounds as the cup arrives.
    co_await engine::Delay(1000);
    if (!self) co_return false;
    AudioManager::PlaySnap();
    self->Snap();
    co_return true;
}

}  // namespace game
