// The shipped interface on phone shapes, upright and on its side, measured as drawn (texts cut to
// their letters): what must stand inside its plate does, and what must not touch does not.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "feedback/level_up_text_prefab.h"
#include "platform/core/engine_fixture.h"
#include "platform/render/test_font.h"
#include "platform/render/text_layout.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/input_state.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_occupancy.h"
#include "platform/scene/ui/ui_walker.h"
#include "platform/store/store_failures.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_control.h"
#include "runner/player_level.h"
#include "ui/game_manager.h"
#include "ui/menu_screen.h"
#include "ui/ui_types.h"

namespace screen_layout_test {

struct Screen {
    int width;
    int height;
};
// googletest finds this by argument-dependent lookup and prints a failing parameter as "360x800"
// instead of as raw bytes, so it must stay in the namespace of `Screen`.
void PrintTo(const Screen& s, std::ostream* out) { *out << s.width << "x" << s.height; }

class ScreenLayoutTest : public EngineFixture, public ::testing::WithParamInterface<Screen> {
protected:
    // The content is prepared here but no scene is loaded. That waits for `Start`, so a test can
    // first put its own values into the store.
    ScreenLayoutTest() {
        RegisterGameTypes();
        content_ = std::make_unique<ContentDb>(GR_SOURCE_CONTENT, engine);
        engine.input().SetScreenSize({GetParam().width, GetParam().height});
    }

    void Start() {
        engine.LoadSceneNow(0);
        Frames(10, 1.0 / 60.0);
    }

    // Where the object at `path` shows now, in pixels; false when it is hidden or faded out.
    bool Shown(const std::string& path, UiRect& out) {
        // A path that finds nothing gives a null target, which matches no node, so a missing
        // object counts as not shown. `out` is written only when the target is met with a
        // rectangle and an alpha above 0.01; callers must not read it after a false result.
        const GameObject* target = GameObject::FindByPath(path);
        bool found = false;
        UiWalker::Walk(engine, false, [&](const UiNode& node) {
            if (node.alpha <= 0.01f) return false;
            if (node.object == target && node.rect) {
                out = UiOccupancy::Shown(node);
                found = true;
            }
            return !found;
        });
        return found;
    }

    // Where the letters of the label at `path` are drawn, measured with the real font: as wide as
    // they lay out, as high as a capital, placed by the label's alignment.
    bool Letters(const std::string& path, UiRect& out) {
        const GameObject* target = GameObject::FindByPath(path);
        bool found = false;
        UiWalker::Walk(engine, false, [&](const UiNode& node) {
            if (node.alpha <= 0.01f) return false;
            if (node.object == target && node.rect && node.label) {
                const UiRect box = node.ScreenRect();
                // The scale is taken without its sign, so a mirrored label still gets a positive
                // letter size. The box width goes in as well, since the size may depend on the
                // room the label has.
                const float em = node.label->Em(node.pixelsPerUnit * std::abs(node.placement.scale.y), box.width);
                const float width = TextLayout(TestFont::Get()).Measure(node.label->text, em).x;
                const float height = 0.75f * em;
                // With a box at x 100, 200 wide, and letters 80 wide, the letters start at 100
                // when left-aligned, at 220 when right-aligned and at 160 when centred. Letters
                // wider than the box are not clipped: at 260 wide and centred they start at 70, so
                // an overrun shows up in the overlap checks.
                const float x = node.label->alignment == TextAlign::Left    ? box.x
                                : node.label->alignment == TextAlign::Right ? box.x + box.width - width
                                                                            : box.x + (box.width - width) * 0.5f;
                // Vertically the letters are centred whatever the alignment: an em of 40 gives a
                // height of 30, which leaves 10 above and below in a box 50 high.
                out = {x, box.y + (box.height - height) * 0.5f, width, height};
                found = true;
            }
            return !found;
        });
        return found;
    }

    static std::string Pixels(const UiRect& r) {
        std::ostringstream out;
        out << "(" << r.x << ", " << r.y << ") " << r.width << "x" << r.height;
        return out.str();
    }

