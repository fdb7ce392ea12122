/*
 * Turns, tilts and shakes the level on screen while the page around it (background, title,
 * inventory bar) keeps still. Going live moves the scene's overlay canvases into world space under
 * a separate camera; Aim points that camera for the current angle and counters its effect on the
 * page and the end icons, and GoUpright puts everything back. Turn and Shake hold the caller's
 * action until the motion reaches its moment, and LateUpdate steps them in real time. A shake
 * needs no camera: it shifts parts just before drawing and back just after.
 */
#include "game/pc/PcLevelView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/FrameEvents.h"
#include "engine/io/Application.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/core/localization/LocalizeMe.h"
#include "game/core/toolkit/Inventory.h"
#include "game/pc/PcControlsUi.h"
#include "game/pc/PcMotionSimulator.h"

namespace game {
namespace {

using engine::Mathf::Approximately;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// The one slot for the view in use. Each Create overwrites it, and the Ref gives null once its
// view is gone.
engine::Ref<PcLevelView>& CurrentView() {
    static engine::Ref<PcLevelView> current;
    return current;
}

// Compares around the circle, so 360 counts as upright too; a chain of turns can end there.
bool AngleIsZero(float a) { return Approximately(engine::Mathf::DeltaAngle(0, a), 0); }
constexpr auto& Smooth = PcControlsUi::Smooth;

// The world pose of a transform whose recorded world pose is kept: world position and
// rotation set through its parent.
void SetWorldPose(engine::Transform& t, Vector3 position, Quaternion rotation) {
    t.setPosition(position);
    t.setRotation(rotation);
}

}  // namespace

PcLevelView* PcLevelView::Create(engine::RectTransform* levelScreen, engine::GameObject* host) {
    auto* view = host->AddComponent<PcLevelView>();
    view->_levelScreen = levelScreen;
    CurrentView() = view;
    engine::Ref<PcLevelView> self(view);
    // The listeners hold a Ref instead of the bare pointer, so a draw event that comes after the
    // view is gone does nothing. OnDestroy removes them by these ids.
    view->_beforeDrawId = engine::FrameEvents::beforeDraw().AddListener([self] {
        if (PcLevelView* v = self.tryGet()) v->DrawShake();
    });
    view->_afterDrawId = engine::FrameEvents::afterDraw().AddListener([self] {
        if (PcLevelView* v = self.tryGet()) v->TakeShakeAway();
    });
    return view;
}

PcLevelView* PcLevelView::Current() { return CurrentView().tryGet(); }

Vector2 PcLevelView::ToLevel(Vector2 screenPoint) {
    PcLevelView* view = Current();
    // While the level is not live its canvases are overlays, whose world coordinates are screen
    // pixels, so the point is already right.
    if (!view || !view->_live) return screenPoint;
    engine::Camera* cam = view->_camera.tryGet();
    if (!cam) return screenPoint;
    // The camera stands at z -100, so a depth of 100 lands on the plane z 0.
    Vector3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 100});
    return {w.x, w.y};
}

float PcLevelView::Turn(engine::DeviceOrientation to, std::function<void()> apply) {
    // A motion that cannot be played still takes effect: the action runs at once, and the 0 tells
    // the caller there is nothing to wait for.
    if (IsBusy() || !isActiveAndEnabled()) {
        if (apply) apply();
        return 0;
    }
    _pending = std::move(apply);
    StartTurn(PcControlsUi::AngleOf(to), TurnSeconds);
    return TurnSeconds;
}

float PcLevelView::Shake(std::function<void()> apply) {
    if (IsBusy() || !isActiveAndEnabled()) {
        if (apply) apply();
        return 0;
    }
    _pending = std::move(apply);
    StartShake();
    return ShakeSeconds;
}

