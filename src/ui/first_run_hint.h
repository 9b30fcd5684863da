#pragma once
#include "platform/component.h"

// Shows its object on the menu only until the first level has been won (the steering hint).
class FirstRunHint : public Component {
public:
    void Start() override;
    void Refresh();
    static void Methods(MethodTable& m);
};
