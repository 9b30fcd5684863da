#pragma once
#include "platform/scene/singleton.h"

// Initialises the social SDK and reports achieved levels to it.
class SocialManager : public Manager<SocialManager> {
public:
    void Awake() override;
    void RegisterCompletion(int level);

private:
    static void InitCallback();
    static void OnGameVisibility(bool isGameShown);
};
