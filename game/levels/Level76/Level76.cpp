/*
 * Plays a feeding puzzle over two views of one background, won when the cat, dog, bird and frog
 * all show their hearts. Subscribe wires it at the start: presses on scene objects move items to
 * the bar, and the trigger events of dragged items lead to Combine, Feed, Dig, FeedBird or
 * FeedFrog. Some items come out of earlier steps, such as the open can after Combine and the worm
 * after Dig. inventoryCnt_ must follow the bar, since PickUp refuses at the cap. Update watches
 * the hearts, which are the record of who has eaten.
 */
#include "game/levels/Level76/Level76.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/DataManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/save/PlayerData.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "game/levels/LevelHelpers.h"
#include "game/levels/frame/Bob.h"

namespace game {
namespace {

constexpr float kPanSeconds = 1;
constexpr float kVoiceDelay = 0.2f;

// The costume picture `costume` of `pet`; null when the data manager has no such picture.
const std::string* CostumeSprite(PlayerData::PetType pet, int costume) {
    DataManager* data = DataManager::instance();
    if (!data) return nullptr;
    for (const PetSprites& entry : data->petSprites) {
        if (entry.pet != static_cast<int>(pet)) continue;
        // With four pictures, costumes 1 to 3 pass; 0 is the first costume and 4 is past the end,
        // so both give null.
        if (costume <= 0 || costume >= static_cast<int>(entry.sprites.size())) return nullptr;
        return &entry.sprites[costume];
    }
    return nullptr;
}

}  // namespace

void Level76::Describe(engine::TypeBuilder<Level76>& t) {
    t.Base<LevelBase>()
        .Field("kapakAcilma", &Level76::kapakAcilma)
        .Field("dogBarking", &Level76::dogBarking)
        .Field("digSound", &Level76::digSound)
        .Field("kusOtme", &Level76::kusOtme)
        .Field("miyavlama", &Level76::miyavlama)
        .Field("musluguAcma", &Level76::musluguAcma)
        .Field("kanIcme", &Level76::kanIcme)
        .Field("arrowRight", &Level76::arrowRight)
        .Field("arrowLeft", &Level76::arrowLeft)
        .Field("bg", &Level76::bg)
        .Field("bgPos2", &Level76::bgPos2)
        .Field("cabinet", &Level76::cabinet)
        .Field("cabinetOpen", &Level76::cabinetOpen)
        .Field("canopener", &Level76::canopener)
        .Field("canopenerDraggable", &Level76::canopenerDraggable)
        .Field("fishCan", &Level76::fishCan)
        .Field("fishCanDraggable", &Level76::fishCanDraggable)
        .Field("fishCanOpenDraggable", &Level76::fishCanOpenDraggable)
        .Field("catFood", &Level76::catFood)
        .Field("catHeart", &Level76::catHeart)
        .Field("dogFoodBox", &Level76::dogFoodBox)
        .Field("dogFoodBoxDraggable", &Level76::dogFoodBoxDraggable)
        .Field("dogFood", &Level76::dogFood)
        .Field("dogHeart", &Level76::dogHeart)
        .Field("showel", &Level76::showel)
        .Field("showelDraggable", &Level76::showelDraggable)
        .Field("worm", &Level76::worm)
        .Field("wormDraggable", &Level76::wormDraggable)
        .Field("birdFood", &Level76::birdFood)
        .Field("birdHeart", &Level76::birdHeart)
        .Field("lamp", &Level76::lamp)
        .Field("lampOff", &Level76::lampOff)
        .Field("bulbDraggable", &Level76::bulbDraggable)
        .Field("frogFood", &Level76::frogFood)
        .Field("frogHeart", &Level76::frogHeart)
        .Field("petImages", &Level76::petImages);
}
ENGINE_REGISTER_COMPONENT(Level76);

void Level76::Start() {
    levels::Show(arrowRight, true);
    // Kept before any pan, as the place MoveLeft brings the background back to.
    bgPos = bg->anchoredPosition();
    Subscribe();
    DressPets();
}

// A saved costume number is used only when it names a picture of that pet past the first;
// anything else (none chosen, the first costume, a number from a damaged or older save) keeps
// the scene's picture.
void Level76::DressPets() {
    const PlayerData& data = DataManager::playerData();
    for (PlayerData::PetType pet : PlayerData::AllPets) {
        // The pet's enum value is the index into petImages, so that list must follow the enum's
        // order; a pet without an entry there is skipped.
        const size_t t = static_cast<size_t>(pet);
        if (t >= petImages.size() || !petImages[t]) continue;
        const int32_t* chosen = data.selectedPets.Find(pet);
        if (!chosen) continue;
        if (const std::string* sprite = CostumeSprite(pet, *chosen))
            petImages[t]->sprite = engine::Sprite::Named(*sprite);
    }
}

// Must run once only: a second call would add the listeners again, and one press would then count
// an item twice.
void Level76::Subscribe() {
    engine::Ref<Level76> self(this);
    arrowRight->onPress.AddListener([self] { engine::Forget(MoveRight(self), "Level76 view"); });
    arrowLeft->onPress.AddListener([self] { engine::Forget(MoveLeft(self), "Level76 view"); });
    cabinet->onPress.AddListener([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(levels::ObjectOf(self->cabinet), self->cabinetOpen);
        levels::Sfx(self->kapakAcilma);
    });
    lamp->onPress.AddListener([self] {
        if (!self) return;
        ExtensionMethods::ReplaceWith(levels::ObjectOf(self->lamp), self->lampOff);
        // The bulb is shown directly rather than through PickUp, so it takes no place in the bar's
        // count.
        levels::Show(self->bulbDraggable, true);
        levels::Sfx(self->musluguAcma);
    });

    const std::pair<engine::Ref<ButtonExtended>, engine::Ref<TriggerEmitter>> pickUps[] = {
        {canopener, canopenerDraggable}, {fishCan, fishCanDraggable}, {dogFoodBox, dogFoodBoxDraggable},
        {showel, showelDraggable},       {worm, wormDraggable}};
    // button and item are captured by value: the array is local, and its pairs are gone when a
    // press arrives.
    for (const auto& [button, item] : pickUps)
        button->onPress.AddListener([self, button, item] {
            if (self && button) self->PickUp(*button, item);
        });

    for (const auto& item : {canopenerDraggable, fishCanDraggable, fishCanOpenDraggable, dogFoodBoxDraggable,
                             showelDraggable, wormDraggable, bulbDraggable})
        ExtensionMethods::PlayPickupOnDragStart(item);

    // Either item may be the one that reports the touch, so both are hooked; combined_ lets only
    // the first report through.
    canopenerDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "fishCanDraggable")) self->Combine();
    });
    fishCanDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "canopenerDraggable")) self->Combine();
    });
    fishCanOpenDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "catFeeder"))
            self->Feed(self->fishCanOpenDraggable, *other, self->catFood, self->catHeart, self->miyavlama);
    });
    dogFoodBoxDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "dogFeeder"))
            self->Feed(self->dogFoodBoxDraggable, *other, self->dogFood, self->dogHeart, self->dogBarking);
    });
    showelDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "groundHole")) self->Dig();
    });
    wormDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "bird")) self->FeedBird();
    });
    bulbDraggable->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self && levels::Named(other, "frog")) self->FeedFrog();
    });
}

