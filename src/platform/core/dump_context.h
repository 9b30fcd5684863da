#pragma once
#include <nlohmann/json.hpp>

class Object;
class Record;

// Turns references into the paths a state dump shows. Where an object sits is the scene's
// to say (SceneDumpContext); a record names its own asset.
class DumpContext {
public:
    virtual ~DumpContext() = default;

    virtual nlohmann::json PathOf(const Object* target) const = 0;
    nlohmann::json PathOf(const Record* record) const;
};
