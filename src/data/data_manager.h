#pragma once
#include "data/game_data.h"
#include "platform/scene/singleton.h"

// Holds the authored configuration for every service that needs it.
class DataManager : public Manager<DataManager> {
public:
    const ::GameData& GameData() const {
        if (!_gameData) throw MissingReference("DataManager has no GameData");
        return *_gameData;
    }
    static void Describe(Fields& f);

private:
    const ::GameData* _gameData = nullptr;
};
