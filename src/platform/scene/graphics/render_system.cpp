#include "platform/scene/graphics/render_system.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_matrices.h"
#include "platform/render/mesh_factory.h"
#include "platform/render/text_layout.h"
#include "platform/render/view_volume.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/light.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/graphics/sprite_renderer.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_painter.h"

namespace {
DrawMaterial ToDraw(const Material& m) {
    DrawMaterial d;
    d.shading = m.shading;
    d.color = m.GetColor("_BaseColor");
    d.color2 = m.GetColor("_ColorDim", d.color);
    d.emission = m.emission;
    d.transparent = m.transparent;
    d.fog = m.fog;
    return d;
}

glm::mat4 Billboard(glm::vec3 position, const glm::quat& cameraRotation, glm::vec3 scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(cameraRotation) * glm::scale(glm::mat4(1.0f), scale);
}

// The radius in the world of a round primitive's cross-section, below 0 for the flat ones, from
// the lengths of its model's axes: every round primitive is 0.5 across its local x and z, and a
// sphere is round along y too.
float RoundRadius(const std::string& mesh, glm::vec3 axes) {
    if (mesh == "Sphere") return 0.5f * std::max({axes.x, axes.y, axes.z});
    if (mesh == "Capsule" || mesh == "Cylinder" || mesh == "Cone") return 0.5f * std::max(axes.x, axes.z);
    return -1.0f;
}
}  // namespace

RenderSystem::RenderSystem(Engine& engine, Renderer& renderer) : engine_(engine), renderer_(renderer) {}

RenderSystem::MeshEntry RenderSystem::Upload(const MeshData& data) {
    MeshEntry entry;
    if (data.positions.empty()) return entry;
    entry.handle = renderer_.Upload(data);
    const MeshData::Bounds bounds = data.ComputeBounds();
    entry.low = bounds.min;
    entry.high = bounds.max;
    entry.center = (bounds.min + bounds.max) * 0.5f;
    entry.radius = glm::length(bounds.max - bounds.min) * 0.5f;
    return entry;
}

const RenderSystem::MeshEntry& RenderSystem::Primitive(const std::string& name, int detail) {
    auto it = primitives_.find(name);
    if (it == primitives_.end()) it = primitives_.emplace(name, PrimitiveDetails{}).first;
    PrimitiveDetails& details = it->second;
    if (details.built[detail]) return details.meshes[detail];
    // Segments around and rings along the round primitives, finest first.
    static constexpr int kSegments[kDetails] = {24, 12, 8, 5};
    static constexpr int kRings[kDetails] = {16, 8, 6, 3};
    static constexpr int kCapRings[kDetails] = {8, 4, 3, 1};
    MeshData data;
    if (name == "Box") data = MeshFactory::Box();
    else if (name == "Sphere") data = MeshFactory::Sphere(kSegments[detail], kRings[detail]);
    else if (name == "Capsule") data = MeshFactory::Capsule(kSegments[detail], kCapRings[detail]);
    else if (name == "Cylinder") data = MeshFactory::Cylinder(kSegments[detail]);
    else if (name == "Cone") data = MeshFactory::Cone(kSegments[detail]);
    // A grid, as meshes are fogged per vertex and a ground plane spans the whole fog range.
    else if (name == "Plane") data = MeshFactory::Plane(24);
    else if (name == "Quad") data = MeshFactory::Quad();
    else if (detail == 0) Log::Error("renderer: unknown mesh '" + name + "'");
    details.meshes[detail] = Upload(data);
    details.built[detail] = true;
    return details.meshes[detail];
}

const RenderSystem::MeshEntry& RenderSystem::CustomMesh(const MeshRenderer& r) {
    Custom& c = customs_[&r];
    std::shared_ptr<const MeshData> data = r.customMesh();
    if (c.mesh.handle.Valid() && c.version == r.customVersion() && c.data.lock() == data) return c.mesh;
    if (c.mesh.handle.Valid()) renderer_.Release(c.mesh.handle);
    c.mesh = Upload(*data);
    c.data = data;
    c.version = r.customVersion();
    return c.mesh;
}

