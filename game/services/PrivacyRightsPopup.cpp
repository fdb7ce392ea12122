#include "game/services/PrivacyRightsPopup.h"

#include <algorithm>

namespace game {
namespace {

struct State {
    bool open = false;
    int page = 0;
    bool deleting = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

bool PrivacyRightsPopup::IsOpen() { return S().open; }

void PrivacyRightsPopup::Back() {
    auto& s = S();
    if (!s.open || s.deleting) return;
    if (s.page == 0) s.open = false;
    else s.page = 0;
}

void PrivacyRightsPopup::Show() {
    S().open = true;
    S().page = 0;
}

void PrivacyRightsPopup::ShowPage(int page) {
    if (S().open) S().page = std::clamp(page, 0, 2);
}

int PrivacyRightsPopup::page() { return S().page; }
void PrivacyRightsPopup::SetDeletionRunning(bool running) { S().deleting = running; }
void PrivacyRightsPopup::ResetForTests() { S() = State{}; }

}  // namespace game
