#pragma once
#include <glm/glm.hpp>

#include "platform/scene/component.h"
#include "platform/scene/event_list.h"

class MethodTable;

// A tap target. A click is a press and a release over the button with no other raycast target
// above it; the event system finds it and calls Click. While held the button shows at
// kPressedScale (it keeps its resting rectangle for hits). When it cannot be used, its image is
// drawn tinted by disabledTint and clicks do nothing.
class Button : public Component {
public:
    static constexpr float kPressedScale = 0.95f;

    bool interactable = true;
    EventList onClick;
    glm::vec4 disabledTint{0.6f, 0.6f, 0.6f, 0.7f};

    // What a tap does, for scripts too: runs the authored calls if the button can be used.
    void Click();
    void SetInteractable(bool value) { interactable = value; }
    // Interactable, enabled and active, with no enabled group above it that locks interaction.
    bool IsInteractable() const;
    // Held by a pointer that pressed it.
    bool pressed() const { return pressed_; }

    void OnDisable() override { pressed_ = false; }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    friend class EventSystem;
    bool pressed_ = false;
};
