#include "runner/player_level.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/data_manager.h"
#include "feedback/level_up_energy.h"
#include "feedback/level_up_text_prefab.h"
#include "feedback/sound_manager.h"
#include "feedback/time_manager.h"
#include "feedback/vibration_manager.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/method_table.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/random.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/world.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_upgrade_manager.h"

namespace {
// Waits rounded to whole milliseconds; 0 ms does not wait.
int64_t WholeMs(float seconds) { return static_cast<int64_t>(std::lround(seconds * 1000.0f)); }
// Levels are 32-bit: a sum past the top stays at the top instead of wrapping.
int32_t SaturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
constexpr float kEvolutionSlowDuration = 0.4f;  // game seconds
constexpr float kEvolutionSlowFrom = 0.35f;
}  // namespace

void PlayerLevel::Start() {
    // Data handed over through Init takes precedence over the manager's.
    if (!_data) _data = &DataManager::Instance().GameData();
    UpdateBody();
    UpdateScale();
    UpdateText();
    Player::Instance().onReset.Register(this, &PlayerLevel::Reset);
}

// Needs both a next body and a threshold for the present one: three bodies with two thresholds
// stop at index 2.
bool PlayerLevel::CanEvolve() const {
    const auto& thresholds = _data->EvolutionData().LevelUpConfig;
    return currentIndex + 1 < static_cast<int>(bodies.size()) && currentIndex < static_cast<int>(thresholds.size());
}

bool PlayerLevel::PassThresholds() {
    const int before = currentIndex;
    while (CanEvolve() && currentLevel >= _data->EvolutionData().LevelUpConfig[static_cast<size_t>(currentIndex)]) ++currentIndex;
    return currentIndex != before;
}

void PlayerLevel::UpgradeLevel() { UpgradeLevel(1); }

void PlayerLevel::UpgradeLevel(int levels) {
    VibrationManager::Instance().SmallVibration();
    // Levels gained in quick succession climb in pitch.
    SoundManager::Instance().PlayAudioWithPitch("blip", 1.0f, 0.05f, 2.0f, 0.5f);
    currentLevel = SaturatingAdd(currentLevel, levels);
    UpdateText();
    if (tweenText) {
        tweenText->PutAtTime(0.0f);
        tweenText->PlayForward();
    }
    UpdateScale();
    // One orb may carry the runner past several thresholds: it ends on the body of the last.
    if (PassThresholds()) {
        UpdateBody();
        VibrationManager::Instance().MediumVibration();
        SoundManager::Instance().PlayAudio("evolution", transform());
        // Under a second of real time, so the new body shows without holding up the run.
        if (TimeManager::Exists()) TimeManager::Instance().StartSlowMotionWithCurve(kEvolutionSlowDuration, kEvolutionSlowFrom);
    }
    if (currentPlayerBody) currentPlayerBody->Shine();
}

void PlayerLevel::UpdateBody() {
    // The index must lie within bodies: at() throws when it does not, as with an empty list.
    currentPlayerBody = bodies.at(static_cast<size_t>(currentIndex));
    // The chosen body is in this list too, so hiding them all has to come before showing it.
    for (const auto& body : bodies) body->gameObject().SetActive(false);
    if (levelUpParticle) levelUpParticle->Play();
    currentPlayerBody->gameObject().SetActive(true);
    if (Animator* animator = currentPlayerBody->animator.TryGet()) {
        animator->SetTrigger("LevelUp");
        // Higher levels run with a slower stride: level 1 gives 1.19, level 50 gives 0.7, and from
        // level 70 on it stays at 0.5.
        animator->SetFloat("RunAnimationSpeed", std::max(0.5f, static_cast<float>(currentLevel) * -0.01f + 1.2f));
        animator->SetFloat("RunningAnimationType", currentPlayerBody->runningType);
    }
}

float PlayerLevel::ScaleFor(int32_t level) {
    // 1 + g L / (1 + g L / (max - 1)): the slope g at level 0, the ceiling approached like 1 / L.
    const double grown = kGrowthPerLevel * static_cast<double>(std::max<int32_t>(level, 0));
    return static_cast<float>(1.0 + grown / (1.0 + grown / (kMaxScale - 1.0)));
}

void PlayerLevel::UpdateScale() { transform().SetLocalScale(glm::vec3(ScaleFor(currentLevel))); }

void PlayerLevel::UpdateText() {
    if (levelLabel) levelLabel->SetText(std::to_string(currentLevel));
}

void PlayerLevel::Reset() {
    if (!_data) _data = &DataManager::Instance().GameData();
    currentIndex = 0;
    currentLevel = PlayerUpgradeManager::Instance().currentWeaponUpgradeLevel.Value();
    // Every threshold the start level has passed: a bought start level of 30 starts on the body
    // of level 30, not on the second.
    if (PassThresholds()) VibrationManager::Instance().MediumVibration();
    instantLevel = currentLevel;
    if (LevelUpTextPrefab* gain = levelTextPrefab.TryGet()) gain->Hide();
    UpdateBody();
    UpdateScale();
    UpdateText();
}

void PlayerLevel::IncreaseLevelFromKill(int level, glm::vec3 from) { KillSequence(level, from); }

