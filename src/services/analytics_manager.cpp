/*
 * Turns level starts, failures and completions into progression events, with the level number sent
 * as text. A failure adds the gate row read from LevelManager; a completion goes to SocialManager
 * first.
 */
#include "services/analytics_manager.h"

#include <string>

#include "flow/level_manager.h"
#include "platform/scene/services/analytics_service.h"
#include "services/social_manager.h"

void AnalyticsManager::RegisterStart(int level) {
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Start, std::to_string(level));
}

void AnalyticsManager::RegisterFail(int level) {
    // Where in the level: the gate row the runner had reached, for the funnel report.
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Fail, std::to_string(level),
                                          "row " + std::to_string(LevelManager::Instance().GateRowReached()));
}

void AnalyticsManager::RegisterCompletion(int level) {
    // Has to run while LevelManager still reports the completed level: the social report takes it
    // from there, not from the argument.
    SocialManager::Instance().RegisterCompletion(LevelManager::Instance().Level());
    AnalyticsService::NewProgressionEvent(ProgressionStatus::Complete, std::to_string(level));
}
