/*
 * Keeps two wind loops going until something tagged CustomTag1 enters _holePos. Start stores the
 * loops in _s1 and _s2 so that OnHole can end them before it wins. The help only moves _hole and
 * leaves the win to OnHole, so that trigger has to fire on its path as well.
 */
#include "game/levels/Level247/Level247.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "game/core/util/ExtensionMethods.h"
#include "game/levels/LevelHelpers.h"

namespace game {
namespace {

// A gust: blows to its end while its wind picture fades out, once a second, each time afresh.
engine::Sequence Gust(engine::GameObject* air, const engine::GameObject* end, engine::Image* wind) {
    // Join runs the fade alongside the move instead of after it, so one round lasts 1 s. The end
    // position is read once, as local numbers, so both objects need parents that share the same
    // space. With -1 loops the sequence has no end of its own and must be killed by whoever holds
    // it.
    engine::Sequence s = engine::Tweens::Sequence();
    s.Append(engine::DOLocalMove(air->transform(), end->transform()->localPosition(), 1))
        .Join(engine::DOFade(wind, 0, 1))
        .SetLoops(-1, engine::LoopType::Restart)
        .SetTarget(air->transform());
    return s;
}

}  // namespace

void Level247::Describe(engine::TypeBuilder<Level247>& t) {
    t.Base<LevelBase>()
        .Field("gust", &Level247::gust)
        .Field("puff", &Level247::puff)
        .Field("_airLeft", &Level247::_airLeft)
        .Field("_airRight", &Level247::_airRight)
        .Field("_airMid", &Level247::_airMid)
        .Field("_tl", &Level247::_tl)
        .Field("_tr", &Level247::_tr)
        .Field("_girlFace1", &Level247::_girlFace1)
        .Field("_girlFace2", &Level247::_girlFace2)
        .Field("_manFace1", &Level247::_manFace1)
        .Field("_manFace2", &Level247::_manFace2)
        .Field("_hole2", &Level247::_hole2)
        .Field("_hole", &Level247::_hole)
        .Field("_windLeft", &Level247::_windLeft)
        .Field("_wl", &Level247::_wl)
        .Field("_wr", &Level247::_wr)
        .Field("_holePos", &Level247::_holePos);
}
ENGINE_REGISTER_COMPONENT(Level247);

void Level247::Start() {
    engine::Ref<Level247> self(this);
    levels::Sfx(gust);
    _s1 = Gust(_airLeft.get(), _tl.get(), _wl.get());
    _s2 = Gust(_airRight.get(), _tr.get(), _wr.get());
    _holePos->OnTriggerEnter2d.AddListener([self](engine::Collider2D* other) {
        if (self) self->OnHole(other);
    });
}

void Level247::OnHole(const engine::Collider2D* other) {
    if (!levels::Tagged(other, "CustomTag1")) return;
    ExtensionMethods::ReplaceWith(engine::Ref<engine::GameObject>(other->gameObject()), _hole2);
    levels::Show(_airMid, true);
    ExtensionMethods::ReplaceWith(levels::ObjectOf(_wl), _windLeft);
    // Neither loop ends by itself; left alive they would go on moving the air and fading the wind
    // images after the win.
    _s1.Kill();
    _s2.Kill();
    ExtensionMethods::ReplaceWith(_girlFace1, _girlFace2);
    ExtensionMethods::ReplaceWith(_manFace1, _manFace2);
    levels::Sfx(puff);
    Win(nullptr);
}

engine::Task<bool> Level247::GetHelp() {
    // The call returns while this 1 s move is still running.
    engine::DOLocalMove(_hole->transform(), _hole2->transform()->localPosition(), 1);
    return engine::FromResult(true);
}

}  // namespace game
