/*
 * Turns one of nine anchor positions into a horizontal and a vertical fraction, which a layout can
 * multiply by its free space to place content. It also lists the names by which the values are
 * written as text.
 */
#pragma once
// A position within a rectangle: text alignment and layout-group child alignment.
#include "engine/scene/FieldCodec.h"

namespace engine {

// The order of the values carries meaning: value % 3 is the column and value / 3 the row.
// LowerCenter is 7, so 7 % 3 = 1 gives 0.5 across and 7 / 3 = 2 gives 1.0 down.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// 0 left, 0.5 centre, 1 right.
inline float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// 0 top, 0.5 middle, 1 bottom (measured downwards from the top).
inline float VerticalFractionFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine

// Several names may stand for one value: "Center", "Centre" and "MiddleCenter" all mean
// MiddleCenter.
ENGINE_ENUM_NAMES(engine::TextAnchor, {"UpperLeft", engine::TextAnchor::UpperLeft}, {"UpperCenter", engine::TextAnchor::UpperCenter},
                  {"UpperRight", engine::TextAnchor::UpperRight}, {"MiddleLeft", engine::TextAnchor::MiddleLeft},
                  {"MiddleCenter", engine::TextAnchor::MiddleCenter}, {"MiddleRight", engine::TextAnchor::MiddleRight},
                  {"LowerLeft", engine::TextAnchor::LowerLeft}, {"LowerCenter", engine::TextAnchor::LowerCenter},
                  {"LowerRight", engine::TextAnchor::LowerRight}, {"TopLeft", engine::TextAnchor::UpperLeft},
                  {"Top", engine::TextAnchor::UpperCenter}, {"TopRight", engine::TextAnchor::UpperRight},
                  {"Left", engine::TextAnchor::MiddleLeft}, {"Center", engine::TextAnchor::MiddleCenter},
                  {"Centre", engine::TextAnchor::MiddleCenter}, {"Right", engine::TextAnchor::MiddleRight},
                  {"BottomLeft", engine::TextAnchor::LowerLeft}, {"Bottom", engine::TextAnchor::LowerCenter},
                  {"BottomRight", engine::TextAnchor::LowerRight});
