#pragma once
#include "platform/scene/component.h"

class MethodTable;

// Fades and locks a UI subtree: alpha multiplies down the tree, interactable false stops every
// button under it, blocksRaycasts false lets the pointer pass through everything under it.
// A disabled group has no effect.
class UiGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    void SetAlpha(float value) { alpha = value; }
    void SetInteractable(bool value) { interactable = value; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
