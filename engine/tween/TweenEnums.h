#pragma once
// The small option types of tweens, with their names for scene files.
#include "engine/scene/FieldCodec.h"

namespace engine {

// How a tween with several loops goes on after each loop.
enum class LoopType {
    Restart,      // from the start again
    Yoyo,         // back and forth: every second loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};

// How a rotation tween reads its end value.
enum class RotateMode {
    Fast,           // Euler angles, each axis the short way round (at most 180 degrees)
    FastBeyond360,  // Euler angles as given: 360 is a full turn
    WorldAxisAdd,   // adds the angles about the world (parent) axes
    LocalAxisAdd,   // adds the angles about the object's own axes
};

enum class PathType {
    Linear,       // straight lines between the points
    CatmullRom,   // a smooth curve through every point
    CubicBezier,  // points in threes: control 1, control 2, end of each segment
};

// Which plane a path lies in, for orienting the object along it.
enum class PathMode {
    Ignore,         // as Full3D
    Full3D,         // oriented with its x axis along the path
    TopDown2D,      // in the xy plane, oriented with its y axis along the path
    Sidescroller2D, // in the xy plane, oriented with its x axis along the path
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::LoopType, {"Restart", engine::LoopType::Restart}, {"Yoyo", engine::LoopType::Yoyo},
                  {"Incremental", engine::LoopType::Incremental});
ENGINE_ENUM_NAMES(engine::RotateMode, {"Fast", engine::RotateMode::Fast},
                  {"FastBeyond360", engine::RotateMode::FastBeyond360},
                  {"WorldAxisAdd", engine::RotateMode::WorldAxisAdd},
                  {"LocalAxisAdd", engine::RotateMode::LocalAxisAdd});
ENGINE_ENUM_NAMES(engine::PathType, {"Linear", engine::PathType::Linear}, {"CatmullRom", engine::PathType::CatmullRom},
                  {"CubicBezier", engine::PathType::CubicBezier});
ENGINE_ENUM_NAMES(engine::PathMode, {"Ignore", engine::PathMode::Ignore}, {"Full3D", engine::PathMode::Full3D},
                  {"TopDown2D", engine::PathMode::TopDown2D},
                  {"Sidescroller2D", engine::PathMode::Sidescroller2D});