void PcLevelView::ShowTilt(float tilt) {
    if (IsBusy() || !isActiveAndEnabled()) return;
    if (!_live) GoLive();
    // The screen angle is minus the phone's roll, as in AngleOf: a tilt of 30 shows the level at
    // -30.
    _angle = -tilt;
    Aim();
}

void PcLevelView::SettleTilt(float tilt) {
    if (IsBusy() || !_live) return;
    // What is left of the way is animated. If the level already stands at the angle, no turn is
    // started, so the return to upright has to be checked here instead of in FinishTurn.
    if (isActiveAndEnabled() && !AngleIsZero(engine::Mathf::DeltaAngle(_angle, -tilt))) {
        StartTurn(-tilt, SettleSeconds);
        return;
    }
    _angle = -tilt;
    Aim();
    if (AngleIsZero(_angle)) GoUpright();
}

// --- going live and upright ---

void PcLevelView::GoLive() {
    engine::RectTransform* screen = _levelScreen.tryGet();
    if (!screen) return;
    // Made on the first use and kept; GoUpright only disables it.
    if (!_camera) {
        engine::GameObject* go = engine::GameObject::CreateIn(screen->gameObject()->scene(), "PcLevelCamera");
        auto* cam = go->AddComponent<engine::Camera>();
        cam->setClearFlags(engine::CameraClearFlags::SolidColor);
        cam->setBackgroundColor(Backdrop);
        cam->setNearClipPlane(1);
        cam->setFarClipPlane(1000);
        cam->setDepth(90);
        _camera = cam;
    }
    _camera->setEnabled(true);
    _angle = 0;
    Inventory* bar = Inventory::cur.tryGet();
    // The bar's state at the start, so that WatchInventory reacts only if the bar goes away while
    // the level is live.
    _inventoryAway = bar && bar->IsAway();
    engine::Canvas* own = engine::Canvas::EnabledOn(screen->gameObject());
    for (engine::GameObject* root : screen->gameObject()->scene().GetRootGameObjects()) {
        engine::Canvas* canvas = engine::Canvas::EnabledOn(root);
        if (!canvas || canvas == own || !root->activeInHierarchy() ||
            canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay)
            continue;
        engine::RectTransform* rt = canvas->rectTransform();
        // Place, scale and size are read before the mode change and written back after it, so the
        // canvas fills the same pixels in world space as it did as an overlay.
        Vector3 position = rt->position(), scale = rt->localScale();
        Vector2 size = rt->sizeDelta();
        _turned.push_back({canvas, canvas->worldCamera});
        canvas->setRenderMode(engine::RenderMode::WorldSpace);
        canvas->worldCamera = _camera;
        rt->setSizeDelta(size);
        rt->setPosition(position);
        rt->setRotation(Quaternion::identity());
        rt->setLocalScale(scale);
        // Recorded once the canvas has its pose back, because Aim computes from the upright world
        // pose. The local pose is what GoUpright restores.
        for (engine::Transform* part : PageOf(*canvas))
            _page.push_back({part, part->position(), part->rotation(), part->localPosition(), part->localRotation(),
                             part->localScale()});
    }
    _live = true;
    Aim();
}

void PcLevelView::GoUpright() {
    if (!_live) return;
    // Targets destroyed in the meantime are skipped here and in the loops below.
    for (TurnedCanvas& t : _turned)
        if (engine::Canvas* canvas = t.canvas.tryGet()) {
            canvas->setRenderMode(engine::RenderMode::ScreenSpaceOverlay);
            canvas->worldCamera = t.camera;
        }
    for (PagePart& p : _page)
        if (engine::Transform* t = p.target.tryGet()) {
            t->setLocalPosition(p.localPosition);
            t->setLocalRotation(p.localRotation);
            t->setLocalScale(p.localScale);
        }
    for (Icon& i : _icons)
        if (engine::Transform* t = i.target.tryGet()) t->setLocalRotation(i.localRotation);
    _turned.clear();
    _page.clear();
    _icons.clear();
    if (engine::Camera* cam = _camera.tryGet()) cam->setEnabled(false);
    _angle = 0;
    _live = false;
}

