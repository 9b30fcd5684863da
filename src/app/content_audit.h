#pragma once
#include <string>
#include <vector>

#include "platform/content/content_checks.h"

// The authoring faults of the game's content that loading alone lets through, each reported
// with its file, object path and field: gate groups, finish ladders, screens and popups, text
// pools, gate stickmen against the evolution thresholds, the runner's follower, the camera and
// the level label, the level catalogue and the sound recipes.
class ContentAudit : public ContentChecks {
public:
    explicit ContentAudit(std::string contentRoot);

    void CheckRecord(const std::string& file, const Record& record) override;
    void CheckTree(const std::string& file, const GameObject& root) override;
    void CheckFolder() override;

private:
    void CheckObject(const std::string& file, const std::string& path, const GameObject& object) const;

    std::string root_;
    std::vector<int> thresholds_;  // the evolution thresholds, once their record has been seen
};
