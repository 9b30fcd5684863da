// Layout of UI rectangles: anchors, pivots, nesting, scales, and the canvas scale on real screens.
#include "platform/scene/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/game_object.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/ui_scene.h"

namespace {

// Compares each component to within 0.001 canvas units. The checks are EXPECT rather than ASSERT,
// so one wrong rect reports its minimum and size mismatches together.
void ExpectRect(const RectTransform::Rect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// One row of the layout table. The expected corner and size are in canvas units with y pointing
// up, so {0, 0} is the canvas's bottom-left corner.
struct LayoutCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    glm::vec2 expectMin, expectSize;
};

TEST(RectTransformLayout, AnchorsPivotAndSizeOnTheReferenceCanvas) {
    // The size is the anchor span times the parent's size, plus the size field. The pivot lands at
    // the same fraction of the anchor span, plus the position, and the minimum is that point less
    // pivot times size. For "bottom bar" the width is 1080 - 40 = 1040 and the pivot's x is 540,
    // so the minimum x is 540 - 520 = 20; its y is 0 + 50 with a pivot at the bottom. For
    // "off-centre pivot" the minimum is 540 - 0.25 x 400 = 440 and 960 - 0.75 x 200 = 810.
    const LayoutCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910}, {200, 100}},
        {"bottom centre, raised", {0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {600, 160}, {240, 120}, {600, 160}},
        {"bottom-left pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 60}, {10, 20}, {50, 60}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-30, -30}, {100, 100}, {950, 1790}, {100, 100}},
        {"off-centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.25f, 0.75f}, {0, 0}, {400, 200}, {440, 810}, {400, 200}},
        {"stretched full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1080, 1920}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}, {50, 100}, {980, 1720}},
        {"stretched, shifted", {0, 0}, {1, 1}, {0.5f, 0.5f}, {30, -40}, {0, 0}, {30, -40}, {1080, 1920}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 50}, {-40, 120}, {20, 50}, {1040, 120}},
        {"top half, pivot at top", {0, 0.5f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 960}, {1080, 960}},
    };
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // AddRect sets both anchors to one point, which cannot describe a stretched rect. The {}
        // is only a placeholder, and both anchors are overwritten before the rect is read.
        RectTransform* r = scene.AddRect(canvas->gameObject(), c.name, {}, c.pivot, c.position, c.size);
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        ExpectRect(r->CanvasRect(), c.expectMin, c.expectSize);
    }
}

TEST(RectTransformLayout, ChildrenAreLaidOutInTheirParentsRect) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    RectTransform* panel = scene.AddRect(canvas->gameObject(), "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    RectTransform* lower = scene.AddRect(panel->gameObject(), "Lower", {}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    lower->anchorMin = {0, 0};
    lower->anchorMax = {1, 0.5f};
    RectTransform* corner = scene.AddRect(panel->gameObject(), "Corner", {1, 1}, {1, 1}, {0, 0}, {50, 50});
    RectTransform* inner = scene.AddRect(lower->gameObject(), "Inner", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20});

    // The panel is centred on (540, 960), so its minimum is 200 less on each axis. Lower spans the
    // panel's full width and bottom half. Corner hangs from the panel's top-right point (740,
    // 1160), and Inner sits around Lower's centre (540, 860), which is two levels of nesting.
    ExpectRect(panel->CanvasRect(), {340, 760}, {400, 400});
    ExpectRect(lower->CanvasRect(), {340, 760}, {400, 200});
    ExpectRect(corner->CanvasRect(), {690, 1110}, {50, 50});
    ExpectRect(inner->CanvasRect(), {530, 850}, {20, 20});

    // The parent moves: every descendant follows.
    panel->SetAnchoredPosition({100, -100});
    // Only the panel was changed, so the grandchild's move from (530, 850) to (630, 750) shows
    // that rects are worked out from the current parents and not kept from the earlier read.
    ExpectRect(inner->CanvasRect(), {630, 750}, {20, 20});

    // An object without a RectTransform passes its parent's rect through.
    GameObject* plain = GameObject::Create("Plain", &panel->transform());
    RectTransform* under = scene.AddRect(*plain, "Under", {0, 0}, {0, 0}, {0, 0}, {10, 10});
    // The panel's corner is now (340 + 100, 760 - 100), and Under starts exactly there although
    // its direct parent has no rect of its own.
    ExpectRect(under->CanvasRect(), {440, 660}, {10, 10});
}

TEST(RectTransformLayout, LocalScaleScalesAroundThePivotAndCarriesToChildren) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    // Pivot at the bottom-left corner of a 400x400 panel at (100, 100).
    RectTransform* panel = scene.AddRect(canvas->gameObject(), "Panel", {0, 0}, {0, 0}, {100, 100}, {400, 400});
    RectTransform* top = scene.AddRect(panel->gameObject(), "Top", {0.5f, 1}, {0.5f, 1}, {0, 0}, {100, 100});
    // Unscaled, the panel covers 100 to 500 on both axes, so its top-centre is (300, 500). Top
    // hangs from there: 300 - 50 and 500 - 100.
    ExpectRect(top->CanvasRect(), {250, 400}, {100, 100});

    // The panel's pivot is its bottom-left corner, so that corner stays at (100, 100) while the
    // far edges come in to 300. Top's pivot moves to (200, 300) and its size halves to 50, giving
    // a minimum of (175, 250).
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panel->CanvasRect(), {100, 100}, {200, 200});
    ExpectRect(top->CanvasRect(), {175, 250}, {50, 50});

    // A pop of the child on top of the parent's scale: around the child's own pivot (its top-centre).
    top->transform().SetLocalScale({2, 2, 1});
    // The scales multiply, 0.5 x 2 = 1, so the size is 100 again. The pivot stays at (200, 300),
    // so the rect grows sideways and downwards from it: 200 - 50 and 300 - 100.
    ExpectRect(top->CanvasRect(), {150, 200}, {100, 100});

    // A mirrored rect still covers the same area.
    panel->transform().SetLocalScale({1, 1, 1});
    top->transform().SetLocalScale({-1, 1, 1});
    // The pivot is at half the width, so flipping x swaps the left and right edges. The rect must
    // still come out with a positive width and its minimum on the left.
    ExpectRect(top->CanvasRect(), {250, 400}, {100, 100});
}

