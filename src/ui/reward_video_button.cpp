/*
 * Asks the ad manager every frame whether a rewarded video is ready and swaps two icons to match,
 * so a change in either direction shows without a notice.
 */
#include "ui/reward_video_button.h"

#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/button.h"
#include "ui/ad_manager.h"

void RewardVideoButton::Awake() {
    // Fills only an empty field, so a button assigned beforehand is kept.
    if (!rewardButton) rewardButton = GetComponent<Button>();
}

void RewardVideoButton::Update() {
    bool available = AdManager::Instance().HasRewardedVideo();
    watchAdIcon->SetActive(available);
    loadingAdIcon->SetActive(!available);
}

void RewardVideoButton::Describe(Fields& f) {
    f.Add("rewardButton", &RewardVideoButton::rewardButton)
        .Doc("the button kept in step; the one on this object when empty")
        .Add("watchAdIcon", &RewardVideoButton::watchAdIcon)
        .Doc("shown while a rewarded video is available")
        .Add("loadingAdIcon", &RewardVideoButton::loadingAdIcon)
        .Doc("shown while none is");
}