std::vector<engine::Transform*> PcLevelView::PageOf(engine::Canvas& canvas) const {
    std::vector<engine::Transform*> page;
    engine::Transform* root = canvas.transform();
    for (engine::Transform* child : root->children())
        if (child->gameObject()->name() == "BG" || child->gameObject()->name() == "InventoryPanel") page.push_back(child);
    engine::Transform* title = nullptr;
    // A localized title may sit at any depth and may be inactive; the first one found is taken.
    // Only without one does a direct child with a plain text count.
    for (LocalizeMe* l : root->gameObject()->GetComponentsInChildren<LocalizeMe>(true))
        if (l->gameObject()->name() == "Title") {
            title = l->transform();
            break;
        }
    if (!title)
        for (engine::Transform* child : root->children())
            if (child->gameObject()->name() == "Title" && child->gameObject()->GetComponent<engine::Text>()) {
                title = child;
                break;
            }
    if (title) page.push_back(title);
    return page;
}

void PcLevelView::Aim() {
    engine::Camera* cam = _camera.tryGet();
    engine::RectTransform* screen = _levelScreen.tryGet();
    if (!cam || !screen) return;
    float a = _angle;
    float W = static_cast<float>(engine::Screen::width()), H = static_cast<float>(engine::Screen::height());
    float k = screen->lossyScale().y;
    // The zoom is 1 at 0 and 180 degrees and SideScale at 90 either way; at 30 degrees, where the
    // sine is 0.5, it is halfway between. The min guards against rounding above 1.
    float z = 1 - (1 - SideScale) * std::min(std::fabs(std::sin(a * engine::Mathf::Deg2Rad)), 1.0f);
    Quaternion q = Quaternion::AngleAxis(-a, Vector3::forward());
    // s is the screen's centre and c the play area's, in pixels; k turns canvas units into pixels.
    Vector3 s{W / 2, H / 2, 0}, c{W / 2, H / 2 + PlayAreaCentre * k, 0};
    Vector3 v = q * (c - s);
    cam->setOrthographicSize(H / 2 / z);
    // Placed so that c stays at its own spot on the screen: its offset from the camera is v / z,
    // which the camera's rotation and zoom turn back into c - s. The level thus turns about the
    // play area, not about the screen's centre.
    cam->transform()->setPosition({c.x - v.x / z, c.y - v.y / z, -100});
    cam->transform()->setRotation(q);
    Vector3 camAt = cam->transform()->position();
    for (PagePart& p : _page)
        if (engine::Transform* t = p.target.tryGet()) {
            // The same sum for a page part, which therefore appears where it was upright. Its
            // scale is divided by the zoom: at a zoom of 0.8 it grows to 1.25 and is drawn at 1.
            Vector3 d = q * (p.position - s);
            SetWorldPose(*t, {camAt.x + d.x / z, camAt.y + d.y / z, p.position.z}, q * p.rotation);
            t->setLocalScale(p.localScale * (1 / z));
        }
    for (Icon& i : _icons)
        if (engine::Transform* t = i.target.tryGet()) {
            Quaternion parent = t->parent() ? t->parent()->rotation() : Quaternion::identity();
            // An icon only gets the camera's rotation, so it stands upright but moves and shrinks
            // with the level. The page comes first, as an icon's parent may have been turned
            // there.
            t->setRotation(q * parent * i.localRotation);
        }
}

// --- the turn ---

void PcLevelView::StartTurn(float to, float seconds) {
    if (!_live) GoLive();
    _from = _angle;
    // The shorter way round: from 180 to -90 this is 90, so the turn ends at 270, the same
    // position. A next turn to 0 adds 90 more and ends at 360.
    _turn = engine::Mathf::DeltaAngle(_from, to);
    _seconds = seconds;
    _t = 0;
    _turning = true;
    _angle = _from;
    Aim();
}

