#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

class Component;
class Record;
class Fields;
class MethodTable;
class MethodCall;

// What the engine knows about one authored type: its name, how to make one, its field
// list and the methods authored events may call.
struct TypeInfo {
    std::string name;
    const TypeInfo* base = nullptr;
    std::type_index type = typeid(void);
    const Fields* fields = nullptr;
    const MethodTable* methods = nullptr;
    int executionOrder = 0;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    bool hasFixedUpdate = false;
    std::unique_ptr<Component> (*makeComponent)() = nullptr;  // null for abstract types
    std::unique_ptr<Record> (*makeRecord)() = nullptr;

    // Looks through the base types too.
    const MethodCall* FindMethod(std::string_view name) const;

    bool IsA(const TypeInfo* other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == other) return true;
        return false;
    }
};

// Every authored type of the process, shared by all engines. Programs register their types at
// start-up and then freeze the list, so no run sees it change under it.
class TypeRegistry {
public:
    static TypeRegistry& Get();
    // The C++ name of a class from its typeid name ("12StickmanPose", "N2ui5PanelE" as
    // "ui::Panel"), read without the demangler, which would weigh on the web bundle; a name of
    // another shape (templates) comes back as it is.
    static std::string ClassName(const char* mangled);

    // Registers component type T (derived from Base, which is registered first or is Component).
    // Registering a type again under its name returns what it has; under another name, or a new
    // type once the list is frozen, is a std::logic_error naming it.
    template <class T, class Base>
    TypeInfo& Component(std::string name, int executionOrder = 0);
    template <class T>
    TypeInfo& Record(std::string name);
    // Start-up is over: from now on the list only answers.
    void Freeze() { frozen_ = true; }
    bool frozen() const { return frozen_; }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(std::type_index type) const;
    // The names of the types that make a component (or, with false, a record), for a "did you mean".
    std::vector<std::string> NamesThatMake(bool components) const;
    template <class T>
    const TypeInfo* Find() const { return Find(std::type_index(typeid(T))); }

private:
    // The entry of `type` under `name`; `isNew` says whether this call made it.
    TypeInfo& Add(const std::string& name, std::type_index type, bool& isNew);
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    bool frozen_ = false;
};
