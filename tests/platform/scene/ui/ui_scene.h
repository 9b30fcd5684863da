#pragma once
// A running engine for UI tests: a screen size, helpers that build UI trees in code, and the
// pointer fed the way the window and browser backends feed it.
#include <string>

#include <glm/glm.hpp>

#include "platform/render/ui_rect.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/input_state.h"
#include "platform/scene/ui/rect_transform.h"

class Button;
class Canvas;
class Image;
class MethodTable;

// What authored click handlers call in these tests.
class ClickCounter : public Component {
public:
    int count = 0;
    void Count() { ++count; }
    static void Methods(MethodTable& m);
};

// Pixel rectangles compared within `tolerance`.
void ExpectPixels(const UiRect& actual, UiRect expected, float tolerance = 1e-3f);

class UiScene {
public:
    explicit UiScene(glm::ivec2 screen = {1080, 1920});
    ~UiScene();

    Engine engine;

    Canvas* AddCanvas(const std::string& name, int sortOrder = 0);
    // A child with a RectTransform at a point anchor, `position` being its pivot's offset.
    RectTransform* AddRect(GameObject& parent, const std::string& name, glm::vec2 anchor, glm::vec2 pivot,
                           glm::vec2 position, glm::vec2 size);
    // A rect laid out from the parent's bottom-left: min corner and size in canvas units.
    RectTransform* AddBox(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size);
    Image* AddImage(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size);
    // An image with a button whose click counts on `counter` (the scene's own by default).
    Button* AddButton(GameObject& parent, const std::string& name, glm::vec2 min, glm::vec2 size,
                      ClickCounter* counter = nullptr);

    ClickCounter& counter() { return *counter_; }
    void AddEventSystem();

    void Frame();
    void Send(InputState::EventKind kind, glm::vec2 at);
    // One event per frame.
    void MouseClick(glm::vec2 down, glm::vec2 up);
    void TouchTap(glm::vec2 begin, glm::vec2 end);

private:
    ClickCounter* counter_ = nullptr;
};
