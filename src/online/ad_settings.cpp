/*
 * Reads the names under which the ad networks know the build, and turns a JSON failure into a
 * logged error and empty settings.
 */
#include "online/ad_settings.h"

#include <nlohmann/json.hpp>

#include "platform/files.h"
#include "platform/log.h"

namespace trellis {

AdSettings AdSettings::Load() {
    try {
        const auto file = nlohmann::json::parse(platform::ReadDataFile("Ads.json").value_or(""));
        // Throws when a key is missing or its value is not a string. The settings are returned
        // whole or not at all, so one bad key leaves every field empty.
        const auto text = [&](const char* key) { return file.at(key).get<std::string>(); };
        return {.adiveryApplication = text("AdiveryApplication"),
                .adiveryRewardedUnit = text("AdiveryRewardedUnit"),
                .rewardedUnit = text("AdmobRewardedUnit"),
                .interstitialUnit = text("AdmobInterstitialUnit"),
                .testRewardedUnit = text("AdmobTestRewardedUnit"),
                .rewardedKeyword = text("RewardedKeyword"),
                .interstitialKeyword = text("InterstitialKeyword")};
    } catch (const nlohmann::json::exception& error) {
        LogError("Ads.json: {}", error.what());
        return {};
    }
}

}  // namespace trellis
