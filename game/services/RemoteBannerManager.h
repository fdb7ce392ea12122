#pragma once
// The list of the studio's games for the rotating banner and their pictures, from the content
// server: one persistent instance reads the device language's list once per run (the list
// without a language next when that fails), then fetches each missing picture once into the
// data folder, one at a time. Only an https server is asked (or one on this machine), and only
// complete, safe entries are kept (see kit::CrossPromoList).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

class RemoteBannerManager : public engine::Behaviour {
public:
    static constexpr float PauseSeconds = 0.3f;
    static constexpr const char* ListBaseName = "pelmora_3_banner";

    static RemoteBannerManager* instance();
    static std::string SERVER_BANNER_URL();  // the server's "/cross/banner/"

    // Index-aligned; absent until a list has been read.
    std::optional<std::vector<std::string>> Names, AndroidAppBundleID, bannerFileRemoteURL, bannerFileLocalURL;

    bool HasList() const { return bannerFileLocalURL.has_value(); }
    // With no list 0; otherwise one past the last, wrapping after the end.
    int GetShowIndex();
    // The list addresses in the order they are asked: the language's, then the plain one.
    std::vector<std::string> ListAddresses() const;

    void Awake() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<RemoteBannerManager>& t);

    engine::Routine _ReadGameFile();
    engine::Routine _DownloadBannerSprites();

private:
    void TakeList(const std::vector<std::string>& lines);

    std::vector<std::string> lines;
    int showIndex = 0;
};

}  // namespace game
