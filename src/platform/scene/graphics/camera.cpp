/*
 * Chooses the main camera, maps world points to the view and screen, and works out how long far
 * objects may sleep. main() keeps its choice per engine until OnEnable clears it or the chosen
 * camera stops being active and enabled. WorldToScreenPoint scales the result of
 * WorldToViewportPoint, which uses the view and projection matrices. FarNap asks the main camera's
 * CannotSee first, and both take the fog from the active RenderSettings.
 */
#include "platform/scene/graphics/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ref.h"
#include "platform/render/camera_matrices.h"
#include "platform/scene/engine.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/input.h"
#include "platform/scene/reference_codec.h"

namespace {
// The engine's main camera as last chosen; cleared whenever a camera is enabled, since a
// tagged one may have come.
struct MainCamera {
    Ref<Camera> chosen;
};
}  // namespace

Camera* Camera::main() {
    Engine& engine = Engine::Current();
    Ref<Camera>& chosen = engine.Local<MainCamera>().chosen;
    // A valid choice is returned without a search, so changing an object's tag alone does not
    // change the main camera.
    if (chosen && chosen->isActiveAndEnabled()) return chosen.Get();
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    engine.ForEachObject(
        [&](GameObject& o) {
            // The callback has no way to end the walk, so once a tagged camera is found the
            // remaining visits return at once.
            if (tagged) return;
            Camera* c = o.GetComponent<Camera>();
            // GetComponent ignores the enabled flag, so it is tested here. Only the first camera
            // component on an object is considered.
            if (!c || !c->enabled()) return;
            if (!first) first = c;
            if (o.tag == kMainTag) tagged = c;
        },
        false);
    chosen = tagged ? tagged : first;
    return chosen.TryGet();
}

void Camera::OnEnable() { Engine::Current().Local<MainCamera>().chosen = nullptr; }

float Camera::aspect() const {
    glm::ivec2 size = Input::screenSize();
    // A 1920 by 1080 screen gives about 1.78; a height of zero gives 1 instead of a division by
    // zero.
    return size.y > 0 ? static_cast<float>(size.x) / static_cast<float>(size.y) : 1.0f;
}

glm::mat4 Camera::ViewMatrix() const { return CameraMatrices::View(transform().position(), transform().rotation()); }

glm::mat4 Camera::ProjectionMatrix() const {
    return CameraMatrices::Projection(fieldOfView, aspect(), nearClip, farClip);
}

glm::vec3 Camera::WorldToViewportPoint(glm::vec3 world) const {
    glm::vec4 clip = ProjectionMatrix() * ViewMatrix() * glm::vec4(world, 1.0f);
    float w = clip.w != 0.0f ? clip.w : 1e-6f;
    glm::vec3 ndc = glm::vec3(clip) / w;
    float depth = glm::dot(world - transform().position(), transform().forward());
    // NDC runs from -1 to 1, so x = -0.5 becomes 0.25. The depth is signed: a point behind the
    // camera has a negative z, which callers must check before using x and y.
    return glm::vec3(ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, depth);
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
    glm::vec3 v = WorldToViewportPoint(world);
    glm::vec2 size = glm::vec2(Input::screenSize());
    return glm::vec3(v.x * size.x, v.y * size.y, v.z);
}

bool Camera::CannotSee(glm::vec3 center, float radius) const {
    // From the cached world matrix: this runs for many far objects every frame.
    const glm::mat4& world = transform().LocalToWorld();
    const glm::vec3 to = center - glm::vec3(world[3]);
    // The forward axis is normalized because the world matrix carries the object's scale. A sphere
    // of radius 2 centred 3 units behind gives -3 < -2 and is hidden; centred 1 unit behind, it
    // may still show.
    if (glm::dot(to, glm::normalize(glm::vec3(world[2]))) < -radius) return true;
    const RenderSettings& look = RenderSettings::Active();
    if (!look.fog) return false;
    const float reach = look.fogEndDistance + radius;
    // Compares squares to spare a square root; both sides are distances, so the order is the same.
    return glm::dot(to, to) > reach * reach;
}

double Camera::FarNap(glm::vec3 center, float radius) {
    const Camera* camera = main();
    if (!camera || !camera->CannotSee(center, radius + kNapMargin)) return 0.0;
    const RenderSettings& look = RenderSettings::Active();
    if (!look.fog) return kFarNap;  // behind the camera: it may turn
    const float beyond = glm::distance(center, camera->transform().position()) - (look.fogEndDistance + radius + kNapMargin);
    // With fog ending at 90 and radius 1, an object 140 away lies 34 beyond the reach of 106: 1 +
    // floor(34 / 15) = 3 naps, 1.5 seconds. One hidden only by being behind the camera can have a
    // negative value here and gets a single nap.
    const double naps = beyond > 0.0f ? 1.0 + std::floor(beyond / kNapMargin) : 1.0;
    return kFarNap * std::min(naps, static_cast<double>(kMostNaps));
}

void Camera::Describe(Fields& f) {
    f.Add("fieldOfView", &Camera::fieldOfView)
        .Doc("vertical, degrees")
        .Add("nearClip", &Camera::nearClip)
        .Doc("metres: nothing nearer is drawn")
        .Add("farClip", &Camera::farClip)
        .Doc("metres: nothing farther is drawn")
        .ShowValue<Camera>("worldToClip", [](const Camera& c) {
            // Row by row, as the renderer applies it on this screen: clip = M * (x, y, z, 1).
            const glm::mat4 m = c.ProjectionMatrix() * c.ViewMatrix();
            nlohmann::json rows = nlohmann::json::array();
            // glm indexes the column first, so row r collects element r of each column.
            for (int r = 0; r < 4; ++r) rows.push_back({m[0][r], m[1][r], m[2][r], m[3][r]});
            return rows;
        })
        .Doc("the world-to-clip matrix the renderer draws with, rows; NDC = clip.xyz / clip.w")
        .ShowValue<Camera>("screen", [](const Camera&) {
            const glm::ivec2 size = Input::screenSize();
            return nlohmann::json::array({size.x, size.y});
        })
        .Doc("pixels the matrix maps NDC -1..1 onto, width and height");
}
