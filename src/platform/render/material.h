#pragma once
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/enum_names.h"
#include "platform/core/record.h"

class Fields;

enum class ShadingMode { Lit, Unlit, Gradient };
template <>
struct EnumNames<ShadingMode> {
    static constexpr std::pair<ShadingMode, std::string_view> values[] = {
        {ShadingMode::Lit, "Lit"}, {ShadingMode::Unlit, "Unlit"}, {ShadingMode::Gradient, "Gradient"}};
};

// An authored material: a shading mode and named colour properties ("_BaseColor",
// "_ColorDim", ...). Renderers take a copy of their own before changing it.
class Material : public Record {
public:
    ShadingMode shading = ShadingMode::Lit;
    bool transparent = false;
    bool fog = true;
    float emission = 0.0f;
    std::map<std::string, glm::vec4> colors;

    glm::vec4 GetColor(const std::string& name, glm::vec4 fallback = glm::vec4(1.0f)) const {
        auto it = colors.find(name);
        return it == colors.end() ? fallback : it->second;
    }
    void SetColor(const std::string& name, glm::vec4 value) { colors[name] = value; }
    bool HasProperty(const std::string& name) const { return colors.count(name) > 0; }

    static void Describe(Fields& f);
};
