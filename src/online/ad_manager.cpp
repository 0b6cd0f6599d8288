/*
 * Chooses between two ad networks when an ad is wanted. OnStart sets up Adivery unless the
 * settings of this component rule it out, while the AdMob component loads its own ad. ShowAd then
 * asks AdMob first and falls back on Adivery.
 */
#include "online/ad_manager.h"

#include "platform/services.h"

namespace trellis {

// Both members take the parameter, since admob is declared, and so initialised, before settings_.
AdManager::AdManager(const AdSettings& settings)
    : admob(object.Add<AdmobAdManager>(settings)), settings_(settings) {}

void AdManager::OnCreate() {
    instance = this;
    object.KeepAcrossLoads();
}

void AdManager::OnStart() {
    // Both fields must have their values before this runs. ShowAd tests them again, so a network
    // that was not set up is not asked for an ad.
    if (onlyAdmob || provider == kProviderWithoutAdivery) return;
    platform::Adivery& adivery = *Platform().adivery;
    adivery.Configure(settings_.adiveryApplication);
    adivery.PrepareRewardedAd(settings_.adiveryRewardedUnit);
    adiveryListener.onError = [](const std::string& placementId, const std::string& reason) {
        LogInfo("AdManager placement: {} error: {}", placementId, reason);
    };
    adiveryListener.onRewardedAdLoaded = [](const std::string&) { LogInfo("AdManager : OnRewardedLoaded"); };
    adiveryListener.onRewardedAdClosed = [](bool isRewarded) {
        LogInfo("AdManager : {}", isRewarded ? "IsRewarded" : "NOT Rewarded");
    };
    adivery.AddListener(adiveryListener);
}

bool AdManager::ShowAd() {
    if (admob->IsVideoAdReady()) {
        // The empty function means that nothing in the game follows the reward.
        admob->ShowVideoAd({});
        return true;
    }
    if (onlyAdmob) return false;
    // The provider is tested first, so Adivery is not even queried when it is ruled out.
    if (provider == kProviderWithoutAdivery || !Platform().adivery->IsLoaded(settings_.adiveryRewardedUnit)) {
        LogInfo("AdManager : No Ad");
        return false;
    }
    LogInfo("AdManager : ShowAd");
    Platform().adivery->Show(settings_.adiveryRewardedUnit);
    return true;
}

}  // namespace trellis
