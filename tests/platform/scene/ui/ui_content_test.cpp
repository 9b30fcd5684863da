// A menu authored in content: every UI field loads by its authored name and the menu works.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_align_names.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_draw_sink.h"
#include "platform/scene/ui/ui_painter.h"
#include "platform/scene/ui/ui_scene.h"
#include "platform/scene/ui/ui_shape_names.h"

namespace {

// Turns each draw call into one line of text, so a whole paint, order included, is checked by
// comparing two lists of strings and a mismatch prints readably.
class Draws : public UiDrawSink {
public:
    std::vector<std::string> log;
    void Rect(const UiRect& r, glm::vec4 c, UiShape shape, float param) override {
        log.push_back(Format("rect", r) + " shape " + std::string(EnumName(shape)) + " param " +
                      Number(param) + " rgba " + Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a));
    }
    void Text(const std::string& text, const UiRect& r, const TextStyle& s) override {
        log.push_back(Format("text " + text, r) + " size " + Number(s.size) + " align " +
                      std::string(EnumName(s.align)) + " outline " + Number(s.outline) + " alpha " +
                      Number(s.color.a) + " outline rgba " + Number(s.outlineColor.r) + " " + Number(s.outlineColor.a));
    }

private:
    static std::string Number(float v) {
        char buffer[32];
        // %g keeps six significant digits and drops trailing zeros, so 0.2f reads as "0.2" and 300
        // as "300". The expected strings depend on this format.
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
        return buffer;
    }
    static std::string Format(const std::string& what, const UiRect& r) {
        return what + " " + Number(r.x) + "," + Number(r.y) + " " + Number(r.width) + "x" + Number(r.height);
    }
};

// The members' order matters: the content is built with the scene's engine, so the scene must come
// first, and it is destroyed last.
struct Menu {
    UiScene scene{{540, 960}};
    ContentDb content{GR_FIXTURES "/ui", scene.engine};
    Menu() {
        scene.engine.LoadSceneNow(0);
        scene.Frame();
    }
    // This counter belongs to the authored scene and is not the one UiScene creates for buttons
    // built in code.
    int score() { return GameObject::FindByPath("Score")->GetComponent<ClickCounter>()->count; }
};

TEST(UiContent, AuthoredMenuLaysOutAndPaints) {
    Menu menu;
    ExpectPixels(GameObject::FindByPath("Canvas/Menu/Play")->GetComponent<RectTransform>()->ScreenRect(), {120, 60, 300, 80});

    Draws draws;
    UiPainter::Paint(menu.scene.engine, draws);
    // The order is part of the check: background, button, the button's label, then the gear. The
    // gear leaves 540 - 460 - 60 = 20 pixels to the right edge and 960 - 880 - 60 = 20 to the top.
    // The background's red, 0.529412, is 135 / 255.
    const std::vector<std::string> expected = {
        "rect 0,0 540x960 shape Solid param 0 rgba 0.529412 0.807843 0.921569 1",
        "rect 120,60 300x80 shape RoundedRect param 20 rgba 0.2 0.8 0.3 0.5",
        "text PLAY 120,60 300x80 size 32 align Left outline 0.15 alpha 0.5 outline rgba 0.12549 0.5",
        "rect 460,880 60x60 shape Gear param 0 rgba 0.5 0.5 0.5 0.25",
    };
    EXPECT_EQ(draws.log, expected);
}

TEST(UiContent, TappingTheAuthoredButtonsRunsTheirCalls) {
    Menu menu;
    EXPECT_FALSE(EventSystem::IsPointerOverUi({20, 20}));  // the background lets the pointer through
    // This is the centre of the gear, 460 + 30 and 880 + 30. It covers the pointer even though the
    // next tap shows that it does not react.
    EXPECT_TRUE(EventSystem::IsPointerOverUi({490, 930}));

    menu.scene.TouchTap({490, 930}, {490, 930});  // settings, not interactable
    EXPECT_EQ(menu.score(), 0);

    // The centre of Play, 120 + 150 and 60 + 40. One tap must run two authored effects: the score
    // goes up and the label changes from "PLAY" to "GO!".
    menu.scene.TouchTap({270, 100}, {270, 100});
    EXPECT_EQ(menu.score(), 1);
    EXPECT_EQ(GameObject::FindByPath("Canvas/Menu/Play/Label")->GetComponent<TextLabel>()->text, "GO!");
}

}  // namespace
