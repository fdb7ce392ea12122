/*
 * Runs the level-end panel that advertises other games and decides whether a player gets to see
 * it. CanShowCrossPromo is static, so that decision needs no panel object. Each enable hides the
 * continue object, schedules its return and reports a show event, while Start wires the game
 * buttons to OpenGame. Delayed and click callbacks hold a Ref instead of a plain pointer and test
 * it before use, because the panel may be gone when they run.
 */
#include "game/services/EndGameCrossPromoPanel.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/math/Random.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/DataManager.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/util/OutsideAddress.h"
#include "game/services/FirebaseController.h"
#include "game/services/UiAnalytics.h"

namespace game {
namespace {

// Catches and logs whatever std::exception the send throws, so a failing analytics call does not
// interrupt the panel's own work.
void Guarded(const std::function<void()>& send) {
    try {
        send();
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Firebase log event exception: ") + e.what());
    }
}

}  // namespace

ENGINE_REGISTER_COMPONENT(EndGameCrossPromoPanel);

void EndGameCrossPromoPanel::Describe(engine::TypeBuilder<EndGameCrossPromoPanel>& t) {
    t.Field("TapToContinueObject", &EndGameCrossPromoPanel::TapToContinueObject)
        .Field("gameButtons", &EndGameCrossPromoPanel::gameButtons)
        .Field("adjustLinks", &EndGameCrossPromoPanel::adjustLinks)
        .Field("firebaseEvents", &EndGameCrossPromoPanel::firebaseEvents)
        .Method("Close", &EndGameCrossPromoPanel::Close);
}

void EndGameCrossPromoPanel::OnEnable() {
    if (engine::GameObject* tap = TapToContinueObject.tryGet()) tap->SetActive(false);
    engine::Ref<EndGameCrossPromoPanel> self(this);
    ExtensionMethods::WaitAndDo(ExtensionMethods::Owner(this), ContinueDelaySeconds, [self] {
        EndGameCrossPromoPanel* panel = self.tryGet();
        engine::GameObject* tap = panel ? panel->TapToContinueObject.tryGet() : nullptr;
        if (!tap) return;
        tap->SetActive(true);
        // The scale drops to zero right after activation, so the tween grows the object from
        // nothing to full size.
        tap->transform()->setLocalScale({0, 0, 0});
        engine::DOScale(tap->transform(), 1.0f, ContinueGrowSeconds).SetEase(engine::Ease::OutQuad);
    });
    Guarded([] { UiAnalytics::CrossPromo("show", "endgame", ""); });
}

void EndGameCrossPromoPanel::Start() {
    engine::Ref<EndGameCrossPromoPanel> self(this);
    for (size_t i = 0; i < gameButtons.size(); ++i)
        if (engine::Button* button = gameButtons[i].tryGet())
            button->onClick.AddListener([self, i] {
                if (EndGameCrossPromoPanel* panel = self.tryGet()) panel->OpenGame(i);
            });
}

void EndGameCrossPromoPanel::OpenGame(size_t index) {
    // The link list may be shorter than the button list; a missing entry then counts as an empty
    // link.
    const std::string link = index < adjustLinks.size() ? adjustLinks[index] : std::string();
    if (link.empty()) {
        engine::Log::WarningF("EndGameCrossPromoPanel: no link for button {}", index);
        return;
    }
    OutsideAddress::Open(link);
    std::string target = index < firebaseEvents.size() ? firebaseEvents[index] : std::string();
    // "c_crosspromo_endgame_abc" is reported as "abc"; a name without the prefix goes out
    // unchanged.
    if (target.starts_with(EventPrefix)) target.erase(0, std::string_view(EventPrefix).size());
    Guarded([&target] { UiAnalytics::TryOtherGames(target, "endgame"); });
}

void EndGameCrossPromoPanel::Close() { gameObject()->SetActive(false); }

bool EndGameCrossPromoPanel::CanShowCrossPromo() {
    // The number is drawn once and stored, so a player stays in the same share between sessions.
    // With a ratio of 30, a stored 29 passes the test below and a stored 30 does not.
    if (!engine::PlayerPrefs::HasKey("cross_promo_id"))
        engine::PlayerPrefs::SetInt("cross_promo_id", engine::Random::Range(0, 100));
    int id = engine::PlayerPrefs::GetInt("cross_promo_id");
    if (id >= FirebaseController::GetCrossPromoRatio()) return false;
    int l = DataManager::currentLevel(), a = FirebaseController::GetCrossPromoAfterLevel();
    if (l - a < 0) return false;
    int e = FirebaseController::GetCrossPromoEveryXLevels();
    if (e == 0) return l == a;  // never a division by zero
    if (e == -1) return true;
    // With a = 3 and e = 2 the panel shows at levels 3, 5 and 7.
    return (l - a) % e == 0;
}

}  // namespace game
