#include "app/MiniGamePlayer.h"

#include "app/Player.h"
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
engine::Button* PlayButton() {
    if (auto* g = Player::Find<game::WheelPanel>()) return g->spinButton.tryGet();
    if (auto* g = Player::Find<game::WizardHats>()) return g->pickButtons.empty() ? nullptr : g->pickButtons[0].tryGet();
    if (auto* g = Player::Find<game::TrickyClown>()) return g->pickButtons.empty() ? nullptr : g->pickButtons[0].tryGet();
    if (auto* g = Player::Find<game::ShakeTheTree>()) return g->shakeButton.tryGet();
    if (auto* g = Player::Find<game::KickTheChest>()) return g->kickButton.tryGet();
    if (auto* g = Player::Find<game::LuckyBall>()) return g->dropButton.tryGet();
    if (auto* g = Player::Find<game::SlotMachine>()) return g->pullButton.tryGet();
    return nullptr;
}

// Skip while it shows, else the continue button the game grows at its end.
engine::Button* LeaveButton() {
    game::MiniGameCore* core = Player::Find<game::MiniGameCore>();
    if (!core) return nullptr;
    if (Player::CanTap(core->skipButton.tryGet())) return core->skipButton.tryGet();
    for (auto* b : {Player::Find<game::WizardHats>() ? Player::Find<game::WizardHats>()->continueButton.tryGet() : nullptr,
                    Player::Find<game::TrickyClown>() ? Player::Find<game::TrickyClown>()->continueButton.tryGet() : nullptr,
                    Player::Find<game::ShakeTheTree>() ? Player::Find<game::ShakeTheTree>()->continueButton.tryGet() : nullptr,
                    Player::Find<game::KickTheChest>() ? Player::Find<game::KickTheChest>()->continueButton.tryGet() : nullptr,
                    Player::Find<game::LuckyBall>() ? Player::Find<game::LuckyBall>()->continueButton.tryGet() : nullptr})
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
    game::MiniGamesRewards* panel = Player::Find<game::MiniGamesRewards>();
    if (!panel) return false;
    std::string scene = engine::SceneManager::GetActiveScene().name();
    if (scene != scene_) Reset(scene, now);
    if (!played_) {
        engine::Button* play = PlayButton();
        if (Player::CanTap(play)) {
            Player::Tap(play->gameObject());
            played_ = true;
            since_ = now;
        } else if (now - since_ > 15) {
            played_ = paid_ = true;  // the game never offered a play: leave
        }
        return true;
    }
    if (!paid_) {
        if (panel->showing()) {
            paid_ = true;
            lastPrize_ = scene + " " + NameOf(panel->lastReward());
        } else if (now - since_ > 30) {
            paid_ = true;  // nothing came of the play: leave
        }
        return true;
    }
    if (panel->showing()) return true;
    if (engine::Button* leave = LeaveButton()) Player::Tap(leave->gameObject());
    return true;
}

}  // namespace app
