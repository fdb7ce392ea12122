#include "game/services/RewardedProgress.h"

#include <cmath>

#include "engine/io/PlayerPrefs.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/DataManager.h"

namespace game {

void RewardedProgress::Describe(engine::TypeBuilder<RewardedProgress>& t) {
    t.Field("levelEndText", &RewardedProgress::levelEndText)
        .Field("fillerBar", &RewardedProgress::fillerBar)
        .Field("fillerHead", &RewardedProgress::fillerHead)
        .Field("fillerFrame", &RewardedProgress::fillerFrame)
        .Field("barPanel", &RewardedProgress::barPanel)
        .Field("barHeadText", &RewardedProgress::barHeadText)
        .Field("maxLevelCount", &RewardedProgress::maxLevelCount)
        .Method("DisableBar", &RewardedProgress::DisableBar);
}
ENGINE_REGISTER_COMPONENT(RewardedProgress);

void RewardedProgress::IncreaseLevelCount(int value) { StartCoroutine(Increase(value)); }

void RewardedProgress::DisableBar() {
    if (engine::GameObject* panel = barPanel.tryGet()) panel->SetActive(false);
}

float RewardedProgress::HeadX(float count) const {
    float frame = fillerFrame ? fillerFrame->sizeDelta().x : 0;
    float head = fillerHead ? fillerHead->sizeDelta().x : 0;
    return (frame - head) * (count / maxLevelCount) + head / 2;
}

void RewardedProgress::ShowCount(float count) {
    if (engine::Text* text = barHeadText.tryGet())
        text->setText(std::to_string(static_cast<int>(count)) + "/" + std::to_string(static_cast<int>(maxLevelCount)));
}

engine::Routine RewardedProgress::Increase(int value) {
    levelCount = static_cast<float>(engine::PlayerPrefs::GetInt(LevelCountKey, 0));
    if (levelCount >= maxLevelCount) levelCount = 0;
    ShowCount(levelCount);
    if (fillerHead) fillerHead->setAnchoredPosition({HeadX(levelCount), 0});
    if (fillerBar) fillerBar->setFillAmount(levelCount / maxLevelCount);

    engine::GameObject* panel = barPanel.tryGet();
    if (panel && value > 0) {
        panel->transform()->setLocalScale({0, 0, 0});
        panel->SetActive(true);
        engine::Tween grow = engine::DOScale(panel->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
        co_await grow;
    } else if (panel) {
        panel->SetActive(true);
    }

    levelCount += static_cast<float>(value);
    engine::PlayerPrefs::SetInt(LevelCountKey, static_cast<int>(levelCount));
    engine::PlayerPrefs::Save();

    if (value > 0) {
        if (fillerHead) {
            engine::DOScale(fillerHead, 1.25f, 0.25f);
            engine::DOAnchorPos(fillerHead, {HeadX(levelCount), 0}, 1).OnComplete([head = fillerHead] {
                if (head) engine::DOScale(head, 1.0f, 0.25f);
            });
        }
        if (fillerBar) {
            engine::Tween fill = engine::DOFillAmount(fillerBar, levelCount / maxLevelCount, 1);
            co_await fill;
        }
        ShowCount(levelCount);
    }

    if (levelCount >= maxLevelCount)
        if (DataManager* data = DataManager::instance()) data->ShouldGiveProgressBarReward = true;
    progressBarAnimationFinished = true;
}

}  // namespace game
