#pragma once
// Marks a level whose GetHelp plays one step of its solution per call and answers false once
// no step is left; the skip playback calls such a level more often.

namespace game {

class IHelpInSteps {
public:
    virtual ~IHelpInSteps() = default;
};

}  // namespace game
