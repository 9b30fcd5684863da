/*
 * Calls the five vibration operations by their registered names and checks the haptic kinds that
 * reach the engine's journal, with the switch on and off. One table pairs each operation with its
 * expected kind and also fixes the call order, so the journal can be compared with it entry by
 * entry.
 */
#include "feedback/vibration_manager.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/scene/type_registry.h"
#include "ui/ui_types.h"

namespace {

const struct {
    const char* operation;
    const char* kind;
} kOperations[] = {
    {"SmallVibration", "LightImpact"}, {"MediumVibration", "MediumImpact"}, {"StrongVibration", "HeavyImpact"},
    {"Fail", "Failure"},               {"Victory", "Success"},
};

class VibrationManagerTest : public EngineFixture {
protected:
    // Call looks the methods up in the type registry, so the types are registered before any test
    // body runs.
    VibrationManagerTest() { RegisterGameTypes(); }

    // Through the registered methods, as authored events and scripts call them.
    static void Call(const char* name) {
        const MethodCall* call = TypeRegistry::Get().Find<VibrationManager>()->methods->Find(name);
        // Stops this helper before the null call; the test itself goes on.
        ASSERT_NE(call, nullptr) << name;
        (*call)(VibrationManager::Instance(), nlohmann::json::array());
    }
    void CallAllFive() {
        for (const auto& op : kOperations) Call(op.operation);
    }
    const std::vector<nlohmann::json>& Haptics() { return engine.journal().Channel("haptics"); }
};

}  // namespace

TEST_F(VibrationManagerTest, EachOperationAsksForItsHaptic) {
    EXPECT_TRUE(VibrationManager::Instance().useVibration);
    CallAllFive();
    ASSERT_EQ(Haptics().size(), std::size(kOperations));
    for (size_t i = 0; i < std::size(kOperations); ++i)
        EXPECT_EQ(Haptics()[i], nlohmann::json({{"kind", kOperations[i].kind}})) << kOperations[i].operation;
}

TEST_F(VibrationManagerTest, SwitchedOffNothingReachesTheKitUntilSwitchedOnAgain) {
    Call("ToggleVibration");
    EXPECT_FALSE(VibrationManager::Instance().useVibration);
    CallAllFive();
    EXPECT_TRUE(Haptics().empty());
    EXPECT_EQ(CountLog(LogLevel::Info, {"haptic:"}), 0);

    Call("ToggleVibration");
    CallAllFive();
    // The journal keeps growing, so five in total means the switched-off round added none; the
    // same count after the next round shows that the flag works without ToggleVibration.
    EXPECT_EQ(Haptics().size(), std::size(kOperations));

    // The settings views flip the flag directly.
    VibrationManager::Instance().useVibration = false;
    CallAllFive();
    EXPECT_EQ(Haptics().size(), std::size(kOperations));
}
