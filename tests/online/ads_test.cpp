/*
 * Checks how AdManager chooses between AdMob and Adivery and when it asks for another ad. The
 * scripted services record what they are asked and do nothing by themselves: a test delivers an
 * ad, grants a reward, or reports a closing or failure by calling the stored callbacks in turn.
 * That makes each load and each fallback a separate step that can be counted.
 */
#include "online/ad_manager.h"
#include "support/world_test.h"

namespace trellis {
namespace {

using testing::ElementsAre;

struct ScriptedAd : platform::AdmobAd {
    // An ad can be shown once; afterwards the manager has to look for another.
    bool CanShow() const override { return !shown; }
    void Show(std::function<void(const platform::AdReward&)> earned) override {
        shown = true;
        // Kept and not called, so that the test decides when the reward is earned.
        reward = earned;
    }
    void Destroy() override { destroyed = true; }
    std::string ResponseInfo() const override { return {}; }

    bool shown = false;
    bool destroyed = false;
    std::function<void(const platform::AdReward&)> reward;
};

struct ScriptedAdmob : platform::Admob {
    bool IsSupported() const override { return true; }
    void SetRequestConfiguration(const RequestConfiguration& given) override { configuration = given; }
    void Initialize(std::function<void(bool)>) override {}
    void Load(const Request& request, OnLoaded loaded) override {
        units.push_back(request.unitId);
        // Only the latest request can be answered, while units keeps all of them in order.
        answer = loaded;
    }
    // Answers the latest load with a fresh ad, so a load must have been requested before. The test
    // shares the ad and can still inspect it after the manager has let it go.
    std::shared_ptr<ScriptedAd> Deliver() {
        auto ad = std::make_shared<ScriptedAd>();
        answer(ad, "");
        return ad;
    }

    RequestConfiguration configuration;
    std::vector<std::string> units;
    OnLoaded answer;
};

struct ScriptedAdivery : platform::Adivery {
    void PrepareRewardedAd(const std::string& unit) override { prepared = unit; }
    bool IsLoaded(const std::string& unit) const override { return unit == prepared; }
    void Show(const std::string&) override { ++shown; }

    std::string prepared;
    int shown = 0;
};

class AdsTest : public WorldTest {
protected:
    AdsTest() {
        // The services take ownership of both here. Members are built before this body runs, so
        // the AdManager already exists by now and must not need the services in its constructor.
        services.admob.reset(&admob);
        services.adivery.reset(&adivery);
    }

    ScriptedAdmob& admob = *new ScriptedAdmob;
    ScriptedAdivery& adivery = *new ScriptedAdivery;
    AdManager& ads = root.AddChild("Ads").Add<AdManager>(AdSettings{.adiveryRewardedUnit = "adivery",
                                                                    .rewardedUnit = "real",
                                                                    .interstitialUnit = "between",
                                                                    .testRewardedUnit = "test"});
};

TEST_F(AdsTest, AdmobComesFirstAndLoadsAgainAfterEachShowing) {
    // Must be set before the first frame, which requests the first ad; only then is the test unit
    // asked for.
    ads.admob->TestMode = true;
    Frames(1);
    EXPECT_THAT(admob.configuration, testing::FieldsAre(true, true, "G"));
    const auto ad = admob.Deliver();
    EXPECT_TRUE(ads.ShowAd());
    ad->reward({"coins", 1});
    ad->onFullScreenContentClosed();
    EXPECT_TRUE(ad->destroyed);
    // The first entry is the load at the start, the second the one made when the ad was closed.
    EXPECT_THAT(admob.units, ElementsAre("test", "test"));
    EXPECT_THAT(services.analytics.Recent(), ElementsAre("AdMob:Show:IR", "AdMob:Rewarded:IR"));

    EXPECT_EQ(adivery.shown, 0);
    // The second load was never delivered, so AdMob has nothing to show and Adivery steps in.
    EXPECT_TRUE(ads.ShowAd());
    EXPECT_EQ(adivery.shown, 1);
}

TEST_F(AdsTest, AFailedShowingLoadsAgainButAFailedLoadDoesNot) {
    const platform::ErrorCapture errors;
    // With this provider Adivery is neither prepared nor used as a fallback, so ShowAd below has
    // nothing left.
    ads.provider = 1;
    Frames(1);
    admob.Deliver()->onFullScreenContentFailed("busy");
    // The failed showing has already asked again, so this answers the second request. It must not
    // lead to a third, or a lasting lack of ads would turn into endless requests.
    admob.answer(nullptr, "no fill");
    EXPECT_THAT(admob.units, ElementsAre("real", "real"));
    EXPECT_THAT(errors.Errors(), ElementsAre(testing::EndsWith("busy"), testing::EndsWith("no fill")));
    EXPECT_FALSE(ads.ShowAd());
    EXPECT_EQ(adivery.prepared, "");
}

TEST_F(AdsTest, OnlyAdmobNeverTouchesAdiveryNorSpeaksOfIt) {
    ads.onlyAdmob = true;
    // Lets the informational messages through for this check; the filter is shared, so it is set
    // back to Warning before the checks.
    platform::SetLogFilter(platform::LogLevel::Info);
    testing::internal::CaptureStderr();
    Frames(1);
    EXPECT_FALSE(ads.ShowAd());
    const std::string log = testing::internal::GetCapturedStderr();
    platform::SetLogFilter(platform::LogLevel::Warning);
    // Shows that messages were captured at all, without which the next check would mean nothing.
    EXPECT_THAT(log, testing::HasSubstr("RequestVideoAd"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("AdManager")));
    EXPECT_EQ(adivery.prepared, "");
}

TEST_F(AdsTest, AnInterstitialIsKeptLikewise) {
    // Goes to the AdMob part directly and needs no frame, since the request is made by hand.
    ads.admob->RequestInterstitial();
    const auto ad = admob.Deliver();
    ads.admob->ShowInterstitialAd({});
    EXPECT_TRUE(ad->shown);
    ad->onFullScreenContentClosed();
    EXPECT_THAT(admob.units, ElementsAre("between", "between"));
}

using DesktopAdsTest = WorldTest;

// Uses the plain WorldTest without the scripted services, and the settings that Load returns;
// ShowAd must simply answer false.
TEST_F(DesktopAdsTest, ThereIsNoAdAndThatIsNoError) {
    auto& ads = root.AddChild("Ads").Add<AdManager>(AdSettings::Load());
    Frames(1);
    EXPECT_FALSE(ads.ShowAd());
}

}  // namespace
}  // namespace trellis
