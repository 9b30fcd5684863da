#pragma once
#include <memory>
#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh_data.h"
#include "platform/scene/component.h"
#include "platform/scene/tween/color_target.h"
#include "platform/scene/tween/material_target.h"
#include "platform/scene/ui/enabled_registry.h"

class Engine;

// Draws a mesh with a material: one of the procedural primitives by name ("Box", "Sphere",
// "Capsule", "Cylinder", "Cone", "Plane", "Quad") or a mesh built at run time. Changing the
// material through MaterialInstance gives this renderer a copy of its own.
class MeshRenderer : public Component, public ColorTarget, public MaterialTarget {
public:
    std::string mesh = "Box";
    const Material* material = nullptr;
    bool backdrop = false;

    Material& MaterialInstance() override;
    const Material& CurrentMaterial() const;

    // A run-time mesh (the track surface); bump its version after changing it.
    void SetCustomMesh(std::shared_ptr<const MeshData> data);
    const std::shared_ptr<const MeshData>& customMesh() const { return custom_; }
    uint32_t customVersion() const { return customVersion_; }

    glm::vec4 GetTweenColor() const override { return CurrentMaterial().GetColor("_BaseColor"); }
    void SetTweenColor(glm::vec4 color) override { MaterialInstance().SetColor("_BaseColor", color); }

    ~MeshRenderer() override;
    void OnEnable() override;
    void OnDisable() override;
    // The enabled mesh renderers of `engine`, for the renderer.
    template <class F>
    static void ForEachEnabled(const Engine& engine, F&& visit) {
        Registry(engine).ForEach(visit);
    }

    static void Describe(Fields& f);

private:
    static EnabledRegistry<MeshRenderer>& Registry(const Engine& engine);
    EnabledRegistry<MeshRenderer>::Slot registrySlot_;
    std::unique_ptr<Material> instance_;
    std::shared_ptr<const MeshData> custom_;
    uint32_t customVersion_ = 0;
};
