// The game's cross-promotion panels against a content server on this machine: the win screen's
// strip with the next game's clip and the studio's games, the rotating banner of the other-games
// screen and its downloads. What comes from the server is taken only when it is safe: complete
// list entries, plain file names, valid store ids, pictures kept whole, an https server only.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/services/CrossPromoContent.h"
#include "game/services/CrossPromoScript.h"
#include "game/services/EndGameCrossPromoPanel.h"
#include "game/services/PreloadedBannerController.h"
#include "game/services/RemoteBannerManager.h"
#include "kit/ads/AppOpenAdAdapter.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "platform/AndroidDevice.h"
#include "platform/AnalyticsRecorder.h"
#include "support/ContentServer.h"
#include "support/FindInactive.h"
#include "support/GameTest.h"
#include "support/InputScript.h"
#include "support/OwnGameLink.h"
#include "support/SourceDir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::AndroidDevice;

// Builds the two MP4 boxes that stand in for a clip: "ftyp" and a "mdat" filled with the given
// number of bytes. Mp4(32) gives 16 + 40 = 56 bytes. No frame in it can be decoded, so the tests
// look at playing state and files, not at pictures.
std::string Mp4(size_t payload) {
    auto box = [](const std::string& type, const std::string& content) {
        // The size counts the 8 bytes of the box's own header (size and type) as well as the
        // content, and is written high byte first, as MP4 wants it. The 8 bytes of "ftyp" content
        // therefore give 0, 0, 0, 16.
        const uint32_t size = static_cast<uint32_t>(8 + content.size());
        std::string b{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8), static_cast<char>(size)};
        return b + type + content;
    };
    // The s suffix keeps the zero bytes of the brand's version: as a plain C string the content
    // would end after "isom" and the box would be 4 bytes shorter.
    return box("ftyp", "isom\0\0\0\1"s) + box("mdat", std::string(payload, 'v'));
}