    // Edges may coincide, so an object exactly as large as its plate passes. A hidden object fails
    // the test, but the ASSERT leaves only this helper and the calling test runs on.
    void ExpectInside(const std::string& inner, const std::string& outer) {
        UiRect a, b;
        ASSERT_TRUE(Shown(inner, a)) << inner;
        ASSERT_TRUE(Shown(outer, b)) << outer;
        EXPECT_TRUE(a.x >= b.x && a.y >= b.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height)
            << inner << " at " << Pixels(a) << " is not inside " << outer << " at " << Pixels(b);
    }

    // Both shown and touching.
    bool Touch(const std::string& one, const std::string& other, std::string& why) {
        // Something hidden touches nothing: if either object is not shown the answer is false and
        // `why` keeps its old value. The rectangles are the shown ones, with texts cut to their
        // letters.
        UiRect a, b;
        if (!Shown(one, a) || !Shown(other, b) || !UiOccupancy::Overlap(a, b)) return false;
        why = one + " at " + Pixels(a) + " touches " + other + " at " + Pixels(b);
        return true;
    }
    // This also passes when either object is not shown, so a test that needs both on screen has to
    // assert that separately.
    void ExpectApart(const std::string& one, const std::string& other) {
        std::string why;
        EXPECT_FALSE(Touch(one, other, why)) << why;
    }

