/*
 * Brings up the social SDK and logs level completions to it. Awake activates the app at once if
 * the SDK is already initialised; otherwise InitCallback does so when initialisation succeeds.
 */
#include "services/social_manager.h"

#include "platform/core/log.h"
#include "platform/scene/services/social_sdk.h"
#include "platform/scene/time.h"

void SocialManager::Awake() {
    // This override replaces the base Awake, which therefore has to be called explicitly.
    Manager<SocialManager>::Awake();
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        SocialSdk::SetAdvertiserTrackingEnabled(true);
    } else {
        SocialSdk::Init(&SocialManager::InitCallback, &SocialManager::OnGameVisibility);
    }
}

void SocialManager::InitCallback() {
    if (SocialSdk::IsInitialized()) {
        SocialSdk::ActivateApp();
        SocialSdk::SetAdvertiserTrackingEnabled(true);
    } else {
        Log::Info("Failed to Initialize the social SDK");
    }
}

void SocialManager::OnGameVisibility(bool isGameShown) { Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void SocialManager::RegisterCompletion(int level) {
    // A completion that comes before the SDK is initialised is dropped, not queued.
    if (SocialSdk::IsInitialized()) SocialSdk::LogAppEvent("level_achieved", std::nullopt, {{"level", level}});
}
