// The type list: registered once at start-up, then frozen; every way of getting it wrong is an
// error that names the type, never a silent entry under a made-up name.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/type_registration.h"
#include "platform/core/engine_fixture.h"

namespace type_registry_test {

// The parent argument given at registration mirrors this C++ inheritance, so Derived can only be
// registered once Base is there.
class Base : public Component {};
class Derived : public Base {};
class Other : public Component {};
class Stray : public Component {};  // registered nowhere

// One wrong way to use the registry: steps runs against a fresh registry and has to end in an
// exception whose text contains message.
struct Misuse {
    const char* name;
    std::function<void(TypeRegistry&)> steps;
    const char* message;  // part of the error
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it, a
// failing case would be shown as the raw bytes of the struct.
void PrintTo(const Misuse& c, std::ostream* out) { *out << c.name; }

class RegistryMisuse : public ::testing::TestWithParam<Misuse> {};

TEST_P(RegistryMisuse, IsAnErrorNamingTheType) {
    TypeRegistry registry;
    try {
        GetParam().steps(registry);
        // Reached only if the steps threw nothing. An exception that is not a logic_error passes
        // the catch below and fails the test as well.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryMisuse,
    ::testing::Values(
        Misuse{"NewTypeAfterTheFreeze",
               [](TypeRegistry& r) {
                   // This registration is valid, so the error can only come from the new type
                   // added after the freeze.
                   r.Component<Base, Component>("Base");
                   r.Freeze();
                   r.Component<Other, Component>("Other");
               },
               "type type_registry_test::Other (Other) registered after start-up"},
        Misuse{"BaseNotRegisteredFirst", [](TypeRegistry& r) { r.Component<Derived, Base>("Derived"); },
               "Derived: its base type_registry_test::Base is not registered"},
        Misuse{"OneTypeUnderTwoNames",
               [](TypeRegistry& r) {
                   r.Component<Base, Component>("Base");
                   r.Component<Base, Component>("Foundation");
               },
               "type_registry_test::Base is registered as Base, not also as Foundation"},
        Misuse{"TwoTypesUnderOneName",
               [](TypeRegistry& r) {
                   r.Component<Base, Component>("Shared");
                   r.Component<Other, Component>("Shared");
               },
               "two types registered as Shared"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypeRegistry, RegisteringAgainAfterTheFreezeKeepsWhatIsThere) {
    TypeRegistry r;
    // Both references are held across later registrations and the freeze, and the address checks
    // below need the entries to stay where they are.
    const TypeInfo& base = r.Component<Base, Component>("Base");
    const TypeInfo& derived = r.Component<Derived, Base>("Derived", 5);
    r.Freeze();
    EXPECT_EQ((&r.Component<Base, Component>("Base")), &base);
    // The repeat passes -5 as the order, yet the entry must keep the 5 from its first
    // registration: a repeat returns what exists and changes nothing.
    EXPECT_EQ((&r.Component<Derived, Base>("Derived", -5)), &derived);
    EXPECT_EQ(derived.executionOrder, 5);
    EXPECT_EQ(derived.base, &base);
}

TEST_F(EngineFixture, AddingAComponentOfAnUnregisteredTypeNamesIt) {
    GameObject* object = GameObject::Create("Holder");
    try {
        object->AddComponent<Stray>();
        FAIL() << "added";
    } catch (const std::logic_error& e) {
        // The whole message is compared here, while the misuse cases above look only for a part of
        // it.
        EXPECT_STREQ(e.what(), "type type_registry_test::Stray is not registered");
    }
    // The throw must come before the object takes the component, so a failed add leaves no
    // half-made entry in its list.
    EXPECT_TRUE(object->components().empty());
    EXPECT_EQ(TypeRegistry::Get().Find<Stray>(), nullptr) << "nothing registered on the way";
}

}  // namespace type_registry_test
