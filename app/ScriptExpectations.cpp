/*
 * Judges the expectation lines of a running input script against the live scenes, the sound log
 * and the level's end, and throws InputScriptError at the first one that is not met. The
 * constructor notes start positions and the sound mark, so it has to run before the script's first
 * input. Check then handles one expectation at a time, while EndGroup moves the sound mark forward
 * between groups of them. Objects are looked up afresh by path at each check, so one that was
 * destroyed or created in between is judged as it stands now.
 */
#include "app/ScriptExpectations.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using What = Expectation::What;

// Matches one path part per level: for "Panel/Button" it looks for children named Panel and
// searches each of them for Button. Siblings may share a name, so a first Panel without a Button
// does not end the search. The first active match wins; failing that, the first inactive one is
// returned.
engine::GameObject* Descend(engine::Transform* t, std::string_view path) {
    engine::GameObject* any = nullptr;
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    for (int i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() != part) continue;
        engine::GameObject* found = slash == std::string_view::npos ? child->gameObject() : Descend(child, path.substr(slash + 1));
        if (found && found->activeInHierarchy()) return found;
        // `found` can be null here when a child matched but the rest of the path did not, which
        // leaves the slot free for a later sibling.
        if (!any) any = found;
    }
    return any;
}

// Depth first, the object itself before its children, so a parent wins over a descendant of the
// same name.
engine::GameObject* Named(engine::Transform* t, std::string_view name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (int i = 0; i < t->childCount(); ++i)
        if (engine::GameObject* found = Named(t->GetChild(i), name)) return found;
    return nullptr;
}

// The object of a path as GameObject::Find reads it, an inactive one too (an active one of
// the same path first).
engine::GameObject* FindAny(const std::string& path) {
    // Only when this finds nothing does the slower walk below run, which also reaches inactive
    // objects.
    if (engine::GameObject* active = engine::GameObject::Find(path)) return active;
    std::string_view p = path;
    // "/Canvas/Play" and "Canvas/Play" are read alike from here on.
    if (!p.empty() && p.front() == '/') p.remove_prefix(1);
    const size_t slash = p.find('/');
    for (int i = 0; i < engine::SceneManager::sceneCount(); ++i)
        for (engine::GameObject* root : engine::SceneManager::GetSceneAt(i).GetRootGameObjects()) {
            engine::GameObject* found = nullptr;
            // A bare name may lie at any depth under a root. With a slash the first part has to be
            // the root itself, and the rest is followed child by child.
            if (slash == std::string_view::npos) found = Named(root->transform(), p);
            else if (root->name() == p.substr(0, slash)) found = Descend(root->transform(), p.substr(slash + 1));
            if (found) return found;
        }
    return nullptr;
}

// Why the renderer draws nothing of the object; empty when it draws it.
std::string WhyHidden(const engine::GameObject* go) {
    // The checks run from the outermost reason to the innermost, and the first that holds becomes
    // the failure text. Null is accepted, so callers can pass a lookup's result straight in.
    if (!go) return "it is not there";
    if (!go->activeInHierarchy()) return go->activeSelf() ? "it is inactive (a parent of it is)" : "it is inactive";
    const engine::Vector3 scale = go->transform()->lossyScale();
    // One flat axis is enough to leave no area; z plays no part.
    if (scale.x == 0 || scale.y == 0) return "it is scaled to nothing";
    if (go->rectTransform() && engine::CanvasGroup::EffectiveAlpha(go) <= 0) return "a canvas group makes it fully transparent";
    if (const auto* g = go->GetComponent<engine::Graphic>()) {
        if (!g->enabled()) return "its graphic is disabled";
        if (!g->isDrawn()) return "its graphic is not drawn";
        if (g->drawColor().a <= 0) return "it is fully transparent";
        if (const auto* image = dynamic_cast<const engine::Image*>(g); image && !image->showsAnything())
            return "its image is filled to nothing";
    }
    // An object may have no Graphic and still draw through a SpriteRenderer, so both are looked
    // at.
    if (const auto* sr = go->GetComponent<engine::SpriteRenderer>()) {
        if (!sr->enabled()) return "its SpriteRenderer is disabled";
        if (sr->sprite.empty()) return "its SpriteRenderer has no sprite";
        if (sr->color.a <= 0) return "it is fully transparent";
    }
    // An active object with neither component, such as a plain container, ends up here and counts
    // as shown; its children are not looked at.
    return {};
}

