#pragma once
// Five potions poured together in the one right order: 2 with 4, the mix with 3, then with 1,
// then with 0 turns it gold. Any other pairing explodes and puts every potion back.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/flow/level/IHelpableLevel.h"
#include "game/flow/level/LevelBase.h"
#include "game/core/toolkit/DraggableItem.h"

namespace game {

class Bonus5 : public LevelBase, public IHelpableLevel {
public:
    // Within this distance in x and y a dropped potion pours into another.
    static constexpr float Reach = 50;

    engine::AudioClip pour, explode;
    std::vector<engine::Ref<DraggableItem>> potions;
    // The liquid: the image on each potion's first child.
    std::vector<engine::Ref<engine::Image>> potionImages;
    std::vector<engine::Sprite> potionColors;
    engine::Sprite gray, gold;
    engine::Ref<engine::GameObject> explosion;
    engine::Ref<engine::Image> smoke;

    engine::Task<bool> GetHelp() override;
    void Start() override;
    static void Describe(engine::TypeBuilder<Bonus5>& t);

    // How many pourings of the right order are done (0 to 4).
    int stage() const { return allDone ? 4 : gray3 ? 3 : gray2 ? 2 : gray1 ? 1 : 0; }

private:
    void Mix1(int d, int partner);
    int TargetOf(int d) const;
    bool IsGray(int i) const;
    bool IsPairWithGray(int d, int t, int potion) const;
    void Pour(int t1, int t2, bool boom);
    void Explode(int t1, int t2);
    void Blend(int t2);
    void Res();

    bool gray1 = false, gray2 = false, gray3 = false, allDone = false;
};

}  // namespace game
