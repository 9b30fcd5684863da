/*
 * Finds the scene's settings object, remembers it per engine, and describes its fields. When the
 * scene has none, Active() returns one shared set of defaults, so callers never have to handle a
 * missing object.
 */
#include "platform/scene/graphics/render_settings.h"

#include "platform/core/ref.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"

namespace {
// The engine's settings object as last found.
struct ActiveSettings {
    Ref<RenderSettings> found;
};
}  // namespace

const RenderSettings& RenderSettings::Active() {
    static const RenderSettings defaults;
    Ref<RenderSettings>& found = Engine::Current().Local<ActiveSettings>().found;
    // Searches only when the remembered object is missing, disabled or inactive, which keeps
    // repeated calls cheap. While none is found each call searches again, so settings that arrive
    // later are picked up; a second object does not replace one that is still active.
    if (!found || !found->isActiveAndEnabled()) found = GameObject::FindFirst<RenderSettings>();
    return found ? *found : defaults;
}

void RenderSettings::Describe(Fields& f) {
    f.Add("fog", &RenderSettings::fog)
        .Doc("true: far things fade into the fog colour")
        .Add("fogColor", &RenderSettings::fogColor)
        .Doc("the colour far things fade into")
        .Add("fogStartDistance", &RenderSettings::fogStartDistance)
        .Doc("metres from the camera where the fog starts")
        .Add("fogEndDistance", &RenderSettings::fogEndDistance)
        .Doc("metres from the camera where the fog is whole")
        .Add("ambientColor", &RenderSettings::ambientColor)
        .Doc("light that reaches every surface")
        .Add("skyTop", &RenderSettings::skyTop)
        .Doc("colour at the top of the sky")
        .Add("skyBottom", &RenderSettings::skyBottom)
        .Doc("colour at the horizon");
}
