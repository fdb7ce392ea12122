// The kit's cross-promotion controller and panel against a loopback content server, with a
// temporary data folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/io/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "kit/KitServicesTest.h"
#include "kit/crosspromo/CrossPromoController.h"
#include "kit/crosspromo/CrossPromoList.h"
#include "kit/crosspromo/CrossPromoScript.h"
#include "platform/AndroidDevice.h"
#include "support/ContentServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// An MP4 of a file-type box and a media box with `payload` bytes.
std::string Mp4(size_t payload) {
    // A box is a four-byte big-endian size, a four-byte type and the content, and the size
    // includes those eight header bytes. Mp4(64) is therefore 16 bytes of "ftyp" plus 72 bytes of
    // "mdat", 88 in all.
    auto box = [](const std::string& type, const std::string& content) {
        const uint32_t size = static_cast<uint32_t>(8 + content.size());
        std::string b{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                      static_cast<char>(size)};
        return b + type + content;
    };
    // The s suffix is needed because the content holds zero bytes: as a plain C string it would
    // end after "isom" and the box would be four bytes short.
    return box("ftyp", "isom\0\0\0\1"s) + box("mdat", std::string(payload, 'v'));
}

// Writes a list as the server would hold it: the count, then name, package id and video file name
// for each game. Line endings are mixed and a blank line is put before the file name on purpose,
// so the parser has to cope with both. A non-negative `announced` replaces the real count.
std::string List(const std::vector<std::array<std::string, 3>>& games, int announced = -1) {
    std::string text = std::to_string(announced < 0 ? static_cast<int>(games.size()) : announced) + "\r\n";
    for (const auto& g : games) text += g[0] + "\n" + g[1] + "\r\n\r\n" + g[2] + "\n";
    return text;
}

// Gives each test its own content server and data folder, and points the controller at them. The
// server answers over a real connection, so tests wait with WaitFor for a file or a request to
// appear before they check anything.
class CrossPromoTest : public test::KitServicesTest {
protected:
    testsupport::ContentServer server;
    // The process id and a random number keep test processes running at the same time out of each
    // other's folders.
    fs::path dir = fs::temp_directory_path() /
                   ("crosspromo-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));

    void SetUp() override {
        KitServicesTest::SetUp();
        fs::create_directories(dir);
        engine::Application::setPersistentDataPath(dir);
        // With English as the default, the first list a controller asks for is pelmora_EN.txt;
        // tests that serve the Portuguese list change the language before starting one.
        engine::Application::setSystemLanguage(engine::SystemLanguage::English);
        kit::CrossPromoController::SetServer(server.BaseUrl());
    }
    void TearDown() override {
        KitServicesTest::TearDown();
        fs::remove_all(dir);
    }

    kit::CrossPromoController* StartController() {
        auto* controller = engine::GameObject::Create("CrossPromo")->AddComponent<kit::CrossPromoController>();
        // Set before the first frame, because the address of the list is built from this name.
        controller->remoteGameFilename = "pelmora";
        Frames(1);
        return controller;
    }
    // Counts requests for exactly this path, which lets a test tell a video fetched once from one
    // fetched again.
    size_t Asked(const std::string& path) const {
        size_t n = 0;
        for (const auto& p : server.Requested()) n += p == path;
        return n;
    }

    // Plain pointers to engine objects made by MakePanel, kept together so that a test can press
    // the buttons and read the texts. The struct does not own or delete them.
    struct Panel {
        engine::GameObject* object;
        kit::CrossPromoScript* script;
        engine::GameObject* container;
        engine::Text* name;
        engine::Text* label;
        engine::Button* download;
        engine::Button* play;
    };
    Panel MakePanel() {
        Panel p{};
        p.object = engine::GameObject::Create("Panel");
        // Kept inactive while the script's fields are filled in, so the script first becomes
        // active in Show, with its texts, buttons and image all in place.
        p.object->SetActive(false);
        p.script = p.object->AddComponent<kit::CrossPromoScript>();
        p.container = engine::GameObject::Create("Video");
        p.script->videoContainer = p.container;
        p.script->rawImage = p.container->AddComponent<engine::RawImage>();
        p.name = engine::GameObject::Create("Name")->AddComponent<engine::Text>();
        p.label = engine::GameObject::Create("Label")->AddComponent<engine::Text>();
        p.download = engine::GameObject::Create("Download")->AddComponent<engine::Button>();
        p.play = engine::GameObject::Create("Play")->AddComponent<engine::Button>();
        p.script->nameText = p.name;
        p.script->buttonPlayText = p.label;
        p.script->downloadButton = p.download;
        p.script->playButton = p.play;
        return p;
    }
    void Show(Panel& p) {
        p.object->SetActive(true);
        Frames(10);  // past the player's 0.1 s checks
    }
    void Hide(Panel& p) {
        p.object->SetActive(false);
        Frames(1);
    }
};

TEST_F(CrossPromoTest, APortugueseDeviceAsksForItsListThenForTheOneWithoutSuffix) {
    engine::Application::setSystemLanguage(engine::SystemLanguage::Portuguese);
    // Only the list without a suffix exists, so the request for the _PT one has to fail before
    // this one is asked for.
    server.Serve("/cross/android/pelmora.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"}}));
    server.Serve("/cross/video/dorvin.mp4", Mp4(64));
    auto* controller = StartController();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "dorvin.mp4"); }));
    const auto asked = server.Requested();
    ASSERT_GE(asked.size(), 3u);
    EXPECT_EQ(asked[0], "/cross/android/pelmora_PT.txt");
    EXPECT_EQ(asked[1], "/cross/android/pelmora.txt");
    EXPECT_EQ(asked[2], "/cross/video/dorvin.mp4");
    EXPECT_EQ(*controller->Names, std::vector<std::string>{"Dorvin"});
    EXPECT_EQ((*controller->VideoClipLocalURL)[0], (dir / "dorvin.mp4").string());
}

