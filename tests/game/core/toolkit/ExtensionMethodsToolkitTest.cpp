// The interaction shortcuts: inventory hand-offs, sounds on the audio manager (delayed ones
// outliving the scene) and the character's holding pose while an item is dragged.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioLog.h"
#include "game/core/character/LioraAnim.h"
#include "game/core/toolkit/ButtonExtended.h"
#include "game/core/toolkit/DraggableItem.h"
#include "game/core/toolkit/Inventory.h"
#include "game/core/toolkit/TriggerEmitter.h"
#include "game/core/toolkit/ExtensionMethodsToolkit.h"
#include "support/GameTest.h"
#include "support/InputScript.h"

using namespace engine;
using namespace game;

namespace {

// Key, rope and hook start inactive, so each shortcut has to switch its item on itself. The bar
// has three slots for three items, which leaves room to see whether a merged item lands in a freed
// slot or in the last one. The controller starts in idle, so any other pose in a test was set by a
// shortcut or a listener.
const char* kExtensionMethodsToolkitScene = R"({ "scene": "Shortcuts", "objects": [
  { "name": "Audio", "components": [ { "type": "AudioManager" } ] },
  { "name": "Liora", "components": [
      { "type": "Animator", "runtimeAnimatorController": { "defaultState": "idle", "states": [
          { "name": "idle", "clip": "l_idle", "length": 1, "loop": true },
          { "name": "walk", "clip": "l_walk", "length": 1, "loop": true },
          { "name": "hamle", "clip": "l_hamle", "length": 1, "loop": true },
          { "name": "hamle_short", "clip": "l_hamle_short", "length": 1, "loop": true } ] } },
      { "type": "LioraAnim", "anim": "Liora" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas" } ], "children": [
    { "name": "keyButton", "rect": [-200, 300, 100, 100], "components": [ { "type": "Image" }, { "type": "ButtonExtended" } ] },
    { "name": "key", "rect": [0, 300, 80, 80], "active": false, "components": [
        { "type": "Image" }, { "type": "TriggerEmitter" }, { "type": "DraggableItem" } ] },
    { "name": "rope", "rect": [100, 300, 80, 80], "active": false, "components": [ { "type": "Image" }, { "type": "TriggerEmitter" } ] },
    { "name": "hook", "rect": [200, 300, 80, 80], "active": false, "components": [ { "type": "Image" }, { "type": "TriggerEmitter" } ] },
    { "name": "Bar", "rect": [0, -800, 1000, 200], "components": [ { "type": "Inventory",
        "slots": ["Canvas/Bar/slot1", "Canvas/Bar/slot2", "Canvas/Bar/slot3"] } ], "children": [
      { "name": "slot1", "rect": [-300, 0, 150, 150] },
      { "name": "slot2", "rect": [-100, 0, 150, 150] },
      { "name": "slot3", "rect": [100, 0, 150, 150] } ] } ] } ] })";

class ExtensionMethodsToolkitTest : public test::GameTest {
protected:
    // The clips the tests count are registered with a length of 0.3 s before the scene loads. The
    // log is cleared last, so CountPlayed starts from zero whatever loading the scene may have
    // played.
    void SetUp() override {
        GameTest::SetUp();
        for (const char* clip : {"snap", "pickup", "button", "door"}) AudioClip::Register(clip, 0.3f);
        ASSERT_TRUE(LoadText("Shortcuts", kExtensionMethodsToolkitScene));
        AudioLog::Clear();
    }
    // Goes through the canvas transform because it also reaches inactive children, which the items
    // are at the start of a test.
    GameObject* Child(const char* name) { return Find("Canvas")->transform()->Find(name)->gameObject(); }
    std::string Pose() { return Get<Animator>("Liora")->GetCurrentAnimatorStateInfo(0).name; }
};

// The key is fetched before the tap, since the tap moves it from the canvas into slot1. One press
// must do everything together: hide the button, place and show the key, run the extra callback,
// play the snap and set the short pose.
TEST_F(ExtensionMethodsToolkitTest, SendInventoryOnPressPutsTheTargetInTheBarAtEachPress) {
    GameObject* key = Child("key");
    int extra = 0;
    ExtensionMethods::SendInventoryOnPress(Get<ButtonExtended>("Canvas/keyButton"), key, [&] { ++extra; });
    test::Tap(Find("Canvas/keyButton"));
    EXPECT_FALSE(Child("keyButton")->activeSelf());
    EXPECT_TRUE(key->activeSelf());
    EXPECT_EQ(key->transform()->parent()->name(), "slot1");
    EXPECT_EQ(extra, 1);
    EXPECT_EQ(AudioLog::CountPlayed("snap"), 1);
    EXPECT_EQ(Pose(), "hamle_short");
    ExpectCleanLog();
}

