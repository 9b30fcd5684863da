#pragma once
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TextLabel;
class TweenPlayer;

// An on-screen coin counter: shows the balance, less the coins still flying to it, and pops on every change.
class CoinWidget : public Component {
public:
    Ref<TextLabel> coinText;
    Ref<TweenPlayer> scaleAnimation;

    void Start() override;
    void UpdateWidget();

    static void Describe(Fields& f);
    static void Methods(MethodTable& m);
};
