/*
 * Builds the nodes that the walk in the header hands to its visitor. Root starts a tree from the
 * screen size and the groups above the canvas; Child derives each further node from its parent's,
 * so alpha, flags and scale flow down without another look upward. Both collect an object's
 * components with PartsOf and store them through Fill.
 */
#include "platform/scene/ui/ui_walker.h"

#include <algorithm>

#include "platform/scene/type_registration.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_group.h"

namespace {
// The UI components of one object, found in one pass by type identity: the walk meets every UI
// object every frame, and a cast per component and per type would cost more than the layout.
struct Parts {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    UiGroup* group = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    TextLabel* label = nullptr;
};

template <class T>
void Take(Component& c, const TypeInfo& type, T*& slot) {
    // The first match in component order wins, and a filled slot skips the type check. IsA is what
    // makes the static_cast valid.
    if (!slot && c.type().IsA(&type)) slot = static_cast<T*>(&c);
}

Parts PartsOf(const GameObject& object) {
    static const TypeInfo& canvas = TypeInfoOf<Canvas>();
    static const TypeInfo& rect = TypeInfoOf<RectTransform>();
    static const TypeInfo& group = TypeInfoOf<UiGroup>();
    static const TypeInfo& image = TypeInfoOf<Image>();
    static const TypeInfo& button = TypeInfoOf<Button>();
    static const TypeInfo& label = TypeInfoOf<TextLabel>();
    Parts parts;
    for (const auto& owned : object.components()) {
        Component& c = *owned;
        if (c.destroyed()) continue;
        Take(c, canvas, parts.canvas);
        Take(c, rect, parts.rect);
        // Canvas and rect are taken before this test: a disabled canvas still marks its object as
        // one, and a disabled rect still places it.
        if (!c.enabled()) continue;
        Take(c, group, parts.group);
        Take(c, image, parts.image);
        Take(c, button, parts.button);
        Take(c, label, parts.label);
    }
    return parts;
}

void ApplyGroup(const UiGroup* group, UiNode& node) {
    if (!group) return;
    // Clamped before multiplying, so a group at 1.5 under an inherited 0.5 gives 0.5, not 0.75.
    node.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    node.interactable = node.interactable && group->interactable;
    node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
}

// Combines the object's own group with what the node already holds, so inherited alpha and flags
// must be set before the call.
void Fill(const Parts& parts, GameObject& object, UiNode& node) {
    node.object = &object;
    node.rect = parts.rect;
    node.image = parts.image;
    node.button = parts.button;
    node.label = parts.label;
    ApplyGroup(parts.group, node);
}
}  // namespace

UiNode UiWalker::Root(Canvas& canvas, glm::ivec2 screen) {
    UiNode root;
    // A nested canvas is still under the groups above it.
    for (const Transform* up = canvas.transform().parent(); up; up = up->parent())
        ApplyGroup(PartsOf(up->gameObject()).group, root);
    GameObject& object = canvas.gameObject();
    Fill(PartsOf(object), object, root);
    root.placement = RectTransform::Placement::Whole(canvas.SizeFor(screen));
    root.pixelsPerUnit = canvas.ScaleFactorFor(screen);
    return root;
}

bool UiWalker::Child(const UiNode& parent, GameObject& object, bool pressFeedback, UiNode& out) {
    Parts parts = PartsOf(object);
    // Leaves before `out` is touched; the walk then skips this object and its subtree.
    if (parts.canvas) return false;
    out.alpha = parent.alpha;
    out.interactable = parent.interactable;
    out.blocksRaycasts = parent.blocksRaycasts;
    out.pixelsPerUnit = parent.pixelsPerUnit;
    Fill(parts, object, out);
    if (parts.rect) {
        bool held = pressFeedback && parts.button && parts.button->pressed();
        out.placement = parts.rect->PlaceIn(parent.placement, held ? Button::kPressedScale : 1.0f);
    } else {
        out.placement = parent.placement;
    }
    return true;
}
