#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class UiWindow;

// Shows its object each time its window shows, only until the first level has been won: the
// steering hint on the menu, the rule of the fights on the play screen.
class FirstRunHint : public Component {
public:
    Ref<UiWindow> window;
    float seconds = 0.0f;

    void Start() override;
    void Update() override;
    void Refresh();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    float left_ = 0.0f;
};
