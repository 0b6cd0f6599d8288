#pragma once

#include <string>

namespace trellis {

// What the ad networks know this build by.
struct AdSettings {
    // From the build's Ads.json.
    static AdSettings Load();

    std::string adiveryApplication;
    std::string adiveryRewardedUnit;
    std::string rewardedUnit;
    std::string interstitialUnit;
    std::string testRewardedUnit;
    std::string rewardedKeyword;
    std::string interstitialKeyword;
};

}  // namespace trellis
