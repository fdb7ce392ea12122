#include "kit/crosspromo/CrossPromoLanguage.h"

namespace kit {

std::optional<std::string> CrossPromoLanguage::ListCode(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::English: return "EN";
        case L::Arabic: return "AR";
        case L::German: return "DE";
        case L::Spanish: return "ES";
        case L::French: return "FR";
        case L::Indonesian: return "ID";
        case L::Italian: return "IT";
        case L::Japanese: return "JP";
        case L::Korean: return "KR";
        case L::Polish: return "PL";
        case L::Portuguese: return "PT";
        case L::Russian: return "RU";
        case L::Thai: return "TH";
        case L::Turkish: return "TR";
        case L::Vietnamese: return "VN";
        case L::Chinese: return "CN";
        case L::Czech: return "CZ";
        case L::Hungarian: return "HU";
        case L::Romanian: return "RO";
        default: return std::nullopt;
    }
}

const char* CrossPromoLanguage::PlayLabel(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    switch (language) {
        case L::Arabic: return "لعب";
        case L::Dutch: return "SPELEN";
        case L::French: return "JOUER";
        case L::German: return "SPIELEN";
        case L::Italian: return "GIOCA";
        case L::Japanese: return "プレイ";
        case L::Korean: return "플레이";
        case L::Portuguese: return "JOGAR";
        case L::Russian: return "ИГРАТЬ";
        case L::Spanish: return "JUGAR";
        case L::Thai: return "เล่น";
        case L::Turkish: return "OYNA";
        case L::ChineseSimplified: return "开始";
        case L::ChineseTraditional: return "開始";
        default: return "PLAY";
    }
}

}  // namespace kit