// The pressed arrow is hidden for the length of the pan and the other appears only after it, so
// the arrows cannot start a second pan against a running one. isOnRight_ changes at the start and
// thus names the side being moved to.
engine::Task<> Level76::MoveRight(engine::Ref<Level76> self) {
    self->isOnRight_ = true;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    levels::Show(self->arrowRight, false);
    co_await engine::DOAnchorPos(self->bg, self->bgPos2->anchoredPosition(), kPanSeconds).SetEase(engine::Ease::Linear);
    LioraAnim::Idle();
    levels::Show(self->arrowLeft, true);
}

engine::Task<> Level76::MoveLeft(engine::Ref<Level76> self) {
    self->isOnRight_ = false;
    AudioManager::PlayMove();
    AudioManager::PlayButton();
    levels::Show(self->arrowLeft, false);
    // Liora faces left for this pan only; she is turned right again at the end, since MoveRight
    // does not turn her.
    LioraAnim::TurnLeft_();
    co_await engine::DOAnchorPos(self->bg, self->bgPos, kPanSeconds).SetEase(engine::Ease::Linear);
    LioraAnim::Idle();
    LioraAnim::TurnRight_();
    levels::Show(self->arrowRight, true);
}

void Level76::PickUp(ButtonExtended& button, const engine::Ref<TriggerEmitter>& item) {
    // Tested first, so with a full bar the button stays where it is and can be pressed again once
    // an item has been used.
    if (inventoryCnt_ >= BarCap) return;
    ++inventoryCnt_;
    button.gameObject()->SetActive(false);
    levels::ToBar(item);
    AudioManager::PlaySnap();
}

