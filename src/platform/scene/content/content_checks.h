#pragma once
#include <string>

class GameObject;
class Record;

// Checks of authored content that span files, beyond what loading and each type's rules prove.
// The content check runs them over every loaded record, prefab and scene; each throws a located
// ContentError for the first fault.
class ContentChecks {
public:
    virtual ~ContentChecks() = default;
    // `file` is the record's full path.
    virtual void CheckRecord(const std::string& file, const Record& record) = 0;
    // `root` is a prefab's root or a top-level object of a scene; `file` the file it came from.
    virtual void CheckTree(const std::string& file, const GameObject& root) = 0;
};
