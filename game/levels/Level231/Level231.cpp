/*
 * Runs two chores that together win the level, with a flag for each step that decides what a later
 * event may do. Pressing a shelf brings out its items, and the trigger listeners compare the
 * entering collider's object with those items to start the spray, wipe or music step. A step's
 * flag is set before its animation, so a second trigger entry meanwhile does not start it again.
 * The tasks hold a Ref to the level and test it before using it again after an await, because the
 * level can go away while a tween runs.
 */
#include "game/levels/Level231/Level231.h"

#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// True when the collider sits on the item's own object; one on a child object does not match, and
// a null on either side gives false.
bool IsColliderOf(const engine::Collider2D* other, const engine::Ref<DraggableItem>& item) {
    return other && item && other->gameObject() == item->gameObject();
}

// The shelves' and the items' work at the screen: a fading shake about where they stand.
engine::Tween Shake(engine::Transform* t, float seconds, float strength, int vibrato) {
    return engine::DOShakePosition(t, seconds, strength, vibrato, 90, false, true);
}

}  // namespace

void Level231::Describe(engine::TypeBuilder<Level231>& t) {
    t.Base<LevelBase>()
        .Field("tvTrigger", &Level231::tvTrigger)
        .Field("gramophone", &Level231::gramophone)
        .Field("tvDirt", &Level231::tvDirt)
        .Field("tvWater", &Level231::tvWater)
        .Field("waterSplash", &Level231::waterSplash)
        .Field("dragParent", &Level231::dragParent)
        .Field("spraySnapPoint", &Level231::spraySnapPoint)
        .Field("clothSnapPoint", &Level231::clothSnapPoint)
        .Field("faceStd", &Level231::faceStd)
        .Field("faceHappy", &Level231::faceHappy)
        .Field("spray", &Level231::spray)
        .Field("cloth", &Level231::cloth)
        .Field("cd", &Level231::cd)
        .Field("notes", &Level231::notes)
        .Field("cleanerShelf", &Level231::cleanerShelf)
        .Field("tvShelf", &Level231::tvShelf)
        .Field("a", &Level231::a)
        .Field("b", &Level231::b)
        .Field("c", &Level231::c);
}
ENGINE_REGISTER_COMPONENT(Level231);

void Level231::Start() {
    engine::Ref<Level231> self(this);
    // Taken before any drag; SprayScreen and WipeScreen send the two items back to these places.
    firstSprayPos = CanvasPlace::Of(spray->transform());
    firstClothPos = CanvasPlace::Of(cloth->transform());
    cleanerShelf->onPress.AddListener([self] {
        if (self) engine::Forget(OpenCleanerShelf(self), "Level231 cleaner shelf");
    });
    tvShelf->onPress.AddListener([self] {
        if (self) engine::Forget(OpenTvShelf(self), "Level231 TV shelf");
    });
    for (const auto& item : {spray, cloth, cd})
        levels::ReparentWhileDragged(item, [self]() -> engine::Transform* {
            return self && self->dragParent ? self->dragParent->transform() : nullptr;
        });
    tvTrigger->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnScreen(other);
    });
    gramophone->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnGramophone(other);
    });
}

void Level231::shake() {
    // The cast drops the fraction of b: 10.7 gives a vibrato of 10.
    engine::DOShakePosition(cloth->transform(), 1, a, static_cast<int>(b), c, false, true);
}

engine::Task<> Level231::OpenCleanerShelf(engine::Ref<Level231> self) {
    self->isCleanerEnabled = true;
    // The button stays off once the shelf is open. Help invokes onPress directly, so it checks
    // isCleanerEnabled first.
    self->cleanerShelf->setEnabled(false);
    co_await Shake(self->cleanerShelf->transform(), 1, 3, 7);
    if (!self) co_return;
    levels::Show(self->spray, true);
    // The spray is drawn mirrored.
    engine::DOScale(self->spray->transform(), engine::Vector3(-0.81757f, 0.81757f, 0.81757f), 0.5f);
    levels::Show(self->cloth, true);
    engine::DOScale(self->cloth->transform(), engine::Vector3(1, 1, 1), 0.5f);
}

engine::Task<> Level231::OpenTvShelf(engine::Ref<Level231> self) {
    self->isCdEnabled = true;
    self->tvShelf->setEnabled(false);
    // Here the button's parent shakes, whereas the cleaner shelf shakes the button itself.
    co_await Shake(self->tvShelf->transform()->parent(), 1, 3, 7);
    if (!self) co_return;
    levels::Show(self->cd, true);
    engine::DOScale(self->cd->transform(), engine::Vector3(-1, 1, 1), 0.5f);
}

// The flags set the order: a cloth brought to a dry screen passes both branches and does nothing,
// and each of the two items works once.
void Level231::OnScreen(const engine::Collider2D* other) {
    if (!isWaterSplashed && IsColliderOf(other, spray)) {
        engine::Forget(SprayScreen(this), "Level231 spray");
    } else if (isWaterSplashed && !isTvCleaned && IsColliderOf(other, cloth)) {
        engine::Forget(WipeScreen(this), "Level231 cloth");
    }
}

