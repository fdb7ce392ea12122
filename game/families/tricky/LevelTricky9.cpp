/*
 * Moves Liora over two rows of stones and a joined block with timed steps, while Update watches
 * for the moment she may finish. A tap passes through TilePressed, Jump and Land, and Land sets
 * the row flags that open the next stage. The three pieces can be joined at any time, before or
 * after the rows; the crossing starts once both the second row and the block are ready.
 */
#include "game/families/tricky/LevelTricky9.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "game/core/character/LioraAnim.h"
#include "game/families/tricky/TrickyRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky9::Describe(engine::TypeBuilder<LevelTricky9>& t) {
    t.Base<LevelBase>()
        .Field("move", &LevelTricky9::move)
        .Field("bounce", &LevelTricky9::bounce)
        .Field("releaseYerlesme", &LevelTricky9::releaseYerlesme)
        .Field("rocks", &LevelTricky9::rocks)
        .Field("liora", &LevelTricky9::liora)
        .Field("target1", &LevelTricky9::target1)
        .Field("parts", &LevelTricky9::parts)
        .Field("lastBlock", &LevelTricky9::lastBlock)
        .Field("lastPos", &LevelTricky9::lastPos)
        .Method("TilePressed", &LevelTricky9::TilePressed);
}
ENGINE_REGISTER_COMPONENT(LevelTricky9);

// Takes one tap per row, and a second-row tap only after Liora has landed on the holding stone of
// the first. Other taps are ignored, so she can't be sent off twice.
void LevelTricky9::TilePressed(int index) {
    bool firstRow = index >= 0 && index <= 2 && !firstRowStart;
    bool secondRow = index >= 3 && index <= 5 && firstRowDone && !secondRowStart;
    if (!firstRow && !secondRow) return;
    firstRowStart = true;
    // Still false on a first-row tap, because firstRowDone is set only in Land; a second-row tap
    // makes it true.
    secondRowStart = firstRowDone;
    float wait = 0;
    if (!firstRowDone) {
        LioraAnim::Walk();
        Sfx(move);
        engine::DOMove(liora, target1->position(), 1);
        wait = 1;
    }
    engine::Ref<LevelTricky9> self(this);
    ExtensionMethods::WaitAndDo(self, wait, [self, index, wait] { self->Jump(index, wait); });
}

// The wait counts twice on the first row: once before this call and again as the delay of the
// move. From the tap, the walk takes 0 to 1 s, the move 2 to 3 s, and Land comes at 3.5 s. On the
// second row the wait is 0, so the move starts with the jump and Land follows at 2.5 s.
void LevelTricky9::Jump(int index, float wait) {
    LioraAnim::PlayAnim_(index >= 3 ? LioraAnim::Anim::jump_short : LioraAnim::Anim::jump);
    engine::DOMove(liora, rocks.at(index)->transform()->position(), 1).SetDelay(wait);
    ExtensionMethods::Play(bounce, wait);
    ExtensionMethods::Play(releaseYerlesme, 1.8f);
    engine::Ref<LevelTricky9> self(this);
    ExtensionMethods::WaitAndDo(self, 2.5f, [self, index] { self->Land(index); });
}

// Only stones 1 and 3 set a flag; landing on 0, 2, 4 or 5 swaps the whole stone for its broken
// parts and loses.
void LevelTricky9::Land(int index) {
    if (index == FirstRowStone) {
        firstRowDone = true;
    } else if (index == SecondRowStone) {
        secondRowDone = true;
    } else {
        LioraAnim::PlayFace_(LioraAnim::AnimFace::korkma);
        engine::Transform* stone = rocks.at(index)->transform();
        stone->GetComponent<engine::Image>()->setEnabled(false);
        stone->Find("crack")->gameObject()->SetActive(false);
        stone->Find("parts")->gameObject()->SetActive(true);
        Lose(1, nullptr);
    }
}

void LevelTricky9::Update() {
    if (!partsCombined) {
        engine::Vector3 base = parts.at(0)->position();
        // Both pieces are measured against piece 0, not against each other, so those two may lie
        // almost 300 apart. Once joined, the flag stays set and the check no longer runs.
        if (tricky::Within(parts.at(1)->position(), base, JoinDistance) &&
            tricky::Within(parts.at(2)->position(), base, JoinDistance)) {
            partsCombined = true;
            Sfx(releaseYerlesme);
            lastBlock->gameObject()->SetActive(true);
            for (auto& part : parts) part->gameObject()->SetActive(false);
        }
    }
    if (!done && secondRowDone && partsCombined) Cross();
}

void LevelTricky9::Cross() {
    // Set before anything else, since Update would start the crossing again on the next frame.
    done = true;
    LioraAnim::PlayAnim_(LioraAnim::Anim::jump);
    engine::DOMove(liora, lastBlock->position(), 1).SetDelay(1);
    ExtensionMethods::Play(bounce, 1.0f);
    ExtensionMethods::Play(releaseYerlesme, 1.8f);
    engine::Ref<LevelTricky9> self(this);
    // The move to the block ends at 2 s, so the last jump starts from there at 2.5 s. Win is
    // called as that jump begins, not when it ends.
    ExtensionMethods::WaitAndDo(self, 2.5f, [self] {
        LioraAnim::PlayAnim_(LioraAnim::Anim::jump_short);
        Sfx(self->bounce);
        engine::DOMove(self->liora, self->lastPos->position(), 1).OnComplete([self] {
            if (!self) return;
            Sfx(self->releaseYerlesme);
            self->liora->gameObject()->SetActive(false);
        });
        self->Win(2, nullptr);
    });
}

// Plays the solution through the same entry as the taps, and returns at once while the timers go
// on. The first landing comes at 3.5 s, before the second tap at 4 s; that one lands at 6.5 s,
// before the pieces start to move at 7 s. Update joins them as soon as both are within
// JoinDistance, which leads to Cross.
engine::Task<bool> LevelTricky9::GetHelp() {
    TilePressed(FirstRowStone);
    engine::Ref<LevelTricky9> self(this);
    ExtensionMethods::WaitAndDo(self, 4, [self] {
        self->TilePressed(SecondRowStone);
        ExtensionMethods::WaitAndDo(self, 3, [self] {
            engine::Vector3 base = self->parts.at(0)->position();
            engine::DOMove(self->parts.at(1), base, 1);
            engine::DOMove(self->parts.at(2), base, 1);
        });
    });
    return engine::FromResult(true);
}

}  // namespace game