TEST_F(CrossPromoTest, ListAddressFollowsTheDeviceLanguage) {
    auto* controller = engine::GameObject::Create("C")->AddComponent<kit::CrossPromoController>();
    controller->remoteGameFilename = "pelmora";
    const std::string base = server.BaseUrl() + "/cross/android/pelmora";
    struct Case {
        engine::SystemLanguage language;
        // Only ListAddress is checked, so nothing has to be served. Chinese has a suffix of its
        // own, whereas ChineseSimplified, like Dutch, uses the plain name.
        std::string address;
    } cases[] = {{engine::SystemLanguage::Portuguese, base + "_PT.txt"},
                 {engine::SystemLanguage::Chinese, base + "_CN.txt"},
                 {engine::SystemLanguage::ChineseSimplified, base + ".txt"},
                 {engine::SystemLanguage::Dutch, base + ".txt"}};
    for (const auto& c : cases) {
        engine::Application::setSystemLanguage(c.language);
        EXPECT_EQ(controller->ListAddress(), c.address) << engine::ToString(c.language);
    }
}

TEST_F(CrossPromoTest, AMissingListIsAskedForTenTimesMoreAndThenGivenUp) {
    auto* controller = StartController();
    // Nothing is served, so the count is one request for the _EN list plus ten for the plain one.
    ASSERT_TRUE(WaitFor([&] { return server.Requested().size() >= 11; }));
    // Leaves time for a twelfth request, so that the exact count below shows the controller has
    // really stopped.
    Seconds(2);
    EXPECT_EQ(server.Requested().size(), 11u);
    EXPECT_EQ(Asked("/cross/android/pelmora.txt"), 10u);
    EXPECT_FALSE(controller->HasList());
    EXPECT_EQ(controller->GetShowIndex(), 0);
}

