/*
 * Turns the settings and a screen size into a scale factor, and has the canvas on the same object
 * update its rectangle when the scaler is enabled or disabled. ScaleFactorFor answers from a
 * one-entry cache and calls ComputeFactor when an input differs.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Application.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    // Every value ComputeFactor reads has to be listed here; a setting left out could change while
    // the old factor is still returned.
    FactorInputs in{screen.x, screen.y, referenceResolution.x, referenceResolution.y,
                    matchWidthOrHeight, scaleFactor, uiScaleMode, screenMatchMode};
    if (!hasLastFactor_ || !(in == lastInputs_)) {
        lastFactor_ = ComputeFactor(screen);
        lastInputs_ = in;
        hasLastFactor_ = true;
    }
    return lastFactor_;
}

float CanvasScaler::ComputeFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float rx = screen.x / referenceResolution.x;
    float ry = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        // A 1080 x 2400 screen against 1080 x 1920 has ratios 1 and 1.25: Expand takes 1, Shrink
        // takes 1.25.
        case ScreenMatchMode::Expand: return std::min(rx, ry);
        case ScreenMatchMode::Shrink: return std::max(rx, ry);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Blending in log space keeps the factor symmetric: half-way between 2x and 0.5x is 1x.
    float match = Mathf::Clamp01(matchWidthOrHeight);
    // Ratios 1 and 4 at match 0.5 have logarithms 0 and 2, which blend to 1, so the factor is 2.
    float logAverage = Mathf::LerpUnclamped(std::log2(rx), std::log2(ry), match);
    return std::exp2(logAverage);
}

float CanvasScaler::ComputeScaleFactor() const {
    return ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void CanvasScaler::OnEnable() {
    if (auto* c = GetComponent<Canvas>()) c->UpdateRectTransform();
}

void CanvasScaler::OnDisable() {
    if (auto* c = GetComponent<Canvas>()) c->UpdateRectTransform();
}

void CanvasScaler::Describe(TypeBuilder<CanvasScaler>& t) {
    t.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit);
}

ENGINE_REGISTER_COMPONENT(CanvasScaler);

}  // namespace engine
