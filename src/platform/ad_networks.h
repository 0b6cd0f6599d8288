#pragma once

#include <functional>
#include <memory>
#include <string>

// What the ad service needs of the two ad networks. The classes as they stand are the desktop's, where
// neither network has a library and so there is never an ad; a phone overrides them.
namespace trellis::platform {

struct AdReward {
    std::string type;
    double amount = 0;
};

// A loaded rewarded or interstitial ad.
class AdmobAd {
public:
    virtual ~AdmobAd() = default;

    virtual bool CanShow() const = 0;
    // An interstitial ad never calls back.
    virtual void Show(std::function<void(const AdReward&)> onRewardEarned) = 0;
    virtual void Destroy() = 0;
    virtual std::string ResponseInfo() const = 0;

    // The network keeps the ad alive while it calls these.
    std::function<void()> onFullScreenContentClosed;
    std::function<void(const std::string& error)> onFullScreenContentFailed;
};

class Admob {
public:
    enum class Format { Rewarded, Interstitial };
    struct RequestConfiguration {
        bool childDirected = false;
        bool underAgeOfConsent = false;
        std::string maxContentRating;
    };
    struct Request {
        Format format;
        std::string unitId;
        std::string keyword;
    };
    // Gets the ad, or none and the reason.
    using OnLoaded = std::function<void(std::shared_ptr<AdmobAd>, const std::string& error)>;

    virtual ~Admob() = default;

    // False where there is no such network: having no ad is then no fault.
    virtual bool IsSupported() const { return false; }
    virtual void DeliverEventsOnMainThread() {}
    virtual void SetRequestConfiguration(const RequestConfiguration&) {}
    virtual void Initialize(std::function<void(bool gotStatus)> onComplete) { onComplete(false); }
    virtual void Load(const Request&, OnLoaded onLoaded) { onLoaded(nullptr, "This platform has no ads"); }
};

class Adivery {
public:
    struct Listener {
        std::function<void(const std::string& placementId, const std::string& reason)> onError;
        std::function<void(const std::string& placementId)> onRewardedAdLoaded;
        std::function<void(bool isRewarded)> onRewardedAdClosed;
    };

    virtual ~Adivery() = default;

    virtual void Configure(const std::string& /*applicationId*/) {}
    virtual void PrepareRewardedAd(const std::string& /*unitId*/) {}
    virtual void AddListener(const Listener&) {}
    virtual bool IsLoaded(const std::string& /*unitId*/) const { return false; }
    virtual void Show(const std::string& /*unitId*/) {}
};

}  // namespace trellis::platform
