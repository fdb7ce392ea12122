#pragma once
// The sounds of the clips, as the window plays them: assets/audio/sounds.json maps clip names
// to files of Debian's packaged sound sets (and says where each comes from and under which
// licence); a clip it does not map sounds as a short tone of the clip's length. Files are read
// on first use and kept. A file that is missing or cannot be read logs one line and the clip
// plays silence. Needs SDL_mixer's device open (samples come in its format: 16-bit stereo).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"

namespace app::audio {

struct Sound {
    Mix_Chunk* chunk = nullptr;  // samples in the device's format
    Mix_Music* module = nullptr; // a tracker module, streamed as the device's music
    double length = 0;           // seconds
    bool silent() const { return !chunk && !module; }
};

class SoundBank {
public:
    // The mapping's JSON text; a malformed one logs its fault and maps nothing.
    explicit SoundBank(std::string_view mappingText);
    // assets/audio/sounds.json.
    static std::unique_ptr<SoundBank> FromAssets();
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    const Sound& Get(const engine::AudioClip& clip);
    // The file a clip is mapped to, or nullopt when it sounds as a tone.
    std::optional<std::string> FileOf(std::string_view clipName) const;

private:
    Sound Load(const engine::AudioClip& clip);
    std::map<std::string, std::string, std::less<>> files_;
    std::map<std::string, Sound, std::less<>> loaded_;  // by name, and for tones also by length
};

}  // namespace app::audio
