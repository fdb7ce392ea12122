#pragma once
// Sizes its own rectangle to what its layout elements ask for (a text's preferred height, a
// layout group's preferred size).
#include "engine/core/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/ILayoutElement.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }

    static void Describe(TypeBuilder<ContentSizeFitter>& t);

private:
    void Fit(int axis);
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ContentSizeFitter::FitMode, {"Unconstrained", engine::ContentSizeFitter::FitMode::Unconstrained},
                  {"MinSize", engine::ContentSizeFitter::FitMode::MinSize},
                  {"PreferredSize", engine::ContentSizeFitter::FitMode::PreferredSize});