    std::unique_ptr<ContentDb> content_;
};

constexpr const char* kNoticePlate = "Canvas/Popups/Alert/Plate";
constexpr const char* kNoticeText = "Canvas/Popups/Alert/Plate/Text";

TEST_P(ScreenLayoutTest, SaveNoticesStayOnTheirPlateAndOffTheFirstMenuHints) {
    Start();
    // Each entry raises one kind of notice. They are played one after the other in the same scene,
    // with nothing closed in between, so each text has to replace the last on the same plate.
    const std::function<void()> notices[] = {
        [this] { engine.storeFailures().ReportSalvage("a damaged save", 0, -1); },
        [this] { engine.storeFailures().ReportSalvage("a damaged save", 12, 3); },
        [this] { engine.storeFailures().ReportNoStorage("no storage"); },
        [this] { engine.storeFailures().Report("a refused write", StoreFailures::Notice::KeptForSession); },
        [this] { engine.storeFailures().Report("a refused write"); },
    };
    for (const auto& notice : notices) {
        notice();
        // A third of a second for the new notice to come up before it is measured.
        Frames(20, 1.0 / 60.0);
        UiRect text;
        // Asserted before the distance checks, since `ExpectApart` would accept a notice that
        // never appeared. The trace then adds the wording of the current notice to any failure
        // below.
        ASSERT_TRUE(Shown(kNoticeText, text));
        SCOPED_TRACE(GameObject::FindByPath(kNoticeText)->GetComponent<TextLabel>()->text);
        ExpectInside(kNoticeText, kNoticePlate);
        for (const char* hint : {"Canvas/Menu/Level", "Canvas/Menu/Hint", "Canvas/Menu/Tutorial/Text", "Canvas/Menu/Tutorial/Hand"})
            ExpectApart(kNoticePlate, hint);
    }
}

TEST_P(ScreenLayoutTest, VictoryControlsLeaveTheRunnerAndItsNumberInView) {
    Start();
    MenuScreen::Instance().StartGame();
    Frames(60, 1.0 / 60.0);
    GameManager::Instance().Victory();
    Frames(90, 1.0 / 60.0);
    // Controls that are not shown are skipped in the loop below, so the screen itself is first
    // required to be active.
    ASSERT_TRUE(GameObject::FindByPath("Canvas/Victory")->activeInHierarchy());
    const Camera& camera = *Camera::main();
    PlayerLevel& grown = *Player::Instance().playerLevel;
    // Feet and head are world positions taken after the victory frames have run. The camera
    // projects them to pixels below, so they can be compared with interface rectangles.
    const glm::vec3 feet = Player::Instance().playerControl->transform().position();
    const glm::vec3 head = grown.currentPlayerBody->levelLocator->position();
    UiRect number;
    ASSERT_TRUE(UiOccupancy::LabelRect(*grown.levelLabel, camera, number));
    for (const char* control : {"Canvas/Victory/Claim", "Canvas/Victory/Video", "Canvas/Victory/Title", "Canvas/Victory/Reward"}) {
        UiRect r;
        // A control may be absent from this victory screen, in which case it cannot cover
        // anything.
        if (!Shown(control, r)) continue;
        for (const glm::vec3& point : {feet, head}) {
            const glm::vec3 p = camera.WorldToScreenPoint(point);
            // Overlap works on rectangles, so the projected point becomes a square of 2 by 2
            // pixels around it: a point at (180, 300) is tested as the square from (179, 299) to
            // (181, 301).
            EXPECT_FALSE(UiOccupancy::Overlap(r, {p.x - 1.0f, p.y - 1.0f, 2.0f, 2.0f})) << control << " at " << Pixels(r) << " covers the runner";
        }
        EXPECT_FALSE(UiOccupancy::Overlap(r, number)) << control << " at " << Pixels(r) << " covers the runner's number at " << Pixels(number);
    }
}

TEST_P(ScreenLayoutTest, BigNumbersKeepClearOfTheirIconsAndNeighbours) {
    // Stored before `Start`, so the scene loads with these values and its labels have long numbers
    // to show from the first frame.
    store.SetInt("COINS", 999999);
    store.SetInt("WEAPON_UPGRADE", 99999);
    store.SetInt("GEM_UPGRADE", 214748363);
    store.SetInt("Level", 12);
    Start();
    struct Apart {
        const char* letters;
        const char* other;
    };
    // The first of each pair is measured by its drawn letters, the second by what it shows. A
    // label's box may therefore reach over its neighbour as long as its letters do not.
    const Apart pairs[] = {
        {"Canvas/Menu/Coins/Amount", "Canvas/Menu/Coins/Icon"},
        {"Canvas/Menu/Level", "Canvas/Menu/Coins"},
        {"Canvas/Menu/Level", "Canvas/Menu/Settings"},
        {"Canvas/Menu/WeaponUpgrade/Price/Amount", "Canvas/Menu/WeaponUpgrade/Price/Coin"},
        {"Canvas/Menu/GemUpgrade/Price/Amount", "Canvas/Menu/GemUpgrade/Price/Coin"},
    };
    for (const Apart& pair : pairs) {
        UiRect letters, other;
        ASSERT_TRUE(Letters(pair.letters, letters)) << pair.letters;
        ASSERT_TRUE(Shown(pair.other, other)) << pair.other;
        SCOPED_TRACE(GameObject::FindByPath(pair.letters)->GetComponent<TextLabel>()->text);
        EXPECT_FALSE(UiOccupancy::Overlap(letters, other))
            << pair.letters << " at " << Pixels(letters) << " touches " << pair.other << " at " << Pixels(other);
        const UiRect box = GameObject::FindByPath(pair.letters)->GetComponent<RectTransform>()->ScreenRect();
        // Half a pixel is allowed for rounding: in a box 120 wide, letters of 120.4 pass and
        // letters of 120.6 fail.
        EXPECT_LE(letters.width, box.width + 0.5f) << pair.letters << " runs out of its box";
    }
}

TEST_P(ScreenLayoutTest, TheMenuIsGoneBeforeTheRunsInterfaceShows) {
    Start();
    const GameObject* menu = GameObject::FindByPath("Canvas/Menu");
    const GameObject* hud = GameObject::FindByPath("Canvas/InGame");
    // What each screen paints now, with the object painting it.
    auto painted = [this](const GameObject* screen) {
        std::vector<std::pair<std::string, UiRect>> out;
        UiWalker::Walk(engine, false, [&](const UiNode& node) {
            if (node.alpha <= 0.01f) return false;
            bool under = false;
            // Climbs from the node towards the root and stops at the screen, so the screen's own
            // object counts as well as everything below it.
            for (const Transform* t = &node.object->transform(); t && !under; t = t->parent()) under = &t->gameObject() == screen;
            // Plain containers and fully transparent images are left out: they may lie over the
            // other screen without anything being seen. Both the image and the label are
            // considered, as a node can carry either.
            const bool paints = (node.image && node.image->color.a > 0.0f) || (node.label && node.label->Paints());
            if (under && node.rect && paints) out.emplace_back(node.object->Path(), UiOccupancy::Shown(node));
            // Unlike the searches in the fixture, this walk has no single target and goes on to
            // collect everything painted.
            return true;
        });
        return out;
    };
    MenuScreen::Instance().StartGame();
    bool hudShown = false;
    // Frames run one at a time because an overlap during the change of screens could last a single
    // frame. Half a second is covered, and in each frame every painted part of the menu is
    // compared with every painted part of the run's interface.
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1, 1.0 / 60.0);
        const auto outgoing = painted(menu);
        const auto incoming = painted(hud);
        hudShown = hudShown || !incoming.empty();
        for (const auto& [one, a] : outgoing)
            for (const auto& [other, b] : incoming)
                EXPECT_FALSE(UiOccupancy::Overlap(a, b)) << "frame " << frame << ": " << one << " over " << other;
    }
    // If the run's interface never painted, the loops above would have no pairs to compare and
    // would pass, so its appearance is checked separately.
    EXPECT_TRUE(hudShown);
    EXPECT_FALSE(menu->activeInHierarchy());
}

