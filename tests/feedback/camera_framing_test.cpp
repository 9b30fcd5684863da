// The shipped game's framing on every screen shape: while the runner runs a level with straights,
// bends both ways and slopes both ways, held at either kerb or in the middle, small or as big as
// any level makes it, its feet, its head, its number and the numbers of the row ahead stand on
// the screen and clear of every piece of the interface shown, and the row's numbers clear of
// each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/engine_fixture.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/input_state.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_occupancy.h"
#include "runner/gates/gate.h"
#include "runner/gates/gate_group.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "ui/menu_screen.h"
#include "ui/ui_types.h"

namespace camera_framing_test {

constexpr double kFrame = 1.0 / 30.0;
// Nearer than this a row is being entered: its numbers have been read.
constexpr float kReadBefore = 3.0f;

struct Screen {
    int width;
    int height;
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

// Level 6 has a row after a left bend and one behind a right bend and a pickup; level 10 has
// rows after a left bend, a right bend and a rise.
const int kLevels[] = {5, 9};
const float kOffsets[] = {-5.0f, 0.0f, 5.0f};
const int32_t kRunnerLevels[] = {1, 1000, std::numeric_limits<int32_t>::max()};

class CameraFramingTest : public EngineFixture, public ::testing::WithParamInterface<Screen> {
protected:
    CameraFramingTest() {
        RegisterGameTypes();
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine);
    }

    // Plays level counter `counter` with the runner at `offset` and `level`, meeting nothing, and
    // returns what stood off the screen or under the interface, one line each (first few only).
    std::vector<std::string> Run(int counter, float offset, int32_t level) {
        engine.input().SetScreenSize({GetParam().width, GetParam().height});
        store.SetInt("Level", counter);
        engine.LoadSceneNow(0);
        Frames(10, kFrame);
        MenuScreen::Instance().StartGame();
        Player& player = Player::Instance();
        PlayerLevel& grown = *player.playerLevel;
        grown.currentLevel = grown.instantLevel = level;
        grown.UpdateScale();
        grown.UpdateText();
        // A ghost: it passes through gates, pickups and the finish alike.
        for (Collider* c : player.playerControl->gameObject().GetComponents<Collider>()) c->SetEnabled(false);
        std::vector<GateGroup*> rows = GameObject::FindByPath("GameLevel")->GetComponentsInChildren<GateGroup>(true);
        const Camera& camera = *Camera::main();
        const TextLabel& number = *grown.levelLabel;
        std::vector<std::string> faults;
        int checkedRows = 0;
        GateGroup* lastRow = nullptr;
        for (int frame = 0; frame < 1800 && faults.size() < 4; ++frame) {
            // A finger put down and dragged half the screen's width holds the runner at the kerb.
            const glm::vec2 finger = Size() * glm::vec2(0.5f, 0.4f);
            if (offset != 0.0f && frame == 0) engine.input().Queue({InputState::EventKind::TouchBegin, finger, {}});
            if (offset != 0.0f && frame == 1)
                engine.input().Queue({InputState::EventKind::TouchMove, finger + glm::vec2(offset / 5.0f * Size().x * 0.5f, 0.0f), {}});
            Frames(1, kFrame);
            const Transform& base = player.playerFollower->transform();
            std::string where = player.playerFollower->spline ? player.playerFollower->spline->gameObject().name : "?";
            auto fault = [&](const std::string& what) {
                std::ostringstream line;
                line << "frame " << frame << " on " << where << ": " << what;
                faults.push_back(line.str());
            };
            if (frame < 45) continue;  // the runner steering out to its offset and the camera settling
            if (offset != 0.0f && std::abs(player.playerControl->transform().localPosition().x - offset) > 0.05f)
                fault("the runner is not held at its offset");
            const glm::vec3 feet = player.playerControl->transform().position();
            const glm::vec3 head = grown.currentPlayerBody->levelLocator->position();
            CheckPoint(camera, feet, "feet", fault);
            CheckPoint(camera, head, "head", fault);
            CheckLabel(camera, number, "the runner's number", fault);
            GateGroup* next = nullptr;
            float nearest = 1e9f;
            for (GateGroup* row : rows) {
                const float ahead = glm::dot(row->transform().position() - base.position(), base.forward());
                if (row->setup && ahead > kReadBefore && ahead < nearest) {
                    nearest = ahead;
                    next = row;
                }
            }
            if (!next) continue;
            if (next != lastRow) ++checkedRows;
            lastRow = next;
            // Each number with its badge, and no two of a row running into each other.
            std::vector<UiRect> shown;
            for (const Ref<Gate>& gate : next->possibleGates) {
                if (!gate->levelParent->gameObject().activeInHierarchy()) continue;
                CheckLabel(camera, *gate->levelLabel, "gate number " + gate->levelLabel->text, fault);
                for (const TextLabel* label : {gate->levelLabel.TryGet(), gate->cueLabel.TryGet()}) {
                    UiRect r;
                    if (!label || !UiOccupancy::LabelRect(*label, camera, r)) continue;
                    for (const UiRect& other : shown)
                        if (UiOccupancy::Overlap(other, r)) fault("gate number " + gate->levelLabel->text + " runs into its neighbour");
                    shown.push_back(r);
                }
            }
        }
        if (checkedRows < 4) faults.push_back("only " + std::to_string(checkedRows) + " rows came up");
        return faults;
    }

    template <class Fault>
    void CheckPoint(const Camera& camera, glm::vec3 world, const std::string& what, Fault& fault) {
        const glm::vec3 p = camera.WorldToScreenPoint(world);
        const UiRect dot{p.x - 1.0f, p.y - 1.0f, 2.0f, 2.0f};
        if (p.z <= camera.nearClip || !UiOccupancy::Inside(dot, Size())) fault(what + " off the screen");
        else Uncovered(dot, what, fault);
    }

    template <class Fault>
    void CheckLabel(const Camera& camera, const TextLabel& label, const std::string& what, Fault& fault) {
        UiRect r;
        if (!UiOccupancy::LabelRect(label, camera, r) || !UiOccupancy::Inside(r, Size())) fault(what + " off the screen");
        else Uncovered(r, what, fault);
    }

    template <class Fault>
    void Uncovered(const UiRect& r, const std::string& what, Fault& fault) {
        for (const UiRect& ui : UiOccupancy::Taken(engine))
            if (UiOccupancy::Overlap(ui, r)) {
                std::ostringstream line;
                line << what << " at " << Pixels(r) << " under the interface at " << Pixels(ui);
                fault(line.str());
                return;
            }
    }

    static std::string Pixels(const UiRect& r) {
        std::ostringstream out;
        out << "(" << static_cast<int>(r.x) << ", " << static_cast<int>(r.y) << ") " << static_cast<int>(r.width) << "x"
            << static_cast<int>(r.height);
        return out.str();
    }

    glm::vec2 Size() const { return {static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)}; }

    std::unique_ptr<ContentDb> content_;
};

TEST_P(CameraFramingTest, RunnerNumberAndNextRowStayOnScreenAndClearOfTheInterface) {
    for (int counter : kLevels)
        for (float offset : kOffsets)
            for (int32_t level : kRunnerLevels) {
                SCOPED_TRACE("level counter " + std::to_string(counter) + ", runner at x " + std::to_string(offset) +
                             ", runner level " + std::to_string(level));
                for (const std::string& fault : Run(counter, offset, level)) ADD_FAILURE() << fault;
            }
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFramingTest,
                         ::testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{540, 960}, Screen{768, 1024},
                                           Screen{844, 390}, Screen{1080, 1920}, Screen{360, 840}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace camera_framing_test
