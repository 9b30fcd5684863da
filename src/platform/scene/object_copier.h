#pragma once
#include "platform/scene/game_object.h"

class RemapTable;

// Deep copies of object trees: references that pointed inside the copied tree point into
// the copy, the others are kept.
class ObjectCopier {
public:
    // Copies `original` as a new, not yet live root of `roots`.
    static GameObject* Copy(const GameObject& original, ObjectList& roots);

private:
    static GameObject* Mirror(const GameObject& original, GameObject* parent, ObjectList& roots, RemapTable& map);
    static void CopyFields(const GameObject& original, GameObject& copy, RemapTable& map);
};
