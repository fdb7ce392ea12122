#pragma once
// Which mediation serves the run; stored in the ad settings.
namespace kit {

enum class MediationType { MaxAndAdmob = 0, AdmobMediation = 1, CloudXMaxAdmobMediation = 2 };

inline const char* MediationTypeName(MediationType type) {
    switch (type) {
        case MediationType::MaxAndAdmob: return "MaxAndAdmob";
        case MediationType::AdmobMediation: return "AdmobMediation";
        default: return "CloudXMaxAdmobMediation";
    }
}

}  // namespace kit
