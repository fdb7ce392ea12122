/*
 * Runs a puzzle in two stages, revealing pieces and then placing them, both driven by trigger
 * contacts. Reveal fades a piece in and turns its dragging on; Place locks it and sets its done
 * flag; Update watches the three flags and starts Join once. The help moves the same objects with
 * tweens and leaves the placing to the same trigger handlers, so it ends through Join as well.
 */
#include "game/levels/Level141/Level141.h"

#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// Null for an empty reference as well as for an object without an Image; Join tests for it before
// fading.
engine::Image* ImageOf(const engine::Ref<TriggerEmitter>& piece) {
    return piece ? piece->gameObject()->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void Level141::Describe(engine::TypeBuilder<Level141>& t) {
    t.Base<LevelBase>()
        .Field("pickup", &Level141::pickup)
        .Field("disappearBlip", &Level141::disappearBlip)
        .Field("yildiz", &Level141::yildiz)
        .Field("h1", &Level141::h1)
        .Field("h2", &Level141::h2)
        .Field("h3", &Level141::h3)
        .Field("h4", &Level141::h4)
        .Field("horn", &Level141::horn)
        .Field("hornDI", &Level141::hornDI)
        .Field("heart", &Level141::heart)
        .Field("hPoses", &Level141::hPoses)
        .Field("lioraFaces", &Level141::lioraFaces)
        .Field("dorvinFaces", &Level141::dorvinFaces);
}
ENGINE_REGISTER_COMPONENT(Level141);

void Level141::Start() {
    hornAS = engine::Ref<engine::AudioSource>(horn->gameObject()->GetComponent<engine::AudioSource>());
    engine::Ref<Level141> self(this);
    h1->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->h1, self->h1Done, other, "h1Pos");
    });
    h2->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->h2, self->h2Done, other, "h2Pos");
    });
    h3->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Place(self->h3, self->h3Done, other, "h3Pos");
    });
    horn->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->Reveal(other);
    });
    hornDI->DragStartedEvent.AddListener([self] {
        if (!self) return;
        levels::Sfx(self->pickup);
        self->Horn(true);
    });
    hornDI->DragEndedEvent.AddListener([self] {
        if (self) self->Horn(false);
    });
}

void Level141::Horn(bool sounding) {
    if (!hornAS) return;
    if (sounding) hornAS->Play();
    else hornAS->Stop();
}

void Level141::Reveal(engine::Collider2D* other) {
    if (!other) return;
    const std::string& name = other->gameObject()->name();
    if (name != "h1" && name != "h2" && name != "h3" && name != "h4") return;
    auto* image = other->gameObject()->GetComponent<engine::Image>();
    // A piece counts as hidden while its alpha is below 0.1. Once the fade has lifted it past
    // that, another touch of the horn does nothing: no second blip and no restarted fade.
    if (!image || image->color().a >= kHiddenAlpha) return;
    levels::Sfx(disappearBlip);
    engine::DOFade(image, 1, 0.5f);
    if (auto* drag = other->gameObject()->GetComponent<DraggableItem>()) drag->setEnabled(true);
}

// done refers to the level's own flag for this piece, so setting it here is what Update sees.
// Contact with another piece's place changes nothing.
void Level141::Place(const engine::Ref<TriggerEmitter>& piece, bool& done, engine::Collider2D* other, const char* place) {
    if (!levels::Named(other, place)) return;
    done = true;
    levels::StopDragHere(levels::DragOf(piece).tryGet());
    // During the help the piece is still under a move tween; left running, it would overwrite the
    // position set below.
    engine::Tweens::Kill(piece->transform(), false);
    piece->transform()->setPosition(other->transform()->position());
    AudioManager::PlaySnap();
}

void Level141::Update() {
    if (!over && h1Done && h2Done && h3Done) Join();
}

void Level141::Join() {
    // Set first, since Update would otherwise start the ending again on the next frame.
    over = true;
    for (const auto* piece : {&h1, &h2, &h3})
        if (auto* image = ImageOf(*piece)) engine::DOFade(image, 0, 0.7f);
    engine::DOFade(h4, 0, 0.7f);
    levels::Sfx(yildiz);
    engine::Ref<Level141> self(this);
    // Counted from the join: the heart starts to appear at 1 s and Win is called then too; the
    // faces change at 1 + 0.7 = 1.7 s.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(this), 1, [self] {
        if (!self) return;
        engine::DOFade(self->heart, 1, 0.5f);
        ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(self.get()), 0.7f, [self] {
            if (!self) return;
            ExtensionMethods::ReplaceWith(self->lioraFaces.at(0), self->lioraFaces.at(1));
            ExtensionMethods::ReplaceWith(self->dorvinFaces.at(0), self->dorvinFaces.at(1));
        });
        self->Win(2, nullptr);
    });
}

engine::Task<bool> Level141::GetHelp() { return Help(this); }

engine::Task<bool> Level141::Help(engine::Ref<Level141> self) {
    self->horn->transform()->SetAsLastSibling();
    levels::Sfx(self->pickup);
    self->Horn(true);
    std::vector<engine::Ref<engine::Image>> pieces{ImageOf(self->h1), ImageOf(self->h2), self->h4, ImageOf(self->h3)};
    for (const auto& piece : pieces) {
        co_await engine::DOMove(self->horn->transform(), piece->transform()->position(), 1);
        if (!self) co_return true;
        engine::DOFade(piece, 1, 0.5f);
        co_await engine::Delay(500);
        if (!self) co_return true;
    }
    self->Horn(false);
    // hPoses is indexed in the order h1, h2, h3. Arriving there, a piece meets its trigger and
    // Place does the rest, so no flag is set here.
    for (int i = 0; i < 3; ++i) {
        const engine::Ref<TriggerEmitter>& piece = i == 0 ? self->h1 : i == 1 ? self->h2 : self->h3;
        co_await engine::DOMove(piece->transform(), self->hPoses.at(i)->position(), 1);
        if (!self) co_return true;
    }
    // Leaves time for Join, which calls Win 1 s after it starts.
    co_await engine::Delay(2000);
    co_return true;
}

}  // namespace game