// A PNG header of the given size and some body bytes.
std::string Png(uint32_t w, uint32_t h) {
    // PNG numbers are big-endian, so the bytes are put in order by hand instead of copying the
    // integer from memory.
    auto be = [](uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    // Signature, IHDR length 13, type, width and height make 24 bytes; 64 filler bytes bring each
    // picture to 88. The filler also covers the rest of IHDR and its checksum, so this passes for
    // a PNG by its start only, not for a full decoder.
    return "\x89PNG\r\n\x1a\n"s + be(13) + "IHDR" + be(w) + be(h) + std::string(64, 'p');
}

// Writes a list as the content server sends it: the count, then name, store id and file for each
// game. Line ends are mixed and a blank line follows the id, so a reader has to cope with both.
// One game gives "1\r\nDorvin\ncom.zelvo.dorvin\r\n\r\ndorvin.mp4\n". A negative count means the
// true one; another value lets a test announce more games than follow.
std::string List(const std::vector<std::array<std::string, 3>>& games, int announced = -1) {
    std::string text = std::to_string(announced < 0 ? static_cast<int>(games.size()) : announced) + "\r\n";
    for (const auto& g : games) text += g[0] + "\n" + g[1] + "\r\n\r\n" + g[2] + "\n";
    return text;
}

// Gives each test its own content server and its own data folder. Downloads land in that folder
// under their plain file names, so a test serves answers first, then starts a controller, and
// learns from the files and from the server's record of requests what the controller did.
class CrossPromoPanelsTest : public test::GameTest {
protected:
    testsupport::ContentServer server;
    // The process id and a random number keep runs side by side apart. A folder left from another
    // run could already hold tessa.png, and a wait for that file would end before anything was
    // downloaded.
    fs::path dir = fs::temp_directory_path() / ("promo-panels-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        GameTest::SetUp();
        fs::create_directories(dir);
        // Folder, language and server are set before a test creates a controller, because its
        // requests depend on them: English is what makes the list's name end in _EN.
        engine::Application::setPersistentDataPath(dir);
        engine::Application::setSystemLanguage(engine::SystemLanguage::English);
        kit::CrossPromoController::SetServer(server.BaseUrl());
        RegisterEmptyScenes({"Settings"});
    }
    // The order matters: the requests are drained while the server and the folder still exist, for
    // 20 seconds at most, and the folder goes last, when no download should be writing to it. The
    // controller's server address and the reachability outlive a test, so both are put back for
    // the next one.
    void TearDown() override {
        // Requests still on their threads end first: the process's exit would tear TLS down under them.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::MainThreadDispatcher::WaitWhileWorking(until) && engine::MainThreadDispatcher::Pending() > 0) Frames(1);
        GameTest::TearDown();
        kit::CrossPromoController::ResetForTests();
        engine::Application::setInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        fs::remove_all(dir);
    }
    // Counts exact matches of the path, so a test can tell a file asked for once from one asked
    // for again or not at all.
    size_t Asked(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : server.Requested()) n += p == path;
        return n;
    }
    // The persistent sources as the start scene places them.
    kit::CrossPromoController* StartVideoList() {
        engine::GameObject* o = engine::GameObject::Create("CrossPromoController");
        auto* controller = o->AddComponent<kit::CrossPromoController>();
        // Set before the first frame runs, since the list's address is made from it: "pelmora_3"
        // with English leads to /cross/android/pelmora_3_EN.txt.
        controller->remoteGameFilename = "pelmora_3";
        Frames(1);
        return controller;
    }
    // Objects of the start scene, exactly as it holds them, in a scene of their own.
    void PlaceFromStart(const std::vector<std::string>& names) {
        std::ifstream in(test::SourceDir() / "assets/scenes/StartingScene.json");
        const nlohmann::json start = nlohmann::json::parse(in);
        nlohmann::json host = {{"scene", "StartHost"}, {"objects", nlohmann::json::array()}};
        for (const auto& object : start["objects"])
            for (const auto& name : names)
                if (object["name"] == name) host["objects"].push_back(object);
        // A name that the start scene does not hold stops the helper here, instead of showing up
        // later as a missing instance.
        ASSERT_EQ(host["objects"].size(), names.size());
        ASSERT_TRUE(LoadText("StartHost", host.dump()));
        Frames(1);
    }
    game::RemoteBannerManager* StartBannerList() {
        PlaceFromStart({"RemoteBannerManager"});
        return game::RemoteBannerManager::instance();
    }
    // The win screen of a level past the first cross-promotion level, as a won level opens it.
    void OpenWinScreen() {
        // The level has to be in place before the scene loads, as the strip is meant for levels
        // past the first cross-promotion level.
        game::DataManager::setCurrentLevel(5);
        ASSERT_TRUE(Load("NextLevelWin"));
        ASSERT_TRUE(Until([] { return test::FindInactive("Canvas/CrossPromo")->activeSelf(); }, 3));
        // The daily reward window may have opened too. It is closed when its button is found, so
        // that the taps that follow are meant for the strip.
        if (engine::GameObject* daily = engine::GameObject::Find("Canvas/DailyReward/Window/CloseButton")) test::Tap(daily);
        Frames(2);
    }
    // Looks at the whole chain of parents: a button that is active itself but sits in a closed
    // strip counts as not shown. A path that does not exist also gives false, so a check for "not
    // shown" says more when the same path is seen shown elsewhere in the test.
    static bool Shown(const std::string& path) {
        engine::GameObject* o = test::FindInactive(path);
        return o && o->activeInHierarchy();
    }
};