const TextRun& RenderSystem::Layout(const std::string& text) {
    auto it = texts_.find(text);
    if (it == texts_.end()) {
        it = texts_.emplace(text, CachedText{}).first;
        if (const FontAtlas* font = renderer_.Font()) TextLayout(*font).Build(text, it->second.run);
    }
    it->second.lastUsed = frame_;
    return it->second.run;
}

bool RenderSystem::Waiting() const {
    bool waiting = false;
    const auto check = [&](const Component& c) { waiting = waiting || !c.started(); };
    MeshRenderer::ForEachEnabled(engine_, check);
    SpriteRenderer::ForEachEnabled(engine_, check);
    TextLabel::ForEachInWorld(engine_, [&](const TextLabel& label) {
        if (label.isActiveAndEnabled()) check(label);
    });
    ParticleEffect::ForEachEnabled(engine_, check);
    return waiting;
}

void RenderSystem::LoseContext() {
    lost_ = true;
    renderer_.LoseContext();
    // Their handles find nothing now; each is uploaded again when next drawn.
    primitives_.clear();
    customs_.clear();
}

void RenderSystem::RestoreContext() {
    if (!renderer_.RestoreContext()) Log::Error("renderer: a shader did not build again after the context came back");
    lost_ = false;
    if (shown_) Draw();
}

void RenderSystem::Advance() {
    ++frame_;
    drew_ = !lost_ && (shown_ || !Waiting() || frame_ >= kMaxUnshownFrames);
    if (!drew_) return;
    shown_ = true;
    Draw();

    // Forget texts not drawn for a while (numbers that changed, labels that went away).
    if (frame_ % 120 == 0) std::erase_if(texts_, [this](const auto& e) { return frame_ - e.second.lastUsed > 120; });
    if (frame_ % 600 == 0)
        std::erase_if(customs_, [this](auto& e) {
            if (!e.second.data.expired()) return false;
            renderer_.Release(e.second.mesh.handle);
            return true;
        });
}

void RenderSystem::Draw() {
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
    if (camera) {
        const ViewVolume view(params.projection * params.view, params.cameraPosition, FogLimit(params),
                              static_cast<float>(viewport_.y), params.projection[1][1]);
        DrawMeshes(view);
        DrawWorldTexts(cameraRotation);
        DrawParticles(cameraRotation);
    }
    UiPainter::Paint(engine_, *this);
    renderer_.EndFrame();
}

void RenderSystem::DrawMeshes(const ViewVolume& view) {
    MeshRenderer::ForEachEnabled(engine_, [&](MeshRenderer& r) {
        if (!r.started()) return;
        const Transform& t = r.transform();
        const glm::mat4 model = t.LocalToWorld();
        const Material& material = r.CurrentMaterial();
        const bool custom = r.customMesh() != nullptr;
        const MeshEntry* mesh = custom ? &CustomMesh(r) : &Primitive(r.mesh);
        if (!mesh->handle.Valid()) return;
        const glm::vec3 center(model * glm::vec4(mesh->center, 1.0f));
        const glm::vec3 axes(glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                             glm::length(glm::vec3(model[2])));
        const float radius = mesh->radius * std::max({axes.x, axes.y, axes.z});
        // Scaled to nothing, as a gate's stickman is once it is gone: no pixel to draw.
        if (radius <= 0.0f) return;
        // Past the fog's end a fogged surface is all fog colour: it is not drawn, culling or not,
        // as labels fade out there. Drawn, it would only show as a fog-coloured shape where the
        // sky behind it has another colour.
        if (material.fog && view.PastFog(center, radius)) return;
        if (culling_ && !view.Sees(center, radius)) return;
        // Round shapes need fewer segments the fewer pixels their cross-section covers; a long
        // thin limb is judged by its thickness, where its facets show, not by its length.
        if (const float round = custom ? -1.0f : RoundRadius(r.mesh, axes); round >= 0.0f) {
            const float pixels = view.PixelRadius(center, round);
            const int detail = pixels >= 48.0f ? 0 : pixels >= 20.0f ? 1 : pixels >= 8.0f ? 2 : 3;
            if (detail > 0) mesh = &Primitive(r.mesh, detail);
        }
        if (r.backdrop && r.mesh == "Plane" && !custom && !material.transparent)
            renderer_.DrawBackdrop(mesh->handle, model, ToDraw(material), {mesh->low.x, mesh->low.z},
                                   {mesh->high.x, mesh->high.z});
        else
            renderer_.DrawMesh(mesh->handle, model, ToDraw(material));
        // Culling off hides nothing behind covers either, which is what pictures are compared with.
        if (culling_ && custom && !material.transparent) renderer_.AddCovers(model, r.customMesh()->covers);
    });
    SpriteRenderer::ForEachEnabled(engine_, [&](SpriteRenderer& s) {
        if (!s.started()) return;
        DrawMaterial m;
        m.shading = ShadingMode::Unlit;
        m.color = s.color;
        m.transparent = true;
        const Transform& t = s.transform();
        glm::mat4 model = t.LocalToWorld();
        if (s.faceCamera) model = Billboard(t.position(), Camera::main()->transform().rotation(), t.lossyScale());
        renderer_.DrawMesh(Primitive("Quad").handle, model, m);
    });
}

