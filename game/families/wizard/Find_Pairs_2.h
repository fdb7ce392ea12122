#pragma once
// Card matching from the backs, without a preview; a wrong pair turns back and costs nothing.
#include "engine/scene/TypeRegistry.h"
#include "game/families/wizard/FindPairsPuzzle.h"

namespace game {

class Find_Pairs_2 : public FindPairsPuzzle {
public:
    void Start() override;
    static void Describe(engine::TypeBuilder<Find_Pairs_2>& t);

protected:
    bool Mismatched(int first, int second) override;
};

}  // namespace game
