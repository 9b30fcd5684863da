#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/callback_list.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

// The one point of contact for advertisements. No advertising network is linked: inside the
// authoring tool the rewarded-video popup stands in for the video and its success grants the
// reward; on a device no rewarded video is ever available and requests do nothing.
class AdManager : public SceneSingleton<AdManager> {
public:
    float adTime = 60.0f;
    float loadingRewardedVideo = 3.0f;
    // The rewards of the pending request.
    CallbackList<> RewardAction;

    bool HasRewardedVideo() const;
    // `callback` is the reward, granted once if the video is watched through; `description`
    // says in the log what it grants.
    void ShowRewardedVideo(std::function<void()> callback, const std::string& description);
    void GetReward();
    void Fail() { RewardAction.UnregisterAll(); }
    void TryShowInterstitial() {}

    // What a network would call. Nothing is connected to them.
    void OnRewardedAdLoadedEvent(const std::string& /*adUnitId*/) {}
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int32_t errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& /*adUnitId*/, int32_t /*errorCode*/) {}
    void OnRewardedAdDisplayedEvent(const std::string& /*adUnitId*/) {}
    void OnRewardedAdClickedEvent(const std::string& /*adUnitId*/) {}
    void OnRewardedAdDismissedEvent(const std::string& /*adUnitId*/) {}
    void OnInterstitialLoadedEvent(const std::string& /*adUnitId*/) {}
    void OnInterstitialFailedEvent(const std::string& adUnitId, int32_t errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& /*adUnitId*/, int32_t /*errorCode*/) {}
    void OnInterstitialDismissedEvent(const std::string& /*adUnitId*/) {}

    void InitializeRewardedAds() {}
    void LoadRewardedAd() {}
    void InitializeBannerAds() {}
    void InitializeInterstitialAds() {}
    void LoadInterstitial() {}

    void Update() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    // Runs `load` a few seconds of game time later, as a detached task.
    Routine RetryLater(void (AdManager::*load)());
};
