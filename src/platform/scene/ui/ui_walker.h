#pragma once
#include <glm/glm.hpp>

#include "platform/render/ui_rect.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/rect_transform.h"

class Button;
class Image;
class TextLabel;

// One object of a UI tree as the walk reaches it, with what its canvas and ancestors hand down.
struct UiNode {
    GameObject* object = nullptr;
    RectTransform* rect = nullptr;  // null: the object shares its parent's rectangle
    Image* image = nullptr;         // enabled components only
    Button* button = nullptr;
    TextLabel* label = nullptr;
    RectTransform::Placement placement;  // canvas units
    float pixelsPerUnit = 1.0f;          // the canvas scale factor
    float alpha = 1.0f;                  // the groups' alphas multiplied, this object's included
    bool interactable = true;            // no group on the way locks interaction
    bool blocksRaycasts = true;          // every group on the way blocks raycasts

    UiRect ScreenRect() const { return placement.Shown().ToPixels(pixelsPerUnit); }
};

// Walks the UI of an engine in painting order: canvases from the lowest sort order up, each tree
// depth first, parents before children. Inactive objects are skipped with their subtrees, and so
// are nested canvases there (each is walked as a tree of its own, under the groups above it).
// Allocates nothing.
class UiWalker {
public:
    // `visit(const UiNode&)` returns whether to go on into the node's children. With
    // `pressFeedback`, held buttons are placed at their pressed size (painting does this; hit
    // tests keep the resting rectangles so a press at the edge still clicks).
    template <class F>
    static void Walk(Engine& engine, bool pressFeedback, F&& visit) {
        glm::ivec2 screen = engine.input().screenSize();
        Canvas::ForEachInDrawOrder(engine, [&](Canvas& canvas) {
            UiNode root = Root(canvas, screen);
            if (visit(root)) Children(root, pressFeedback, visit);
        });
    }

private:
    static UiNode Root(Canvas& canvas, glm::ivec2 screen);
    // False for a nested canvas.
    static bool Child(const UiNode& parent, GameObject& object, bool pressFeedback, UiNode& out);

    template <class F>
    static void Children(const UiNode& parent, bool pressFeedback, F& visit) {
        const ObjectList& children = parent.object->children();
        for (size_t i = 0; i < children.size(); ++i) {
            GameObject& child = *children[i];
            if (!child.activeInHierarchy()) continue;
            UiNode node;
            if (!Child(parent, child, pressFeedback, node)) continue;
            if (visit(node)) Children(node, pressFeedback, visit);
        }
    }
};
