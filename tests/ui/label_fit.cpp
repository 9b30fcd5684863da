/*
 * Measures each label's text with the test font and compares sizes and edges in canvas units. The
 * expectations are non-fatal, so one run reports every label that does not fit.
 */
#include "ui/label_fit.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/test_font.h"
#include "platform/render/text_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"

int LabelFit::Expect(GameObject& screen, glm::vec2 canvas, float slack) {
    int withText = 0;
    for (TextLabel* label : screen.GetComponentsInChildren<TextLabel>()) {
        const std::string name = label->gameObject().name + " \"" + label->text + "\"";
        const RectTransform::Rect r = label->GetComponent<RectTransform>()->CanvasRect();
        const glm::vec2 text = TextLayout(TestFont::Get()).Measure(label->text, label->fontSize);
        EXPECT_LE(text.x, r.size.x + slack) << name;
        // With a slack of 2 on a canvas 1080 wide, a rectangle may reach from x = -2 to 1082.
        EXPECT_GE(r.min.x, -slack) << name;
        EXPECT_LE(r.max().x, canvas.x + slack) << name;
        EXPECT_GE(r.min.y, -slack) << name;
        EXPECT_LE(r.max().y, canvas.y + slack) << name;
        // An empty label has its rectangle checked but is not counted.
        withText += label->text.empty() ? 0 : 1;
    }
    return withText;
}
