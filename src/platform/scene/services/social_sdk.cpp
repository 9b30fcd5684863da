/*
 * Reports app events on the "social" channel of ReportFile and keeps the SDK's flags and
 * visibility callback in the engine's kits. Init starts a detached routine that waits for the next
 * frame, sets the flags and calls back. Lines share the kits' reportLine buffer, so each is sent
 * before another is begun.
 */
#include "platform/scene/services/social_sdk.h"

#include "platform/scene/engine.h"
#include "platform/scene/routine.h"
#include "platform/scene/services/event_line.h"
#include "platform/scene/services/report_file.h"

namespace {
KitState& state() { return Engine::Current().kits(); }
// Adds service last, so it suits only lines whose other keys sort before it.
void Report(EventLine& line) { ReportFile::Send("social", line.Text("service", "social").End()); }
// An event with nothing but its name.
void Report(const char* event) {
    if (!ReportFile::Wanted()) return;
    EventLine line(state().reportLine);
    Report(line.Text("event", event));
}
// onInit is taken by value so that it lives in the coroutine frame across the wait. The flags
// change before the callback, which therefore already finds the SDK initialized.
Routine CompleteInit(SocialSdk::InitCallback onInit) {
    co_await NextFrame();
    state().socialInitialized = true;
    state().socialInitializing = false;
    Report("initialized");
    if (onInit) onInit();
}
}  // namespace

bool SocialSdk::IsInitialized() { return Engine::HasCurrent() && state().socialInitialized; }

void SocialSdk::Init(InitCallback onInit, VisibilityCallback onVisibility) {
    // Replaced even while an earlier Init is pending; the onInit of such a second call is dropped.
    state().socialOnVisibility = std::move(onVisibility);
    if (state().socialInitializing) return;
    state().socialInitializing = true;
    Report("init");
    CompleteInit(std::move(onInit));
}

void SocialSdk::ActivateApp() { Report("activateApp"); }

void SocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
    if (!ReportFile::Wanted()) return;
    EventLine line(state().reportLine);
    Report(line.Bool("enabled", enabled).Text("event", "setAdvertiserTrackingEnabled"));
}

void SocialSdk::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                            std::initializer_list<std::pair<std::string_view, int>> parameters) {
    if (!ReportFile::Wanted()) return;
    EventLine line(state().reportLine);
    line.Text("event", "appEvent").Text("name", name).Open("parameters");
    for (const auto& [key, value] : parameters) line.Int(key, value);
    // Written here rather than by Report because valueToSum sorts after service.
    line.Close().Text("service", "social");
    ReportFile::Send("social", line.Number("valueToSum", valueToSum).End());
}

void SocialSdk::ReportVisibility(bool gameShown) {
    if (state().socialOnVisibility) state().socialOnVisibility(gameShown);
}
