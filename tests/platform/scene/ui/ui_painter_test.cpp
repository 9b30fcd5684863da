// What the painter sends to the renderer: order, alphas, tints, pressed feedback and pixel sizes.
#include "platform/scene/ui/ui_painter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_draw_sink.h"
#include "platform/scene/ui/ui_group.h"
#include "platform/scene/ui/ui_scene.h"

namespace {

// Holds either kind of draw call, told apart by `text`: shape and param matter for rects, label
// and style for text.
struct Draw {
    bool text = false;
    UiRect rect;
    glm::vec4 color{0.0f};
    UiShape shape = UiShape::Solid;
    float param = 0.0f;
    std::string label;
    TextStyle style;
};

class RecordingSink : public UiDrawSink {
public:
    std::vector<Draw> draws;
    void Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) override {
        // The values fill Draw in the order its fields are declared, so reordering or inserting
        // fields there means changing both of these lists.
        draws.push_back({false, rect, color, shape, param, "", {}});
    }
    void Text(const std::string& text, const UiRect& rect, const TextStyle& style) override {
        // The style's colour is copied into the common field as well, so a text's colour can be
        // read from either place.
        draws.push_back({true, rect, style.color, UiShape::Solid, 0.0f, text, style});
    }
    // Images are told apart by their param (a solid fill ignores it), labels by their text.
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        // The cast cuts off the fraction, so tags have to be whole numbers to stay distinct.
        for (const Draw& d : draws) out.push_back(d.text ? d.label : std::to_string(static_cast<int>(d.param)));
        return out;
    }
};

std::vector<Draw> Paint(UiScene& scene) {
    RecordingSink sink;
    UiPainter::Paint(scene.engine, sink);
    return sink.draws;
}

// The tag travels in `param` and comes back through RecordingSink::Order. All tagged images have
// the same size and offset, as the tests using them look at order and alpha, not position.
Image* Tagged(UiScene& scene, GameObject& parent, const char* name, float tag) {
    Image* image = scene.AddImage(parent, name, {0, 0}, {100, 100});
    image->param = tag;
    return image;
}

TextLabel* Label(GameObject& on, const char* text) {
    TextLabel* label = on.AddComponent<TextLabel>();
    label->text = text;
    return label;
}

// Top is created first but has the highest sort order, so creation order alone would give a
// different list. Within a canvas, an object's own image and label come before its children, and
// siblings follow the order they were added.
TEST(UiPainter, ParentsBeforeChildrenAndCanvasesBySortOrder) {
    UiScene scene;
    Canvas* top = scene.AddCanvas("Top", 2);
    Canvas* base = scene.AddCanvas("Base", 0);
    Tagged(scene, top->gameObject(), "T", 9);
    Image* a = Tagged(scene, base->gameObject(), "A", 1);
    Label(a->gameObject(), "a-label");
    Tagged(scene, a->gameObject(), "A1", 2);
    Tagged(scene, a->gameObject(), "A2", 3)->gameObject().SetActive(false);
    Tagged(scene, a->gameObject(), "A3", 4)->SetEnabled(false);
    Image* b = Tagged(scene, base->gameObject(), "B", 5);
    // The canvas takes B's own image along with its children: 5 and 6 leave Base's walk and come
    // after C's 7. A2 is inactive and A3 disabled, so 3 and 4 never show up.
    Canvas* nested = b->gameObject().AddComponent<Canvas>();  // its own tree, between the two
    nested->sortOrder = 1;
    Tagged(scene, b->gameObject(), "B1", 6);
    Tagged(scene, base->gameObject(), "C", 7);
    Label(*GameObject::Create("World"), "world");  // no RectTransform: not on the UI

    RecordingSink sink;
    UiPainter::Paint(scene.engine, sink);
    EXPECT_EQ(sink.Order(), (std::vector<std::string>{"1", "a-label", "2", "7", "5", "6", "9"}));

    // With sort order -1 the nested canvas is painted before the one that contains it, and
    // disabling Top removes its 9.
    top->SetEnabled(false);
    nested->sortOrder = -1;
    // The sink adds to its list on every paint, so the first result has to be cleared.
    sink.draws.clear();
    UiPainter::Paint(scene.engine, sink);
    EXPECT_EQ(sink.Order(), (std::vector<std::string>{"5", "6", "1", "a-label", "2", "7"}));
}

