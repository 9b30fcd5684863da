#pragma once
#include <cstdint>
#include <vector>

#include "data/game_data.h"
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class ParticleEffect;
class PlayerBody;
class MeshRenderer;
class Gate;

// The stickman standing in a gate: wears the body that matches the gate's level and plays
// the encounter.
class GateStickman : public Component {
public:
    Ref<ParticleEffect> impactEffect;
    Ref<ParticleEffect> disappearEffect;
    Ref<ParticleEffect> mergeEffect;
    CallbackList<> onKill;
    std::vector<Ref<PlayerBody>> bodies;
    int32_t currentPlayerBody = 0;

    PlayerBody* CurrentPlayerBody() const;

    void Awake() override;
    void Setup(Gate& gate);
    void SetupBody(Gate& gate);
    void Interact();
    void Kill();
    void Win();
    void Merge();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    Ref<MeshRenderer> _stickmanRenderer;
    const ::GameData* _data = nullptr;
};
