#pragma once

#include "engine/scene/component.h"
#include "online/ad_settings.h"
#include "platform/ad_networks.h"

namespace trellis {

// Keeps a rewarded AdMob ad loaded: a new one follows every showing, but not a load that failed.
class AdmobAdManager : public Component {
public:
    explicit AdmobAdManager(AdSettings settings) : settings_(std::move(settings)) {}

    void OnStart() override;

    void RequestVideoAd();
    bool IsVideoAdReady() const { return rewardedAd && rewardedAd->CanShow(); }
    void ShowVideoAd(std::function<void()> onRewardAction);

    void RequestInterstitial();
    bool IsInterstitialAdReady() const { return interstitial && interstitial->CanShow(); }
    void ShowInterstitialAd(const std::function<void()>& onRewardAction);

    bool TestMode = false;

private:
    using Ad = std::shared_ptr<platform::AdmobAd>;

    // For the network, which may call back after this component has gone.
    template <class Call>
    auto WhileAlive(Call call);
    // Takes the newly loaded ad into `slot`; `reload` follows its showing.
    void Keep(Ad& slot, Ad ad, std::string kind, void (AdmobAdManager::*reload)());
    void ReportFailure(const std::string& line) const;

    AdSettings settings_;
    Ad rewardedAd;
    Ad interstitial;
};

}  // namespace trellis