// A sprite answers to its whole name or to the last part of its path, without the extension.
bool SpriteIs(const std::string& sprite, const std::string& name) {
    if (sprite == name) return true;
    std::string_view last = sprite;
    // The folders go before the extension, so that a dot in a folder name is not taken for one:
    // "ui.v2/star" gives "star", and "ui/star.png" gives "star.png" and then "star".
    if (size_t slash = last.rfind('/'); slash != std::string_view::npos) last.remove_prefix(slash + 1);
    if (size_t dot = last.rfind('.'); dot != std::string_view::npos) last = last.substr(0, dot);
    return last == name;
}

// No value means that the object has neither component, while an empty string means a component
// without a sprite; Check words the two failures differently. An Image is preferred when both are
// present.
std::optional<std::string> SpriteOf(const engine::GameObject* go) {
    if (const auto* image = go->GetComponent<engine::Image>()) return image->sprite.name;
    if (const auto* sr = go->GetComponent<engine::SpriteRenderer>()) return sr->sprite.name;
    return std::nullopt;
}

std::string Clips(const std::vector<std::string>& clips) {
    if (clips.empty()) return "no clip was started";
    return fmt::format("the clips started were {}", fmt::join(clips, ", "));
}

// Carries the script line of one expectation, so that each failure names it in the same form.
class Failing {
public:
    explicit Failing(const InputCommand& c) : line_(c.line) {}
    // Being noreturn, it lets callers use a pointer or optional right after the check that failed
    // on it.
    [[noreturn]] void Fail(const std::string& expected, const std::string& but) const {
        throw InputScriptError(fmt::format("line {}: expected {}, but {}", line_, expected, but));
    }
    // The component T of the object at `path`, or the failure that it is not there or has none.
    template <class T>
    const T& Part(const std::string& path, const std::string& expected, const char* none) const {
        engine::GameObject* go = FindAny(path);
        if (!go) Fail(expected, "it is not there");
        const T* part = go->GetComponent<T>();
        if (!part) Fail(expected, none);
        return *part;
    }

private:
    int line_;
};

}  // namespace

// The sound mark starts at the newest log entry, so the first group hears only clips started after
// construction.
ScriptExpectations::ScriptExpectations(const std::vector<InputCommand>& commands, uint64_t soundsAtLoad)
    : soundsAfter_(engine::AudioLog::LastNumber()), soundsAtLoad_(soundsAtLoad) {
    for (const InputCommand& c : commands) {
        // Each path is noted once, however many expectations compare it with its start.
        if (c.kind != InputCommand::Kind::Expect || !c.expect.point.start || starts_.contains(c.expect.path)) continue;
        engine::GameObject* go = FindAny(c.expect.path);
        // An absent object still gets an entry, without a value, so that Check can report it
        // instead of missing the key.
        starts_[c.expect.path] = go ? std::optional(engine::InputDriver::ScreenPointOf(go)) : std::nullopt;
    }
}

// Call it before the input or wait takes effect, or the clips that step starts fall before the
// mark.
void ScriptExpectations::EndGroup() {
    if (!inGroup_) return;
    inGroup_ = false;
    soundsAfter_ = engine::AudioLog::LastNumber();
    groupSince_ = lastLine_;
}