TEST_P(ScreenLayoutTest, ALongGainAtTheKerbStaysWholeOnTheScreen) {
    Start();
    MenuScreen::Instance().StartGame();
    const glm::vec2 size{static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    // On a 360x800 screen the finger lands at (180, 320). The move below takes it half a width
    // sideways, to x 360 for the right kerb or x 0 for the left.
    const glm::vec2 finger = size * glm::vec2(0.5f, 0.4f);
    for (float side : {1.0f, -1.0f}) {
        SCOPED_TRACE(side > 0 ? "right kerb" : "left kerb");
        engine.input().Queue({InputState::EventKind::TouchBegin, finger, {}});
        Frames(1, 1.0 / 30.0);
        engine.input().Queue({InputState::EventKind::TouchMove, finger + glm::vec2(side * size.x * 0.5f, 0.0f), {}});
        // One second of frames with the finger held at the edge, so the runner has time to reach
        // the kerb before the gain is raised.
        Frames(30, 1.0 / 30.0);
        engine.input().Queue({InputState::EventKind::TouchEnd, finger + glm::vec2(side * size.x * 0.5f, 0.0f), {}});
        PlayerLevel& grown = *Player::Instance().playerLevel;
        // The release queued above is handled only when the next frame runs, so the gain is raised
        // at the runner's place while it still stands where the drag took it.
        grown.IncreaseLevelFromKill(3200009, Player::Instance().playerControl->transform().position());
        const TextLabel& gain = *grown.levelTextPrefab->levelText;
        int shown = 0;  // it pops a moment after the fight
        // Ends after 20 measured frames, or after 90 frames (3 seconds) if the text does not show
        // for long enough. Frames skipped below use up the 90 but do not count towards the 20.
        for (int frame = 0; frame < 90 && shown < 20; ++frame) {
            Frames(1, 1.0 / 30.0);
            UiRect r;
            // A text without a rectangle, or one narrower than 20 pixels, says nothing about how
            // the full-size gain fits.
            if (!UiOccupancy::LabelRect(gain, *Camera::main(), r) || r.width < 20.0f) continue;  // still popping up
            ++shown;
            EXPECT_TRUE(UiOccupancy::Inside(r, size)) << "frame " << frame << ": " << gain.text << " at " << Pixels(r);
        }
        // Guards against a loop that skipped its frames: without the full 20 measurements the
        // check inside could have passed on few or none.
        EXPECT_EQ(shown, 20) << "the gain showed";
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenLayoutTest,
                         ::testing::Values(Screen{360, 800}, Screen{390, 844}, Screen{540, 960}, Screen{844, 390}),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names and needs each to be unique, hence the "x" between the sizes,
                             // as in "844x390".
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace screen_layout_test
