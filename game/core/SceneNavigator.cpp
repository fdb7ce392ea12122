/*
 * Keeps the one router in a function-local static, made on first use, so Install works even from
 * another file's static initialiser. A second Install destroys the first router, ending references
 * Get gave out.
 */
#include "game/core/SceneNavigator.h"

#include <stdexcept>

namespace game {
namespace {

std::unique_ptr<SceneNavigator>& InstalledSceneNavigator() {
    static std::unique_ptr<SceneNavigator> navigator;
    return navigator;
}

}  // namespace

void SceneNavigator::Install(std::unique_ptr<SceneNavigator> navigator) { InstalledSceneNavigator() = std::move(navigator); }

SceneNavigator& SceneNavigator::Get() {
    SceneNavigator* navigator = InstalledSceneNavigator().get();
    if (!navigator) throw std::logic_error("No scene router is installed to move between scenes");
    return *navigator;
}

}  // namespace game