Routine PlayerLevel::KillSequence(int level, glm::vec3 from) {
    // A detached task: orbs and the label finish even if the runner is reset meanwhile.
    Ref<PlayerLevel> self = this;
    instantLevel = SaturatingAdd(instantLevel, level);
    if (levelTextPrefab) levelTextPrefab->levelText->SetGain(level);
    // All orbs leave at once, staggered over 0.2 s by their drift: orb i arrives 0.6 s plus
    // 0.4 s x i / orbs after the fight, so the last about a second after it whatever the gain.
    const int orbs = std::clamp(level, 0, kMaxOrbsPerGain);
    const float step = orbs > 0 ? 0.2f / static_cast<float>(orbs) : 0.0f;
    for (int i = 0; i < orbs; ++i) {
        const int share = level / orbs + (i < level % orbs ? 1 : 0);
        IncreaseLevelFeedback(from + glm::vec3(0, 0, 1) + glm::vec3(0, 1, 0), 2.0f * step * static_cast<float>(i) + 0.3f, share);
    }
    co_await WaitSeconds(0.9);
    if (self->levelTextPrefab) {
        LevelUpTextPrefab& label = *self->levelTextPrefab;
        if (PlayerBody* body = self->currentPlayerBody.TryGet(); body && body->levelLocator)
            label.PlaceAt(body->levelLocator->position());
        label.levelLabelTween->PutAtTime(0.0f);
        label.levelLabelTween->PlayForward();
    }
}

void PlayerLevel::IncreaseLevelFeedback(glm::vec3 from, float delay, int levels) {
    glm::vec3 at = from + glm::vec3(0, 1, 0) + 0.5f * World::Current().random().InsideUnitSphere();
    LevelUpEnergy* orb = nullptr;
    while (!orb && !_idleOrbs.empty()) {
        orb = _idleOrbs.back().TryGet();  // a scene load may have taken it
        _idleOrbs.pop_back();
    }
    if (orb) {
        orb->transform().SetPosition(at);
        orb->gameObject().SetActive(true);
    } else {
        orb = GameObject::Instantiate(*levelUpEnergy, at, glm::quat(1, 0, 0, 0));
        orb->onFinishAnimation.Register(this, &PlayerLevel::OrbArrived);
    }
    orb->levels = levels;
    orb->Setup(transform(), 0.3f);
    orb->StartAnimation(delay);
}

// Credits the orb's share, then lists it for reuse by IncreaseLevelFeedback.
void PlayerLevel::OrbArrived(LevelUpEnergy& orb) {
    UpgradeLevel(orb.levels);
    _idleOrbs.push_back(&orb);
}

void PlayerLevel::IncreaseLevelFromItem(int level) {
    instantLevel += level;
    // Goes up one level at a time, so an item worth 3 gives three beats of feedback within the
    // same call and thresholds are tested after each.
    for (int i = 0; i < level; ++i) UpgradeLevel();
}

void PlayerLevel::IncreaseLevelFromMerge(int level) { MergeSequence(level); }

Routine PlayerLevel::MergeSequence(int level) {
    Ref<PlayerLevel> self = this;
    // The same few beats as the orbs of a kill, each its share of the gain.
    const int beats = std::clamp(level, 0, kMaxOrbsPerGain);
    // The beats share 0.3 s: ten of them are 30 ms apart. With no beats the division is skipped.
    float step = beats > 0 ? 0.3f / static_cast<float>(beats) : 0.0f;
    instantLevel = SaturatingAdd(instantLevel, level);
    for (int i = 0; i < beats; ++i) {
        // A gain of 30 runs as 24 beats, the first six worth 2 levels and the rest 1.
        self->UpgradeLevel(level / beats + (i < level % beats ? 1 : 0));
        co_await WaitMilliseconds{WholeMs(step)};
    }
}

void PlayerLevel::Describe(Fields& f) {
    f.Add("currentLevel", &PlayerLevel::currentLevel)
        .Doc("the level credited so far")
        .Add("instantLevel", &PlayerLevel::instantLevel)
        .Doc("the level with gains still flying to the runner; gates are set against it")
        .Add("tweenText", &PlayerLevel::tweenText)
        .Doc("pops the level label on each gain")
        .Add("levelLabel", &PlayerLevel::levelLabel)
        .Doc("shows currentLevel")
        .Add("currentPlayerBody", &PlayerLevel::currentPlayerBody)
        .Doc("the body shown, one of bodies")
        .Add("bodies", &PlayerLevel::bodies)
        .Doc("one body per evolution step, the weakest first")
        .Add("levelUpEnergy", &PlayerLevel::levelUpEnergy)
        .Doc("the orb template copied for each gain")
        .Add("levelUpParticle", &PlayerLevel::levelUpParticle)
        .Doc("played when the runner evolves")
        .Add("currentIndex", &PlayerLevel::currentIndex)
        .Doc("index into bodies of the body shown")
        .Add("levelTextPrefab", &PlayerLevel::levelTextPrefab)
        .Doc("the floating \"+5\" gain label");
}

void PlayerLevel::Methods(MethodTable& m) {
    // UpgradeLevel is overloaded, so the cast is needed to pick the form without arguments.
    m.Add("Reset", &PlayerLevel::Reset)
        .Add("UpgradeLevel", static_cast<void (PlayerLevel::*)()>(&PlayerLevel::UpgradeLevel))
        .Add("IncreaseLevelFromItem", &PlayerLevel::IncreaseLevelFromItem)
        .Add("IncreaseLevelFromMerge", &PlayerLevel::IncreaseLevelFromMerge);
}
