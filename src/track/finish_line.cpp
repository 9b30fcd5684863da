/*
 * Builds the multiplier ladder and decides which step wins. Start clones the template, connects
 * each clone's onRunnerEnter to Reach and has Setup lay the clones end to end along local x. Reach
 * records the steps the runner's level allows; touching one that is too high makes the last
 * recorded step win, while the top step wins from Update. Win takes effect once, stops the
 * follower and announces the victory.
 */
#include "track/finish_line.h"

#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"
#include "runner/player_level.h"
#include "track/end_level_step.h"

void FinishLine::Start() {
    // Refers to the step itself, not to the list's entry, so it stays usable when push_back moves
    // the list's storage.
    EndLevelStep& step = *endLevelSteps.at(0);
    for (int i = 0; i < count; ++i) {
        GameObject* copy = GameObject::Instantiate(step.gameObject(), &transform());
        endLevelSteps.push_back(copy->GetComponent<EndLevelStep>());
    }
    step.gameObject().SetActive(false);
    // Dropping the template makes a step's index equal to its config's index, which Setup relies
    // on.
    endLevelSteps.erase(endLevelSteps.begin());
    for (auto& built : endLevelSteps) built->onRunnerEnter.Register(this, &FinishLine::Reach);
    Setup();
}

void FinishLine::Setup() {
    // Starting afresh lets Setup be called again by name. Half a width is added before and after
    // each placement, because a step's position is its middle: widths 1 and 2 put the centres at x
    // 2.5 and 4 and leave the far edge at 5.
    lastLocalPosition = glm::vec3(2.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < endLevelSteps.size(); ++i) {
        const EndLevelConfig& config = endLevelConfigs.at(i);
        EndLevelStep& step = *endLevelSteps[i];
        lastLocalPosition += glm::vec3(config.scale / 2.0f, 0.0f, 0.0f);
        step.Setup(config.number, config.color);
        step.SetRequiredLevel(config.level);
        step.transform().SetLocalPosition(lastLocalPosition);
        step.transform().SetLocalScale(glm::vec3(config.scale, 0.3f, 3.0f));
        // Undoes the step's own x scale for a label parented to it: at width 6 the label gets 0.5,
        // and 6 times 0.5 is 3 again, as on every other step.
        step.multiplierText->transform().SetLocalScale(glm::vec3(3.0f / config.scale, 1.0f, 1.0f));
        if (step.levelText) step.levelText->transform().SetLocalScale(glm::vec3(3.0f / config.scale, 1.0f, 1.0f));
        lastLocalPosition += glm::vec3(config.scale / 2.0f, 0.0f, 0.0f);
    }
}

// With required levels 0, 10 and 20, a runner at level 12 is recorded on the first two steps, and
// touching the third makes the second win.
void FinishLine::Reach(EndLevelStep& step) {
    if (activateMultiplier || endLevelSteps.empty()) return;
    size_t index = 0;
    while (index < endLevelSteps.size() && endLevelSteps[index].TryGet() != &step) ++index;
    if (index == endLevelSteps.size()) return;  // the hidden template
    // Gains still flying to the runner are already won: they count here.
    const PlayerLevel* level = Player::Instance().playerLevel.TryGet();
    // A runner without a PlayerLevel counts as level 0.
    const int reached = level ? level->instantLevel : 0;
    // The first step accepts any level, so even the weakest runner has a step to win on.
    if (reached >= step.requiredLevel || index == 0) {
        _lastReached = index;
        // The top step wins once the runner stands in its middle (Update).
        _onTop = index + 1 == endLevelSteps.size();
        return;
    }
    Win(*endLevelSteps[_lastReached]);
}

void FinishLine::Win(EndLevelStep& step) {
    if (activateMultiplier) return;
    // Set before the victory is announced, so a listener that leads back here cannot win twice;
    // wonNumber is likewise ready for listeners to read.
    activateMultiplier = true;
    wonNumber = step.number;
    if (TrackFollower* follower = Player::Instance().playerFollower.TryGet()) follower->follow = false;
    Player::Instance().onVictory.Call();
    step.AnimateColor();
}

void FinishLine::Update() {
    if (!_onTop || activateMultiplier) return;
    EndLevelStep& top = *endLevelSteps.at(_lastReached);
    const Transform& runner = Player::Instance().playerLevel->transform();
    // Measured in the line's own frame, where the steps advance along x, so the line may be turned
    // in the world. Being past the middle also counts, so a long frame cannot skip the win.
    if (transform().InverseTransformPoint(runner.position()).x >= top.transform().localPosition().x) Win(top);
}

void FinishLine::Describe(Fields& f) {
    f.Add("endLevelSteps", &FinishLine::endLevelSteps)
        .Doc("authored: the template step only; built: one per step")
        .Add("count", &FinishLine::count)
        .Doc("how many steps are built; endLevelConfigs holds at least as many")
        .Range(0, 100)
        .Add("endLevelConfigs", &FinishLine::endLevelConfigs)
        .Doc("one per step, from the line's start outwards")
        .Rule<FinishLine>("endLevelConfigs", [](const FinishLine& l) -> std::string {
            // An empty text means no fault. Configs beyond count are accepted and left unused, as
            // Setup walks the built steps.
            if (static_cast<int>(l.endLevelConfigs.size()) >= l.count) return "";
            return std::to_string(l.endLevelConfigs.size()) + " steps described for a count of " + std::to_string(l.count);
        })
        .Rule<FinishLine>("endLevelConfigs", [](const FinishLine& l) {
            // A ladder climbs: each step needs at least the level of the one before.
            for (size_t i = 1; i < l.endLevelConfigs.size(); ++i)
                if (l.endLevelConfigs[i].level < l.endLevelConfigs[i - 1].level)
                    return Fields::Fault{"[" + std::to_string(i) + "].level",
                                         "step " + std::to_string(i + 1) + " needs level " + std::to_string(l.endLevelConfigs[i].level) +
                                             ", below the previous step's " + std::to_string(l.endLevelConfigs[i - 1].level)};
            // An empty fault passes the ladder; neighbouring steps may share a level.
            return Fields::Fault{};
        })
        .Show("lastLocalPosition", &FinishLine::lastLocalPosition)
        .Doc("the far edge of the last step laid, line-local metres")
        .Show("activateMultiplier", &FinishLine::activateMultiplier)
        .Doc("true once a step has won")
        .Show("wonNumber", &FinishLine::wonNumber)
        .Doc("the multiplier of the step that won; 0 until one has");
}

void FinishLine::Methods(MethodTable& m) { m.Add("Setup", &FinishLine::Setup); }
