#pragma once
#include "platform/core/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/singleton.h"

class ParticleEffect;

// A finish that stops the runner and loads the first scene again 2 s of real time later.
class TempFinishLine : public SceneSingleton<TempFinishLine> {
public:
    Ref<ParticleEffect> ps;
    void Finish();
    static void Describe(Fields& f);
    static void Methods(MethodTable& m);

private:
    static Routine ReloadLater();
};
