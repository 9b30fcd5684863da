#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "data/game_data.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"

class TweenPlayer;
class TextLabel;
class PlayerBody;
class LevelUpEnergy;
class ParticleEffect;
class LevelUpTextPrefab;

// The runner's level: the shown `currentLevel` that decides fights, and `instantLevel` that
// already holds gains still flying in. Grows the runner and evolves its body at thresholds.
class PlayerLevel : public Component {
public:
    int32_t currentLevel = 1;
    int32_t instantLevel = 1;
    Ref<TweenPlayer> tweenText;
    Ref<TextLabel> levelLabel;
    Ref<PlayerBody> currentPlayerBody;
    std::vector<Ref<PlayerBody>> bodies;
    Ref<LevelUpEnergy> levelUpEnergy;
    Ref<ParticleEffect> levelUpParticle;
    int32_t currentIndex = 0;
    Ref<LevelUpTextPrefab> levelTextPrefab;

    void Init(const ::GameData& data) { _data = &data; }
    void Reset();
    // At most this many orbs carry one gain, each its share, so a gain of any size costs the
    // same few objects and arrives in the same second.
    static constexpr int kMaxOrbsPerGain = 24;

    void UpgradeLevel();
    // Raises the shown level by `levels` at once, with one beat of feedback.
    void UpgradeLevel(int levels);
    void IncreaseLevelFromKill(int level, glm::vec3 from);
    void IncreaseLevelFromItem(int level);
    void IncreaseLevelFromMerge(int level);
    // Launches one orb carrying `levels` from near `from`, homing in after `delay`.
    void IncreaseLevelFeedback(glm::vec3 from, float delay, int levels = 1);
    void UpdateBody();
    void UpdateScale();
    // The size of a body of `level`: it rises by about kGrowthPerLevel a level at first and ever
    // more slowly towards kMaxScale, so a runner of any storable level stays in the picture.
    static float ScaleFor(int32_t level);
    static constexpr float kGrowthPerLevel = 0.005f;  // scale gained per level at the start
    static constexpr float kMaxScale = 3.0f;          // the scale no level reaches
    void UpdateText();

    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Routine KillSequence(int level, glm::vec3 from);
    Routine MergeSequence(int level);
    // Whether a next body exists for the threshold at currentIndex.
    bool CanEvolve() const;
    // Moves currentIndex past every threshold currentLevel has reached; true if it moved.
    bool PassThresholds();
    void OrbArrived(LevelUpEnergy& orb);
    const ::GameData* _data = nullptr;
    std::vector<Ref<LevelUpEnergy>> _idleOrbs;  // arrived orbs, hidden, for the next gains
};
