/*
 * Gathers the game's tuning records behind accessors that return references. Each accessor passes
 * its pointer through Need, so callers get a valid record or a MissingReference exception, never
 * null.
 */
#pragma once
#include "data/enemy_configuration_data.h"
#include "data/evolution_data.h"
#include "data/gameplay_data.h"
#include "data/levels_data.h"
#include "data/materials_data.h"
#include "platform/core/missing_reference.h"
#include "platform/core/record.h"

// The one configuration record of the game.
class GameData : public Record {
public:
    // The accessors share their names with the record classes, so the types are written with a
    // leading :: to reach the class.
    const ::GameplayData& GameplayData() const { return *Need(_gameplayData, "_gameplayData"); }
    const ::LevelsData& LevelsData() const { return *Need(_levelsData, "_levelsData"); }
    const ::MaterialsData& MaterialsData() const { return *Need(_materialsData, "_materialsData"); }
    const ::EvolutionData& EvolutionData() const { return *Need(_evolutionData, "_evolutionData"); }
    const ::EnemyConfigurationData& EnemyConfigurationData() const {
        return *Need(_enemyConfigurationData, "_enemyConfigurationData");
    }

    static void Describe(Fields& f);

private:
    template <class R>
    static const R* Need(const R* record, const char* field) {
        // The message names the field to fill in, such as "GameData has no _levelsData".
        if (!record) throw MissingReference(std::string("GameData has no ") + field);
        return record;
    }

    // Pointers to records held elsewhere; this class does not delete them.
    const ::GameplayData* _gameplayData = nullptr;
    const ::LevelsData* _levelsData = nullptr;
    const ::MaterialsData* _materialsData = nullptr;
    const ::EvolutionData* _evolutionData = nullptr;
    const ::EnemyConfigurationData* _enemyConfigurationData = nullptr;
};