void PcLevelView::StepTurn() {
    _t += engine::Time::unscaledDeltaTime();
    if (_t < _seconds) {
        _angle = _from + Smooth(_t / _seconds) * _turn;
        Aim();
        return;
    }
    FinishTurn();
}

void PcLevelView::FinishTurn() {
    // Computed from the start, not from the last eased step, so the end angle is exact however
    // long the last frame was.
    _angle = _from + _turn;
    Aim();
    _turning = false;
    RunPending();
    if (AngleIsZero(_angle)) GoUpright();
}

void PcLevelView::RunPending() {
    if (!_pending) return;
    // Emptied before the call, so the action runs once although StepShake asks for it repeatedly,
    // and an action that stores a new one does not have it wiped.
    auto apply = std::move(_pending);
    _pending = nullptr;
    apply();
}

// --- the shake ---

void PcLevelView::StartShake() {
    _shaken.clear();
    if (engine::RectTransform* screen = _levelScreen.tryGet())
        for (engine::GameObject* root : screen->gameObject()->scene().GetRootGameObjects()) {
            engine::Canvas* canvas = engine::Canvas::EnabledOn(root);
            if (!canvas || root == screen->gameObject()) continue;
            // The page is left out, so it stands still while the rest of each canvas shakes. This
            // works whether the level is live or not.
            std::vector<engine::Transform*> page = PageOf(*canvas);
            for (engine::Transform* child : root->transform()->children())
                if (std::find(page.begin(), page.end(), child) == page.end()) _shaken.emplace_back(child);
        }
    _shaking = true;
    _shakeT = 0;
    _shake = {};
}

void PcLevelView::StepShake() {
    // The swing fades in a straight line: full at 0 seconds, half at 0.25, none at 0.5. The
    // vertical part is smaller and 1.3 times as fast, so the path is not a plain line.
    float t = _shakeT, fade = 1 - 2 * t;
    _shake = {ShakeDistance * std::sin(2 * ShakeSwings * engine::Mathf::PI * t) * fade,
              ShakeDistance * 0.35f * std::cos(2 * 1.3f * ShakeSwings * engine::Mathf::PI * t) * fade, 0};
    _shakeT += engine::Time::unscaledDeltaTime();
    // A long frame can jump past ShakeAt straight to the end, so the action is run in this branch
    // as well.
    if (_shakeT >= ShakeSeconds) {
        StopShake();
        RunPending();
    } else if (_shakeT >= ShakeAt) {
        RunPending();
    }
}

void PcLevelView::DrawShake() {
    if (!_shaking || _shakeIsDrawn) return;
    // The offset is copied, so that exactly what was added is taken off again even if _shake
    // changes in between. Outside drawing, the level's code sees the parts at their true
    // positions.
    _shakeDrawn = _shake;
    _shakeIsDrawn = true;
    for (auto& ref : _shaken)
        if (engine::Transform* t = ref.tryGet()) t->setLocalPosition(t->localPosition() + _shakeDrawn);
}

void PcLevelView::TakeShakeAway() {
    if (!_shakeIsDrawn) return;
    _shakeIsDrawn = false;
    for (auto& ref : _shaken)
        if (engine::Transform* t = ref.tryGet()) t->setLocalPosition(t->localPosition() - _shakeDrawn);
}

void PcLevelView::StopShake() {
    if (!_shaking) return;
    _shaking = false;
    // Must come before the list is cleared, or parts already shifted would stay shifted.
    TakeShakeAway();
    _shaken.clear();
}

// --- every frame ---

void PcLevelView::LateUpdate() {
    if (_turning) StepTurn();
    if (_shaking) StepShake();
    // Tested after the steps, as a turn that has just finished may have gone upright.
    if (!_live) return;
    WatchInventory();
    WatchIcons();
}

