// DataManager made on first use in a scene without one carries no authored data.
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "platform/core/engine_fixture.h"
#include "platform/core/missing_reference.h"
#include "platform/scene/game_object.h"

namespace {

class DataManagerTest : public EngineFixture {};

TEST_F(DataManagerTest, MadeServiceHasNoAuthoredData) {
    DataManager& data = DataManager::Instance();
    EXPECT_EQ(data.gameObject().name, "DataManager");
    EXPECT_THROW(data.GameData(), MissingReference);
}

}  // namespace
