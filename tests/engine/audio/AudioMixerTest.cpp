/*
 * Checks mixers registered as JSON text, loaded by name and driven through named decibel
 * parameters, then the same mixers reached from scene fields. A test registers its text first,
 * because Load and scene fields look a mixer up by name. Scene tests load JSON through the fixture
 * and fetch components by object name. The last test turns from inline text to the mixer files
 * under the asset root.
 */
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/io/Assets.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// The two defaults differ, so a read that picked the wrong parameter would show.
const char* kMaster = R"({ "groups": ["Master", "Music", "Sound"], "parameters": { "musicvol": 0, "soundvol": -10 } })";

class MixerHolder : public Behaviour {
public:
    // Scene JSON gives a group either as a path such as "Master/Sound" or as an object holding an
    // inline mixer and a group name.
    std::shared_ptr<AudioMixer> mixer;
    std::shared_ptr<AudioMixerGroup> group;
    static void Describe(TypeBuilder<MixerHolder>& t) { t.Field("mixer", &MixerHolder::mixer).Field("group", &MixerHolder::group); }
};
ENGINE_REGISTER_COMPONENT(MixerHolder);

class AudioMixerTest : public test::EngineTest {};

TEST_F(AudioMixerTest, ExposedParametersReadBackInDecibels) {
    AudioMixer::RegisterText("Master", kMaster);
    auto mixer = AudioMixer::Load("Master");
    ASSERT_NE(mixer, nullptr);
    // Starts at 1, a value neither parameter holds, so an untouched dB cannot pass for a result.
    float dB = 1;
    EXPECT_TRUE(mixer->GetFloat("soundvol", dB));
    EXPECT_FLOAT_EQ(dB, -10);
    EXPECT_TRUE(mixer->SetFloat("musicvol", -80));
    EXPECT_TRUE(mixer->GetFloat("musicvol", dB));
    EXPECT_FLOAT_EQ(dB, -80);
    EXPECT_EQ(AudioMixer::Load("Master"), mixer) << "one shared mixer per run";
    // Clearing drops the -80 set above and brings back the default of 0 from the mixer's text.
    EXPECT_TRUE(mixer->ClearFloat("musicvol"));
    EXPECT_TRUE(mixer->GetFloat("musicvol", dB));
    EXPECT_FLOAT_EQ(dB, 0);
    EXPECT_FALSE(mixer->SetFloat("volume", 0));
    EXPECT_FALSE(mixer->GetFloat("volume", dB));
    // NaN is refused although the parameter exists, unlike the unknown name before it.
    EXPECT_FALSE(mixer->SetFloat("musicvol", std::nanf("")));
    EXPECT_EQ(mixer->FindMatchingGroups("").size(), 3u);
}

TEST_F(AudioMixerTest, SceneFieldsShareTheMixerAndItsGroups) {
    AudioMixer::RegisterText("Master", kMaster);
    ASSERT_TRUE(LoadText("Mix", R"({ "scene": "Mix", "objects": [
        { "name": "audio", "components": [ { "type": "MixerHolder", "mixer": "Master", "group": "Master/Sound" },
                                           { "type": "AudioSource", "outputAudioMixerGroup": "Master/Music" } ] },
        { "name": "local", "components": [ { "type": "MixerHolder",
            "group": { "mixer": { "name": "Inline", "parameters": { "v": 3 } }, "group": "Master" } } ] } ] })"));
    auto* holder = Get<MixerHolder>("audio");
    auto* source = Get<AudioSource>("audio");
    ASSERT_NE(source->outputAudioMixerGroup(), nullptr);
    EXPECT_EQ(source->outputAudioMixerGroup()->name(), "Music");
    EXPECT_EQ(source->outputAudioMixerGroup()->audioMixer(), holder->mixer.get());
    EXPECT_EQ(holder->group->name(), "Sound");
    // Set through the scene's field and read through Load, which works only if both reach the same
    // mixer object.
    holder->mixer->SetFloat("soundvol", -80);
    float dB = 0;
    EXPECT_TRUE(AudioMixer::Load("Master")->GetFloat("soundvol", dB));
    EXPECT_FLOAT_EQ(dB, -80);
    auto* local = Get<MixerHolder>("local");
    EXPECT_EQ(local->group->audioMixer()->name(), "Inline");

    // One group path that does not resolve makes the whole scene fail to load, with the reason in
    // the log.
    EXPECT_FALSE(LoadText("Bad", R"({ "scene": "Bad", "objects": [
        { "name": "a", "components": [ { "type": "AudioSource", "outputAudioMixerGroup": "Master/Voices" } ] } ] })"));
    EXPECT_TRUE(logs().Contains("mixer \"Master\" has no group \"Voices\""));
    EXPECT_FALSE(LoadText("Bad2", R"({ "scene": "Bad2", "objects": [
        { "name": "a", "components": [ { "type": "MixerHolder", "mixer": { "parameters": { "v": "loud" } } } ] } ] })"));
    EXPECT_TRUE(logs().Contains("parameter \"v\" needs a default in dB"));
}

TEST_F(AudioMixerTest, EveryMixerFileReads) {
    std::filesystem::path dir = Assets::Root() / "audio" / "mixers";
    ASSERT_TRUE(std::filesystem::exists(dir)) << dir;
    // Counted because a directory without JSON files would otherwise pass with nothing read.
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_NO_THROW(AudioMixer::LoadShared(entry.path().stem().string())) << entry.path();
        ++read;
    }
    EXPECT_GT(read, 0) << "no mixer file in " << dir;
}

}  // namespace
