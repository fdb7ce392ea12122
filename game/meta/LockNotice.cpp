/*
 * Shows the notice and disables the button, then undoes both after a wait.
 */
#include "game/meta/LockNotice.h"

#include "game/core/util/ExtensionMethods.h"

namespace game {

void LockNotice::Show(engine::Behaviour& owner, const engine::Ref<engine::Button>& button,
                      const engine::Ref<engine::GameObject>& notice) {
    notice->SetActive(true);
    button->setEnabled(false);
    // The Refs are captured by value and tested, since either object may be gone when the wait
    // ends.
    ExtensionMethods::WaitAndDo(engine::Ref<engine::Behaviour>(&owner), Seconds, [button, notice] {
        if (notice) notice->SetActive(false);
        if (button) button->setEnabled(true);
    });
}

}  // namespace game
