#pragma once

#include "online/admob_ad_manager.h"

namespace trellis {

// Prepares rewarded ads of two networks, and shows one from whichever has it ready, AdMob first.
class AdManager : public Component {
public:
    static constexpr int kProviderWithoutAdivery = 1;
    static inline Handle<AdManager> instance;

    // Adds the AdMob side to its object.
    explicit AdManager(const AdSettings& settings);

    void OnCreate() override;
    void OnStart() override;

    // Whether an ad was asked to show.
    bool ShowAd();

    int provider = 2;
    bool onlyAdmob = false;
    Handle<AdmobAdManager> admob;

private:
    AdSettings settings_;
    platform::Adivery::Listener adiveryListener;
};

}  // namespace trellis
