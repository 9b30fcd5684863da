#include "platform/scene/services/social_sdk.h"

#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "platform/scene/services/report_file.h"

namespace {
KitState& state() { return Engine::Current().kits(); }
void Report(nlohmann::json event) {
    Engine::Current().journal().Record("social", event);
    event["service"] = "social";
    ReportFile::Append(event);
}
Routine CompleteInit(SocialSdk::InitCallback onInit) {
    co_await NextFrame();
    state().socialInitialized = true;
    state().socialInitializing = false;
    Report({{"event", "initialized"}});
    if (onInit) onInit();
}
}  // namespace

bool SocialSdk::IsInitialized() { return Engine::HasCurrent() && state().socialInitialized; }

void SocialSdk::Init(InitCallback onInit, VisibilityCallback onVisibility) {
    state().socialOnVisibility = std::move(onVisibility);
    if (state().socialInitializing) return;
    state().socialInitializing = true;
    Report({{"event", "init"}});
    CompleteInit(std::move(onInit));
}

void SocialSdk::ActivateApp() { Report({{"event", "activateApp"}}); }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    Report({{"event", "setAdvertiserTrackingEnabled"}, {"enabled", enabled}});
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                            const std::map<std::string, int>& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [k, v] : parameters) params[k] = v;
    Report({{"event", "appEvent"}, {"name", name}, {"valueToSum", valueToSum ? nlohmann::json(*valueToSum) : nlohmann::json()},
            {"parameters", params}});
}

void SocialSdk::ReportVisibility(bool gameShown) {
    if (state().socialOnVisibility) state().socialOnVisibility(gameShown);
}