TEST(RectTransformLayout, ObjectWithTheCanvasFillsTheCanvas) {
    // Half the reference size gives a scale of 0.5, so the same rect reads as 1080 x 1920 in
    // canvas units and 540 x 960 in pixels.
    UiScene scene({540, 960});
    Canvas* canvas = scene.AddCanvas("Canvas");
    RectTransform* own = canvas->gameObject().AddComponent<RectTransform>();
    own->sizeDelta = {10, 10};  // ignored: the canvas decides
    ExpectRect(own->CanvasRect(), {0, 0}, {1080, 1920});
    ExpectPixels(own->ScreenRect(), {0, 0, 540, 960});
}

// One screen with the scale, canvas size and button pixels expected on it. A match of 0 follows
// the width and 1 follows the height; rows that leave out the last field do not expand.
struct ScreenCase {
    const char* name;
    glm::ivec2 screen;
    float match;
    float scale;
    glm::vec2 canvasSize;
    UiRect bottomButton;  // anchors (0.5, 0), at (0, 200), 600 x 160
    bool expand = false;  // the whole reference rectangle kept on screen, the match ignored
};

TEST(CanvasScale, ReferenceHalfSizeAndLandscapeScreens) {
    // The scale is (width / 1080)^(1 - match) x (height / 1920)^match. "Double width" gives the
    // square root of 2 x 1, about 1.4142, and a canvas 2160 / 1.4142 = 1527.35 wide. Expanding
    // takes the smaller ratio instead: the tall phone has 1.0833 and 1.3188, so 1.0833 wins and
    // the canvas grows in height to 2337.23. Its button is 600 x 1.0833 = 650 pixels wide,
    // starting at (1170 - 650) / 2 = 260.
    const ScreenCase cases[] = {
        {"reference", {1080, 1920}, 0.5f, 1.0f, {1080, 1920}, {240, 120, 600, 160}},
        {"half size", {540, 960}, 0.5f, 0.5f, {1080, 1920}, {120, 60, 300, 80}},
        {"landscape, balanced", {1920, 1080}, 0.5f, 1.0f, {1920, 1080}, {660, 120, 600, 160}},
        {"landscape, by height", {1920, 1080}, 1.0f, 0.5625f, {3413.333f, 1920}, {791.25f, 67.5f, 337.5f, 90}},
        {"landscape, by width", {1920, 1080}, 0.0f, 1.777778f, {1080, 607.5f}, {426.667f, 213.333f, 1066.667f, 284.444f}},
        {"wider phone", {1440, 2560}, 0.5f, 1.333333f, {1080, 1920}, {320, 160, 800, 213.333f}},
        {"double width", {2160, 1920}, 0.5f, 1.414214f, {1527.351f, 1357.645f}, {655.736f, 169.706f, 848.528f, 226.274f}},
        {"landscape, expanded", {1920, 1080}, 0.5f, 0.5625f, {3413.333f, 1920}, {791.25f, 67.5f, 337.5f, 90}, true},
        {"tall phone, expanded", {1170, 2532}, 0.5f, 1.083333f, {1080, 2337.231f}, {260, 130, 650, 173.333f}, true},
        {"reference, expanded", {1080, 1920}, 0.5f, 1.0f, {1080, 1920}, {240, 120, 600, 160}, true},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene scene(c.screen);
        Canvas* canvas = scene.AddCanvas("Canvas");
        canvas->matchWidthOrHeight = c.match;
        canvas->expand = c.expand;
        EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);
        glm::vec2 size = canvas->SizeFor(c.screen);
        // The table's sizes are rounded to three decimals and run into the thousands, so they get
        // a wider tolerance than the scale.
        EXPECT_NEAR(size.x, c.canvasSize.x, 1e-2f);
        EXPECT_NEAR(size.y, c.canvasSize.y, 1e-2f);
        RectTransform* button =
            scene.AddRect(canvas->gameObject(), "Button", {0.5f, 0}, {0.5f, 0.5f}, {0, 200}, {600, 160});
        ExpectPixels(button->ScreenRect(), c.bottomButton, 1e-2f);
    }
}

TEST(CanvasScale, AnEmptyScreenKeepsTheLayoutFinite) {
    // Both screen ratios are zero here, so a plain division of the screen by the scale would be 0
    // / 0 and spread NaN through every rect below the canvas.
    UiScene scene({0, 0});
    Canvas* canvas = scene.AddCanvas("Canvas");
    RectTransform* r = scene.AddRect(canvas->gameObject(), "R", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    UiRect pixels = r->ScreenRect();
    EXPECT_TRUE(std::isfinite(pixels.x) && std::isfinite(pixels.width));
}

}  // namespace
