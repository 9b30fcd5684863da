/*
 * Keeps each enabled mesh renderer listed with its engine and settles which material and run-time
 * mesh it draws with. OnEnable files it in the engine's registry under its slot, and OnDisable and
 * the destructor remove it by that slot. A private material copy comes before the assigned
 * material, which comes before a shared default.
 */
#include "platform/scene/graphics/mesh_renderer.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/engine.h"

namespace {
const Material& DefaultMaterial() {
    static const Material m;
    return m;
}
}  // namespace

// A renderer destroyed while still listed would otherwise leave a dangling pointer in the
// registry.
MeshRenderer::~MeshRenderer() { EnabledRegistry<MeshRenderer>::Remove(registrySlot_); }

EnabledRegistry<MeshRenderer>& MeshRenderer::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<MeshRenderer>>(); }

void MeshRenderer::OnEnable() { Registry(Engine::Current()).Add(this, registrySlot_); }

void MeshRenderer::OnDisable() { EnabledRegistry<MeshRenderer>::Remove(registrySlot_); }

const Material& MeshRenderer::CurrentMaterial() const {
    if (instance_) return *instance_;
    return material ? *material : DefaultMaterial();
}

Material& MeshRenderer::MaterialInstance() {
    // Copied once, from the material in use at the first call; assigning `material` afterwards no
    // longer changes what is drawn.
    if (!instance_) instance_ = std::make_unique<Material>(CurrentMaterial());
    return *instance_;
}

void MeshRenderer::SetCustomMesh(std::shared_ptr<const MeshData> data) {
    custom_ = std::move(data);
    // RenderSystem uploads the mesh again when this number differs from the one it stored, even if
    // the same data object is passed after a change.
    ++customVersion_;
}

void MeshRenderer::Describe(Fields& f) {
    f.Add("mesh", &MeshRenderer::mesh)
        .Doc("a built-in mesh by name (Box, Sphere, ...)")
        .Add("material", &MeshRenderer::material)
        .Doc("the material record it is drawn with")
        .Add("backdrop", &MeshRenderer::backdrop)
        .Doc("a \"Plane\" under everything else (the ground), drawn only around what hides it");
    f.ShowValue<MeshRenderer>("colors", [](const MeshRenderer& r) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [name, c] : r.CurrentMaterial().colors) out[name] = {c.r, c.g, c.b, c.a};
        return out;
    })
        .Doc("the colours it draws with now, its own copy's when it has one");
}
