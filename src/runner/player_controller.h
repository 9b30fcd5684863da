#pragma once
#include "platform/component.h"
#include "platform/ref.h"

class Player;

// Makes sure the scene has a runner: keeps the one it finds or makes one from its template.
class PlayerController : public Component {
public:
    static inline Ref<PlayerController> instance;
    Ref<Player> playerPrefab;
    Ref<Player> currentPlayer;

    void Awake() override;
    void FindPlayerAndChangeIt();

    static void Describe(Fields& f);
};
