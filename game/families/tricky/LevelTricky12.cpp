/*
 * Activates one word object in Start, then reads its scale every frame in Update to drive both the
 * circle and the win. The pinch component and the tween in GetHelp both change that scale, so a
 * helped solution passes through the same check as a played one. Start has to run before Update or
 * GetHelp, because it sets the `power` reference they use.
 */
#include "game/families/tricky/LevelTricky12.h"

#include "engine/tween/TransformTweens.h"
#include "game/core/localization/Strings.h"
#include "game/levels/LevelHelpers.h"

namespace game {

using levels::Sfx;

void LevelTricky12::Describe(engine::TypeBuilder<LevelTricky12>& t) {
    t.Base<LevelBase>()
        .Field("appear", &LevelTricky12::appear)
        .Field("doorBreak", &LevelTricky12::doorBreak)
        .Field("power_en", &LevelTricky12::power_en)
        .Field("power_tr", &LevelTricky12::power_tr)
        .Field("power_es", &LevelTricky12::power_es)
        .Field("power_it", &LevelTricky12::power_it)
        .Field("power_ru", &LevelTricky12::power_ru)
        .Field("power_fr", &LevelTricky12::power_fr)
        .Field("power_de", &LevelTricky12::power_de)
        .Field("power_pt", &LevelTricky12::power_pt)
        .Field("power_vn", &LevelTricky12::power_vn)
        .Field("power_pl", &LevelTricky12::power_pl)
        .Field("power_th", &LevelTricky12::power_th)
        .Field("power_in", &LevelTricky12::power_in)
        .Field("power_cz", &LevelTricky12::power_cz)
        .Field("power_hu", &LevelTricky12::power_hu)
        .Field("power_jp", &LevelTricky12::power_jp)
        .Field("power_kr", &LevelTricky12::power_kr)
        .Field("power_ar", &LevelTricky12::power_ar)
        .Field("power_cnt", &LevelTricky12::power_cnt)
        .Field("power_ro", &LevelTricky12::power_ro)
        .Field("circle", &LevelTricky12::circle)
        .Field("parts", &LevelTricky12::parts)
        .Field("shine", &LevelTricky12::shine)
        .Method("PowerBeginPinch", &LevelTricky12::PowerBeginPinch);
}
ENGINE_REGISTER_COMPONENT(LevelTricky12);

// English has no case of its own: it comes from the default, which also covers a language not
// listed here. A new language needs a field, a line in Describe and a case.
engine::Ref<PinchableItem> LevelTricky12::ForLanguage() const {
    switch (Strings::curLang()) {
        case Language::TR: return power_tr;
        case Language::ES: return power_es;
        case Language::IT: return power_it;
        case Language::RU: return power_ru;
        case Language::FR: return power_fr;
        case Language::DE: return power_de;
        case Language::PT: return power_pt;
        case Language::VN: return power_vn;
        case Language::PL: return power_pl;
        case Language::TH: return power_th;
        case Language::IN: return power_in;
        case Language::CZ: return power_cz;
        case Language::HU: return power_hu;
        case Language::JP: return power_jp;
        case Language::KR: return power_kr;
        case Language::AR: return power_ar;
        case Language::CNT: return power_cnt;
        case Language::RO: return power_ro;
        default: return power_en;
    }
}

void LevelTricky12::Start() {
    power = ForLanguage();
    power->gameObject()->SetActive(true);
}

void LevelTricky12::PowerBeginPinch() { Sfx(appear); }

void LevelTricky12::Update() {
    // The pinch component raises no event of its own: a pinch starts with the press on the word.
    bool pressing = power->IsPressing();
    // Compares with the previous frame, so the sound plays once per press, however many frames the
    // press lasts.
    if (pressing && !wasPressing) PowerBeginPinch();
    wasPressing = pressing;
    // Placed after the press tracking, so wasPressing stays up to date even when the level is
    // over.
    if (done) return;
    engine::Vector3 scale = power->transform()->localScale();
    // The comparison is strict: a scale of exactly 3 does not break the door yet.
    if (scale.x > BreakScale) {
        // Latched because the word keeps its large scale, which would otherwise call Win again on
        // each later frame.
        done = true;
        shine->SetActive(false);
        parts->SetActive(true);
        Sfx(doorBreak);
        power->setEnabled(false);
        Win(1, nullptr);
    } else if (scale.x > 1) {
        // The circle grows much less than the word: at a word scale of 2 it is 1 + 2 * 0.125 =
        // 1.25, and at 3 it is 1.375. At a word scale of 1 or less this branch is skipped and the
        // circle keeps its last size.
        circle->setLocalScale(engine::Vector3(1, 1, 1) + scale * 0.125f);
    }
}

engine::Task<bool> LevelTricky12::GetHelp() {
    Sfx(appear);
    // The target of 3.1 lies just above BreakScale, so Update sees the limit passed near the end
    // of the 1.5 s and does the rest. A target of 3 would never win.
    engine::DOScale(power->transform(), 3.1f, 1.5f);
    return engine::FromResult(true);
}

}  // namespace game
