#pragma once
#include <string>
#include <vector>

#include "platform/scene/content/content_checks.h"

class ContentDb;

// The faults of the game's content that span files, beyond each type's own rules: gate
// stickmen against the evolution thresholds.
class ContentAudit : public ContentChecks {
public:
    // The one check of a content folder: every file loaded, every type's rules and this
    // audit. The game runs it at start and on each hot reload, the validator on its folder,
    // so both accept exactly the same folders. Throws the first ContentError.
    static void Check(ContentDb& content);

    void CheckRecord(const std::string& file, const Record& record) override;
    void CheckTree(const std::string& file, const GameObject& root) override;

private:
    void CheckObject(const std::string& file, const std::string& path, const GameObject& object) const;

    std::vector<int> thresholds_;  // the evolution thresholds, once their record has been seen
};
