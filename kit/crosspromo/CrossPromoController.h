#pragma once
// The kit's cross-promotion source, one persistent instance: reads the list of the maker's other
// games from the content server (the device language's list where one exists), downloads each
// listed video once into the data folder, and hands out the game to show next, in rotation.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace kit {

class CrossPromoController : public engine::Behaviour {
public:
    static constexpr int MaxDownloadAttempts = 10;
    static constexpr float PauseSeconds = 0.3f;
    static constexpr const char* DefaultServer = "https://content.zelvo.invalid";

    // The base name of this game's list file on the content server (set in the scene).
    std::string remoteGameFilename;

    // Index-aligned; absent until a list has been read.
    std::optional<std::vector<std::string>> Names, AndroidAppBundleID, VideoClipRemoteURL, VideoClipLocalURL;

    // The live controller, or null.
    static CrossPromoController* Instance();
    // The content server's address ("https://host", no trailing slash); a setting.
    static void SetServer(std::string server);
    static std::string Server();
    static std::string SERVER_URL();        // the server's "/cross/android/"
    static std::string SERVER_VIDEO_URL();  // the server's "/cross/video/"

    bool HasList() const { return VideoClipLocalURL.has_value(); }
    int GameCount() const { return VideoClipLocalURL ? static_cast<int>(VideoClipLocalURL->size()) : 0; }
    // The next game to show: with no list 0; otherwise one past the last, wrapping after the end.
    int GetShowIndex();
    // Where the list is read first: with the device language's code when it has one.
    std::string ListAddress() const;
    std::string ListAddressWithoutLanguage() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<CrossPromoController>& t);
    static void ResetForTests();

private:
    engine::Routine ReadList();
    engine::Routine DownloadVideos();
    void TakeList(const std::vector<std::string>& lines);

    static engine::Ref<CrossPromoController> instance_;
    std::vector<std::string> lines_;
    int showIndex_ = 0;
    int recursionCount_ = 0;
};

}  // namespace kit
