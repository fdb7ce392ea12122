#pragma once
// Which mediation serves the run; stored in the ad settings.
namespace kit {

enum class MediationType { MaxAndAdmob = 0, AdmobMediation = 1, CloudXMaxAdmobMediation = 2 };

}  // namespace kit
