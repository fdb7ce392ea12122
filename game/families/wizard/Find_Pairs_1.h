#pragma once
// Card matching that shows every face for three seconds before the cards turn; the first
// wrong pair loses.
#include "engine/scene/TypeRegistry.h"
#include "engine/tasks/Task.h"
#include "game/families/wizard/FindPairsPuzzle.h"

namespace game {

class Find_Pairs_1 : public FindPairsPuzzle {
public:
    void Start() override;
    static void Describe(engine::TypeBuilder<Find_Pairs_1>& t);

protected:
    bool Mismatched(int first, int second) override;

private:
    static engine::Task<> Preview(engine::Ref<Find_Pairs_1> self);
};

}  // namespace game