// Follows one clip from the list to the screen and the store. Of the two games listed it is the
// second, Tessa, whose clip comes up, so the name and the store id are both checked against that
// entry.
TEST_F(CrossPromoPanelsTest, TheWinScreenShowsTheNextGamesClipOpensItsStoreAndClosesByContinue) {
    server.Serve("/cross/android/pelmora_3_EN.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"},
                                                         {"Tessa", "com.zelvo.tessa", "tessa.mp4"}}));
    server.Serve("/cross/video/dorvin.mp4", Mp4(32));
    server.Serve("/cross/video/tessa.mp4", Mp4(32));
    StartVideoList();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "tessa.mp4"); }));
    // The file can be on the disk a little before the controller has dealt with the finished
    // download on the main thread; these frames leave time for that.
    Frames(30);

    OpenWinScreen();
    ASSERT_TRUE(Until([] { return Shown("Canvas/CrossPromo/Video"); }, 2));
    auto* video = Get<game::CrossPromoScript>("Canvas/CrossPromo");
    EXPECT_TRUE(video->videoPlayer().IsPlaying());
    EXPECT_EQ(Find("Canvas/CrossPromo/Video/Name")->GetComponent<engine::Text>()->text(), "Tessa");
    EXPECT_EQ(Find("Canvas/CrossPromo/Video/PlayButton/Label")->GetComponent<engine::Text>()->text(), "PLAY");
    EXPECT_EQ(Find("Canvas/CrossPromo/Video/Title")->GetComponent<engine::Text>()->text(), "More games");
    EXPECT_EQ(platform::AnalyticsRecorder::Count("cross_promo"), 2) << "the strip's and the clip's showings";

    test::Tap(Find("Canvas/CrossPromo/Video/PlayButton"));
    Frames(1);
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(AndroidDevice::OpenedUrls()[0], "market://details?id=com.zelvo.tessa");
    EXPECT_TRUE(kit::AppOpenAdAdapter::IsSafeExit());

    test::Tap(Find("Canvas/CrossPromo/Pelmora2"));
    Frames(1);
    // The opened addresses add up over the test, so the store page stays at index 0 and the
    // strip's own game comes second.
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 2u);
    EXPECT_EQ(AndroidDevice::OpenedUrls()[1], "https://app.adjust.com/pelmora2_endgame");
    const auto* tried = platform::AnalyticsRecorder::Last("c_try_our_other_games");
    ASSERT_NE(tried, nullptr);
    EXPECT_EQ(tried->Text("target_game"), "pelmora_2");
    EXPECT_EQ(tried->Text("source"), "endgame");

    // Has to be checked before the two seconds below, which carry the game past the button's
    // delay.
    EXPECT_FALSE(Shown("Canvas/CrossPromo/Continue")) << "the continue button comes after 1.5 s";
    Seconds(2);
    ASSERT_TRUE(Shown("Canvas/CrossPromo/Continue"));
    test::Tap(Find("Canvas/CrossPromo/Continue"));
    Frames(1);
    EXPECT_FALSE(Shown("Canvas/CrossPromo"));
    EXPECT_TRUE(Shown("Canvas/NonActionButtons/NextButton")) << "the win screen goes on";
}

// A clip that never arrives is not waited for for ever: the strip's clip part gives up.
TEST_F(CrossPromoPanelsTest, AClipThatIsNotOnTheDeviceIsGivenUpAfterATimeOut) {
    server.Serve("/cross/android/pelmora_3_EN.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"}}));
    auto* controller = StartVideoList();
    // The server has no answer for the clip. Waiting for both the list and the one request for the
    // file makes sure the win screen opens with a game to show but without its clip.
    ASSERT_TRUE(WaitFor([&] { return controller->HasList() && Asked("/cross/video/dorvin.mp4") == 1; }));
    OpenWinScreen();
    EXPECT_TRUE(Shown("Canvas/CrossPromo/Video"));
    Seconds(game::CrossPromoScript::PrepareTimeoutSeconds + 1);
    EXPECT_FALSE(Shown("Canvas/CrossPromo/Video"));
    EXPECT_TRUE(logs().Contains("Cross promo: gave up the clip"));
    EXPECT_EQ(platform::AnalyticsRecorder::Count("cross_promo"), 1) << "only the strip showed";
}

// A game button without a link opens nothing and reports nothing.
TEST_F(CrossPromoPanelsTest, AGameButtonWithoutALinkDoesNothing) {
    OpenWinScreen();
    auto* panel = Get<game::EndGameCrossPromoPanel>("Canvas/CrossPromo");
    // Link 0 belongs to the Pelmora4 button, which is tapped next.
    panel->adjustLinks[0].clear();
    test::Tap(Find("Canvas/CrossPromo/Pelmora4"));
    // An index that belongs to none of the strip's game buttons has to be ignored just like an
    // empty link.
    panel->OpenGame(7);
    Frames(1);
    EXPECT_TRUE(AndroidDevice::OpenedUrls().empty());
    EXPECT_EQ(AnalyticsEvents("c_try_our_other_games"), 0);
}

// Each game button of the win screen's strip opens a link of its own and reports its own game.
TEST_F(CrossPromoPanelsTest, EachGameButtonOpensItsOwnGame) {
    OpenWinScreen();
    std::set<std::string> links;
    for (auto [button, target] : {std::pair{"Pelmora4", "pelmora_4"}, {"Pelmora2", "pelmora_2"}, {"Pelmora5", "pelmora_5"}}) {
        test::ExpectOpensItsOwnGame(std::string("Canvas/CrossPromo/") + button, target, "endgame", links);
    }
}

