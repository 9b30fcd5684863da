/*
 * Ends a rewarded video request, claiming the reward first on success.
 */
#include "ui/rewarded_video_popup.h"

#include "platform/scene/method_table.h"
#include "ui/ad_manager.h"

void RewardedVideoPopup::Close() {
    UiPopup::Close();
    AdManager::Instance().RewardAction.UnregisterAll();
}

void RewardedVideoPopup::Success() {
    // Must come before Close, which unregisters everything from RewardAction.
    AdManager::Instance().GetReward();
    Close();
}

void RewardedVideoPopup::Methods(MethodTable& m) {
    m.Add("Fail", &RewardedVideoPopup::Fail).Add("Success", &RewardedVideoPopup::Success);
}
