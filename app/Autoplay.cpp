#include "app/Autoplay.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/HeadlessRun.h"
#include "app/MiniGamePlayer.h"
#include "app/OptionChecks.h"
#include "app/ProgramBackend.h"
#include "app/Player.h"
#include "app/SceneLookup.h"
#include "app/StopSignals.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputDriver.h"
#include "engine/io/Application.h"
#include "engine/tasks/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/flow/SceneTransitionManager.h"
#include "game/flow/hints/HelpButton.h"
#include "game/flow/hints/SkipLevelPanel.h"
#include "game/flow/level/LevelBase.h"
#include "game/flow/screens/NextLevelWin.h"
#include "game/services/GDPRManager.h"
#include "game/services/GdprScript.h"
#include "game/services/SocialLoginPanelController.h"
#include "kit/backend/GeolocationLookup.h"
#include "kit/backend/Unanswered.h"
#include "game/core/ui/CommonCoinAnimator.h"
#include "game/families/bonus/BonusMain.h"
#include "game/families/logic/LogicMain.h"
#include "game/families/logic/LogicPuzzleUI.h"
#include "game/meta/DailyRewardController.h"
#include "game/services/LevelRate.h"

namespace app {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = AutoplayReport::Outcome;
using STM = game::SceneTransitionManager;

// As long as `settle` waits at most for what runs in the background.
constexpr auto kSignInWait = std::chrono::seconds(30);

double WallMs(Clock::time_point since) { return std::chrono::duration<double, std::milli>(Clock::now() - since).count(); }
double SimNow() { return engine::Time::realtimeSinceStartupAsDouble(); }
std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }

// Screens that take their time on their own: the loader, the intro's panels, an ad.
bool IsSlowScreen(std::string_view scene) {
    return scene == "StartingScene" || scene == "Intro" || scene == STM::watchingAdSceneName;
}

// The errors and uncaught exceptions logged since the last Take (log lines may come from any
// thread).
class ErrorWatch {
public:
    ErrorWatch() {
        id_ = engine::Log::AddListener([this](const engine::LogEntry& e) {
            if (e.type != engine::LogType::Error && e.type != engine::LogType::Exception) return;
            std::lock_guard lock(mutex_);
            // A back end that could not be reached is told on a line of its own, not as a fault.
            if (kit::UnansweredRequests::Take(e.message)) {
                if (unanswered_++ == 0) firstUnanswered_ = e.message;
                return;
            }
            if (count_++ == 0) first_ = e.message;
            any_.store(true, std::memory_order_release);
        });
    }
    ~ErrorWatch() { engine::Log::RemoveListener(id_); }
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;

    std::pair<int, std::string> Take() {
        // Asked every frame, and nearly always with nothing to take.
        if (!any_.load(std::memory_order_acquire)) return {};
        std::lock_guard lock(mutex_);
        any_.store(false, std::memory_order_relaxed);
        std::pair<int, std::string> out{count_, std::move(first_)};
        count_ = 0;
        first_.clear();
        return out;
    }

    // The errors of requests that got no answer at all, and the first of them.
    std::pair<int, std::string> Unanswered() {
        std::lock_guard lock(mutex_);
        return {unanswered_, firstUnanswered_};
    }

private:
    int id_ = 0;
    std::mutex mutex_;
    std::atomic<bool> any_{false};
    int count_ = 0;
    std::string first_;
    int unanswered_ = 0;
    std::string firstUnanswered_;
};

