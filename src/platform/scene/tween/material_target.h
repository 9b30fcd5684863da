#pragma once

class Material;

// A component that owns a material instance a ShaderTween may change (a mesh renderer).
class MaterialTarget {
public:
    virtual ~MaterialTarget() = default;
    // The component's own copy, never the shared authored record.
    virtual Material& MaterialInstance() = 0;
};