void PcLevelView::WatchInventory() {
    Inventory* bar = Inventory::cur.tryGet();
    if (_inventoryAway || !bar || !bar->IsAway()) return;
    _inventoryAway = true;
    for (PagePart& p : _page)
        if (p.target.tryGet() == bar->transform() && bar->transform()->parent()) {
            engine::Transform* parent = bar->transform()->parent();
            // The recorded pose moves down with the bar; otherwise Aim would draw it back at its
            // old place and GoUpright would restore it there. TransformPoint minus the parent's
            // position turns the local distance into a world one: at a parent scale of 0.5, 100
            // becomes 50.
            p.position = p.position + (parent->TransformPoint({0, -Inventory::AwayDistance, 0}) - parent->position());
            p.localPosition = p.localPosition + Vector3{0, -Inventory::AwayDistance, 0};
        }
    Aim();
}

void PcLevelView::WatchIcons() {
    DataManager* data = DataManager::instance();
    if (!data) return;
    bool winShown = false;
    const engine::Ref<engine::GameObject>* templates[] = {&data->correctIconTemplate, &data->bonusCorrectIconTemplate,
                                                          &data->wrongIconTemplate, &data->bonusWrongIconTemplate};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* tpl = templates[i]->tryGet();
        if (!tpl) continue;
        // Placed icons are recognised by name alone: the template's name with "(Clone)" after it.
        engine::GameObject* placed = engine::GameObject::Find(tpl->name() + "(Clone)");
        if (!placed) continue;
        bool watched = std::any_of(_icons.begin(), _icons.end(), [&](const Icon& ic) { return ic.target.tryGet() == placed->transform(); });
        if (watched) continue;
        std::erase_if(_icons, [](const Icon& ic) { return !ic.target.alive(); });
        _icons.push_back({placed->transform(), placed->transform()->localRotation()});
        Aim();
        // The first two templates are the correct icons; a wrong one is kept upright but announces
        // nothing.
        if (i < 2) winShown = true;
    }
    // Called after the loop, since a listener may straighten the level, which empties _icons.
    if (winShown) WinShown.Invoke();
}

void PcLevelView::OnDisable() {
    // No more LateUpdate will finish the turn, so its action runs now. That has to precede the
    // lines below, which set the view to the simulator's tilt, possibly just changed by this
    // action.
    if (_turning) {
        _turning = false;
        RunPending();
    }
    StopShake();
    if (_live && !AngleIsZero(engine::Mathf::DeltaAngle(_angle, -PcMotionSimulator::Tilt()))) {
        _angle = -PcMotionSimulator::Tilt();
        Aim();
    }
    if (_live && !PcMotionSimulator::IsTurned()) GoUpright();
}

void PcLevelView::OnDestroy() {
    // A newer view may already have taken the slot, and then it keeps it.
    if (CurrentView().tryGet() == this) CurrentView() = nullptr;
    engine::FrameEvents::beforeDraw().RemoveListener(_beforeDrawId);
    engine::FrameEvents::afterDraw().RemoveListener(_afterDrawId);
    StopShake();
    // The canvases let go of the camera before it is destroyed. It has its own object in the
    // scene, so it would not go with this one.
    GoUpright();
    if (engine::Camera* cam = _camera.tryGet()) engine::Destroy(cam->gameObject());
}

// --- the host ---

PcMotionFeedback* PcMotionFeedback::Create(engine::RectTransform* levelScreen) {
    engine::RectTransform* rect = PcControlsUi::Rect("PcMotionFeedback", levelScreen);
    // First among its siblings, so it lies behind the level screen's other elements.
    rect->SetAsFirstSibling();
    PcControlsUi::Stretch(rect);
    auto* feedback = rect->gameObject()->AddComponent<PcMotionFeedback>();
    feedback->_view = PcLevelView::Create(levelScreen, rect->gameObject());
    return feedback;
}

}  // namespace game
