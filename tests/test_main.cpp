// The suite starts as the game does: every type registered, then the type list frozen.
#include <gtest/gtest.h>

#include "platform/scene/type_registry.h"
#include "test_types.h"
#include "ui/ui_types.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    RegisterGameTypes();
    TestTypes::RegisterAll(TypeRegistry::Get());
    TypeRegistry::Get().Freeze();
    return RUN_ALL_TESTS();
}
