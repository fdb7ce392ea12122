#pragma once
// Opens the reward-offer claim page of the stored account in the system's browser.
#include <string>

namespace kit {

class IRewardAppOfferService {
public:
    virtual ~IRewardAppOfferService() = default;
    virtual void OpenOfferUrl(const std::string& offerSpecId) = 0;
};

class RewardAppOfferService : public IRewardAppOfferService {
public:
    // The claim page names the game and the player; the offer spec is chosen on the page.
    // Throws when no account is stored.
    void OpenOfferUrl(const std::string& offerSpecId) override;
};

}  // namespace kit
