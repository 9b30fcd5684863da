#pragma once
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/render/text_style.h"
#include "platform/scene/component.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;
class MethodTable;

// A text on the UI or in the world. With a RectTransform (under a Canvas) it is drawn centred
// vertically in its rectangle, with sizes in canvas units. Without one it is a world label at
// its transform, with sizes in world units; the renderer turns it towards the camera.
class TextLabel : public Component {
public:
    static constexpr float kMaxOutline = 0.3f;
    static constexpr float kEmPerLetter = 0.62f;  // width of a letter or digit, in ems

    std::string text;
    glm::vec4 color{1.0f};
    float alpha = 1.0f;
    float fontSize = 36.0f;
    TextAlign alignment = TextAlign::Center;
    float outline = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool raycastTarget = false;
    bool fitWidth = false;

    ~TextLabel() override;

    void SetText(const std::string& value);
    // "+N": an amount gained.
    void SetGain(int amount);
    void SetColor(glm::vec4 value) { color = value; }
    void SetAlpha(float value) { alpha = value; }
    void SetFontSize(float value) { fontSize = value; }

    bool OnUi() const;
    // The paint: sizes times `unitsToPixels` (the canvas scale on the UI, 1 in the world), the
    // colours' alphas times the label's alpha and `groupAlpha`; with `fitWidth`, an em no larger
    // than lets the letters keep within `width` (in the same pixels).
    TextStyle Style(float unitsToPixels = 1.0f, float groupAlpha = 1.0f, float width = 0.0f) const;
    // The em in pixels that Style gives.
    float Em(float unitsToPixels, float width) const;
    // False when drawing it would leave no mark: no text, faded out, or letters and outline
    // both clear.
    bool Paints() const;

    // The enabled world labels of `engine`, for the renderer.
    template <class F>
    static void ForEachInWorld(const Engine& engine, F&& visit) {
        Registry(engine).ForEach([&visit](TextLabel& label) {
            if (!label.OnUi()) visit(label);
        });
    }

    void OnEnable() override;
    void OnDisable() override;

    // The width and height of `text` in ems, outline included.
    static glm::vec2 TextSize(std::string_view text, float outline);

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    static EnabledRegistry<TextLabel>& Registry(const Engine& engine);
    EnabledRegistry<TextLabel>::Slot registrySlot_;
};
