#pragma once
#include <string>
#include <vector>

// A reference as content and scripts write it: "[file.json[:]][a/b][#Type]". The object part
// is a path of names joined by '/' inside `file` (a prefab), or inside the file being loaded
// (the running scene for a script) when there is no file.
class ObjectPath {
public:
    std::string text;  // as written
    std::string file;  // "prefabs/x.json", or empty
    std::string path;  // empty with a file: the file's root
    std::string type;  // a component type name, or empty: none named

    // Throws ContentError when text after ".json" is neither ":path" nor "#Type".
    static ObjectPath Parse(const std::string& text);

    // "a/b/c" as {"a", "b", "c"}; an empty path as one empty name.
    static std::vector<std::string> Split(const std::string& path);
};
