/*
 * Checks where a haptic request ends up. HapticKit::Play enters it in the engine's "haptics"
 * journal channel either way, and passes it to the device given to SetDevice or, without one,
 * writes it to the log. The device is static state that would outlast a test, so the fixture
 * removes it after each one.
 */
#include "platform/scene/haptics/haptic_kit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine_fixture.h"

namespace {

class RecordingDevice : public HapticDevice {
public:
    explicit RecordingDevice(std::vector<HapticKind>& played) : played_(played) {}
    void Play(HapticKind kind) override { played_.push_back(kind); }

private:
    // The kit owns the device, so the record lives in the test's own vector, which must outlive
    // the device.
    std::vector<HapticKind>& played_;
};

class HapticKitTest : public EngineFixture {
protected:
    void TearDown() override { HapticKit::SetDevice(nullptr); }
};

const struct {
    HapticKind kind;
    const char* name;
} kKinds[] = {
    {HapticKind::LightImpact, "LightImpact"}, {HapticKind::MediumImpact, "MediumImpact"},
    {HapticKind::HeavyImpact, "HeavyImpact"}, {HapticKind::Success, "Success"},
    {HapticKind::Failure, "Failure"},
};

}  // namespace

TEST_F(HapticKitTest, WithoutADeviceEveryKindIsJournaledAndLogged) {
    for (const auto& k : kKinds) HapticKit::Play(k.kind);
    const auto& journal = engine.journal().Channel("haptics");
    // An assertion, because the loop below indexes the journal by the position in kKinds.
    ASSERT_EQ(journal.size(), std::size(kKinds));
    for (size_t i = 0; i < std::size(kKinds); ++i) {
        EXPECT_EQ(journal[i], nlohmann::json({{"kind", kKinds[i].name}}));
        EXPECT_EQ(CountLog(LogLevel::Info, {"haptic: " + std::string(kKinds[i].name)}), 1) << JournalText();
    }
}

TEST_F(HapticKitTest, APluggedDeviceGetsTheRequestsInsteadOfTheLog) {
    std::vector<HapticKind> played;
    HapticKit::SetDevice(std::make_unique<RecordingDevice>(played));
    HapticKit::Play(HapticKind::HeavyImpact);
    HapticKit::Play(HapticKind::Success);

    EXPECT_EQ(played, (std::vector<HapticKind>{HapticKind::HeavyImpact, HapticKind::Success}));
    EXPECT_EQ(engine.journal().Channel("haptics").size(), 2u);
    EXPECT_EQ(CountLog(LogLevel::Info), 0);

    // Without the device, requests go back to the log and the record stays at two.
    HapticKit::SetDevice(nullptr);
    HapticKit::Play(HapticKind::Failure);
    EXPECT_EQ(played.size(), 2u);
    EXPECT_EQ(CountLog(LogLevel::Info, {"haptic: Failure"}), 1);
}
