// Errors name a class by its C++ name, read from the typeid name without the demangler: the
// same name the demangler gives for plain and namespaced classes.
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/scene/type_registry.h"

struct ClassNameTestPlain {};

namespace class_name_test {
struct Inner {};
namespace deeper {
struct Innermost {};
}  // namespace deeper
template <class T>
struct Boxed {};

std::string Demangled(const std::type_info& type) {
    int status = 0;
    char* plain = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : type.name();
    std::free(plain);
    return name;
}

TEST(ClassNameTest, ReadsPlainAndNamespacedClassesAsTheDemanglerDoes) {
    for (const std::type_info* type : {&typeid(ClassNameTestPlain), &typeid(Inner), &typeid(deeper::Innermost)})
        EXPECT_EQ(TypeRegistry::ClassName(type->name()), Demangled(*type));
    EXPECT_EQ(TypeRegistry::ClassName(typeid(deeper::Innermost).name()), "class_name_test::deeper::Innermost");
}

TEST(ClassNameTest, LeavesOtherShapesAsTheyAre) {
    const char* boxed = typeid(Boxed<int>).name();
    for (const char* name : {boxed, "", "N", "3Ab", "0", "N3FooE7", "99Short"}) EXPECT_EQ(TypeRegistry::ClassName(name), name);
}

}  // namespace class_name_test