TEST_F(CrossPromoPanelsTest, TheBannerRotatesThroughTheDownloadedPicturesAndFallsBackToTheShippedOnes) {
    // No Turkish list is served, so the manager has to go on to the list without a language; the
    // first two requests below show that order.
    engine::Application::setSystemLanguage(engine::SystemLanguage::Turkish);
    server.Serve("/cross/android/pelmora_3_banner.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.png"},
                                                              {"Tessa", "com.zelvo.tessa", "tessa.png"}}));
    server.Serve("/cross/banner/dorvin.png", Png(600, 100));
    server.Serve("/cross/banner/tessa.png", Png(600, 100));
    StartBannerList();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "tessa.png"); }));
    Frames(30);
    EXPECT_EQ(server.Requested()[0], "/cross/android/pelmora_3_banner_TR.txt");
    EXPECT_EQ(server.Requested()[1], "/cross/android/pelmora_3_banner.txt");

    PlaceFromStart({"PreloadedBanner"});
    auto* controller = game::PreloadedBannerController::Instance();
    ASSERT_NE(controller, nullptr);
    engine::GameObject* socket = controller->bannerSocketImage->gameObject();
    // The banner waits hidden, although its pictures are already there, until the other-games
    // screen is loaded.
    EXPECT_FALSE(socket->activeSelf());

    ASSERT_TRUE(Load("OtherGames"));
    Frames(1);
    ASSERT_TRUE(socket->activeSelf());
    EXPECT_EQ(controller->currentBannerName, "Tessa");
    EXPECT_EQ(socket->GetComponent<engine::Image>()->sprite.name, (dir / "tessa.png").string());
    std::vector<std::string> names;
    for (int i = 0; i < 2; ++i) {
        // One refresh period moves the banner on by one entry. It started at Tessa, the last of
        // the two, so it wraps to Dorvin and then comes back to Tessa.
        Seconds(controller->refreshRateInSec);
        names.push_back(controller->currentBannerName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Dorvin", "Tessa"}));

    engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    Seconds(controller->refreshRateInSec);
    // Without a network the next refresh takes a shipped banner. Either of the two may come up, so
    // the tap below is compared with the current one's store id and not with a fixed address.
    EXPECT_TRUE(controller->currentBannerName == "Pelmora 4" || controller->currentBannerName == "Pelmora") << controller->currentBannerName;
    test::Tap(socket);
    Frames(1);
    ASSERT_EQ(AndroidDevice::OpenedUrls().size(), 1u);
    EXPECT_EQ(AndroidDevice::OpenedUrls()[0], "market://details?id=" + controller->currentBannerURL);

    test::Tap(Find("Canvas/BackButton"));
    Frames(2);
    EXPECT_FALSE(socket->activeSelf()) << "leaving the screen hides the banner";
    // Two whole periods pass, so a rotation still running would have had its chance to bring the
    // banner back.
    Seconds(controller->refreshRateInSec * 2);
    EXPECT_FALSE(socket->activeSelf());
}

// What the banner list brings is checked before it chooses a file, an address or a store page.
TEST_F(CrossPromoPanelsTest, TheBannerListKeepsOnlyCompleteSafeEntriesAndWholePictures) {
    // Five whole entries and a sixth without its file line, under a count of 7: the reader must
    // stop at the end of the text and not trust the count. "../evil.png" is no plain file name and
    // "com.zelvo/../x" no package id, so those two entries fall out of the list.
    server.Serve("/cross/android/pelmora_3_banner_EN.txt",
                 List({{"Evil", "com.zelvo.evil", "../evil.png"},
                       {"Bad id", "com.zelvo/../x", "bad.png"},
                       {"Cut", "com.zelvo.cut", "cut.png"},
                       {"Junk", "com.zelvo.junk", "junk.png"},
                       {"Tessa", "com.zelvo.tessa", "tessa.png"}},
                      7) +
                     "Half\ncom.zelvo.half\n");
    const std::string whole = Png(600, 100);
    // Half of the 88 bytes arrive. The header is intact in them, so only the missing rest can tell
    // that this picture is not whole.
    server.ServeCut("/cross/banner/cut.png", whole, whole.size() / 2);
    server.Serve("/cross/banner/junk.png", "<html>not a picture</html>");
    server.Serve("/cross/banner/tessa.png", whole);
    auto* manager = StartBannerList();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "tessa.png"); }));
    // Cut and Junk stay in the list because their entries are well formed; it is their pictures
    // that are refused afterwards.
    EXPECT_EQ(*manager->Names, (std::vector<std::string>{"Cut", "Junk", "Tessa"}));
    // This is where "../evil.png" would land if it were joined to the data folder as it stands.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "evil.png"));
    for (const char* name : {"cut.png", "junk.png", "cut.png.part", "junk.png.part"}) EXPECT_FALSE(fs::exists(dir / name)) << name;
    EXPECT_EQ(Asked("/cross/banner/half.png"), 0u) << "an entry cut short is left out";
    EXPECT_TRUE(logs().Contains("not kept: not a PNG or JPEG picture", engine::LogType::Error));

    // A store id that is no package id is never opened.
    auto* banner = engine::GameObject::Create("Banner")->AddComponent<game::PreloadedBannerController>();
    // Put behind "details?id=", this text would read as the id com.x and a second parameter y.
    banner->currentBannerURL = "com.x&y=1";
    banner->OnPressLocalAdButton();
    EXPECT_TRUE(AndroidDevice::OpenedUrls().empty());
}

