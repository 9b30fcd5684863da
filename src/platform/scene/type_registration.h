/*
 * Fills in the registry's entry for a C++ type from what the compiler knows about it. Component
 * and Record get the entry from Add, return it untouched if it already existed, and otherwise
 * attach field list, factory and, for components, methods, base and update flags. A base has to be
 * registered before the types derived from it, because their field lists start as a copy of its
 * list. The tables are function-local statics, so the pointers in an entry stay good until the
 * process ends.
 */
#pragma once
// Template definitions of TypeRegistry: include where types are registered.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/fields.h"
#include "platform/core/record.h"
#include "platform/scene/component.h"
#include "platform/scene/method_table.h"
#include "platform/scene/type_registry.h"

template <class T>
const MethodTable* MethodsOf() {
    // Also true for a type that only inherits Methods; it then gets a table of its own with the
    // inherited entries. Null means that there is none at all, and FindMethod steps over it.
    if constexpr (requires(MethodTable& m) { T::Methods(m); }) {
        static const MethodTable table = [] {
            MethodTable m;
            T::Methods(m);
            return m;
        }();
        return &table;
    } else {
        return nullptr;
    }
}

// A registered component's fields: its base's registered list, then the ones it describes
// itself. A type without a Describe of its own sees its base's, which came through the base.
template <class T, class Base>
const Fields& ChainedFieldsOf(const TypeInfo* base) {
    // Built on the first call for this pair of types; later calls return the same list and ignore
    // their argument.
    static const Fields fields = [base] {
        Fields f;
        if (base && base->fields) f.Inherit(*base->fields);
        if (&T::Describe != &Base::Describe) T::Describe(f);
        return f;
    }();
    return fields;
}

template <class T, class Base>
TypeInfo& TypeRegistry::Component(std::string name, int executionOrder) {
    static_assert(std::is_base_of_v<::Component, T>, "a component type derives from Component");
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T>, "the registered base is a base class of the type");
    const TypeInfo* base = nullptr;
    // A type directly under Component keeps a null base, which is where IsA and FindMethod stop
    // climbing.
    if constexpr (!std::is_same_v<Base, ::Component>) {
        base = Find<Base>();
        if (!base)
            throw std::logic_error(name + ": its base " + TypeRegistry::ClassName(typeid(Base).name()) + " is not registered");
    }
    bool isNew = false;
    TypeInfo& info = Add(name, typeid(T), isNew);
    // A repeated registration ends here, so a different executionOrder passed the second time has
    // no effect.
    if (!isNew) return info;
    info.base = base;
    info.fields = &ChainedFieldsOf<T, Base>(info.base);
    info.methods = MethodsOf<T>();
    info.executionOrder = executionOrder;
    using Hook = void (::Component::*)();
    // The type of &T::Update names the class that declares the function. It equals Hook only while
    // nothing between Component and T overrides it, so an override in a middle base counts too.
    info.hasUpdate = !std::is_same_v<decltype(&T::Update), Hook>;
    info.hasLateUpdate = !std::is_same_v<decltype(&T::LateUpdate), Hook>;
    info.hasFixedUpdate = !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
    // An abstract type, or one without a default constructor, can still serve as a base but keeps
    // a null factory.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
        info.makeComponent = [] { return std::unique_ptr<::Component>(new T()); };
    return info;
}

template <class T>
TypeInfo& TypeRegistry::Record(std::string name) {
    static_assert(std::is_base_of_v<::Record, T>);
    bool isNew = false;
    TypeInfo& info = Add(name, typeid(T), isNew);
    if (!isNew) return info;
    info.fields = &FieldsOf<T>();
    // Unlike a component, a record has to be concrete and default-constructible, or this does not
    // compile.
    info.makeRecord = [] { return std::unique_ptr<::Record>(new T()); };
    return info;
}

// The registered info of T; a type nobody registered is a std::logic_error naming it.
template <class T>
const TypeInfo& TypeInfoOf() {
    if (const TypeInfo* info = TypeRegistry::Get().Find<T>()) return *info;
    throw std::logic_error("type " + TypeRegistry::ClassName(typeid(T).name()) + " is not registered");
}
