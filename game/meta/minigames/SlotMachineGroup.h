#pragma once
// One reel of the slot machine: a strip of symbols seen through four sockets, socket 2 being
// the pay line. Its animator turns it; each step of the spin clip shifts the strip by one.
#include <array>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

namespace game {

class SlotMachine;

class SlotMachineGroup : public engine::Behaviour {
public:
    enum class Items { gem = 0, coal = 1, bulb = 2, bulbBundle = 3, vergrootglas = 4 };

    struct Socket {
        Items currentItem = Items::gem;
        engine::Ref<engine::Image> socket;
        int itemIdxInList = 0;
    };

    // The full-speed pauses a spin draws from.
    static constexpr std::array<float, 5> intervals{0, 0.68f, 1, 1.68f, 2};

    engine::Ref<SlotMachine> slotMachine;
    engine::Ref<engine::Image> _image0, _image1, _image2, _image3;
    std::vector<engine::AudioClip> SFX_SlotMachine_Turn;
    engine::AudioClip lastPlacementSound;
    engine::Event<engine::AudioClip> PlayAudioClip;
    bool gambling = false;
    Items currentItem = Items::gem;
    std::vector<Items> items;
    int lastItemIdx = 0;

    // Spins toward `targetItemIdx` (a symbol's number) on the pay line, or freely with -1.
    void Gamble(int targetItemIdx);
    // The same with the full-speed pause given.
    void Gamble(int targetItemIdx, float pause);
    // Strip steps made by the last spin.
    int stepsMade() const { return steps_; }
    void ShiftItemsInSockets();
    void SetRandomItems(int itemCount);
    void SetItem(int itemSocketIdx, int _idx);
    const Socket& socket(int k) const { return sockets_[k]; }
    // Where the target goes, as an offset from the pay line's strip index, for a pause and a
    // strip length; -1 for a pause the reel does not draw.
    static int TargetOffset(float pause, int stripLength);

    void Awake() override;
    static void Describe(engine::TypeBuilder<SlotMachineGroup>& t);

private:
    engine::Routine Settle();
    void Redraw();
    void PlaceTarget(int targetItemIdx, int lastSocket2ItemIdx, float pause);
    std::array<Socket, 4> sockets_;
    engine::Ref<engine::Animator> animator;
    int steps_ = 0;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::SlotMachineGroup::Items, {"gem", game::SlotMachineGroup::Items::gem},
                  {"coal", game::SlotMachineGroup::Items::coal}, {"bulb", game::SlotMachineGroup::Items::bulb},
                  {"bulbBundle", game::SlotMachineGroup::Items::bulbBundle},
                  {"vergrootglas", game::SlotMachineGroup::Items::vergrootglas});
