#pragma once
// Level 19, a room of two screens: the tap is opened, the bucket taken into the bar and filled
// under the running water, then emptied at the man's screen on the right, whose shock knocks
// him over. Cannot be lost; helped one step per call.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpInSteps.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/text/AnimatingText.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/TriggerEmitter.h"

namespace game {

class Level19 : public LevelBase, public IHelpableLevel, public IHelpInSteps {
public:
    // Anchored x of the background showing each screen.
    static constexpr float kLeftScreenX = 1000;
    static constexpr float kRightScreenX = 0;

    engine::AudioClip yildirim, kovadanSuyuDokerken;
    engine::Ref<engine::AudioSource> pcAudio;
    engine::AudioClip belirme, musluguAcma;
    engine::Ref<engine::AudioSource> waterAudio;
    engine::Ref<engine::Image> bucketFx;
    engine::Sprite bucketFullS;
    engine::Ref<ButtonExtended> sinkButton;
    engine::Ref<AnimatingText> text1, text2;
    engine::Ref<ButtonExtended> bucket;
    engine::Ref<TriggerEmitter> bucketDraggable, bucketFullDraggable;
    engine::Ref<engine::GameObject> water;
    engine::Ref<ButtonExtended> arrowRight, arrowLeft;
    engine::Ref<engine::RectTransform> bg;
    engine::Ref<engine::GameObject> bucketSnapped;
    engine::Ref<engine::GameObject> elec1, shock;
    engine::Ref<engine::GameObject> guy2;
    engine::Ref<engine::GameObject> smoke1, guyFallen;
    engine::Ref<engine::GameObject> screen;
    engine::Ref<engine::GameObject> guy;

    engine::Task<bool> GetHelp() override;

    void Start() override;
    static void Describe(engine::TypeBuilder<Level19>& t);

    bool isBucketTaken() const { return isBucketTaken_; }
    bool isBucketFilled() const { return isBucketFilled_; }
    bool isBucketElectrited() const { return isBucketElectrited_; }
    bool isOnRight() const { return isOnRight_; }
    bool firstRight() const { return firstRight_; }
    bool isOpeningOver() const { return isOpeningOver_; }

private:
    static engine::Task<> Opening(engine::Ref<Level19> self);
    static engine::Task<> PanRight(engine::Ref<Level19> self);
    static engine::Task<> PanLeft(engine::Ref<Level19> self);
    static engine::Task<> Fill(engine::Ref<Level19> self);
    static engine::Task<> Pour(engine::Ref<Level19> self, bool fromHelp);
    static engine::Task<> Shock(engine::Ref<Level19> self, bool withThunder);
    static engine::Task<> PanRightForHelp(engine::Ref<Level19> self);
    static engine::Task<bool> Help(engine::Ref<Level19> self);
    void Subscribe();
    void OpenTap();
    void TakeBucket(bool withSnap);
    void OnBucketContact(engine::Collider2D* other);
    void OnFullBucketContact(engine::Collider2D* other);
    void StartPcAudioOnFirstVisit();

    bool isBucketTaken_ = false;
    bool isBucketFilled_ = false;
    bool isBucketElectrited_ = false;
    bool isOnRight_ = false;
    bool firstRight_ = true;
    // Set when a fill starts, so that a second contact or a help step does not fill again.
    bool isFilling_ = false;
    bool isOpeningOver_ = false;
};

}  // namespace game
