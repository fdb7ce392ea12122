/*
 * Fetches a list of cross-promotion games from the server at start and keeps each game's banner
 * picture in the persistent data folder, so that it can be shown from disk. Start launches one
 * coroutine that tries the list addresses in order, turns the first answer that arrives into four
 * parallel lists, and then downloads the pictures not yet on disk, one after another. Requests run
 * as futures that the coroutines poll, so the game loop is not blocked while they are pending.
 * GetShowIndex rotates through the resulting lists.
 */
#include "game/services/RemoteBannerManager.h"

#include <chrono>
#include <filesystem>
#include <future>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "game/services/CrossPromoContent.h"
#include "game/core/util/SingleInstance.h"
#include "kit/crosspromo/ContentRequest.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "kit/crosspromo/CrossPromoLanguage.h"
#include "kit/crosspromo/CrossPromoList.h"

namespace game {
namespace {

bool IsReady(const std::future<kit::ContentAnswer>& pending) {
    // A zero timeout makes this a poll that returns at once; a deferred future would never count
    // as ready.
    return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(RemoteBannerManager);

void RemoteBannerManager::Describe(engine::TypeBuilder<RemoteBannerManager>&) {}

RemoteBannerManager* RemoteBannerManager::instance() { return SingleInstance<RemoteBannerManager>::Get(); }

std::string RemoteBannerManager::SERVER_BANNER_URL() { return kit::CrossPromoController::Server() + "/cross/banner/"; }

void RemoteBannerManager::Awake() {
    if (SingleInstance<RemoteBannerManager>::Claim(this)) engine::DontDestroyOnLoad(gameObject());
}

void RemoteBannerManager::Start() {
    // Checked again here so that an object whose claim in Awake did not succeed starts no second
    // download.
    if (SingleInstance<RemoteBannerManager>::Is(this)) StartCoroutine(_ReadGameFile());
}

// The order is the order of preference: with the code "de" the list ending in "_de.txt" comes
// first and the plain one is the fallback.
std::vector<std::string> RemoteBannerManager::ListAddresses() const {
    const std::string plain = kit::CrossPromoController::SERVER_URL() + ListBaseName + ".txt";
    const auto code = kit::CrossPromoLanguage::ListCode(engine::Application::systemLanguage());
    if (!code) return {plain};
    return {kit::CrossPromoController::SERVER_URL() + ListBaseName + "_" + *code + ".txt", plain};
}

// Advances before returning: with three banners, 1 gives 2, and 2 gives 0. The 0 returned without
// a list leaves the rotation where it was and does not mean that a banner exists.
int RemoteBannerManager::GetShowIndex() {
    if (!HasList()) return 0;
    ++showIndex;
    if (showIndex >= static_cast<int>(bannerFileLocalURL->size())) showIndex = 0;
    return showIndex;
}

engine::Routine RemoteBannerManager::_ReadGameFile() {
    const std::string server = kit::CrossPromoController::Server();
    if (!CrossPromoContent::IsSecureServer(server)) {
        engine::Log::Warning("Cross promo banners: not asked of " + server + ", which is not an https server");
        co_return;
    }
    for (const std::string& address : ListAddresses()) {
        std::future<kit::ContentAnswer> pending = kit::ContentRequest::Get(address);
        auto ready = [&pending] { return IsReady(pending); };
        co_await engine::WaitUntil(ready);
        kit::ContentAnswer answer = pending.get();
        if (!answer.ok) {
            engine::Log::Info(address + " : " + answer.error);
            continue;
        }
        TakeList(kit::CrossPromoList::SplitLines(answer.body));
        if (HasList()) co_await _DownloadBannerSprites();
        // Any successful answer ends the search, even one that yields no list; only a failed
        // request moves on to the next address.
        co_return;
    }
}

void RemoteBannerManager::TakeList(const std::vector<std::string>& fileLines) {
    lines = fileLines;
    auto games = kit::CrossPromoList::Parse(lines);
    if (!games) return;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    // All four lists are filled together, so one index means the same game in each. A failed parse
    // returns before this point and leaves them as they were.
    Names.emplace();
    AndroidAppBundleID.emplace();
    bannerFileRemoteURL.emplace();
    bannerFileLocalURL.emplace();
    for (const auto& game : *games) {
        Names->push_back(game.name);
        AndroidAppBundleID->push_back(game.packageId);
        bannerFileRemoteURL->push_back(SERVER_BANNER_URL() + game.videoFileName);
        bannerFileLocalURL->push_back((folder / game.videoFileName).string());
    }
}

engine::Routine RemoteBannerManager::_DownloadBannerSprites() {
    for (size_t i = 0; i < bannerFileLocalURL->size(); ++i) {
        const std::string local = (*bannerFileLocalURL)[i];
        const std::string remote = (*bannerFileRemoteURL)[i];
        std::error_code ec;
        // The error code overload does not throw; if the check itself fails, the file counts as
        // absent and is requested.
        if (std::filesystem::exists(local, ec)) continue;
        std::future<kit::ContentAnswer> pending = kit::ContentRequest::Get(remote);
        auto ready = [&pending] { return IsReady(pending); };
        co_await engine::WaitUntil(ready);
        kit::ContentAnswer answer = pending.get();
        if (!answer.ok) {
            engine::Log::Error("Cross promo banner " + remote + ": " + answer.error);
            continue;
        }
        if (const std::string error = CrossPromoContent::KeepPicture(local, answer.body); !error.empty()) {
            engine::Log::Error("Cross promo banner " + remote + " not kept: " + error);
            continue;
        }
        // Reached only after a picture was stored; skipped and failed entries go straight to the
        // next.
        co_await engine::WaitForSeconds(PauseSeconds);
    }
}

}  // namespace game