engine::Task<> Level231::SprayScreen(engine::Ref<Level231> self) {
    self->isWaterSplashed = true;
    self->spray->Disable();
    engine::Ref<engine::Transform> t(self->spray->transform());
    co_await engine::DOMove(t, self->spraySnapPoint->transform()->position(), 0.5f);
    if (!self) co_return;
    levels::Show(self->waterSplash, true);
    co_await Shake(t.get(), 1, 50, 5);
    if (!self) co_return;
    // The splash lasts as long as the one-second shake; the water shown next stays until the wipe.
    levels::Show(self->waterSplash, false);
    levels::Show(self->tvWater, true);
    co_await engine::DOMove(t, self->firstSprayPos.World(), 1);
}

engine::Task<> Level231::WipeScreen(engine::Ref<Level231> self) {
    self->isTvCleaned = true;
    self->cloth->Disable();
    engine::Ref<engine::Transform> t(self->cloth->transform());
    co_await engine::DOMove(t, self->clothSnapPoint->transform()->position(), 0.5f);
    if (!self) co_return;
    co_await Shake(t.get(), 1, 100, 5);
    if (!self) co_return;
    // Dirt and water go after 0.5 s of moving and 1 s of shaking, so the screen changes 1.5 s
    // after the wipe began, although isTvCleaned was set at once.
    levels::Show(self->tvDirt, false);
    levels::Show(self->tvWater, false);
    co_await engine::DOMove(t, self->firstClothPos.World(), 1);
    if (!self) co_return;
    // If the music began before the wipe, OnGramophone found isTvCleaned false and left the win to
    // this line.
    if (self->isMusicPlaying) self->WinState();
}

// The first touch of the CD hides it and starts the music loop; isMusicPlaying keeps a second loop
// from starting beside it.
void Level231::OnGramophone(const engine::Collider2D* other) {
    if (isMusicPlaying || !IsColliderOf(other, cd)) return;
    isMusicPlaying = true;
    levels::Hide(cd);
    MusicAnimation(gramophone->transform());
    if (isTvCleaned) WinState();
}

// One pass: a free note rises from the gramophone, the gramophone shakes, and the shake's end
// starts the next pass, for as long as the scene lives.
void Level231::MusicAnimation(engine::Ref<engine::Transform> trns) {
    const engine::Vector3 origin = gramophone->transform()->position();
    for (const auto& note : notes) {
        // A hidden note is a free one, and the end of its tween hides it again for reuse. The
        // break lets out one note per pass; with all of them in the air the pass just shakes.
        if (!note || note->activeSelf()) continue;
        note->SetActive(true);
        const float up = static_cast<float>(engine::Random::Range(25, 50));
        const float right = static_cast<float>(engine::Random::Range(-100, 100));
        note->transform()->setPosition(origin + engine::Vector3(right, up, 0));
        // The note starts 25 to 50 above the origin and ends 300 above it, so it climbs 250 to 275
        // units in 2 seconds.
        engine::DOMoveY(note->transform(), origin.y + 300, 2).OnComplete([note] { levels::Show(note, false); });
        break;
    }
    engine::Ref<Level231> self(this);
    // A pass lasts 0.25 to 0.75 s. At 0.5 s a pass and 2 s a note, about four notes are up at once
    // if the list has that many.
    Shake(trns.get(), 0.5f + engine::Random::Range(-0.25f, 0.25f), 3, 7)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, trns] {
            if (self && trns) self->MusicAnimation(trns);
        });
}

void Level231::WinState() {
    levels::Show(faceStd, false);
    levels::Show(faceHappy, true);
    Win(1, nullptr);
}

engine::Task<bool> Level231::GetHelp() { return Help(this); }

// Steps already taken are skipped, so the help can be asked for halfway through. Its moves do not
// call the handlers: the item has to enter the trigger, and the listener then runs the same step
// as for the player.
engine::Task<bool> Level231::Help(engine::Ref<Level231> self) {
    if (!self->isCdEnabled) {
        self->tvShelf->onPress.Invoke();
        // Covers the 1 s shake and the 0.5 s of growing in OpenTvShelf, so the CD has its full
        // size before it moves.
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    if (!self->isMusicPlaying) {
        co_await engine::DOMove(self->cd->transform(), self->gramophone->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isCleanerEnabled) {
        self->cleanerShelf->onPress.Invoke();
        co_await engine::Delay(1500);
        if (!self) co_return false;
    }
    if (!self->isWaterSplashed) {
        co_await engine::DOMove(self->spray->transform(), self->spraySnapPoint->transform()->position(), 1);
        if (!self) co_return false;
        co_await engine::Delay(1000);
        if (!self) co_return false;
    }
    if (!self->isTvCleaned) {
        co_await engine::DOMove(self->cloth->transform(), self->clothSnapPoint->transform()->position(), 1);
        if (!self) co_return false;
        // No test of self is needed after this wait, since a constant is all that is returned.
        co_await engine::Delay(1000);
    }
    co_return true;
}

}  // namespace game