// A group's alpha applies to its own object and everything below it, multiplied with the groups
// above. Whatever ends at zero alpha is not sent at all, so Hidden, UnderHidden and Invisible are
// absent from the first paint.
TEST(UiPainter, AlphaMultipliesThroughGroups) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    Image* panel = Tagged(scene, canvas->gameObject(), "Panel", 1);
    panel->gameObject().AddComponent<UiGroup>()->alpha = 0.5f;
    Image* inner = Tagged(scene, panel->gameObject(), "Inner", 2);
    inner->gameObject().AddComponent<UiGroup>()->alpha = 0.5f;
    inner->color = {1, 0, 0, 0.8f};
    TextLabel* label = Label(panel->gameObject(), "label");
    label->alpha = 0.5f;
    label->color = {0, 1, 0, 1};
    label->outline = 0.1f;
    label->outlineColor = {0, 0, 0, 0.5f};
    Image* hidden = Tagged(scene, canvas->gameObject(), "Hidden", 3);
    UiGroup* hiding = hidden->gameObject().AddComponent<UiGroup>();
    hiding->alpha = 0;
    Tagged(scene, hidden->gameObject(), "UnderHidden", 4);
    Image* invisible = Tagged(scene, canvas->gameObject(), "Invisible", 5);
    invisible->color.a = 0;
    Image* overbright = Tagged(scene, canvas->gameObject(), "Overbright", 6);
    overbright->gameObject().AddComponent<UiGroup>()->alpha = 3;

    std::vector<Draw> draws = Paint(scene);
    // The panel, its label, Inner and Overbright. The label was added after Inner but belongs to
    // the panel's own object, so it is drawn before the child.
    ASSERT_EQ(draws.size(), 4u);
    EXPECT_FLOAT_EQ(draws[0].color.a, 0.5f);   // panel
    EXPECT_FLOAT_EQ(draws[1].style.color.a, 0.25f);  // its label: 0.5 of the group, 0.5 of its own
    // The outline multiplies its own alpha too: 0.5 of the group x 0.5 of the label x 0.5 of the
    // outline colour.
    EXPECT_FLOAT_EQ(draws[1].style.outlineColor.a, 0.125f);
    EXPECT_FLOAT_EQ(draws[2].color.a, 0.2f);   // inner: 0.8 x 0.5 x 0.5
    EXPECT_EQ(draws[2].color.r, 1.0f);         // colours themselves are untouched
    EXPECT_FLOAT_EQ(draws[3].color.a, 1.0f);   // a group's alpha stops at 1

    // Fading the hidden group in brings back its subtree.
    hiding->alpha = 1;
    // Hidden and UnderHidden join the four from before. Invisible stays out because its own colour
    // has zero alpha.
    EXPECT_EQ(Paint(scene).size(), 6u);
}