// Key goes to slot1 and rope to slot2 before the merge. The hook ending in slot1 shows that the
// two items leave first: placed before that, it would have gone to slot3, the only slot still
// free.
TEST_F(ExtensionMethodsToolkitTest, MergeInInventoryTakesTwoOutAndPutsTheThirdIn) {
    Inventory& bar = *Inventory::cur;
    GameObject *key = Child("key"), *rope = Child("rope"), *hook = Child("hook");
    bar.EnableItem(key);
    bar.EnableItem(rope);
    ExtensionMethods::MergeInInventory(key->GetComponent<TriggerEmitter>(), rope->GetComponent<TriggerEmitter>(),
                                       hook->GetComponent<TriggerEmitter>());
    EXPECT_FALSE(key->activeSelf());
    EXPECT_FALSE(rope->activeSelf());
    // An item taken out hangs under the bar itself, not under its old slot, which leaves the slot
    // empty for the next one.
    EXPECT_EQ(key->transform()->parent(), bar.transform());
    EXPECT_EQ(hook->transform()->parent()->name(), "slot1");
    EXPECT_TRUE(hook->activeSelf());
    // The whole exchange sounds once, although three items change place.
    EXPECT_EQ(AudioLog::CountPlayed("snap"), 1);
}

TEST_F(ExtensionMethodsToolkitTest, AHeldItemPosesTheCharacterAndADropThatDisablesItIdlesHerOnce) {
    GameObject* key = Child("key");
    key->SetActive(true);
    // One frame passes between activating the key and pressing it.
    Frames(1);
    auto* drag = key->GetComponent<DraggableItem>();
    ExtensionMethods::PlayActionWhileHolding(drag);
    ExtensionMethods::PlayPickupOnDragStart(key->GetComponent<TriggerEmitter>());
    // A level's drop handler: it moves the character on right after the item is disabled.
    drag->DisabledEvent.AddListener([] { LioraAnim::PlayAnim_(LioraAnim::Anim::walk); });

    PointerHandle finger = test::Press(key);
    EXPECT_EQ(Pose(), "hamle");
    EXPECT_EQ(AudioLog::CountPlayed("pickup"), 1);
    // Disabled while the finger is still down, so the listener's walk comes before the end of the
    // drag. Idling once more at that end would overwrite the walk and freeze the character on the
    // wrong pose.
    drag->Disable();
    EXPECT_EQ(Pose(), "walk") << "the drag's end after the disable does not idle her again";
    test::Release(finger);

    // The same item is used again without repeating the set-up calls. This drag ends without a
    // disable, so the walk listener stays silent and the ordinary end of holding shows as idle.
    // The second pickup sound comes from the second drag start.
    drag->Enable();
    test::DragTo(key, Vector2{900, 900}, 3);
    EXPECT_EQ(Pose(), "idle");
    EXPECT_EQ(AudioLog::CountPlayed("pickup"), 2);
    ExpectCleanLog();
}

TEST_F(ExtensionMethodsToolkitTest, ADelayedSoundStillPlaysAfterTheSceneIsLeft) {
    AudioClip door = *AudioClip::Find("door");
    // The float overload takes a delay in seconds and the bool overload is a different call. Right
    // after both, the count is 1: the bool one has played and the delayed one is still waiting.
    ExtensionMethods::Play(door, 0.5f);
    ExtensionMethods::Play(door, true);
    EXPECT_EQ(AudioLog::CountPlayed("door"), 1);
    RegisterEmptyScenes({"Elsewhere"});
    ASSERT_TRUE(Load("Elsewhere"));
    // 0.6 s runs past the 0.5 s delay, and by now the scene that asked for the sound has been
    // replaced. A count of 2 means the pending sound was not dropped with it.
    Seconds(0.6);
    EXPECT_EQ(AudioLog::CountPlayed("door"), 2);
    // Stopping the clip from the new scene must work without logging anything.
    ExtensionMethods::Stop(door);
    ExpectCleanLog();
}

}  // namespace
