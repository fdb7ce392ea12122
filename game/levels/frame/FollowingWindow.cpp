/*
 * Records the content's world position once in Awake, then corrects it after each move of the
 * window.
 */
#include "game/levels/frame/FollowingWindow.h"

namespace game::levels {

void FollowingWindow::Describe(engine::TypeBuilder<FollowingWindow>& t) {
    t.Field("target", &FollowingWindow::target).Field("view", &FollowingWindow::view);
}
ENGINE_REGISTER_COMPONENT(FollowingWindow);

void FollowingWindow::Awake() {
    if (view) viewPlace_ = view->position();
}

void FollowingWindow::LateUpdate() {
    if (target) transform()->setPosition(target->position());
    // Comes second because moving the window would carry a child view with it.
    if (view) view->setPosition(viewPlace_);
}

}  // namespace game::levels
