#include "kit/crosspromo/CrossPromoController.h"

#include <chrono>
#include <filesystem>
#include <future>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Application.h"
#include "engine/scene/TypeRegistry.h"
#include "kit/crosspromo/ContentRequest.h"
#include "kit/crosspromo/ContentServerAddress.h"
#include "kit/crosspromo/CrossPromoLanguage.h"
#include "kit/crosspromo/CrossPromoList.h"
#include "kit/crosspromo/VideoFile.h"

namespace kit {
namespace {

std::string& ServerAddress() {
    static std::string server = CrossPromoController::DefaultServer;
    return server;
}

bool IsReady(const std::future<ContentAnswer>& pending) {
    return pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

ENGINE_REGISTER_COMPONENT(CrossPromoController);

engine::Ref<CrossPromoController> CrossPromoController::instance_;

void CrossPromoController::Describe(engine::TypeBuilder<CrossPromoController>& t) {
    t.Field("remoteGameFilename", &CrossPromoController::remoteGameFilename);
}

CrossPromoController* CrossPromoController::Instance() {
    CrossPromoController* c = instance_.tryGet();
    return c && !c->IsDestroyPending() ? c : nullptr;
}

void CrossPromoController::SetServer(std::string server) { ServerAddress() = std::move(server); }
std::string CrossPromoController::Server() { return ServerAddress(); }
std::string CrossPromoController::SERVER_URL() { return Server() + "/cross/android/"; }
std::string CrossPromoController::SERVER_VIDEO_URL() { return Server() + "/cross/video/"; }

void CrossPromoController::Awake() {
    if (CrossPromoController* current = Instance(); current && current != this) {
        engine::Destroy(this);
        return;
    }
    instance_ = this;
    engine::DontDestroyOnLoad(gameObject());
}

void CrossPromoController::Start() {
    if (Instance() == this) StartCoroutine(ReadList());
}

void CrossPromoController::OnDestroy() {
    if (instance_.tryGet() == this) instance_.reset();
}

std::string CrossPromoController::ListAddress() const {
    const auto code = CrossPromoLanguage::ListCode(engine::Application::systemLanguage());
    return code ? SERVER_URL() + remoteGameFilename + "_" + *code + ".txt" : ListAddressWithoutLanguage();
}

std::string CrossPromoController::ListAddressWithoutLanguage() const { return SERVER_URL() + remoteGameFilename + ".txt"; }

int CrossPromoController::GetShowIndex() {
    if (!HasList()) return 0;
    ++showIndex_;
    if (showIndex_ >= GameCount()) showIndex_ = 0;
    return showIndex_;
}

engine::Routine CrossPromoController::ReadList() {
    if (!ContentServerAddress::IsSecure(Server())) {
        engine::Log::Warning("Cross promo: not asked of " + Server() + ", which is not an https server");
        co_return;
    }
    std::string address = ListAddress();
    while (true) {
        std::future<ContentAnswer> pending = ContentRequest::Get(address);
        auto ready = [&pending] { return IsReady(pending); };
        co_await engine::WaitUntil(ready);
        ContentAnswer answer = pending.get();
        if (answer.ok) {
            TakeList(CrossPromoList::SplitLines(answer.body));
            if (HasList()) co_await DownloadVideos();
            co_return;
        }
        engine::Log::Info(address + " : " + answer.error);
        if (recursionCount_ >= MaxDownloadAttempts) co_return;
        ++recursionCount_;
        co_await engine::WaitForSeconds(PauseSeconds);
        address = ListAddressWithoutLanguage();
    }
}

void CrossPromoController::TakeList(const std::vector<std::string>& lines) {
    lines_ = lines;
    auto games = CrossPromoList::Parse(lines_);
    if (!games) return;
    const std::filesystem::path folder = engine::Application::persistentDataPath();
    Names.emplace();
    AndroidAppBundleID.emplace();
    VideoClipRemoteURL.emplace();
    VideoClipLocalURL.emplace();
    for (const auto& game : *games) {
        Names->push_back(game.name);
        AndroidAppBundleID->push_back(game.packageId);
        VideoClipRemoteURL->push_back(SERVER_VIDEO_URL() + game.videoFileName);
        VideoClipLocalURL->push_back((folder / game.videoFileName).string());
    }
}

engine::Routine CrossPromoController::DownloadVideos() {
    for (size_t i = 0; i < VideoClipLocalURL->size(); ++i) {
        const std::string local = (*VideoClipLocalURL)[i];
        std::error_code ec;
        if (std::filesystem::exists(local, ec)) continue;
        std::future<ContentAnswer> pending = ContentRequest::Get((*VideoClipRemoteURL)[i]);
        auto ready = [&pending] { return IsReady(pending); };
        co_await engine::WaitUntil(ready);
        ContentAnswer answer = pending.get();
        if (!answer.ok) {
            engine::Log::Error("Cross promo video " + (*VideoClipRemoteURL)[i] + ": " + answer.error);
            continue;
        }
        const std::string error = VideoFile::Keep(local, answer.body);
        if (!error.empty()) {
            engine::Log::Error("Cross promo video " + (*VideoClipRemoteURL)[i] + " not kept: " + error);
            continue;
        }
        co_await engine::WaitForSeconds(PauseSeconds);
    }
}

void CrossPromoController::ResetForTests() {
    instance_.reset();
    ServerAddress() = DefaultServer;
}

}  // namespace kit
