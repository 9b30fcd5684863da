/*
 * Compares the bodies of each GateStickman it is handed with the evolution thresholds. ValidateAll
 * is given the audit, which copies the thresholds from the GameData record and measures the object
 * trees against that copy, so the record has to arrive before the trees. The first shortfall
 * throws a ContentError, which ends the walk of that tree.
 */
#include "app/content_audit.h"

#include <algorithm>

#include "data/evolution_data.h"
#include "data/game_data.h"
#include "platform/core/content_error.h"
#include "platform/scene/content/content_db.h"
#include "platform/scene/game_object.h"
#include "runner/gates/gate_stickman.h"

namespace {

[[noreturn]] void Fault(const std::string& file, const std::string& path, const std::string& component,
                        const std::string& field, const std::string& message) {
    throw ContentError(file + ": object '" + path + "': " + component + ".field '" + field + "': " + message, true);
}

}  // namespace

void ContentAudit::Check(ContentDb& content) {
    ContentAudit audit;
    content.ValidateAll(&audit);
}

void ContentAudit::CheckRecord(const std::string&, const Record& record) {
    if (const auto* game = dynamic_cast<const GameData*>(&record)) {
        try {
            thresholds_ = game->EvolutionData().LevelUpConfig;
        } catch (const std::exception&) {
            // Loading already names a missing record; without one there is nothing to match.
        }
    }
}

void ContentAudit::CheckTree(const std::string& file, const GameObject& root) { CheckObject(file, root.name, root); }

void ContentAudit::CheckObject(const std::string& file, const std::string& path, const GameObject& object) const {
    if (const auto* stickman = object.GetComponent<GateStickman>()) {
        // One body is needed even without thresholds: 0 thresholds ask for 1, 3 ask for 3. Extra
        // bodies pass.
        size_t needed = std::max<size_t>(1, thresholds_.size());
        if (stickman->bodies.size() < needed)
            Fault(file, path, "GateStickman", "bodies", std::to_string(stickman->bodies.size()) + " bodies for " +
                                                            std::to_string(thresholds_.size()) + " evolution thresholds (LevelUpConfig)");
    }
    // Depth first, the path growing by one name a level, so a fault deep down reads like
    // Root/Child/Leaf.
    for (const auto& child : object.children()) CheckObject(file, path + "/" + child->name, *child);
}

