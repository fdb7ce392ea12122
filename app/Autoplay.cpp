#include "app/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "app/AutoplayReport.h"
#include "app/MiniGamePlayer.h"
#include "app/Player.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/time/Time.h"
#include "game/core/DataManager.h"
#include "game/core/SceneTransitionManager.h"
#include "game/core/hints/HelpButton.h"
#include "game/core/hints/SkipLevelPanel.h"
#include "game/core/level/LevelBase.h"
#include "game/core/screens/NextLevelWin.h"
#include "game/meta/LevelStart.h"
#include "game/meta/PlaceholderScreen.h"
#include "platform/AdNetwork.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = AutoplayReport::Outcome;
using STM = game::SceneTransitionManager;

double WallMs(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }
double SimNow() { return engine::Time::realtimeSinceStartupAsDouble(); }
std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Screens that take their time on their own: the loader, the intro's panels, an ad.
bool IsSlowScreen(const std::string& scene) {
    return scene == "StartingScene" || scene == "Intro" || scene == STM::watchingAdSceneName;
}

class Driver {
public:
    Driver(engine::Engine& engine, const AutoplayOptions& options, AutoplayReport& report)
        : engine_(engine), options_(options), report_(report), attempted_(game::DataManager::GetLevelOrderCount()) {}

    void Run() {
        double runStart = SimNow();
        Changed();
        while (!done_ && !engine::Application::quitRequested()) {
            if (SimNow() - runStart > options_.levelSeconds * (attempted_.size() + 2)) break;
            std::string active = ActiveScene();
            if (active != lastScene_) Changed();
            if (inLevel_) DriveLevel(active);
            else Between(active);
            if (!done_) engine_.Frame();
        }
        // Whatever the run did not get to counts as stuck.
        for (size_t i = 0; i < attempted_.size(); ++i)
            if (!attempted_[i]) Record(static_cast<int>(i), game::DataManager::PeekLevelNameByIndex(static_cast<int>(i)), Outcome::Stuck, 0, 0);
    }

private:
    void Changed() {
        lastScene_ = ActiveScene();
        sceneSince_ = SimNow();
        report_.ShowProgress(lastScene_);
    }

    int NextUnplayed() const {
        for (size_t i = 0; i < attempted_.size(); ++i)
            if (!attempted_[i]) return static_cast<int>(i);
        return -1;
    }

    void Record(int index, const std::string& scene, Outcome outcome, double simulated, double wallMs) {
        if (index >= 0 && index < static_cast<int>(attempted_.size())) attempted_[index] = true;
        report_.Add({scene, outcome, simulated, wallMs});
        report_.ShowProgress(scene + " " + AutoplayReport::Name(outcome));
    }

    // Opens the next level not played yet as the level map opens it; a level whose scene is
    // not in the game is stuck at once.
    void OpenFromMap() {
        int next = NextUnplayed();
        if (next < 0) {
            done_ = true;
            return;
        }
        std::string name = game::DataManager::PeekLevelNameByIndex(next);
        if (!engine::SceneManager::Exists(name)) {
            Record(next, name, Outcome::Stuck, 0, 0);
            return;
        }
        game::LevelStart::OpenLevelAt(next);
        sceneSince_ = SimNow();
    }

    void BeginLevel(const std::string& scene) {
        inLevel_ = true;
        level_ = {game::DataManager::currentLevel(), scene, SimNow(), Clock::now()};
        helpedAt_ = -1;
        skipped_ = false;
    }

    void EndLevel(Outcome outcome) {
        inLevel_ = false;
        Record(level_.index, level_.scene, outcome, SimNow() - level_.simStart, WallMs(level_.wallStart));
    }

    void DriveLevel(const std::string& active) {
        if (active == "NextLevelWin") return EndLevel(Outcome::Won);
        if (active == "NextLevelLose") return EndLevel(Outcome::Lost);
        if (SimNow() - level_.simStart > options_.levelSeconds) {
            EndLevel(Outcome::Stuck);
            return OpenFromMap();
        }
        if (active != level_.scene) return;  // an ad scene on the way to the end screen
        // The help button again when nothing came of it: no skip offer showed, or a free
        // solution (bonus levels, logic turns) did not end the level.
        bool freeHelp = STM::isBonusLevel || STM::isLogicLevel;
        if (helpedAt_ < 0 || (!skipped_ && SimNow() - helpedAt_ > (freeHelp ? 5 : 3))) {
            game::HelpButton* help = Player::Find<game::HelpButton>();
            if (help && Player::CanTap(help->button.tryGet())) {
                Player::Tap(help->button->gameObject());
                helpedAt_ = SimNow();
            }
            return;
        }
        if (skipped_) return;
        game::SkipLevelPanel* offer = game::SkipLevelPanel::instance();
        if (!offer || !game::SkipLevelPanel::IsOfferShown()) return;
        engine::RectTransform* card = offer->popUp.tryGet();
        if (card && std::fabs(card->anchoredPosition().y) > 1) return;  // still sliding in
        if (!Player::CanTap(offer->skipButton.tryGet())) return;
        Player::Tap(offer->skipButton->gameObject());
        skipped_ = true;
    }

