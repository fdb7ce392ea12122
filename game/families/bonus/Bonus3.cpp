/*
 * Compares two numbers, the limb the dancer shows and the limb the player last moved, both counted
 * 1 left arm, 2 right arm, 3 left leg, 4 right leg, with 0 for none yet. The _Dance coroutine
 * advances the first on a timer and Move sets the second on a tap. Check compares them at once
 * after a tap and again before most new steps, so both a wrong move and a missed one lead through
 * Wrong to Res.
 */
#include "game/families/bonus/Bonus3.h"

#include "engine/audio/AudioSource.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/families/bonus/BonusRules.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;
using levels::Show;

void Bonus3::Describe(engine::TypeBuilder<Bonus3>& t) {
    t.Base<LevelBase>()
        .Field("whoosh", &Bonus3::whoosh)
        .Field("girlLeftArms", &Bonus3::girlLeftArms)
        .Field("girlRightArms", &Bonus3::girlRightArms)
        .Field("girlLeftLegs", &Bonus3::girlLeftLegs)
        .Field("girlRightLegs", &Bonus3::girlRightLegs)
        .Field("cindyLeftArms", &Bonus3::cindyLeftArms)
        .Field("cindyRightArms", &Bonus3::cindyRightArms)
        .Field("cindyLeftLegs", &Bonus3::cindyLeftLegs)
        .Field("cindyRightLegs", &Bonus3::cindyRightLegs)
        .Field("tvBroken", &Bonus3::tvBroken);
}
ENGINE_REGISTER_COMPONENT(Bonus3);

void Bonus3::Start() {
    engine::Ref<Bonus3> self(this);
    // The limb is passed on as a member pointer, so the handler finds it through the level when
    // the tap comes rather than holding a reference into it.
    auto bind = [self](Limb& limb, int state, Limb Bonus3::*member) {
        if (auto* button = limb.at(0)->GetComponent<ButtonExtended>())
            button->onPress.AddListener([self, state, member] {
                if (self) self->Move(state, member);
            });
    };
    bind(cindyLeftArms, 1, &Bonus3::cindyLeftArms);
    bind(cindyRightArms, 2, &Bonus3::cindyRightArms);
    bind(cindyLeftLegs, 3, &Bonus3::cindyLeftLegs);
    bind(cindyRightLegs, 4, &Bonus3::cindyRightLegs);
    co = StartCoroutine(_Dance());
}

// An empty limb means there is nothing to lower or raise; the first and last steps use this.
void Bonus3::Step(Limb& down, Limb& up, int state) {
    danceState = state;
    if (!down.empty()) ExtensionMethods::ReplaceWith(down.at(1), down.at(0));
    if (!up.empty()) ExtensionMethods::ReplaceWith(up.at(0), up.at(1));
}

engine::Routine Bonus3::_Dance() {
    Limb none;
    // danceState is still 0 during this first wait, so a tap made now is already a wrong move.
    co_await engine::WaitForSeconds(waitTime);
    Step(none, girlLeftArms, 1);
    // The player has this wait to answer: limb 1 goes up at 2 s and is checked at 4 s, just before
    // limb 2 replaces it.
    co_await engine::WaitForSeconds(waitTime);
    Check();
    Step(girlLeftArms, girlRightArms, 2);
    co_await engine::WaitForSeconds(waitTime);
    Check();
    Step(girlRightArms, girlLeftLegs, 3);
    co_await engine::WaitForSeconds(waitTime);
    Check();
    // The screen breaks: the dancer's right leg never shows.
    Step(girlLeftLegs, none, 4);
    Show(tvBroken, true);
    Music(false);
    co_await engine::WaitForSeconds(waitTime);
    // Ten seconds in, the player must have moved limb 4 without having seen it; a cindyState still
    // at 3 loses.
    if (danceState == cindyState) Win(1, nullptr);
    else Wrong();
}

void Bonus3::Check() {
    if (danceState != cindyState) Wrong();
}

void Bonus3::Move(int state, Limb Bonus3::*member) {
    cindyState = state;
    Limb& limb = this->*member;
    ExtensionMethods::ReplaceWith(limb.at(0), limb.at(1));
    Sfx(whoosh);
    engine::Ref<Bonus3> self(this);
    // The limb drops back after 1 s, but cindyState keeps its value, so the later check still
    // counts the move.
    ExtensionMethods::WaitAndDo(self, 1, [self, member] {
        Limb& l = self.get()->*member;
        ExtensionMethods::ReplaceWith(l.at(1), l.at(0));
        Sfx(self->whoosh);
    });
    Check();
}

void Bonus3::Wrong() {
    engine::Ref<Bonus3> self(this);
    bonus::WrongMove(*this, 1, [self] {
        if (self) self->Res();
    });
}

void Bonus3::Res() {
    // The old dance must end before a new one starts, or two routines would both advance
    // danceState.
    StopCoroutine(co);
    for (Limb* limb : {&girlLeftArms, &girlRightArms, &girlLeftLegs, &girlRightLegs, &cindyLeftArms, &cindyRightArms,
                       &cindyLeftLegs, &cindyRightLegs})
        ExtensionMethods::ReplaceWith(limb->at(1), limb->at(0));
    // The new dance sets danceState only after its first wait, so both numbers are cleared here to
    // keep that wait in the neutral state.
    danceState = cindyState = 0;
    Show(tvBroken, false);
    Music(true);
    co = StartCoroutine(_Dance());
}

void Bonus3::Music(bool on) {
    auto* music = GetComponent<engine::AudioSource>();
    // Without an AudioSource on the level the dance simply runs silent.
    if (!music) return;
    if (on) music->Play();
    else music->Stop();
}

engine::Task<bool> Bonus3::GetHelp() { return bonus::SkipAsHelp(); }

}  // namespace game
