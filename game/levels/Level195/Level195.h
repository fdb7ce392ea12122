#pragma once
// Level 195: the frame's two scrollbars move the scene; the modem scrolled to the left of the
// marker, a tap on Vesna connects her phone and wins, any earlier tap fails and loses.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Scrollbar.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/ButtonExtended.h"

namespace game {

class Level195 : public LevelBase, public IHelpableLevel {
public:
    engine::AudioClip move, blip;
    engine::Ref<ButtonExtended> vesna;
    // The modem scrolls with the scene; the marker stays on the screen.
    engine::Ref<engine::Transform> modem, phone, threshold;
    // The phone's screen: at the start, failed, connected.
    std::vector<engine::Ref<engine::GameObject>> screens;
    engine::Ref<engine::Scrollbar> horizontalsb, verticalsb;
    bool movePlayed = false;

    // Whether the modem stands left of the marker. The two have different parents, so they are
    // compared on the screen, not by their local x.
    bool ModemLeftOfMarker() const;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level195>& t);

private:
    void Tapped();
    void Connect();
    static engine::Task<bool> Help(engine::Ref<Level195> self);
};

}  // namespace game