class Driver {
public:
    Driver(engine::Engine& engine, const AutoplayOptions& options, AutoplayReport& report)
        : engine_(engine), options_(options), report_(report), count_(game::DataManager::GetLevelOrderCount()) {
        // A walkthrough hears its level's opening sounds: those from the router's opening of it on.
        for (auto* opened : {&STM::OnLevelStart, &STM::OnLevelRestart})
            levelOpenings_.emplace_back(opened, opened->AddListener([this](int) { soundsBeforeLevel_ = engine::AudioLog::LastNumber(); }));
    }
    ~Driver() {
        for (auto& [event, id] : levelOpenings_) event->RemoveListener(id);
    }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    void Run() {
        double runStart = SimNow();
        // A save from an earlier session starts the road where that session left it.
        const int reached = std::min(game::DataManager::playerData().LastReachedLevel(), count_);
        for (int i = 1; i < reached; ++i)
            Record({game::DataManager::PeekLevelNameByIndex(i), Outcome::WonBefore, 0, 0}, i);
        Changed();
        while (!done_ && !engine::Application::quitRequested()) {
            if (SimNow() - runStart > options_.levelSeconds * (count_ + 2)) break;
            std::string active = ActiveScene();
            if (active != lastScene_) Changed();
            if (!Consent()) {
                if (inLevel_) DriveLevel(active);
                else Between(active);
            }
            if (!done_) engine_.Frame();
            CollectErrors();
        }
        if (engine::Application::quitRequested()) Interrupted();
        if (inLevel_) EndLevel(Outcome::Stuck);
        CollectErrors();
        // Every position from 1 on is a level; those the road did not get to are not reached.
        for (int i = std::max(1, recordedUpTo_ + 1); i < count_; ++i)
            report_.Add({game::DataManager::PeekLevelNameByIndex(i), Outcome::NotReached, 0, 0});
        auto [unanswered, first] = errors_.Unanswered();
        report_.SetUnansweredErrors(unanswered, std::move(first));
    }

private:
    // Stopped from outside (a stop signal) before the road ended: the level under way, if any,
    // is told as interrupted, not as a walkthrough that failed.
    void Interrupted() {
        std::string where = inLevel_ ? level_.scene : lastScene_;
        if (inLevel_) EndLevel(Outcome::Interrupted);
        report_.SetInterrupted(where);
    }

    void Changed() {
        // A screen that is no level comes before the next level's load: its sounds are not that level's.
        if (!lookup_.Find<game::LevelBase>()) soundsBeforeLevel_ = engine::AudioLog::LastNumber();
        lastScene_ = ActiveScene();
        sceneSince_ = SimNow();
        tappedAt_ = -1;
        report_.ShowProgress(lastScene_);
    }

    // The road ends at a level that was not won: a player cannot go past it.
    void Record(AutoplayReport::Row row, int index) {
        if (row.outcome != Outcome::Won && row.outcome != Outcome::Forced && row.outcome != Outcome::WonBefore) done_ = true;
        recordedUpTo_ = std::max(recordedUpTo_, index);
        report_.Add(std::move(row));
        report_.ShowLevelDone();
    }

    void BeginLevel(std::string_view scene) {
        inLevel_ = true;
        level_ = {game::DataManager::currentLevel(), std::string(scene), SimNow(), Clock::now(), game::SkipLevelPanel::forcedWins,
                  STM::isBonusLevel};
        helpedAt_ = -1;
        skipped_ = false;
        walked_ = false;
        walkLine_ = 0;
        walkFailure_.clear();
        levelErrors_ = std::move(pendingErrors_);
        pendingErrors_ = {};
    }

    // A level owns the errors of the frame that loaded it and of its play; the screens after
    // it, up to the next level, are told with it. Errors before the first level go to it.
    void CollectErrors() {
        auto [count, first] = errors_.Take();
        if (count == 0) return;
        bool levelLoaded = !inLevel_ && lookup_.Find<game::LevelBase>();
        if (inLevel_) Merge(levelErrors_, count, first);
        else if (levelLoaded || recordedUpTo_ == 0) Merge(pendingErrors_, count, first);
        else report_.AddErrorsToLast(count, first);
    }
    static void Merge(std::pair<int, std::string>& into, int count, const std::string& first) {
        if (into.first == 0) into.second = first;
        into.first += count;
    }

