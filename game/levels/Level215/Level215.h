#pragma once
// Level 215: a pile of red and blue slimes fights, each one shaking without pause; a red and a
// blue baby hide behind them. Fighters dragged aside walk back after a pause; each baby dragged
// onto its own mother settles beside her, and with both home the fighters stop, smile, and the
// level is won. Cannot be lost.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level215 : public LevelBase, public IHelpableLevel {
public:
    // One fighter: shakes until dragged, and walks back to its place after each drop.
    class VechtendeSlijm {
    public:
        VechtendeSlijm(int kinderIndex, engine::Ref<DraggableItem> sleuren, engine::Vector3 firstPos,
                       engine::Ref<Level215> level, engine::Ref<engine::Image> face);
        void VechtAnimatie();
        void Stop();
        static engine::Task<bool> KomTerug(std::shared_ptr<VechtendeSlijm> self);
        void GetHappy();

        int kinderIndex;
        engine::Ref<DraggableItem> sleuren;
        engine::Vector3 firstPos;
        engine::Ref<Level215> level;
        bool stopped = false;
        engine::Ref<engine::Image> face;
    };

    std::vector<engine::Ref<DraggableItem>> slijmen;
    int tijdNaSleuren = 1500;
    float schuddenTijd = 1;
    float kracht = 12;
    float willekuriegheid = 90;
    int vibrato = 10;
    engine::Ref<engine::GameObject> roodBabySlijmPositie, blauwBabySlijmPositie;
    engine::Ref<TriggerEmitter> roodMamaSlijm, blauwMamaSlijm;
    engine::Ref<engine::Image> roodMamaGezicht, blauwMamaGezicht, mamaGelukkigGezicht, happySlimeFace;
    engine::Ref<DraggableItem> roodBabySlijm, blauwBabySlijm;
    engine::AudioClip slimesTalk, pickUp, happySlime;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level215>& t);

    int FindSlijm(const std::string& name) const;
    const std::vector<std::shared_ptr<VechtendeSlijm>>& fighters() const { return vechtendeSlijmen_; }
    bool redHome() const { return roodBabyOk_; }
    bool blueHome() const { return blauwBabyOK_; }

private:
    void MamaReached(bool red, engine::Collider2D* other);
    static engine::Task<> Move(engine::Ref<Level215> self, std::shared_ptr<VechtendeSlijm> fighter);
    static engine::Task<> BringHome(engine::Ref<Level215> self, std::vector<std::string> pile,
                                    engine::Ref<DraggableItem> baby, engine::Ref<TriggerEmitter> mother);
    static engine::Task<bool> Help(engine::Ref<Level215> self);

    std::vector<std::shared_ptr<VechtendeSlijm>> vechtendeSlijmen_;
    bool roodBabyOk_ = false;
    bool blauwBabyOK_ = false;
    bool hintAnimating_ = false;
};

}  // namespace game
