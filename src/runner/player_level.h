#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "data/game_data.h"
#include "platform/component.h"
#include "platform/ref.h"
#include "platform/routine.h"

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
    void UpgradeLevel();
    void IncreaseLevelFromKill(int level, glm::vec3 from);
    void IncreaseLevelFromItem(int level);
    void IncreaseLevelFromMerge(int level);
    void IncreaseLevelFeedback(glm::vec3 from, float delay);
    void UpdateBody();
    void UpdateScale();
    void UpdateText();

    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Routine KillSequence(int level, glm::vec3 from);
    Routine MergeSequence(int level);
    // Whether a next body exists for the threshold at currentIndex.
    bool CanEvolve() const;
    const ::GameData* _data = nullptr;
};