TEST_F(CrossPromoTest, PanelsRotateThroughTheGamesPlayTheLocalCopyAndOpenTheStore) {
    engine::Application::setSystemLanguage(engine::SystemLanguage::Portuguese);
    server.Serve("/cross/android/pelmora_PT.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"},
                                                        {"Tessa", "com.zelvo.tessa", "tessa.mp4"},
                                                        {"Brimble", "com.zelvo.brimble", "brimble.mp4"}}));
    for (const char* name : {"dorvin", "tessa", "brimble"}) server.Serve("/cross/video/" + std::string(name) + ".mp4", Mp4(32));
    StartController();
    // Brimble is last in the list, so its file arriving means that the earlier two have had their
    // turn.
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "brimble.mp4"); }));

    Panel panel = MakePanel();
    std::vector<int> shown;
    // Four rounds over three games, so the last one shows the wrap back to a game already seen.
    for (int i = 0; i < 4; ++i) {
        Show(panel);
        shown.push_back(panel.script->ShownIndex());
        if (i == 0) {
            EXPECT_TRUE(panel.container->activeSelf());
            EXPECT_EQ(panel.name->text(), "Tessa");
            EXPECT_EQ(panel.label->text(), "JOGAR");
            EXPECT_TRUE(panel.script->videoPlayer().IsPlaying());
            EXPECT_EQ(panel.script->videoPlayer().Url(), "file://" + (dir / "tessa.mp4").string());
            // Both buttons lead to the same store page, which is why the same address is expected
            // twice below.
            panel.download->onClick.Invoke();
            panel.play->onClick.Invoke();
        }
        Hide(panel);
    }
    // The index moves on before a game is shown, so the first panel shows entry 1 (Tessa), and
    // entry 0 comes up only after the wrap.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(platform::AndroidDevice::OpenedUrls(),
              (std::vector<std::string>{"market://details?id=com.zelvo.tessa", "market://details?id=com.zelvo.tessa"}));
    // Tessa is shown twice but fetched once: the panel plays the copy in the data folder.
    EXPECT_EQ(Asked("/cross/video/tessa.mp4"), 1u);
}

// Cut short after announcing its length, or cut short with no length to compare against: either
// way nothing is kept, no temporary file is left, and the next video still comes.
TEST_F(CrossPromoTest, ATruncatedDownloadIsNotKeptAndTheNextVideoStillComes) {
    server.Serve("/cross/android/pelmora_EN.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"},
                                                        {"Tessa", "com.zelvo.tessa", "tessa.mp4"},
                                                        {"Brimble", "com.zelvo.brimble", "brimble.mp4"}}));
    const std::string whole = Mp4(4096);
    // The full length of 4120 bytes is announced but only 2060 are sent, so the loss shows in the
    // byte count.
    server.ServeCut("/cross/video/dorvin.mp4", whole, whole.size() / 2);
    // No length is announced, so only the content can give the loss away: the "mdat" header claims
    // 4104 bytes while 4004 are there.
    server.ServeUnsized("/cross/video/tessa.mp4", whole.substr(0, whole.size() - 100));
    server.Serve("/cross/video/brimble.mp4", Mp4(16));
    StartController();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "brimble.mp4"); }));
    for (const char* name : {"dorvin", "tessa"}) {
        // A failed video is not asked for again in the same run; the controller goes on to the
        // next one.
        EXPECT_EQ(Asked("/cross/video/" + std::string(name) + ".mp4"), 1u) << name;
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".mp4"))) << name;
        EXPECT_FALSE(fs::exists(dir / (std::string(name) + ".mp4.part"))) << name;
    }
    EXPECT_TRUE(logs().Contains("not kept: not a playable video", engine::LogType::Error));
}

TEST_F(CrossPromoTest, AKeptVideoThePlayerCannotPrepareIsDeletedAndFetchedInALaterRun) {
    server.Serve("/cross/android/pelmora_EN.txt", List({{"Dorvin", "com.zelvo.dorvin", "dorvin.mp4"}}));
    server.Serve("/cross/video/dorvin.mp4", Mp4(64));
    // Of the 88 bytes 40 remain: a whole "ftyp" box of 16, then 24 bytes of an "mdat" box that
    // claims 72.
    const std::string half = Mp4(64).substr(0, 40);  // left by an earlier, interrupted run
    std::ofstream(dir / "dorvin.mp4", std::ios::binary) << half;
    auto* controller = StartController();
    ASSERT_TRUE(WaitFor([&] { return controller->HasList(); }));
    // Gives the controller time to ask for the video if it were going to, so the zero below means
    // something.
    Frames(30);
    EXPECT_EQ(Asked("/cross/video/dorvin.mp4"), 0u) << "an existing file is not fetched again in this run";

    Panel panel = MakePanel();
    Show(panel);
    EXPECT_FALSE(panel.script->videoPlayer().IsPrepared());
    // The controller goes by whether the file exists, so an unplayable copy left in place would
    // block a new download for good. Deleting it lets a later run fetch the video again.
    EXPECT_FALSE(fs::exists(dir / "dorvin.mp4"));
}

