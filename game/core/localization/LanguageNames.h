/*
 * Supplies the enum-to-name pairs for Language, kept separately from the table in Language.cpp, so
 * a new language has to be added in both places.
 */
#pragma once
// The languages by member name in scene files ("EN", "TR"), for fields of type Language.
#include "engine/scene/FieldCodec.h"
#include "game/core/localization/Language.h"

// Stands outside namespace game, which is why each value is written with its full name.
ENGINE_ENUM_NAMES(game::Language, {"EN", game::Language::EN}, {"TR", game::Language::TR}, {"ES", game::Language::ES},
                  {"DE", game::Language::DE}, {"FR", game::Language::FR}, {"IT", game::Language::IT},
                  {"RU", game::Language::RU}, {"PT", game::Language::PT}, {"VN", game::Language::VN},
                  {"PL", game::Language::PL}, {"TH", game::Language::TH}, {"IN", game::Language::IN},
                  {"CZ", game::Language::CZ}, {"HU", game::Language::HU}, {"JP", game::Language::JP},
                  {"KR", game::Language::KR}, {"AR", game::Language::AR}, {"CNT", game::Language::CNT},
                  {"RO", game::Language::RO});
