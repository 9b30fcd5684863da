#pragma once
#include <unordered_map>

class Object;

// Originals to copies while a tree of objects is copied.
class RemapTable {
public:
    void Add(const Object* original, Object* copy) { map_[original] = copy; }
    // The copy of `original` if it lies inside the copied tree, else nullptr.
    Object* Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> map_;
};
