#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TextPrefab;

// A pool of floating texts made from one template, as children of the pool. When every text
// is still animating, the pool grows by `poolsize` texts and `poolsize` doubles.
class TextPool : public Component {
public:
    Ref<TextPrefab> prefab;
    std::vector<Ref<TextPrefab>> instantiatedPrefabs;
    int32_t poolsize = 2;

    // An available text, activated; throws when none can be had (a poolsize below 1).
    TextPrefab& GetAvailableTextPrefab();
    void CreatePool();
    void IncreasePool();

    void Start() override;

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    TextPrefab* FirstAvailable() const;
};