// The server is asked only over https (plain http only on this machine), and a failed https
// list is never asked again over http.
TEST_F(CrossPromoPanelsTest, ListsAreAskedOnlyOfAnHttpsServer) {
    server.Serve("/cross/android/pelmora_3_banner_EN.txt", List({{"Tessa", "com.zelvo.tessa", "tessa.png"}}));
    server.Serve("/cross/android/pelmora_3_banner.txt", List({{"Tessa", "com.zelvo.tessa", "tessa.png"}}));
    // Keeps the colon with the port, ready to be put behind another scheme and host.
    const std::string port = server.BaseUrl().substr(server.BaseUrl().rfind(':'));
    // TLS to the plain server fails; a fall back to http would get the list.
    kit::CrossPromoController::SetServer("https://127.0.0.1" + port);
    auto* manager = StartBannerList();
    // No request can reach the plain server, so the log is the only sign to wait for. The list
    // without a language is asked second, which means the English one has failed by then.
    ASSERT_TRUE(WaitFor([&] { return logs().Contains("pelmora_3_banner.txt : "); }));
    Frames(10);
    EXPECT_FALSE(manager->HasList());
    EXPECT_TRUE(server.Requested().empty());

    // The video list neither: its retries stay on https too.
    auto* video = StartVideoList();
    // Long enough for retries to run, so that one going over to http would show up in the server's
    // record.
    Seconds(5);
    EXPECT_TRUE(server.Requested().empty());

    // A plain http server elsewhere is not asked at all.
    engine::Destroy(video->gameObject());
    engine::Destroy(manager->gameObject());
    // Destroyed objects go away with the frame, so the old controllers are gone before the server
    // changes and new ones start.
    Frames(1);
    kit::CrossPromoController::SetServer("http://content.zelvo.invalid");
    auto* plainVideo = StartVideoList();
    auto* plainBanner = engine::GameObject::Create("Banners")->AddComponent<game::RemoteBannerManager>();
    Frames(2);
    EXPECT_FALSE(plainVideo->HasList());
    EXPECT_FALSE(plainBanner->HasList());
    EXPECT_TRUE(logs().Contains("Cross promo: not asked of http://content.zelvo.invalid", engine::LogType::Warning));
    EXPECT_TRUE(logs().Contains("Cross promo banners: not asked of http://content.zelvo.invalid", engine::LogType::Warning));

    // The host must match as a whole: 127.0.0.1.evil.example only begins like the local address
    // and is refused over http. A port makes no difference, the IPv6 loopback counts as this
    // machine, and another scheme is refused even there.
    struct Case {
        const char* address;
        bool secure;
    } cases[] = {{"https://content.zelvo.example", true}, {"http://127.0.0.1:8080", true}, {"http://localhost", true},
                 {"http://[::1]:9000", true}, {"http://content.zelvo.example", false}, {"http://127.0.0.1.evil.example", false},
                 {"ftp://127.0.0.1", false}, {"", false}};
    for (const auto& c : cases) EXPECT_EQ(game::CrossPromoContent::IsSecureServer(c.address), c.secure) << c.address;
}

}  // namespace
