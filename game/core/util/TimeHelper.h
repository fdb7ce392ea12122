#pragma once
// The clock functions that timed routines take: each returns the time step to add at one step.
// The game's routines run on the same frame clocks as the kit's, so the kit's providers serve.
#include "kit/core/TimeHelper.h"

namespace game {

using kit::DeltaTimeFunction;
using kit::TimeHelper;

}  // namespace game
