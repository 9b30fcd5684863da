#pragma once
#include <string>
#include <vector>

class GameObject;

// Paths of object names joined by '/', as content references write them.
class ObjectPath {
public:
    static std::vector<std::string> Split(const std::string& path);
    // Walks down from `object` through the children named parts[from], parts[from + 1], ...
    static GameObject* Descend(GameObject* object, const std::vector<std::string>& parts, size_t from = 0);
};
