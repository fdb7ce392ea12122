/*
 * Takes a reward mini-game through play, prize and leaving, at most one tap a call, on the
 * caller's clock. Drive looks for the scene's MiniGamesRewards panel and moves on by two flags:
 * played_ once the play button is tapped, paid_ once the panel shows the prize; after that it taps
 * a way out. since_ restarts on a change of scene and at the tap, so each wait has its own limit
 * and a stuck game is left.
 */
#include "app/MiniGamePlayer.h"

#include "app/Player.h"
#include "app/SceneLookup.h"
#include "engine/core/SceneManager.h"
#include "engine/scene/FieldCodec.h"
#include "game/meta/minigames/KickTheChest.h"
#include "game/meta/minigames/LuckyBall.h"
#include "game/meta/minigames/MiniGamesRewards.h"
#include "game/meta/minigames/ShakeTheTree.h"
#include "game/meta/minigames/SlotMachine.h"
#include "game/meta/minigames/TrickyClown.h"
#include "game/meta/minigames/WheelPanel.h"
#include "game/meta/minigames/WizardHats.h"

namespace app {
namespace {

// The control that buys one play of the scene's game.
engine::Button* PlayButton(SceneLookup& lookup) {
    if (auto* g = lookup.Find<game::WheelPanel>()) return g->spinButton.tryGet();
    // The first pick stands for all of them; an empty list gives null, which CanTap refuses.
    if (auto* g = lookup.Find<game::WizardHats>()) return g->pickButtons.empty() ? nullptr : g->pickButtons[0].tryGet();
    if (auto* g = lookup.Find<game::TrickyClown>()) return g->pickButtons.empty() ? nullptr : g->pickButtons[0].tryGet();
    if (auto* g = lookup.Find<game::ShakeTheTree>()) return g->shakeButton.tryGet();
    if (auto* g = lookup.Find<game::KickTheChest>()) return g->kickButton.tryGet();
    if (auto* g = lookup.Find<game::LuckyBall>()) return g->dropButton.tryGet();
    if (auto* g = lookup.Find<game::SlotMachine>()) return g->pullButton.tryGet();
    return nullptr;
}

// Skip while it shows, else the continue button the game grows at its end.
engine::Button* LeaveButton(SceneLookup& lookup) {
    game::MiniGameCore* core = lookup.Find<game::MiniGameCore>();
    if (!core) return nullptr;
    if (Player::CanTap(core->skipButton.tryGet())) return core->skipButton.tryGet();
    // WheelPanel and SlotMachine are not asked for a continue button, so those two are left by
    // skip alone.
    auto continueOf = [](auto* game) -> engine::Button* { return game ? game->continueButton.tryGet() : nullptr; };
    for (engine::Button* b : {continueOf(lookup.Find<game::WizardHats>()), continueOf(lookup.Find<game::TrickyClown>()),
                              continueOf(lookup.Find<game::ShakeTheTree>()), continueOf(lookup.Find<game::KickTheChest>()),
                              continueOf(lookup.Find<game::LuckyBall>())})
        if (Player::CanTap(b)) return b;
    return nullptr;
}

std::string NameOf(game::MiniGamesRewards::Rewards reward) {
    for (const auto& [name, value] : engine::EnumNames<game::MiniGamesRewards::Rewards>::values)
        if (value == reward) return name;
    return "?";
}

}  // namespace

void MiniGamePlayer::Reset(const std::string& scene, double now) {
    scene_ = scene;
    since_ = now;
    played_ = paid_ = false;
}

bool MiniGamePlayer::Drive(double now) {
    game::MiniGamesRewards* panel = lookup_.Find<game::MiniGamesRewards>();
    if (!panel) return false;
    std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene != scene_) Reset(scene, now);
    if (!played_) {
        engine::Button* play = PlayButton(lookup_);
        if (Player::CanTap(play)) {
            Player::Tap(play->gameObject());
            played_ = true;
            since_ = now;
        } else if (now - since_ > 15) {
            // Setting both flags passes over the prize wait: in a scene entered at 100, the first
            // call after 115 without a usable button ends up here, and the next one looks for the
            // way out. lastPrize_ keeps its earlier value.
            played_ = paid_ = true;  // the game never offered a play: leave
        }
        return true;
    }
    if (!paid_) {
        // The reward is read only while the panel shows, so lastPrize_ names a prize that was
        // really presented.
        if (panel->showing()) {
            paid_ = true;
            lastPrize_ = scene + " " + NameOf(panel->lastReward());
        } else if (now - since_ > 30) {
            paid_ = true;  // nothing came of the play: leave
        }
        return true;
    }
    // Nothing is tapped while the prize panel is up. Afterwards every call taps skip or continue
    // if one can be tapped, until the scene changes.
    if (panel->showing()) return true;
    if (engine::Button* leave = LeaveButton(lookup_)) Player::Tap(leave->gameObject());
    return true;
}

}  // namespace app