float RenderSystem::FogLimit(const FrameParams& params) const {
    if (!params.fog) return 0.0f;
    // Texts are not fogged: fogged surfaces in front of a far text still cover it, so they stay.
    // A text faded out by its distance (the finish's title far down the track) covers nothing.
    float limit = params.fogEnd;
    TextLabel::ForEachInWorld(engine_, [&](TextLabel& label) {
        if (!label.isActiveAndEnabled() || !label.Paints()) return;
        const float extent = std::abs(label.transform().lossyScale().x) * static_cast<float>(label.text.size());
        limit = std::max(limit, glm::distance(label.transform().position(), params.cameraPosition) + extent);
    });
    return limit;
}

void RenderSystem::DrawWorldTexts(const glm::quat& cameraRotation) {
    TextLabel::ForEachInWorld(engine_, [&](TextLabel& label) {
        if (!label.isActiveAndEnabled() || !label.Paints() || !label.started()) return;
        const TextRun& run = Layout(label.text);
        // Labels face the camera upright; their x scale sizes them (a squashed parent must not
        // squash the text).
        float size = std::abs(label.transform().lossyScale().x);
        glm::mat4 model = Billboard(label.transform().position(), cameraRotation, glm::vec3(size));
        renderer_.DrawText(run, model, label.Style());
    });
}

void RenderSystem::DrawParticles(const glm::quat& cameraRotation) {
    MeshHandle quad = Primitive("Quad").handle;
    ParticleEffect::ForEachEnabled(engine_, [&](ParticleEffect& effect) {
            if (!effect.started()) return;
            for (const Particle& p : effect.Particles()) {
                DrawMaterial m;
                m.shading = ShadingMode::Unlit;
                m.color = p.color;
                m.transparent = p.color.a < 0.99f;
                m.fog = true;
                glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) * glm::mat4_cast(cameraRotation) *
                                  glm::rotate(glm::mat4(1.0f), p.rotation, glm::vec3(0, 0, 1)) *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(p.size));
                renderer_.DrawMesh(quad, model, m);
            }
    });
}

void RenderSystem::Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) {
    renderer_.DrawUiRect(rect, color, shape, param);
}

void RenderSystem::Text(const std::string& text, const UiRect& rect, const TextStyle& style) {
    const TextRun& run = Layout(text);
    float x = style.align == TextAlign::Left ? rect.x : style.align == TextAlign::Right ? rect.x + rect.width : rect.x + rect.width * 0.5f;
    renderer_.DrawUiText(run, glm::vec2(x, rect.y + rect.height * 0.5f), style);
}
