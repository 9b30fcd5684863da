#pragma once
#include "platform/scene/component.h"

class UiWindow;

// Keeps its object visible only while the play screen is current.
class InGameUIChecker : public Component {
public:
    void Start() override;
    void OnDestroy() override;
    void CheckUI(UiWindow* obj);
};
