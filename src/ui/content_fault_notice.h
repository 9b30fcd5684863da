#pragma once
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TextLabel;

// In the authoring mode, the fault of a content edit that could not be loaded, shown on top of
// the game until the next good reload rebuilds the scene. Its object stays hidden until then.
class ContentFaultNotice : public Component {
public:
    Ref<TextLabel> label;
    int32_t lineLength = 48;

    void Show(const std::string& message);
    // Shows `message` on the first notice of the current scene, if it has one.
    static void Report(const std::string& message);

    static void Describe(Fields& f);
};
