/*
 * Checks loaded content against rules that span several fields or objects, and throws ContentError
 * at the first breach. Records come in through CheckRecord, object trees through CheckTree, which
 * hands them to the recursive CheckObject, and the sound file through CheckFolder. The two halves
 * share thresholds_: CheckRecord fills it from the GameData record and CheckObject reads it for
 * gate stickmen. The GameData record therefore has to be checked before the trees, or the stickmen
 * are measured against an empty or earlier list.
 */
#include "app/content_audit.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/evolution_data.h"
#include "data/game_data.h"
#include "data/level_data.h"
#include "data/level_select_data.h"
#include "data/levels_data.h"
#include "feedback/camera_follow.h"
#include "platform/audio/sound_recipes.h"
#include "platform/content_error.h"
#include "platform/game_object.h"
#include "platform/spline/track_follower.h"
#include "runner/gate_group.h"
#include "runner/gate_stickman.h"
#include "runner/look_at_camera.h"
#include "runner/player.h"
#include "track/finish_line.h"
#include "ui/text_pool.h"
#include "ui/ui_popup.h"
#include "ui/ui_window.h"

namespace {

// Joins the parts into one message, such as "a.json: object 'Root/Gate': GateGroup.field 'gates':
// ...". An empty path or component is left out, which is how record faults are reported.
[[noreturn]] void Fault(const std::string& file, const std::string& path, const std::string& component,
                        const std::string& field, const std::string& message) {
    std::string where = file;
    if (!path.empty()) where += ": object '" + path + "'";
    where += ": " + (component.empty() ? "" : component + ".") + "field '" + field + "': " + message;
    throw ContentError(where, true);
}

// Reports the first empty reference with its index in the field name, such as "tweens[2]". An
// empty list passes, so a minimum size has to be checked separately.
template <class T>
void NoEmptyEntry(const std::string& file, const std::string& path, const char* component, const char* field,
                  const std::vector<Ref<T>>& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].TryGet())
            Fault(file, path, component, std::string(field) + "[" + std::to_string(i) + "]", "empty entry");
}

}  // namespace

ContentAudit::ContentAudit(std::string contentRoot) : root_(std::move(contentRoot)) {}

// A record that is neither GameData nor LevelsData passes untouched.
void ContentAudit::CheckRecord(const std::string& file, const Record& record) {
    if (const auto* game = dynamic_cast<const GameData*>(&record)) {
        try {
            // If the lookup throws, the assignment never happens and the thresholds from an
            // earlier check stay.
            thresholds_ = game->EvolutionData().LevelUpConfig;
        } catch (const std::exception&) {
            // Loading already names a missing record; without one there is nothing to match.
        }
    }
    const auto* levels = dynamic_cast<const LevelsData*>(&record);
    if (!levels) return;
    if (levels->LevelsToPlay().empty()) Fault(file, "", "", "_levelsToPlay", "the play order is empty");
    // Remembers where each id was first used, so a clash can name both places: entries 0 and 3
    // with one id are reported at _levelsData[3], pointing back to 0. Null entries are skipped but
    // still count in the index.
    std::map<std::string, size_t> firstWithId;
    for (size_t i = 0; i < levels->Levels().size(); ++i) {
        const LevelData* level = levels->Levels()[i];
        if (!level) continue;
        auto [it, fresh] = firstWithId.emplace(level->Id, i);
        if (!fresh)
            Fault(file, "", "", "_levelsData[" + std::to_string(i) + "]",
                  "level id '" + level->Id + "' is already used by _levelsData[" + std::to_string(it->second) + "]");
    }
    // Runs after the first loop because it needs the complete set of ids. The same level may
    // appear in the play order more than once.
    for (size_t i = 0; i < levels->LevelsToPlay().size(); ++i) {
        const std::string& id = levels->LevelsToPlay()[i].Id();
        if (!firstWithId.count(id))
            Fault(file, "", "", "_levelsToPlay[" + std::to_string(i) + "]._id", "'" + id + "' names no level of _levelsData");
    }
}

// The root's own name starts the object path that every fault below it carries.
void ContentAudit::CheckTree(const std::string& file, const GameObject& root) { CheckObject(file, root.name, root); }