// The screen has the reference size, so canvas units and pixels are the same here. The label is
// centred on the button at (300, 200), which puts its corner at (200, 150).
TEST(UiPainter, ButtonsShowTheirStateOnTheirImage) {
    UiScene scene;
    Canvas* canvas = scene.AddCanvas("Canvas");
    Button* button = scene.AddButton(canvas->gameObject(), "Play", {100, 100}, {400, 200});
    RectTransform* text = scene.AddRect(button->gameObject(), "Text", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
    Label(text->gameObject(), "PLAY");
    scene.AddEventSystem();
    scene.Frame();
    const glm::vec4 white{1.0f};
    // The image is white, so multiplying by the tint gives the tint itself and the drawn colour
    // can be compared with it directly.
    const glm::vec4 dimmed = button->disabledTint;

    std::vector<Draw> draws = Paint(scene);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].color, white);
    ExpectPixels(draws[0].rect, {100, 100, 400, 200});
    ExpectPixels(draws[1].rect, {200, 150, 200, 100});

    // Held: 95% around the pivot (the bottom-left corner here), the label shrinking with it.
    scene.Send(InputState::EventKind::PointerDown, {300, 200});
    scene.Frame();
    draws = Paint(scene);
    // 400 x 0.95 = 380 and 200 x 0.95 = 190, with the corner fixed at (100, 100). The button's
    // centre moves to (290, 195), and the 190 x 95 label around it starts at (195, 147.5).
    ExpectPixels(draws[0].rect, {100, 100, 380, 190});
    ExpectPixels(draws[1].rect, {195, 147.5f, 190, 95});
    EXPECT_FLOAT_EQ(draws[1].style.size, 36.0f * Button::kPressedScale);
    scene.Send(InputState::EventKind::PointerUp, {300, 200});
    scene.Frame();
    ExpectPixels(Paint(scene)[0].rect, {100, 100, 400, 200});

    // No frame runs between these changes and the paints, so the painter must read the state at
    // the moment it paints. The group sits on the canvas object, above the button, and stops
    // counting once it is disabled.
    button->interactable = false;
    EXPECT_EQ(Paint(scene)[0].color, dimmed);
    button->interactable = true;
    UiGroup* locked = canvas->gameObject().AddComponent<UiGroup>();
    locked->interactable = false;
    EXPECT_EQ(Paint(scene)[0].color, dimmed);
    locked->SetEnabled(false);
    EXPECT_EQ(Paint(scene)[0].color, white);
}

struct ShapeCase {
    UiShape shape;
    float param;
    float expected;  // at half the reference size, then popped to twice the size
    float popped;
};

// Corner and circle params are lengths and follow both the canvas scale and the object's own
// scale: 20 x 0.5 = 10, then 20 x 0.5 x 2 = 20. The spinner and coin params must reach the sink
// unchanged at either size.
TEST(UiPainter, SizesInPixels) {
    const ShapeCase shapes[] = {
        {UiShape::RoundedRect, 20, 10, 20},
        {UiShape::Circle, 8, 4, 8},
        {UiShape::Spinner, 1.5f, 1.5f, 1.5f},  // an angle
        {UiShape::Coin, 3, 3, 3},
    };
    for (const ShapeCase& c : shapes) {
        UiScene scene({540, 960});
        Canvas* canvas = scene.AddCanvas("Canvas");
        Image* image = scene.AddImage(canvas->gameObject(), "Shape", {100, 100}, {400, 200});
        image->shape = c.shape;
        image->param = c.param;
        TextLabel* label = Label(image->gameObject(), "7");
        label->fontSize = 48;
        label->alignment = TextAlign::Right;
        label->outline = 0.5f;

        std::vector<Draw> draws = Paint(scene);
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_EQ(draws[0].shape, c.shape);
        EXPECT_FLOAT_EQ(draws[0].param, c.expected);
        ExpectPixels(draws[0].rect, {50, 50, 200, 100});
        ExpectPixels(draws[1].rect, {50, 50, 200, 100});
        EXPECT_FLOAT_EQ(draws[1].style.size, 24);
        EXPECT_EQ(draws[1].style.align, TextAlign::Right);
        EXPECT_EQ(draws[1].style.valign, TextVAlign::Middle);
        // The label asks for 0.5, and the painter must pass on the limit instead.
        EXPECT_FLOAT_EQ(draws[1].style.outline, TextLabel::kMaxOutline);

        image->transform().SetLocalScale({2, 2, 1});
        draws = Paint(scene);
        EXPECT_FLOAT_EQ(draws[0].param, c.popped);
        // The pivot is the bottom-left corner, so the rect stays at (50, 50) and grows up and to
        // the right. The font follows: 48 x 0.5 x 2 = 48.
        ExpectPixels(draws[0].rect, {50, 50, 400, 200});
        EXPECT_FLOAT_EQ(draws[1].style.size, 48);
    }
}

}  // namespace
