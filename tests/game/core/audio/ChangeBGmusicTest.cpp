// Every level scene switches the background music to its level's track as it starts.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/audio/ChangeBGmusic.h"
#include "support/LevelPlay.h"

namespace {

using MusicType = game::AudioManager::MusicType;

// Adds nothing to the level fixture; it only gives these tests their own suite name.
class ChangeBGmusicTest : public test::LevelPlayTest {};

TEST_F(ChangeBGmusicTest, ALevelSceneStartsItsOwnTrack) {
    // The manager must exist before the first level loads, as the scene only switches its music.
    StartAudio();
    game::AudioManager* audio = game::AudioManager::instance();
    ASSERT_TRUE(audio);
    // Level 64 shares its track with 63 before it, so the case also covers a track that simply
    // goes on.
    const std::pair<const char*, MusicType> cases[] = {
        {"Level12", MusicType::music11_22}, {"Level63", MusicType::music63_72},
        {"Level64", MusicType::music63_72}, {"Level260", MusicType::music_wedding}};
    for (const auto& [scene, track] : cases) {
        SCOPED_TRACE(scene);
        // Set before the load, so that the level is known when the scene starts.
        game::SceneTransitionManager::setCurrentLevelName(scene);
        ASSERT_TRUE(Load(scene));
        EXPECT_TRUE(Find("CanvasUI")->GetComponent<game::ChangeBGmusic>()) << "the level canvas carries the switch";
        Frames(2);
        EXPECT_EQ(audio->musicSource->clip(), *audio->MusicClipOf(track));
        EXPECT_TRUE(audio->musicSource->isPlaying());
        EXPECT_TRUE(audio->musicSource->loop());
    }
}

}  // namespace