// Checks the object before its children, depth first. Since a fault throws, one call reports one
// fault at most.
void ContentAudit::CheckObject(const std::string& file, const std::string& path, const GameObject& object) const {
    if (const auto* group = object.GetComponent<GateGroup>()) {
        if (group->gates.size() < 2)
            Fault(file, path, "GateGroup", "gates", "a gate group needs at least two configurations, it has " + std::to_string(group->gates.size()));
        // Spare gates are allowed, missing ones are not: 3 configurations with 2 gates fail, 2
        // with 3 pass. The spare ones must still be filled in, since the whole list is checked for
        // empty entries.
        if (group->possibleGates.size() < group->gates.size())
            Fault(file, path, "GateGroup", "possibleGates", std::to_string(group->possibleGates.size()) + " gates for " +
                                                                std::to_string(group->gates.size()) + " configurations");
        NoEmptyEntry(file, path, "GateGroup", "possibleGates", group->possibleGates);
    }
    if (const auto* line = object.GetComponent<FinishLine>()) {
        // The cast keeps the comparison signed; unsigned, a negative count would turn into a huge
        // one and fail. Extra steps beyond the count are accepted.
        if (static_cast<int>(line->endLevelConfigs.size()) < line->count)
            Fault(file, path, "FinishLine", "endLevelConfigs", std::to_string(line->endLevelConfigs.size()) +
                                                                   " steps described for a count of " + std::to_string(line->count));
        // Levels may repeat but not drop: 1, 3, 3 passes, while 1, 4, 3 is reported at
        // endLevelConfigs[2]. The message calls that one step 3, counting from one.
        for (size_t i = 1; i < line->endLevelConfigs.size(); ++i)
            if (line->endLevelConfigs[i].level < line->endLevelConfigs[i - 1].level)
                Fault(file, path, "FinishLine", "endLevelConfigs[" + std::to_string(i) + "].level",
                      "step " + std::to_string(i + 1) + " needs level " + std::to_string(line->endLevelConfigs[i].level) +
                          ", below the previous step's " + std::to_string(line->endLevelConfigs[i - 1].level));
    }
    if (const auto* window = object.GetComponent<UiWindow>()) NoEmptyEntry(file, path, "UiWindow", "tweens", window->tweens);
    if (const auto* popup = object.GetComponent<UiPopup>()) NoEmptyEntry(file, path, "UiPopup", "tweens", popup->tweens);
    if (const auto* pool = object.GetComponent<TextPool>(); pool && pool->poolsize < 1)
        Fault(file, path, "TextPool", "poolsize", "a text pool needs a size of at least 1, it has " + std::to_string(pool->poolsize));
    if (const auto* stickman = object.GetComponent<GateStickman>()) {
        // One body per threshold, and at least one even when no thresholds are known: 4 thresholds
        // need 4 bodies, 0 still need 1.
        size_t needed = std::max<size_t>(1, thresholds_.size());
        if (stickman->bodies.size() < needed)
            Fault(file, path, "GateStickman", "bodies", std::to_string(stickman->bodies.size()) + " bodies for " +
                                                            std::to_string(thresholds_.size()) + " evolution thresholds (LevelUpConfig)");
        NoEmptyEntry(file, path, "GateStickman", "bodies", stickman->bodies);
    }
    // An unset follower passes; only one that is set and already following is a fault. The path in
    // the message is the Player's object, although the component named is TrackFollower.
    if (const auto* player = object.GetComponent<Player>())
        if (const TrackFollower* follower = player->playerFollower.TryGet(); follower && follower->follow)
            Fault(file, path, "TrackFollower", "follow", "the runner's follower must be authored off; a run switches it on");
    if (const auto* camera = object.GetComponent<CameraFollow>(); camera && !camera->target.TryGet())
        Fault(file, path, "CameraFollow", "target", "missing: the camera needs a target to follow");
    if (const auto* label = object.GetComponent<LookAtCamera>(); label && !label->playerLevel.TryGet())
        Fault(file, path, "LookAtCamera", "playerLevel", "missing: the level label needs the runner's level");
    // Extends the path by one name per level, giving "Root/Child/Grandchild".
    for (const auto& child : object.children()) CheckObject(file, path + "/" + child->name, *child);
}

void ContentAudit::CheckFolder() {
    std::filesystem::path sounds = std::filesystem::path(root_) / "audio" / "sounds.json";
    // A folder with no sounds.json passes. The recipes read here are not kept.
    if (std::filesystem::exists(sounds)) SoundRecipes::Read(sounds.string());
}
