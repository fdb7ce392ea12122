#pragma once
// Sets the scale factor of the root canvas on its object. By default it scales with the screen
// size against the 1080 x 1920 reference, matching the width: factor 1 on the reference screen.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0: match the width, 1: the height, between: a logarithmic blend.
    float matchWidthOrHeight = 0;
    // The factor of ConstantPixelSize.
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;

    // The factor for a screen of this size (pixels).
    float ScaleFactorFor(Vector2 screen) const;
    // The factor for the current screen.
    float ComputeScaleFactor() const;

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<CanvasScaler>& t);

private:
    // What the last factor was computed from: canvases ask for it every frame, and the blend
    // takes a log and an exp. Compared exactly, so any change of a setting or the screen counts.
    struct FactorInputs {
        float screenX, screenY, referenceX, referenceY, match, constantFactor;
        ScaleMode mode;
        ScreenMatchMode matchMode;
        bool operator==(const FactorInputs&) const = default;
    };
    float ComputeFactor(Vector2 screen) const;

    mutable bool hasLastFactor_ = false;
    mutable FactorInputs lastInputs_{};
    mutable float lastFactor_ = 1;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CanvasScaler::ScaleMode, {"ConstantPixelSize", engine::CanvasScaler::ScaleMode::ConstantPixelSize},
                  {"ScaleWithScreenSize", engine::CanvasScaler::ScaleMode::ScaleWithScreenSize});
ENGINE_ENUM_NAMES(engine::CanvasScaler::ScreenMatchMode,
                  {"MatchWidthOrHeight", engine::CanvasScaler::ScreenMatchMode::MatchWidthOrHeight},
                  {"Expand", engine::CanvasScaler::ScreenMatchMode::Expand},
                  {"Shrink", engine::CanvasScaler::ScreenMatchMode::Shrink});
