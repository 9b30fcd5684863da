/*
 * Holds a label's state, turns it into a drawing style and keeps enabled labels in a shared
 * registry. OnEnable adds the label under the current engine; OnDisable and the destructor both
 * remove it through the same slot. Setters only store values, and limits are applied when Style or
 * Paints is called, so the fields may hold values out of range.
 */
#include "platform/ui/text_label.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine.h"
#include "platform/field_codecs.h"
#include "platform/game_object.h"
#include "platform/method_table.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_align_names.h"

// Also runs for labels already disabled or never enabled, so Remove has to accept a slot that is
// not registered.
TextLabel::~TextLabel() { Registry().Remove(registrySlot_); }

EnabledRegistry<TextLabel>& TextLabel::Registry() {
    static EnabledRegistry<TextLabel> registry;
    return registry;
}

void TextLabel::SetText(const std::string& value) { text = value; }

void TextLabel::SetGain(int amount) {
    // Formatted in a buffer: GCC 12 takes a string built from a short literal for an overlapping copy.
    char buffer[16];
    // With a 32-bit int the longest result takes 13 bytes with its terminator, so it fits the
    // buffer.
    std::snprintf(buffer, sizeof buffer, "+%d", amount);
    text = buffer;
}

bool TextLabel::OnUi() const { return GetComponent<RectTransform>() != nullptr; }

TextStyle TextLabel::Style(float unitsToPixels, float groupAlpha) const {
    // Only the label's own alpha is clamped; groupAlpha is used as given. Alpha 0.5, group 0.5 and
    // a colour alpha of 0.8 give 0.2.
    float fade = std::clamp(alpha, 0.0f, 1.0f) * groupAlpha;
    TextStyle style;
    style.size = fontSize * unitsToPixels;
    style.color = {glm::vec3(color), color.a * fade};
    style.outlineColor = {glm::vec3(outlineColor), outlineColor.a * fade};
    style.outline = std::clamp(outline, 0.0f, kMaxOutline);
    style.align = alignment;
    style.valign = TextVAlign::Middle;
    return style;
}

bool TextLabel::Paints() const {
    if (text.empty() || alpha <= 0.0f) return false;
    // Clear letters with a visible outline still count as paint. Group alpha is not known here, so
    // the caller has to test it separately.
    return color.a > 0.0f || (outline > 0.0f && outlineColor.a > 0.0f);
}

void TextLabel::OnEnable() { Registry().Add(this, &Engine::Current(), registrySlot_); }

void TextLabel::OnDisable() { Registry().Remove(registrySlot_); }

void TextLabel::Describe(Fields& f) {
    f.Add("text", &TextLabel::text)
        .Doc("what the label shows");
    f.Add("color", &TextLabel::color)
        .Doc("colour of the letters");
    f.Add("alpha", &TextLabel::alpha)
        .Doc("0..1, multiplies the colour's alpha");
    f.Add("fontSize", &TextLabel::fontSize)
        .Doc("the em");
    f.Add("alignment", &TextLabel::alignment)
        .Doc("where lines sit in the rectangle");
    f.Add("outline", &TextLabel::outline)
        .Doc("fraction of the em, up to kMaxOutline");
    f.Add("outlineColor", &TextLabel::outlineColor)
        .Doc("colour of the outline");
    f.Add("raycastTarget", &TextLabel::raycastTarget)
        .Doc("true: the label catches the pointer");
}

void TextLabel::Methods(MethodTable& m) {
    m.Add("SetText", &TextLabel::SetText);
    m.Add("SetAlpha", &TextLabel::SetAlpha);
    m.Add("SetFontSize", &TextLabel::SetFontSize);
}