void ScriptExpectations::Check(const InputCommand& c) {
    // Set before the judging, so that the next EndGroup closes this group.
    inGroup_ = true;
    lastLine_ = c.line;
    const Expectation& e = c.expect;
    const Failing f(c);
    switch (e.what) {
        case What::Shown:
        case What::Hidden: {
            // An object that is not there has a reason too, so it satisfies Hidden.
            const std::string why = WhyHidden(FindAny(e.path));
            if (e.what == What::Shown && !why.empty()) f.Fail(e.path + " shown", why);
            if (e.what == What::Hidden && why.empty()) f.Fail(e.path + " hidden", "it is shown");
            break;
        }
        case What::Sprite: {
            const std::string expected = fmt::format("{} to show the sprite {}", e.path, e.name);
            engine::GameObject* go = FindAny(e.path);
            if (!go) f.Fail(expected, "it is not there");
            std::optional<std::string> sprite = SpriteOf(go);
            if (!sprite) f.Fail(expected, "it has no Image or SpriteRenderer");
            if (!SpriteIs(*sprite, e.name)) f.Fail(expected, sprite->empty() ? "it shows no sprite" : "it shows " + *sprite);
            break;
        }
        case What::State: {
            const std::string expected = fmt::format("{} in the animator state {}", e.path, e.name);
            const auto& animator = f.Part<engine::Animator>(e.path, expected, "it has no Animator");
            const engine::AnimatorStateInfo now = animator.GetCurrentAnimatorStateInfo(0);
            // During a transition the state being entered counts as well as the one being left;
            // only layer 0 is asked.
            if (!now.IsName(e.name) && !animator.GetNextAnimatorStateInfo(0).IsName(e.name))
                f.Fail(expected, now.name.empty() ? "it plays no state" : "it is in " + now.name);
            break;
        }
        case What::Text: {
            const std::string expected = fmt::format("{} to show a text with \"{}\"", e.path, e.name);
            const auto& text = f.Part<engine::Text>(e.path, expected, "it has no Text");
            // A part of the text is enough, and case matters.
            if (text.text().find(e.name) == std::string::npos) f.Fail(expected, fmt::format("it shows \"{}\"", text.text()));
            break;
        }
        case What::Sound:
        case What::NoSound: {
            const uint64_t mark = e.sinceLoad ? soundsAtLoad_ : soundsAfter_;
            const std::vector<std::string> played = engine::AudioLog::PlayedSince(mark);
            const bool heard = std::find(played.begin(), played.end(), e.name) != played.end();
            const std::string span = e.sinceLoad        ? "since the level's load"
                                     : groupSince_ > 0 ? fmt::format("after line {}", groupSince_)
                                                       : "since the start";
            const std::string expected = fmt::format("the sound {}{} {}", e.name, e.what == What::Sound ? "" : " not played", span);
            // A clip that was heard proves itself even if older entries have been dropped. One
            // that was not heard proves its absence only if the log still holds the whole span, so
            // NoSound fails when entries were lost.
            if (heard != (e.what == What::Sound) || (!heard && engine::AudioLog::LostSince(mark))) {
                if (engine::AudioLog::LostSince(mark))
                    f.Fail(expected, fmt::format("more than {} sounds came in that span, and the earliest are no longer kept",
                                                 engine::AudioLog::kCapacity));
                f.Fail(expected, Clips(played));
            }
            break;
        }
        case What::At:
        case What::Away: {
            const bool at = e.what == What::At;
            const std::string place = e.point.start  ? "where it began"
                                      : e.point.path.empty() ? fmt::format("{} {}", e.point.at.x, e.point.at.y)
                                                             : e.point.path;
            const std::string expected =
                fmt::format("{} {} {} pixels of {}", e.path, at ? "within" : "beyond", e.distance, place);
            // The fixed coordinates are the default target; a start position or another object's
            // point replaces them below.
            engine::Vector2 to = e.point.at;
            if (e.point.start) {
                // `at` throws for a path the constructor did not see, so the command checked has
                // to be among those it was given.
                const std::optional<engine::Vector2>& start = starts_.at(e.path);
                if (!start) f.Fail(expected, "it was not there when the script began");
                to = *start;
            }
            engine::GameObject* go = FindAny(e.path);
            if (!go) f.Fail(expected, "it is not there");
            if (!e.point.path.empty()) {
                engine::GameObject* other = FindAny(e.point.path);
                if (!other) f.Fail(expected, e.point.path + " is not there");
                to = engine::InputDriver::ScreenPointOf(other);
            }
            const engine::Vector2 p = engine::InputDriver::ScreenPointOf(go);
            const float d = std::hypot(p.x - to.x, p.y - to.y);
            // The limit itself counts as within: 3 across and 4 down make 5 pixels, so with a
            // distance of 5 At passes and Away fails.
            if ((d <= e.distance) != at) f.Fail(expected, fmt::format("it is at {:.0f} {:.0f}, {:.0f} pixels away", p.x, p.y, d));
            break;
        }
        case What::Scene: {
            const std::string active = engine::SceneManager::GetActiveScene().name();
            // Only the active scene is compared; others loaded beside it do not count.
            if (active != e.name) f.Fail("the scene " + e.name, "the scene is " + active);
            break;
        }
        case What::Playing:
            // Either end is enough to fail this one, while the two cases below each ask only for
            // their own.
            if (ends_.won() || ends_.lost()) f.Fail("the level still playing (no win and no loss)", ends_.Describe() + " has come");
            break;
        case What::Lost:
            if (!ends_.lost()) f.Fail("a loss", ends_.Describe() + " has come");
            break;
        case What::Won:
            if (!ends_.won()) f.Fail("a win", ends_.Describe() + " has come");
            break;
    }
}

}  // namespace app