    void Between(const std::string& active) {
        if (Player::Find<game::LevelBase>()) return BeginLevel(active);
        if (Player::PassIntro()) return;
        if (active == "Home") return Home();
        if (miniGame_.Drive(SimNow())) return MiniGame();
        if (active == "NextLevelWin") {
            game::NextLevelWin* win = Player::Find<game::NextLevelWin>();
            if (win && !win->hasLeft() && Player::CanTap(win->buttonNext.tryGet())) Player::Tap(win->buttonNext->gameObject());
        } else if (active == "NextLevelLose") {
            return OpenFromMap();
        } else if (game::PlaceholderScreen* screen = Player::Find<game::PlaceholderScreen>()) {
            if (Player::CanTap(screen->continueButton.tryGet())) Player::Tap(screen->continueButton->gameObject());
        }
        // A screen that leads nowhere: the level the road wanted is not in the game.
        if (!IsSlowScreen(active) && SimNow() - sceneSince_ > 10) {
            int index = game::DataManager::currentLevel();
            if (index >= 0 && index < static_cast<int>(attempted_.size()) && !attempted_[index])
                Record(index, game::DataManager::PeekLevelNameByIndex(index), Outcome::Stuck, 0, 0);
            OpenFromMap();
        }
    }

    void MiniGame() {
        if (miniGame_.lastPrize() != reportedPrize_) {
            reportedPrize_ = miniGame_.lastPrize();
            report_.ShowProgress(reportedPrize_);
        }
    }

    void Home() {
        if (SimNow() - sceneSince_ < 0.5) return;  // let the screen start
        OpenFromMap();
    }

    struct Level {
        int index = -1;
        std::string scene;
        double simStart = 0;
        Clock::time_point wallStart;
    };

    engine::Engine& engine_;
    const AutoplayOptions& options_;
    AutoplayReport& report_;
    std::vector<bool> attempted_;
    bool done_ = false;
    bool inLevel_ = false;
    Level level_;
    double helpedAt_ = -1;
    bool skipped_ = false;
    std::string lastScene_;
    double sceneSince_ = 0;
    MiniGamePlayer miniGame_;
    std::string reportedPrize_;
};

}  // namespace

int RunAutoplay(const AutoplayOptions& o) {
    auto started = Clock::now();
    std::unique_ptr<engine::Engine> engine = StartHeadless(o.run);
    if (!engine) return 1;
    int levels = game::DataManager::GetLevelOrderCount();
    game::PlayerData& player = game::DataManager::playerData();
    int coins = o.coins > 0 ? o.coins : game::SkipLevelPanel::cost() * levels + 100;
    player.SetCoins(std::max(player.Coins(), coins));
    game::DataManager::SavePlayerData();
    // The ad stand-in fills every rewarded request, so the mini-games can be played.
    platform::AdNetwork::SetRewardedFill(true);

    AutoplayReport report(levels, o.progress);
    double simStart = SimNow();
    Driver(*engine, o, report).Run();
    double simulated = SimNow() - simStart;
    engine->Quit();
    double wall = WallMs(started);
    report.EndProgress();
    report.PrintTable(stdout, simulated, wall);
    return report.AllWon() ? 0 : 1;
}

CLI::App* AddAutoplayCommand(CLI::App& cli, AutoplayOptions& o) {
    auto* c = cli.add_subcommand("autoplay", "Play the whole level order by buying every skip; a table of the outcomes at the end");
    c->add_option("--seed", o.run.seed, "Seed of every random draw, so that a run repeats exactly")->capture_default_str();
    c->add_option("--data", o.run.dataDir, "Folder for the preferences (default: in memory, a fresh install)");
    c->add_option("--coins", o.coins, "Coins for the run (default: a skip of every level)");
    c->add_option("--level-seconds", o.levelSeconds, "Simulated seconds after which a level counts as stuck")->capture_default_str();
    c->add_flag("!--no-progress", o.progress, "No progress line on stderr");
    return c;
}

}  // namespace app
