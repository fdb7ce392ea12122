/*
 * Turns a level's number, name, kind and state into what a map node shows and what its tap does.
 * InitState stores all four, which Open reads when a tap comes, then sets the number and the look,
 * and ends by binding the tap.
 */
#include "game/meta/MapLevelItemBase.h"

#include "engine/ui/Image.h"

namespace game {

void MapLevelItemBase::Describe(engine::TypeBuilder<MapLevelItemBase>& t) {
    t.Field("bg", &MapLevelItemBase::bg)
        .Field("completedColor", &MapLevelItemBase::completedColor)
        .Field("levelNoField", &MapLevelItemBase::levelNoField)
        .Field("lockImage", &MapLevelItemBase::lockImage);
}

void MapLevelItemBase::Open() { LevelStart::OpenLevel(levelNo_, levelName_, kind_); }

void MapLevelItemBase::BindTap(bool open) {
    // Clearing first keeps a node that is set up twice from opening its level twice, and leaves a
    // locked node with no code listener.
    bg->onClick.RemoveAllListeners();
    if (!open) return;
    engine::Ref<MapLevelItemBase> self(this);
    bg->onClick.AddListener([self] {
        if (self) self->Open();
    });
}

void MapLevelItemBase::InitState(int levelNo, const std::string& levelName, int state, const engine::Sprite& completedPicture,
                                 LevelStart::Kind kind, int numberOffOnUnlocked, bool showsNumberObject) {
    levelNo_ = levelNo;
    levelName_ = levelName;
    state_ = state;
    kind_ = kind;
    bool showsNumber = state != Skipped;
    if (showsNumber) levelNoField->setText(std::to_string(levelNo));
    if (showsNumberObject && (state == Completed || state == Unlocked)) levelNoField->gameObject()->SetActive(true);
    switch (state) {
        case Completed:
            if (engine::Image* face = bg->gameObject()->GetComponent<engine::Image>()) {
                face->sprite = completedPicture;
                face->setColor(completedColor);
            }
            break;
        case Unlocked:
            // For numberOffOnUnlocked 12, node 12 loses its number and node 13 keeps it. Only the
            // Text is disabled; its object stays as it was.
            if (levelNo == numberOffOnUnlocked) levelNoField->setEnabled(false);
            transform()->setLocalScale({1.3f, 1, 1});
            break;
        case Locked:
            // No press tint on a node that does nothing.
            if (engine::Button* own = gameObject()->GetComponent<engine::Button>()) own->colors.pressedColor = engine::Color::white();
            break;
        default:
            break;
    }
    // A skipped node gets no look of its own above but can still be tapped.
    BindTap(state != Locked);
}

}  // namespace game
