/*
 * Keeps a stream of randomly chosen creatures crossing the screen and counts the taps on them. A
 * coroutine spawns them at random intervals, each with a listener that knows its kind, and puts
 * them in a list that Update prunes. Taps move the remaining count up or down, and the win comes
 * when it reaches zero.
 */
#include "game/families/wizard/Catch_Bats_1.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneLoader.h"
#include "game/core/localization/Strings.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/families/wizard/WizardPuzzleRules.h"

namespace game {

void Catch_Bats_1::Describe(engine::TypeBuilder<Catch_Bats_1>& t) {
    t.Base<LevelBase>()
        .Field("batPrefab", &Catch_Bats_1::batPrefab)
        .Field("birdPrefab", &Catch_Bats_1::birdPrefab)
        .Field("spiderPrefab", &Catch_Bats_1::spiderPrefab)
        .Field("questionTextField", &Catch_Bats_1::questionTextField)
        .Field("gameOver", &Catch_Bats_1::gameOver)
        .Field("catchReq", &Catch_Bats_1::catchReq);
}
ENGINE_REGISTER_COMPONENT(Catch_Bats_1);

void Catch_Bats_1::Start() {
    // Set before the spawning starts, because Spawn and SpawnLine measure this rectangle.
    rt = gameObject()->rectTransform();
    engine::Forget(InstantiateApple(engine::Ref<Catch_Bats_1>(this)), "Catch_Bats_1 spawning");
    ShowTask();
}

engine::Task<> Catch_Bats_1::InstantiateApple(engine::Ref<Catch_Bats_1> self) {
    // Tested again after every pause of 0.5 to 1.5 seconds, so a win or an ending level stops the
    // stream at the next round.
    while (self && self->Spawning()) {
        self->Spawn();
        co_await ExtensionMethods::WaitAsync(self.get(), engine::Random::Range(0.5f, 1.5f));
    }
}

// Just beyond the top or the bottom edge, flying across to the other one.
void Catch_Bats_1::Spawn() {
    float value = engine::Random::value();
    // The upper bound is exclusive: 0, 1 or 2, matching the values of Kind.
    auto kind = static_cast<Kind>(engine::Random::Range(0, 3));
    engine::Rect area = rt->rect();
    // Keeps 150 units clear at both sides; a width of 1000 gives 150 to 850.
    float x = engine::Random::Range(150.0f, area.width - 150);
    bool fromTop = value <= 0.5f;
    float y = fromTop ? SpawnLine() : -SpawnLine();
    const engine::Ref<Level7_Apple>& prefab = kind == Kind::Bat ? batPrefab : kind == Kind::Bird ? birdPrefab : spiderPrefab;
    engine::GameObject* go = engine::Instantiate(prefab->gameObject(), transform());
    go->transform()->setLocalRotation(engine::Quaternion::identity());
    engine::Ref<Catch_Bats_1> self(this);
    // The kind is captured here because the creature itself does not report it when tapped.
    Level7_Apple* creature = go->GetComponent<Level7_Apple>()->Init(fromTop)->OnClicked([self, kind] {
        if (self) self->Tapped(kind);
    });
    go->rectTransform()->setAnchoredPosition({x, y});
    go->SetActive(true);
    flying_.emplace_back(creature);
}

// Half the height plus a margin of 150, measured from the middle: a height of 800 gives 550, so
// creatures start at 550 or -550.
float Catch_Bats_1::SpawnLine() const { return rt->rect().height / 2 + 150; }

// Tapped creatures are gone already; those past the far edge go now.
void Catch_Bats_1::Update() {
    float line = SpawnLine();
    std::erase_if(flying_, [line](const engine::Ref<Level7_Apple>& ref) {
        Level7_Apple* creature = ref.tryGet();
        if (!creature) return true;
        float y = creature->rt->anchoredPosition().y;
        // The sign of the speed picks the far edge. A creature falling from 550 goes only below
        // -550, so it is not removed at the edge where it starts.
        bool away = creature->speed < 0 ? y < -line : y > line;
        if (away) engine::Destroy(creature->gameObject());
        return away;
    });
}

void Catch_Bats_1::Tapped(Kind kind) {
    // Creatures still in flight after the win can be tapped, and must not change the count or win
    // twice.
    if (gameOver) return;
    // With 2 left, a spider makes it 3 and then three bats are needed. There is no upper limit.
    catchReq += kind == Kind::Bat ? -1 : 1;
    ShowTask();
    if (catchReq != 0) return;
    // Set before Win, so that Spawning already answers false.
    gameOver = true;
    Win(nullptr);
}

void Catch_Bats_1::ShowTask() { Strings::SetText(questionTextField, Strings::Format("question_catch_bats", catchReq)); }

engine::Task<bool> Catch_Bats_1::GetHelp() { return wizard::WinThroughHelp(over); }

}  // namespace game
