#pragma once
#include <vector>

class TypeRegistry;

// A test's own authored types, registered when the suite starts: after the game's and before
// the type list is frozen, as a program registers its own. At namespace scope of the test file,
// named after the file (the sanitizer tree compiles test files in batches, so two files' names
// must not clash):
//     const TestTypes kProbeTestTypes([](TypeRegistry& r) { r.Component<Probe, Component>("TestProbe"); });
class TestTypes {
public:
    using Register = void (*)(TypeRegistry&);
    explicit TestTypes(Register add);
    // Runs every test file's registration, in the order the files were linked.
    static void RegisterAll(TypeRegistry& registry);

private:
    static std::vector<Register>& List();
};
