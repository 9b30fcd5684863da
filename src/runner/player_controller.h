#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/singleton.h"

class Player;

// Makes sure the scene has a runner: keeps the one it finds or makes one from its template.
class PlayerController : public SceneSingleton<PlayerController> {
public:
    Ref<Player> playerPrefab;
    Ref<Player> currentPlayer;

    void Awake() override;
    void FindPlayerAndChangeIt();

    static void Describe(Fields& f);
};
