/*
 * Draws one frame of the scene through the renderer. Advance gathers camera, light and look into
 * the frame parameters, then draws meshes and sprites, world texts, particles and last the UI, all
 * between BeginFrame and EndFrame. Three caches feed the draws: primitives by name, uploaded
 * custom meshes by component, and text layouts by string. The frame counter dates the layouts, and
 * Advance sweeps the last two caches after the frame has ended.
 */
#include "platform/graphics/render_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/particles/particle_effect.h"
#include "platform/render/camera_matrices.h"
#include "platform/render/mesh_factory.h"
#include "platform/render/text_layout.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_painter.h"

namespace {
DrawMaterial ToDraw(const Material& m) {
    DrawMaterial d;
    d.shading = m.shading;
    d.color = m.GetColor("_BaseColor");
    // Needs d.color already set, as it is passed as the fallback.
    d.color2 = m.GetColor("_ColorDim", d.color);
    d.emission = m.emission;
    d.transparent = m.transparent;
    d.fog = m.fog;
    return d;
}

glm::mat4 Billboard(glm::vec3 position, const glm::quat& cameraRotation, glm::vec3 scale) {
    // Applies right to left: scale, turn with the camera, then move, so that neither size nor
    // rotation shifts the position.
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(cameraRotation) * glm::scale(glm::mat4(1.0f), scale);
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {}

MeshHandle RenderSystem::Primitive(const std::string& name) {
    if (auto it = primitives_.find(name); it != primitives_.end()) return it->second;
    MeshData data;
    if (name == "Box") data = MeshFactory::Box();
    else if (name == "Sphere") data = MeshFactory::Sphere();
    else if (name == "Capsule") data = MeshFactory::Capsule();
    else if (name == "Cylinder") data = MeshFactory::Cylinder();
    else if (name == "Cone") data = MeshFactory::Cone();
    else if (name == "Plane") data = MeshFactory::Plane();
    else if (name == "Quad") data = MeshFactory::Quad();
    else Log::Error("renderer: unknown mesh '" + name + "'");
    // An unknown name is cached as an empty handle too, so its error is logged once and not on
    // every frame.
    MeshHandle handle = data.positions.empty() ? MeshHandle{} : renderer_.Upload(data);
    primitives_[name] = handle;
    return handle;
}

// The caller must have checked that customMesh() is not null, since the data is dereferenced for
// the upload.
MeshHandle RenderSystem::CustomMesh(const MeshRenderer& r) {
    Custom& c = customs_[&r];
    std::shared_ptr<const MeshData> data = r.customMesh();
    // A mesh edited in place keeps its pointer, so only a new version forces an upload; a replaced
    // mesh is caught by the pointer. The cache holds the data weakly and does not keep it alive.
    if (c.handle.Valid() && c.version == r.customVersion() && c.data.lock() == data) return c.handle;
    if (c.handle.Valid()) renderer_.Release(c.handle);
    c.handle = renderer_.Upload(*data);
    c.data = data;
    c.version = r.customVersion();
    return c.handle;
}

// The reference points into the cache. Entries are erased only at the end of Advance, after the
// draws that use them.
const TextRun& RenderSystem::Layout(const std::string& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        it = texts_.emplace(text, CachedText{}).first;
        if (const FontAtlas* font = renderer_.Font()) TextLayout(*font).Build(text, it->second.run);
    }
    // Each use renews the entry. One last used at frame 130 outlives the sweep at 240, being 110
    // frames old, and goes at 360.
    it->second.lastUsed = frame_;
    return it->second.run;
}

void RenderSystem::Advance() {
    ++frame_;
    Camera* camera = Camera::main();
    FrameParams params;
    params.viewport = viewport_;
    glm::quat cameraRotation(1, 0, 0, 0);
    if (camera) {
        cameraRotation = camera->transform().rotation();
        params.view = camera->ViewMatrix();
        params.projection = camera->ProjectionMatrix();
        params.cameraPosition = camera->transform().position();
    }
    // Without a light the parameters keep their initial direction and color.
    if (Light* light = GameObject::FindFirst<Light>()) {
        params.lightDirection = light->transform().forward();
        params.lightColor = light->color * light->intensity;
    }
    const RenderSettings& look = RenderSettings::Active();
    params.ambientColor = look.ambientColor;
    params.fog = look.fog;
    params.fogColor = look.fogColor;
    params.fogStart = look.fogStartDistance;
    params.fogEnd = look.fogEndDistance;
    params.skyTop = look.skyTop;
    params.skyBottom = look.skyBottom;

    renderer_.BeginFrame(params);
    // Without a camera the scene is skipped, but the UI is still painted and the frame still
    // opened and closed.
    if (camera) {
        DrawMeshes();
        DrawWorldTexts(cameraRotation);
        DrawParticles(cameraRotation);
    }
    UiPainter::Paint(engine_, *this);
    renderer_.EndFrame();

    // Forget texts not drawn for a while (numbers that changed, labels that went away).
    if (frame_ % 120 == 0) std::erase_if(texts_, [this](const auto& e) { return frame_ - e.second.lastUsed > 120; });
    if (frame_ % 600 == 0)
        std::erase_if(customs_, [this](auto& e) {
            // Tests only the weak pointer: the key may be the address of a destroyed component, so
            // it must not be dereferenced.
            if (!e.second.data.expired()) return false;
            // The handle must be released before the entry goes, as the entry holds it.
            renderer_.Release(e.second.handle);
            return true;
        });
}

void RenderSystem::DrawMeshes() {
    engine_.ForEachObject(
        [&](GameObject& o) {
            for (const auto& c : o.components()) {
                if (!c->enabled()) continue;
                if (auto* r = dynamic_cast<MeshRenderer*>(c.get())) {
                    // A custom mesh takes precedence over the named primitive.
                    MeshHandle mesh = r->customMesh() ? CustomMesh(*r) : Primitive(r->mesh);
                    if (mesh.Valid()) renderer_.DrawMesh(mesh, o.transform().LocalToWorld(), ToDraw(r->CurrentMaterial()));
                } else if (auto* s = dynamic_cast<SpriteRenderer*>(c.get())) {
                    DrawMaterial m;
                    m.shading = ShadingMode::Unlit;
                    m.color = s->color;
                    m.transparent = true;
                    glm::mat4 model = o.transform().LocalToWorld();
                    // Camera::main() is not checked here, because Advance calls this only when
                    // there is a camera. The sprite's own rotation is dropped; its position and
                    // scale stay.
                    if (s->faceCamera) model = Billboard(o.transform().position(), Camera::main()->transform().rotation(), o.transform().lossyScale());
                    renderer_.DrawMesh(Primitive("Quad"), model, m);
                }
            }
        },
        false);
}

void RenderSystem::DrawWorldTexts(const glm::quat& cameraRotation) {
    TextLabel::ForEachInWorld(engine_, [&](TextLabel& label) {
        if (!label.isActiveAndEnabled() || label.text.empty()) return;
        const TextRun& run = Layout(label.text);
        // Labels face the camera upright; their x scale sizes them (a squashed parent must not
        // squash the text).
        float size = std::abs(label.transform().lossyScale().x);
        // One size serves all three axes: a scale of (-2, 0.5, 1) gives 2, and the absolute value
        // keeps a mirrored parent from flipping the text.
        glm::mat4 model = Billboard(label.transform().position(), cameraRotation, glm::vec3(size));
        renderer_.DrawText(run, model, label.Style());
    });
}

void RenderSystem::DrawParticles(const glm::quat& cameraRotation) {
    MeshHandle quad = Primitive("Quad");
    engine_.ForEachObject(
        [&](GameObject& o) {
            auto* effect = o.GetComponent<ParticleEffect>();
            if (!effect) return;
            for (const Particle& p : effect->Particles()) {
                DrawMaterial m;
                m.shading = ShadingMode::Unlit;
                m.color = p.color;
                // From alpha 0.99 up a particle counts as opaque.
                m.transparent = p.color.a < 0.99f;
                m.fog = true;
                // The particle's spin about z comes before the camera turn, so it rolls in the
                // plane of the screen and keeps facing the viewer.
                glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(cameraRotation) *
                                  glm::rotate(glm::mat4(1.0f), p.rotation, glm::vec3(0, 0, 1)) *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(p.size));
                renderer_.DrawMesh(quad, model, m);
            }
        },
        false);
}

void RenderSystem::Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) {
    renderer_.DrawUiRect(rect, color, shape, param);
}

void RenderSystem::Text(const std::string& text, const UiRect& rect, const TextStyle& style) {
    const TextRun& run = Layout(text);
    // Picks the anchor for the alignment: with x 10 and width 100, left gives 10, right 110 and
    // anything else 60. Vertically the anchor is the middle of the rectangle.
    float x = style.align == TextAlign::Left ? rect.x : style.align == TextAlign::Right ? rect.x + rect.width : rect.x + rect.width * 0.5f;
    renderer_.DrawUiText(run, glm::vec2(x, rect.y + rect.height * 0.5f), style);
}
