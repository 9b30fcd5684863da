/*
 * Gathers registration callbacks in a function-local list, which therefore exists before the first
 * namespace-scope object adds to it.
 */
#include "test_types.h"

#include "platform/scene/type_registry.h"

TestTypes::TestTypes(Register add) { List().push_back(add); }

void TestTypes::RegisterAll(TypeRegistry& registry) {
    for (Register add : List()) add(registry);
}

std::vector<TestTypes::Register>& TestTypes::List() {
    static std::vector<Register> list;
    return list;
}
