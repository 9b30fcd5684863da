/*
 * Holds a label's text and paint settings and turns them into the style a renderer draws. TextSize
 * estimates the extent from a letter count, Em uses that to shrink text that must fit, and Style
 * combines the em with faded colours. Enabling and disabling keep the label in the engine's
 * registry, which the world label visit reads.
 */
#include "platform/scene/ui/text_label.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/method_table.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_align_names.h"

// Leaves the registry here too, so no entry can outlive the label.
TextLabel::~TextLabel() { EnabledRegistry<TextLabel>::Remove(registrySlot_); }

EnabledRegistry<TextLabel>& TextLabel::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<TextLabel>>(); }

void TextLabel::SetText(const std::string& value) { text = value; }

void TextLabel::SetGain(int amount) {
    // Formatted in a buffer: GCC 12 takes a string built from a short literal for an overlapping copy.
    char buffer[16];
    // Sixteen bytes are enough for the plus sign, the 11 characters of the lowest 32-bit int and
    // the terminator.
    std::snprintf(buffer, sizeof buffer, "+%d", amount);
    text = buffer;
}

glm::vec2 TextLabel::TextSize(std::string_view text, float outline) {
    size_t letters = 0;
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80 ? 1 : 0;  // UTF-8 lead bytes
    const float rim = 2.0f * std::max(outline, 0.0f);
    return {kEmPerLetter * static_cast<float>(letters) + rim, 1.0f + rim};
}

bool TextLabel::OnUi() const { return GetComponent<RectTransform>() != nullptr; }

// A width of 0, the default in Style, turns fitting off.
float TextLabel::Em(float unitsToPixels, float width) const {
    const float em = fontSize * unitsToPixels;
    if (!fitWidth || width <= 0.0f) return em;
    // Sized for the widest digits and capitals of a bold font, so a fitted text never runs over.
    constexpr float kWidestLetter = 0.72f;
    const float letters = TextSize(text, outline).x * kWidestLetter / kEmPerLetter;
    // Ten letters without outline count as 7.2 ems, so at 36 pixels they need 259.2; a width of
    // 180 brings the em down to 25. Empty text without outline gives 0 letters and keeps the full
    // em, so nothing is divided by zero.
    return letters * em > width ? width / letters : em;
}

TextStyle TextLabel::Style(float unitsToPixels, float groupAlpha, float width) const {
    // Only the label's own alpha is clamped; groupAlpha is multiplied in as given, and the fade
    // applies to letters and outline alike.
    float fade = std::clamp(alpha, 0.0f, 1.0f) * groupAlpha;
    TextStyle style;
    style.size = Em(unitsToPixels, width);
    style.color = {glm::vec3(color), color.a * fade};
    style.outlineColor = {glm::vec3(outlineColor), outlineColor.a * fade};
    style.outline = std::clamp(outline, 0.0f, kMaxOutline);
    style.align = alignment;
    style.valign = TextVAlign::Middle;
    return style;
}

// Looks at the label's own values only; a group's alpha is for the caller to check.
bool TextLabel::Paints() const {
    if (text.empty() || alpha <= 0.0f) return false;
    return color.a > 0.0f || (outline > 0.0f && outlineColor.a > 0.0f);
}

void TextLabel::OnEnable() { Registry(Engine::Current()).Add(this, registrySlot_); }

void TextLabel::OnDisable() { EnabledRegistry<TextLabel>::Remove(registrySlot_); }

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
    f.Add("fitWidth", &TextLabel::fitWidth)
        .Doc("true (on the UI): the em shrinks so the letters keep inside the rectangle's width");
}

void TextLabel::Methods(MethodTable& m) {
    m.Add("SetText", &TextLabel::SetText);
    m.Add("SetAlpha", &TextLabel::SetAlpha);
    m.Add("SetFontSize", &TextLabel::SetFontSize);
}