void Level76::Combine() {
    if (combined_) return;
    combined_ = true;
    // Two items leave the bar and one enters: a count of 2 becomes 1, and feeding the cat then
    // brings it to 0.
    --inventoryCnt_;
    levels::FromBarEndingDrag(canopenerDraggable);
    levels::FromBarEndingDrag(fishCanDraggable);
    levels::ToBar(fishCanOpenDraggable);
    AudioManager::PlaySnap();
}

// Serves the cat and the dog. feeder is the object that was touched: the food is made its child
// before the bob, so the two move together.
void Level76::Feed(const engine::Ref<TriggerEmitter>& item, engine::Collider2D& feeder,
                   const engine::Ref<engine::GameObject>& food, const engine::Ref<engine::GameObject>& heart,
                   const engine::AudioClip& sound) {
    --inventoryCnt_;
    levels::FromBarEndingDrag(item);
    levels::Show(food, true);
    levels::Show(heart, true);
    AudioManager::PlaySnap();
    ExtensionMethods::Play(sound, kVoiceDelay);
    if (food) food->transform()->SetParent(feeder.transform());
    levels::Bob(feeder.transform(), 15, 0.2f);
}

// Shows the worm's button, whose press then brings the draggable worm to the bar by way of PickUp.
void Level76::Dig() {
    --inventoryCnt_;
    levels::FromBarEndingDrag(showelDraggable);
    levels::Show(worm, true);
    levels::Sfx(digSound);
}

void Level76::FeedBird() {
    --inventoryCnt_;
    levels::FromBarEndingDrag(wormDraggable);
    levels::Show(birdFood, true);
    levels::Show(birdHeart, true);
    levels::Sfx(kusOtme);
}

// The bulb was not counted into the bar, so its drag is ended and it is hidden here directly, and
// inventoryCnt_ stays as it is.
void Level76::FeedFrog() {
    levels::EndDrag(bulbDraggable);
    levels::Show(bulbDraggable, false);
    levels::Show(frogFood, true);
    levels::Show(frogHeart, true);
    levels::Sfx(kanIcme);
}

bool Level76::AllFed() const {
    return levels::Shown(dogHeart) && levels::Shown(birdHeart) && levels::Shown(frogHeart) && levels::Shown(catHeart);
}

void Level76::Update() {
    // Runs each frame; without done_ the win would be called again on every frame the hearts stay
    // up.
    if (done_ || !AllFed()) return;
    done_ = true;
    LioraAnim::PlayFace_(LioraAnim::AnimFace::gulme);
    Win(1.5f, nullptr);
}

// No replay here: the win is called at once, and the returned task already holds its result.
engine::Task<bool> Level76::GetHelp() {
    Win(1, nullptr);
    return engine::FromResult(true);
}

}  // namespace game