    void EndLevel(Outcome outcome) {
        inLevel_ = false;
        // The phone held upright again: a walkthrough's tilt or turn is not the next level's.
        if (walked_) {
            engine::InputDriver::SetAcceleration({0, -1, 0});
            engine::InputDriver::SetOrientation(engine::DeviceOrientation::Portrait);
        }
        if (outcome == Outcome::Won && game::SkipLevelPanel::forcedWins != level_.forcedBefore) outcome = Outcome::Forced;
        CollectErrors();
        auto [errors, first] = std::move(levelErrors_);
        levelErrors_ = {};
        AutoplayReport::Row row{level_.scene, outcome, SimNow() - level_.simStart, WallMs(level_.wallStart), errors, std::move(first)};
        row.how = walked_ ? AutoplayReport::How::Walkthrough : AutoplayReport::How::Skip;
        if (outcome == Outcome::Interrupted)
            row.note = walked_ ? fmt::format("the run was stopped while it was played (line {} of its walkthrough reached)", walkLine_)
                               : "the run was stopped while it was played";
        else if (walked_ && outcome != Outcome::Won)
            row.note = !walkFailure_.empty() ? walkFailure_
                                             : fmt::format("its walkthrough did not win it (line {} reached, the last)", walkLine_);
        Record(std::move(row), level_.index);
    }

    // Plays the level's walkthrough, if it has one, to its end or until the level's scene is
    // left; the level's end is then told as for any level.
    bool Walk(std::string_view active) {
        if (options_.skipOnly || !options_.walkthroughs) return false;
        std::optional<InputScript> script;
        try {
            script = options_.walkthroughs(std::string(active));
        } catch (const InputScriptError& e) {
            walked_ = true;
            walkFailure_ = e.what();
            EndLevel(Outcome::Stuck);
            return true;
        }
        if (!script) return false;
        walked_ = true;
        const std::string scene(active);
        try {
            walkLine_ = script->Run([&] { return engine::Application::quitRequested() || ActiveScene() != scene; },
                                    soundsBeforeLevel_);
        } catch (const InputScriptError& e) {
            walkFailure_ = fmt::format("its walkthrough failed: {}", e.what());
            EndLevel(Outcome::Stuck);
        }
        return true;
    }

