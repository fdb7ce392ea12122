/*
 * Builds the level map when its scene starts. Awake sizes the scroll content first; the routine
 * begun by Start then creates the nodes, sets up the logic-puzzle button and places the character,
 * in that order, because the character needs finished nodes. Level indexes start at 1: Slot turns
 * them into child positions, while nodes_ keeps entry 0 empty so that a level index addresses it
 * directly. What a node shows comes from the saved player data, read once while the node is
 * created.
 */
#include "game/meta/MapScript.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "game/core/DataManager.h"
#include "game/core/SceneNavigator.h"
#include "game/core/SceneRouteState.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/util/ScrollRectExtensions.h"
#include "game/meta/MapLevelItem.h"
#include "game/meta/MapLevelItemBonus.h"
#include "game/meta/MapLevelItemBorrick.h"
#include "game/meta/MapLevelItemTricky.h"
#include "game/services/TutorialConsent.h"

namespace game {

using STM = SceneRouteState;
using Kind = LevelStart::Kind;

void MapScript::Describe(engine::TypeBuilder<MapScript>& t) {
    t.Field("scrollRect", &MapScript::scrollRect)
        .Field("positionsParent", &MapScript::positionsParent)
        .Field("levelItemPrefab", &MapScript::levelItemPrefab)
        .Field("levelItemTrickyPrefab", &MapScript::levelItemTrickyPrefab)
        .Field("levelItemBonusPrefab", &MapScript::levelItemBonusPrefab)
        .Field("levelItemBorrickPrefab", &MapScript::levelItemBorrickPrefab)
        .Field("liora", &MapScript::liora)
        .Field("lioraLevelText", &MapScript::lioraLevelText)
        .Field("logicLevel", &MapScript::logicLevel)
        .Field("content", &MapScript::content)
        .Field("comingSoonEN", &MapScript::comingSoonEN)
        .Field("comingSoonOther", &MapScript::comingSoonOther)
        .Field("_liora2", &MapScript::_liora2)
        .Field("_target", &MapScript::_target)
        .Field("_lioraWedding", &MapScript::_lioraWedding);
}
ENGINE_REGISTER_COMPONENT(MapScript);

// Tweens still running are stopped before this map starts its own. The content keeps its width and
// gets the difference of the two anchored y values as height: a banner at 9000 with the content at
// -200 gives 9200. PlaceCharacter scrolls within this height later, so it has to be set by then.
void MapScript::Awake() {
    engine::Tweens::KillAll();
    engine::Vector2 size = content->sizeDelta();
    content->setSizeDelta({size.x, comingSoonEN->anchoredPosition().y - content->anchoredPosition().y});
}

void MapScript::Start() { StartCoroutine(StartRoutine()); }

// Level 1 maps to child 0. Index 0 and indexes past the last child give null, which callers take
// as the end of the map.
engine::Transform* MapScript::Slot(int index) const {
    int child = index - 1;
    if (child < 0 || child >= positionsParent->childCount()) return nullptr;
    return positionsParent->GetChild(child);
}

engine::GameObject* MapScript::TemplateOf(Kind kind) const {
    switch (kind) {
        case Kind::Tricky: return levelItemTrickyPrefab.get();
        case Kind::Bonus: return levelItemBonusPrefab.get();
        case Kind::Borrick: return levelItemBorrickPrefab.get();
        default: return levelItemPrefab.get();
    }
}

// The unlock-all switch wins over everything saved. Bonus levels are judged by their flags and not
// by completedLevels, with played taking precedence over skipped; Skipped can therefore come out
// for a bonus level only. Whatever is left depends on reach: with level 12 as the last reached, 12
// is unlocked and 13 locked.
int MapScript::StateOf(int index, const std::string& name, Kind kind) const {
    if (DebugOptions::unlockAllLevels) return MapLevelItemBase::Completed;
    const PlayerData& player = DataManager::playerData();
    if (kind == Kind::Bonus) {
        if (player.flags.Contains("bonus_" + name + "_played")) return MapLevelItemBase::Completed;
        if (player.flags.Contains("bonus_" + name + "_skipped")) return MapLevelItemBase::Skipped;
    } else if (player.completedLevels.Contains(index)) {
        return MapLevelItemBase::Completed;
    }
    return player.LastReachedLevel() >= index ? MapLevelItemBase::Unlocked : MapLevelItemBase::Locked;
}

void MapScript::CreateLevelObjects() {
    const std::vector<std::string>& order = DataManager::levelOrder();
    int count = static_cast<int>(order.size());
    // Entry 0 stays null, and so do the entries of levels that get no slot. The minimum of 1 keeps
    // entry 0 present even for an empty level order.
    nodes_.assign(std::max(count, 1), {});
    for (int i = 1; i < count; ++i) {
        engine::Transform* slot = Slot(i);
        if (!slot) {
            engine::Log::Error("The level map has " + std::to_string(positionsParent->childCount()) + " slots for " +
                               std::to_string(count - 1) + " levels; the nodes from level " + std::to_string(i) + " on are left out");
            // Slots are consecutive children, so once one is missing the later levels have none
            // either.
            break;
        }
        const std::string& name = order[static_cast<size_t>(i)];
        Kind kind = LevelStart::KindOf(name);
        engine::GameObject* node = engine::Instantiate(TemplateOf(kind), slot);
        node->transform()->setLocalPosition({0, 0, 0});
        int state = StateOf(i, name, kind);
        // Each kind has its own component and State enum, so the plain int from StateOf is cast
        // per case; the numbering of those enums has to agree with MapLevelItemBase.
        MapLevelItemBase* item = nullptr;
        switch (kind) {
            case Kind::Plain: item = node->GetComponent<MapLevelItem>()->Init(i, name, MapLevelItem::State(state)); break;
            case Kind::Tricky: item = node->GetComponent<MapLevelItemTricky>()->Init(i, name, MapLevelItemTricky::State(state)); break;
            case Kind::Bonus: item = node->GetComponent<MapLevelItemBonus>()->Init(i, name, MapLevelItemBonus::State(state)); break;
            case Kind::Borrick: item = node->GetComponent<MapLevelItemBorrick>()->Init(i, name, MapLevelItemBorrick::State(state)); break;
        }
        nodes_[static_cast<size_t>(i)] = engine::Ref<MapLevelItemBase>(item);
    }
    PlaceLogicButton(DataManager::playerData().LastReachedLevel());
}

MapLevelItemBase* MapScript::NodeAt(int index) const {
    if (index < 0 || index >= static_cast<int>(nodes_.size())) return nullptr;
    return nodes_[static_cast<size_t>(index)].tryGet();
}

// The first logic place at or after the level before the last reached one; once per build.
void MapScript::PlaceLogicButton(int reached) {
    int count = DataManager::GetLevelOrderCount();
    // The search starts one level back because a puzzle at place i is due when level i + 1 is
    // reached: reached 8 starts at 7, while reached 2 or less starts at 1.
    for (int i = reached <= 2 ? 1 : reached - 1; i < count; ++i) {
        bool found = false;
        for (const auto& [puzzle, place] : DataManager::logicPlaces()) found = found || place == i;
        if (!found) continue;
        engine::Transform* here = Slot(i);
        engine::Transform* next = Slot(i + 1);
        if (!here) return;
        // Halfway between the two slots, or on the slot itself when no slot follows.
        engine::Vector3 at = next ? (here->position() + next->position()) * 0.5f : here->position();
        logicLevel->interactable = false;
        logicLevel->onClick.AddListener([i] {
            LevelStart::ClearLevelKindFlags();
            STM::isLogicLevel = true;
            STM::setCurrentLevelName(DataManager::GetLevelNameByIndex(i));
            // The name belongs to level i, but the current level is set to the one after it: a
            // puzzle at place 7 runs with level 7's name and current level 8.
            DataManager::setCurrentLevel(i + 1);
            SceneNavigator::Get().OpenScene("LogicMain");
        });
        // The puzzle is due now, for example place 7 with level 8 reached. The button becomes
        // tappable, is drawn above its siblings and moves left; at any other reach it stays
        // visible but disabled.
        if (reached == i + 1) {
            logicLevel->interactable = true;
            logicLevel->transform()->SetAsLastSibling();
            at.x -= LogicButtonShift;
        }
        logicLevel->transform()->setPosition(at);
        return;
    }
}

void MapScript::PlaceCharacter(int level) {
    // Stored before the slot check, so characterLevel() reports the level even when the map has no
    // slot for it.
    characterLevel_ = level;
    engine::Transform* slot = Slot(level);
    if (!slot) return;
    liora->transform()->setPosition(slot->position());
    // Clearing first keeps one tap from starting several nodes when the character is placed again.
    liora->onClick.RemoveAllListeners();
    engine::Ref<MapLevelItemBase> node(NodeAt(level));
    // Tapping the character is tapping the node it stands on.
    liora->onClick.AddListener([node] {
        if (node) node->bg->onClick.Invoke();
    });
    lioraLevelText->setText(std::to_string(level));
    ScrollRectExtensions::SnapPositionToBringChildIntoView(scrollRect, engine::Ref<engine::Transform>(slot), 0);
}

engine::Routine MapScript::StartRoutine() {
    CreateLevelObjects();
    // A player who has reached nothing yet stands on the first node.
    int n = std::max(1, std::min(DataManager::playerData().LastReachedLevel(), DataManager::GetLevelOrderCount() - 1));
    // n lies between 1 and the last level index: with 320 order entries, reached 0 gives 1 and
    // reached 400 gives 319.
    PlaceCharacter(n);
    // Started as a separate routine and not awaited, so the walk does not hold up the steps below.
    if (n == WeddingLevel) StartCoroutine(Wedding());
    auto consented = engine::WaitUntil([] { return TutorialConsent::IsTutorialConsentOK; });
    co_await consented;
    if (n == 1 && TutorialConsent::IsTutorialsOn())
        if (engine::Transform* finger = liora->transform()->Find("finger")) finger->gameObject()->SetActive(true);
    // Set after the consent wait, so the map can be visible and complete while started() is still
    // false.
    started_ = true;
}

// Swaps the tappable character for a walking figure, moves it for three seconds, lets it idle for
// half a second and then swaps it for the wedding object. The walk ends at _target's local
// position, so both transforms need parents with the same frame to meet.
engine::Routine MapScript::Wedding() {
    liora->gameObject()->SetActive(false);
    _liora2->gameObject()->SetActive(true);
    LioraAnim::Walk();
    engine::Tween walk = engine::DOLocalMove(_liora2, _target->localPosition(), 3);
    co_await walk;
    LioraAnim::Idle();
    co_await engine::WaitForSeconds(0.5f);
    _liora2->gameObject()->SetActive(false);
    _lioraWedding->gameObject()->SetActive(true);
}

}  // namespace game