TEST_F(CrossPromoTest, UnsafeNamesAndPackageIdsFromTheListAreRefused) {
    // The first entry has a file name that climbs out of the data folder, the second a package id
    // with slashes in it. The count says 5 although only three games follow.
    server.Serve("/cross/android/pelmora_EN.txt", List({{"Evil", "com.zelvo.evil", "../evil.mp4"},
                                                        {"Bad id", "com.zelvo/../x", "bad.mp4"},
                                                        {"Tessa", "com.zelvo.tessa", "tessa.mp4"}},
                                                       5));
    server.Serve("/cross/video/tessa.mp4", Mp4(16));
    auto* controller = StartController();
    ASSERT_TRUE(WaitFor([&] { return fs::exists(dir / "tessa.mp4"); })) << "a list announcing more games than it holds still downloads";
    EXPECT_EQ(*controller->Names, std::vector<std::string>{"Tessa"});
    // One request for the list and one for Tessa's video: the refused entries are dropped before
    // anything is fetched for them.
    EXPECT_EQ(server.Requested().size(), 2u);
    // Joined to the data folder, "../evil.mp4" would have landed in its parent.
    EXPECT_FALSE(fs::exists(dir.parent_path() / "evil.mp4"));
    EXPECT_TRUE(logs().Contains("refused the video file name \"../evil.mp4\""));
    EXPECT_TRUE(logs().Contains("refused the package id \"com.zelvo/../x\""));
}

TEST_F(CrossPromoTest, WithoutAListThePanelStaysHiddenAndOpensNothing) {
    // A list that announces zero games is a valid, empty list, so HasList becomes true, unlike
    // when no list could be fetched.
    server.Serve("/cross/android/pelmora_EN.txt", List({}, 0));
    auto* controller = StartController();
    ASSERT_TRUE(WaitFor([&] { return controller->HasList(); }));
    Panel panel = MakePanel();
    Show(panel);
    EXPECT_FALSE(panel.container->activeSelf());
    panel.play->onClick.Invoke();
    EXPECT_TRUE(platform::AndroidDevice::OpenedUrls().empty());
}

TEST(CrossPromoListTest, ReadsWhatTheListHoldsAndRefusesUnsafeEntries) {
    using kit::CrossPromoList;
    // The first line has to be a number. Without one there is no list at all, which the caller can
    // tell apart from the empty list that "0" gives.
    EXPECT_FALSE(CrossPromoList::Parse(CrossPromoList::SplitLines("games\nA\ncom.a.b\na.mp4\n")).has_value());
    EXPECT_TRUE(CrossPromoList::Parse(CrossPromoList::SplitLines("0\n"))->empty());
    // Three games are announced, but the second lacks its file name and the third is absent, so
    // one remains.
    const auto held = CrossPromoList::Parse(CrossPromoList::SplitLines("3\r\nA\r\ncom.a.b\r\na.mp4\r\nB\r\ncom.b.c\r\n"));
    ASSERT_EQ(held->size(), 1u) << "a game cut short is left out";
    EXPECT_EQ((*held)[0].videoFileName, "a.mp4");

    for (const char* name : {"a.mp4", "Clip_2-final.MP4", ".hidden"}) EXPECT_TRUE(CrossPromoList::IsPlainFileName(name)) << name;
    // Separators of either kind, spaces and percent signs are refused, and so are the two names
    // that stand for folders. A leading dot alone is fine, as ".hidden" shows.
    for (const char* name : {"", ".", "..", "../a.mp4", "a/b.mp4", "a\\b.mp4", "/etc/passwd", "a b.mp4", "a%2f.mp4"})
        EXPECT_FALSE(CrossPromoList::IsPlainFileName(name)) << name;
    for (const char* id : {"com.zelvo.dorvin", "com._x.y1", "a.b"}) EXPECT_TRUE(CrossPromoList::IsPackageId(id)) << id;
    for (const char* id : {"", "com", "com.", ".com.x", "com..x", "1com.x", "com.1x", "com.x-y", "com.x&y=1", "com.x/y"})
        EXPECT_FALSE(CrossPromoList::IsPackageId(id)) << id;
}

}  // namespace
