#pragma once
#include <string>

class GameObject;
class Record;

// Checks of authored content that go beyond what loading proves (a list too short for its
// count, references that must be set, values out of order). The validator runs them over every
// loaded record, prefab and scene; each throws a located ContentError for the first fault.
class ContentChecks {
public:
    virtual ~ContentChecks() = default;
    // `file` is the record's full path.
    virtual void CheckRecord(const std::string& file, const Record& record) = 0;
    // `root` is a prefab's root or a top-level object of a scene; `file` the file it came from.
    virtual void CheckTree(const std::string& file, const GameObject& root) = 0;
    // Once, after every file has been loaded and checked.
    virtual void CheckFolder() = 0;
};
