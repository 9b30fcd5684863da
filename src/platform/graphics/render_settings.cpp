/*
 * Supplies the look of the scene from a component, or built-in defaults when none is found, and
 * lists the fields content can set.
 */
#include "platform/graphics/render_settings.h"

#include "platform/field_codecs.h"
#include "platform/game_object.h"
#include "platform/ref.h"

const RenderSettings& RenderSettings::Active() {
    static const RenderSettings defaults;
    static Ref<RenderSettings> cached;
    // Searches again once the cached component is destroyed or switched off, and on each call
    // while none is found.
    if (!cached || !cached->isActiveAndEnabled()) cached = GameObject::FindFirst<RenderSettings>();
    return cached ? *cached : defaults;
}

void RenderSettings::Describe(Fields& f) {
    f.Add("fog", &RenderSettings::fog)
        .Add("fogColor", &RenderSettings::fogColor)
        .Add("fogStartDistance", &RenderSettings::fogStartDistance)
        .Add("fogEndDistance", &RenderSettings::fogEndDistance)
        .Add("ambientColor", &RenderSettings::ambientColor)
        .Add("skyTop", &RenderSettings::skyTop)
        .Add("skyBottom", &RenderSettings::skyBottom);
}
