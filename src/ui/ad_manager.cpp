/*
 * Plays the part of a rewarded-video service inside the editor. A request stores its reward in
 * RewardAction and queues a popup; GetReward then pays what is stored, while Fail drops it.
 * HasRewardedVideo reads a countdown that GetReward refills and Update runs down.
 */
#include "ui/ad_manager.h"

#include "platform/core/log.h"
#include "platform/scene/application.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video_popup.h"

namespace {
constexpr float kRewardedCooldown = 3.0f;
constexpr double kRetryDelay = 3.0;
}  // namespace

bool AdManager::HasRewardedVideo() const { return Application::isEditor() && loadingRewardedVideo <= 0.0f; }

void AdManager::ShowRewardedVideo(std::function<void()> callback, const std::string& description) {
    Log::Info("ShowRewardedVideo");
    if (!Application::isEditor()) return;
    Log::Info("TestingPopup with function");
    Log::Info(description);
    // Stored before the popup is queued, so the reward is in place by the time the popup can
    // report success.
    RewardAction.Register(std::move(callback));
    PopupManager::instance()->AddPopupToQueue(RewardedVideoPopup::instance().Get());
}

void AdManager::GetReward() {
    // Refilled to 3 seconds, so HasRewardedVideo answers false until Update has brought the
    // countdown to 0 or below.
    loadingRewardedVideo = kRewardedCooldown;
    RewardAction.Call();
    // Without this the next video would pay the old rewards again along with its own.
    RewardAction.UnregisterAll();
}

void AdManager::OnRewardedAdFailedEvent(const std::string& /*adUnitId*/, int32_t /*errorCode*/) {
    RetryLater(&AdManager::LoadRewardedAd);
}

void AdManager::OnInterstitialFailedEvent(const std::string& /*adUnitId*/, int32_t /*errorCode*/) {
    RetryLater(&AdManager::LoadInterstitial);
}

Routine AdManager::RetryLater(void (AdManager::*load)()) {
    // The manager may be destroyed during the 3-second wait, so the call after it goes through
    // this reference and not through the bare this pointer.
    Ref<AdManager> self = this;
    co_await WaitSeconds(kRetryDelay);
    (self.Get()->*load)();
}

void AdManager::Update() { loadingRewardedVideo -= Time::deltaTime(); }

void AdManager::Describe(Fields& f) {
    f.Add("adTime", &AdManager::adTime)
        .Doc("not read: no advertising network is linked")
        .Add("loadingRewardedVideo", &AdManager::loadingRewardedVideo)
        .Doc("seconds of game time until the next rewarded video; may go below 0")
        .ShowValue<AdManager>("pendingRewards", [](const AdManager& a) { return a.RewardAction.Count(); })
        .Doc("rewards waiting on the pending request");
}

void AdManager::Methods(MethodTable& m) {
    m.Add("GetReward", &AdManager::GetReward)
        .Add("Fail", &AdManager::Fail)
        .Add("TryShowInterstitial", &AdManager::TryShowInterstitial);
}