    void DriveLevel(std::string_view active) {
        if (active == "NextLevelWin") return EndLevel(Outcome::Won);
        if (active == "NextLevelLose") return EndLevel(Outcome::Lost);
        if (SimNow() - level_.simStart > options_.levelSeconds) return EndLevel(Outcome::Stuck);
        if (!walked_ && active == level_.scene && Walk(active)) return;
        if (walked_) return;
        // A bonus level's help skips it straight on to what follows: passed, as a bought skip.
        if (level_.bonus && helpedAt_ >= 0 && active != level_.scene && !IsSlowScreen(active)) return EndLevel(Outcome::Won);
        if (active != level_.scene) return;  // an ad scene on the way to the end screen
        // The help button again when nothing came of it: no skip offer showed, or a free
        // solution (bonus levels, logic turns) did not end the level.
        bool freeHelp = STM::isBonusLevel || STM::isLogicLevel;
        if (helpedAt_ < 0 || (!skipped_ && SimNow() - helpedAt_ > (freeHelp ? 5 : 3))) {
            game::HelpButton* help = lookup_.Find<game::HelpButton>();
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

    void Between(std::string_view active) {
        if (lookup_.Find<game::LevelBase>()) return BeginLevel(active);
        if (Player::PassIntro()) return;
        if (miniGame_.Drive(SimNow())) return MiniGame();  // a mini-game takes its own time
        if (active == "Home" && (RegionUndecided() || SignInUnderWay())) return;
        if (active == "Home") Home();
        else if (active == "NextLevelWin" && DailyReward()) return;
        else if (active == "NextLevelWin" && lookup_.Find<game::SocialLoginPanelController>()) TapOnce([this]() -> engine::GameObject* {
            // The save-progress prompt: this player does not sign in.
            game::SocialLoginPanelController* panel = lookup_.Find<game::SocialLoginPanelController>();
            return panel && Player::CanTap(panel->closeButton.tryGet()) ? panel->closeButton->gameObject() : nullptr;
        });
        else if (active == "NextLevelWin") TapOnce([this]() -> engine::GameObject* {
            game::NextLevelWin* win = lookup_.Find<game::NextLevelWin>();
            // The win screen's coins land before the player moves on.
            game::CommonCoinAnimator* awards = game::CommonCoinAnimator::instance();
            if (awards && awards->isAwarding()) return nullptr;
            return win && !win->hasLeft() && Player::CanTap(win->buttonNext.tryGet()) ? win->buttonNext->gameObject() : nullptr;
        });
        else if (game::BonusMain* entry = lookup_.Find<game::BonusMain>()) EntryPlay(entry->playButton.tryGet());
        else if (game::LogicMain* logic = lookup_.Find<game::LogicMain>()) EntryPlay(logic->playButton.tryGet());
        else if (game::LogicPuzzleUI* frame = lookup_.Find<game::LogicPuzzleUI>()) LogicPuzzle(frame);
        else if (game::LevelRate* rate = lookup_.Find<game::LevelRate>()) RateAndSend(rate);
        if (done_ || IsSlowScreen(active) || SimNow() - sceneSince_ <= 10) return;
        // A screen that leads nowhere: the level the road wanted is not in the game.
        std::fprintf(stderr, "autoplay: the screen \"%.*s\" led nowhere in 10 simulated seconds\n",
                     static_cast<int>(active.size()), active.data());
        int index = game::DataManager::currentLevel();
        if (index > recordedUpTo_ && index < count_)
            Record({game::DataManager::PeekLevelNameByIndex(index), Outcome::Stuck, 0, 0}, index);
        done_ = true;
    }

    // The rating screen: five stars, then send (the screen goes on by itself).
    void RateAndSend(game::LevelRate* rate) {
        if (rate->curStar == 0 && !rate->stars.empty() && Player::CanTap(rate->stars.back().tryGet())) {
            Player::Tap(rate->stars.back()->gameObject());
            return;
        }
        TapOnce([this] {
            game::LevelRate* screen = lookup_.Find<game::LevelRate>();
            return screen && Player::CanTap(screen->submitButton.tryGet()) ? screen->submitButton->gameObject() : nullptr;
        });
    }

    void MiniGame() {
        if (miniGame_.lastPrize() != reportedPrize_) {
            reportedPrize_ = miniGame_.lastPrize();
            report_.ShowProgress(reportedPrize_);
            report_.AddPrize(reportedPrize_);
        }
    }

    // An entry screen's play button (bonus level, logic turn), again only when no ad came of a
    // tap 5 s ago (the ad stand-in earns).
    void EntryPlay(engine::Transform* playButton) {
        if (tappedAt_ >= 0 && SimNow() - tappedAt_ < 5) return;
        engine::GameObject* play = playButton ? playButton->gameObject() : nullptr;
        if (!Player::CanTap(play)) return;
        Player::Tap(play);
        tappedAt_ = SimNow();
    }

    // A logic puzzle passes by its free skip: the help button opens the popup, its skip
    // button moves on.
    void LogicPuzzle(game::LogicPuzzleUI* frame) {
        TapOnce([this, frame]() -> engine::GameObject* {
            if (frame->isSkipPopupShown())
                return Player::CanTap(frame->skipButton.tryGet()) ? frame->skipButton->gameObject() : nullptr;
            game::HelpButton* help = lookup_.Find<game::HelpButton>();
            return help && Player::CanTap(help->button.tryGet()) ? help->button->gameObject() : nullptr;
        });
    }

    // The consent canvas may come over any screen, a level's too (a region lookup that failed
    // asks for the consent): the player accepts it, as a player would, and plays on. True while
    // it is shown.
    bool Consent() {
        game::GDPRManager* manager = game::GDPRManager::Instance();  // the canvas is kept across scenes with it
        game::GdprScript* consent = manager ? manager->gdprCanvas.tryGet() : nullptr;
        if (!consent || !consent->isActiveAndEnabled()) return false;
        engine::Button* accept = consent->button.tryGet();
        if (Player::CanTap(accept) && (consentTappedAt_ < 0 || SimNow() - consentTappedAt_ >= 1)) {
            Player::Tap(accept->gameObject());
            consentTappedAt_ = SimNow();
        }
        return true;
    }

    // The region lookup answers on the wall clock, and a failed one asks for the consent over
    // whatever screen is up by then: the player waits for it at Home rather than have it come
    // over a level's walkthrough, as long as every attempt of a lookup that is never answered
    // takes (a failed one is tried again after 3 s). The wait is not the screen's own time.
    bool RegionUndecided() {
        if (!game::GDPRManager::Instance() || game::GDPRManager::isGdprChecked) return false;
        if (!regionWaitStart_) regionWaitStart_ = Clock::now();
        const auto lookups = kit::GeolocationLookup::Timeout() * game::GDPRManager::LookupAttempts +
                             std::chrono::seconds(static_cast<int>(game::GDPRManager::RetryDelaySeconds) + 2);
        if (Clock::now() - *regionWaitStart_ > lookups) return false;
        sceneSince_ = SimNow();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return true;
    }

    // A player spends seconds at Home before the first level, by which time the sign-in has
    // been answered: the run waits there for the kit's start to end (on the wall clock, as long
    // as `settle` waits at most), so that no level's progress is sent before there is an account
    // to send it for. The wait is not the screen's own time.
    bool SignInUnderWay() {
        if (signInWaited_ || KitStartEnded()) return false;
        if (!signInWaitStart_ || BackendStarting()) signInWaitStart_ = Clock::now();
        if (Clock::now() - *signInWaitStart_ > kSignInWait) {
            signInWaited_ = true;
            return false;
        }
        sceneSince_ = SimNow();
        engine::MainThreadDispatcher::WaitWhileWorking(Clock::now() + std::chrono::milliseconds(2));
        return true;
    }

    // Taps the control `find` answers, again only when a tap a second ago led nowhere.
    template <class F>
    void TapOnce(F find) {
        if (tappedAt_ >= 0 && SimNow() - tappedAt_ < 1) return;
        if (engine::GameObject* target = find()) {
            Player::Tap(target);
            tappedAt_ = SimNow();
        }
    }

    // The daily reward over the win screen: today's open slot, then its single claim.
    bool DailyReward() {
        game::DailyRewardController* daily = game::DailyRewardController::instance();
        engine::GameObject* screen = daily ? daily->dailyRewardScreen.tryGet() : nullptr;
        if (!screen || !screen->activeInHierarchy()) return false;
        TapOnce([daily]() -> engine::GameObject* {
            engine::GameObject* claimScreen = daily->doubleRewardScreen.tryGet();
            if (claimScreen && claimScreen->activeInHierarchy()) {
                engine::GameObject* claim = Player::FindNamed("ClaimButton");
                return Player::CanTap(claim) ? claim : nullptr;
            }
            for (const auto& slot : daily->days) {
                engine::Transform* t = slot.tryGet();
                engine::Button* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
                if (button && button->interactable && Player::CanTap(t->gameObject())) return t->gameObject();
            }
            return nullptr;
        });
        return true;
    }

    // The home screen's play control continues at the last reached level; at the end of the
    // level order the router sent the player home for good.
    void Home() {
        if (SimNow() - sceneSince_ < 0.5) return;  // let the screen start
        if (game::DataManager::playerData().LastReachedLevel() >= count_) {
            done_ = true;
            return;
        }
        if (Player::FindNamed("RewardPopup")) {  // the level reward: its plain claim
            TapOnce([]() -> engine::GameObject* {
                engine::GameObject* claim = Player::FindNamed("ContinueButton");
                return Player::CanTap(claim) ? claim : nullptr;
            });
            return;
        }
        TapOnce([]() -> engine::GameObject* {
            engine::GameObject* start = Player::FindNamed("TapToStart");
            if (!start || !Player::CanTap(start)) return nullptr;
            if (Player::Reaches(start)) return start;
            Player::Uncover(start);
            return nullptr;
        });
    }

    struct Level {
        int index = -1;
        std::string scene;
        double simStart = 0;
        Clock::time_point wallStart;
        int forcedBefore = 0;
        bool bonus = false;
    };

    engine::Engine& engine_;
    const AutoplayOptions& options_;
    AutoplayReport& report_;
    int count_;
    ErrorWatch errors_;
    std::pair<int, std::string> levelErrors_, pendingErrors_;
    int recordedUpTo_ = 0;
    bool done_ = false;
    bool inLevel_ = false;
    Level level_;
    double helpedAt_ = -1;
    bool skipped_ = false;
    bool walked_ = false;       // the level is played by its walkthrough
    int walkLine_ = 0;          // the last line of it played
    std::string walkFailure_;   // why it stopped before its end
    std::string lastScene_;
    double sceneSince_ = 0;
    double tappedAt_ = -1;
    double consentTappedAt_ = -1;
    std::optional<Clock::time_point> regionWaitStart_;
    std::optional<Clock::time_point> signInWaitStart_;
    uint64_t soundsBeforeLevel_ = 0;
    std::vector<std::pair<engine::Event<int>*, int>> levelOpenings_;
    bool signInWaited_ = false;
    SceneLookup lookup_;
    MiniGamePlayer miniGame_{lookup_};
    std::string reportedPrize_;
};

}  // namespace

void PlayRoad(engine::Engine& engine, const AutoplayOptions& options, AutoplayReport& report) {
    std::optional<WalkthroughSeeds> seeds;
    if (!options.skipOnly && options.walkthroughs) seeds.emplace();
    Driver(engine, options, report).Run();
}

int RunAutoplay(const AutoplayOptions& o) {
    auto started = Clock::now();
    std::unique_ptr<engine::Engine> engine = StartHeadless(o.run);
    if (!engine) return 1;
    int levels = std::max(0, game::DataManager::GetLevelOrderCount() - 1);
    game::PlayerData& player = game::DataManager::playerData();
    int coins = o.coins > 0 ? o.coins : game::SkipLevelPanel::cost() * levels + 100;
    player.SetCoins(std::max(player.Coins(), coins));
    game::DataManager::SavePlayerData();
    // The ad stand-in fills every request, so the mini-games can be played and every win
    // passes through the interstitial road.

    // A log file gets one line per level; a bar redrawn with carriage returns is for a terminal.
    bool lineByLine = !isatty(STDOUT_FILENO) || !isatty(STDERR_FILENO);
    AutoplayReport report(levels, o.progress, lineByLine);
    double simStart = SimNow();
    PlayRoad(*engine, o, report);
    double simulated = SimNow() - simStart;
    // Read before the quit, which stops the back end.
    if (const std::string folderDatabase = BackendInMemoryInsteadOf(); !folderDatabase.empty())
        report.SetBackendNote("the back end's accounts and progress records of this run went to a back end in memory, "
                              "none to the data folder's database " + folderDatabase + " (see the line on stderr)");
    engine->Quit();
    double wall = WallMs(started);
    report.EndProgress();
    report.PrintTable(stdout, simulated, wall);
    // Stopped by a signal: the shell's code for it, whatever the levels played did.
    if (report.interrupted()) return StopSignalTaken() > 0 ? 128 + StopSignalTaken() : 1;
    return report.AllWon() ? 0 : 1;
}

CLI::App* AddAutoplayCommand(CLI::App& cli, AutoplayOptions& o) {
    auto* c = cli.add_subcommand("autoplay", "Play the game through by the levels' walkthroughs; a table of the outcomes at the end");
    c->add_option("--seed", o.run.seed, "Seed of every random draw, so that a run repeats exactly")->capture_default_str();
    c->add_option("--data", o.run.dataDir, "Folder for the preferences (default: in memory, a fresh install)");
    AddBackendOption(*c, o.run);
    c->add_option("--coins", o.coins, "Coins for the run (default: a skip of every level)")->check(Within(0, 1e9));
    c->add_option("--level-seconds", o.levelSeconds, "Simulated seconds after which a level counts as stuck")
        ->capture_default_str()
        ->check(Within(1, kMaxRunSeconds));
    c->add_flag("!--no-progress", o.progress, "No progress on stderr");
    c->add_flag("--skip", o.skipOnly, "Buy the skip of every level instead of playing its walkthrough");
    return c;
}

}  // namespace app
