/*
 * Draws instanced meshes with one program per shading mode, working out light and fog per vertex
 * so that the fragment shader just passes a colour on. Initialize builds the programs and the
 * uniform buffer. Each frame, Prepare uploads the camera, light and fog values and the instances
 * in one go, and Draw then renders a range of those instances with one mesh and mode. Draw reads
 * whatever the last Prepare left in the buffers, so Prepare has to come first.
 */
#include "platform/render/mesh_pass.h"

#include <cstddef>

namespace {

// The programs tie their Frame block to this one binding point, so a single glBindBufferBase in
// Prepare feeds all three.
constexpr GLuint kFrameBinding = 0;

// Mirrors the std140 block "Frame" below: only vec4 and mat4 members, so no padding rules bite.
struct FrameBlock {
    glm::mat4 viewProjection;
    glm::vec4 cameraPosition;
    glm::vec4 lightDirection;
    glm::vec4 lightColor;
    glm::vec4 ambient;
    glm::vec4 fogColor;
    glm::vec4 fog;  // start, end, 1 when on
};

// Goes in front of the vertex source only. Prepare copies FrameBlock into the buffer byte for
// byte, so a member added, moved or retyped here needs the same change in the struct.
constexpr const char* kFrameBlockSource = R"(
layout(std140) uniform Frame {
    mat4 u_viewProjection;
    vec4 u_cameraPosition;
    vec4 u_lightDirection;
    vec4 u_lightColor;
    vec4 u_ambient;
    vec4 u_fogColor;
    vec4 u_fog;
};
)";

// Locations 0 to 2 come from the mesh, 3 to 9 from the instance, the model matrix as four columns.
// Wrap lighting gives a face at right angles to the light (0 + 0.5) / 1.5, a third of its colour.
// With fog from 20 to 100, a vertex 40 away keeps (100 - 40) / 80 = 0.75 of its own colour. The
// floor of 0.0001 avoids a division by zero when start and end are equal.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_model0;
layout(location = 4) in vec4 a_model1;
layout(location = 5) in vec4 a_model2;
layout(location = 6) in vec4 a_model3;
layout(location = 7) in vec4 a_color;
layout(location = 8) in vec4 a_color2;
layout(location = 9) in vec4 a_params;

out vec4 v_color;

void main() {
    mat4 model = mat4(a_model0, a_model1, a_model2, a_model3);
    vec4 world = model * vec4(a_position, 1.0);
#ifdef GRADIENT
    vec4 color = mix(a_color2, a_color, clamp(a_uv.y, 0.0, 1.0));
#else
    vec4 color = a_color;
#endif
    vec3 rgb = color.rgb;
#ifdef LIT
    // Lit per vertex: on software and phone GPUs the pixels are the cost, and the toy shapes
    // are smooth enough that nobody sees the difference.
    // The cofactor matrix is the inverse transpose up to a factor, so normals stay right under
    // non-uniform scale without an inverse.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 n = normalize(cofactor * a_normal * sign(dot(m[0], cross(m[1], m[2]))));
    // Wrap lighting keeps the shadow side from going flat; the hemisphere term lifts faces
    // that look up; the rim outlines silhouettes so small toy shapes read on a phone.
    float diffuse = clamp((dot(n, -u_lightDirection.xyz) + 0.5) / 1.5, 0.0, 1.0);
    vec3 ambient = u_ambient.rgb * (0.85 + 0.15 * n.y);
    vec3 toEye = normalize(u_cameraPosition.xyz - world.xyz);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0);
    rgb = rgb * (ambient + u_lightColor.rgb * diffuse) + rim * 0.3 * u_lightColor.rgb;
#endif
    rgb = mix(rgb, vec3(1.0), clamp(a_params.x, 0.0, 1.0));
    // Fogged per vertex too: the pixels are what a software or phone GPU pays for, and meshes
    // that span the fog range (the road, the ground) have vertices every few units along it.
    if (u_fog.z * a_params.y > 0.5) {
        float distance = length(world.xyz - u_cameraPosition.xyz);
        float visible = clamp((u_fog.y - distance) / max(u_fog.y - u_fog.x, 0.0001), 0.0, 1.0);
        rgb = mix(u_fogColor.rgb, rgb, visible);
    }
    v_color = vec4(rgb, color.a);
    gl_Position = u_viewProjection * world;
}
)";

constexpr const char* kFragmentSource = R"(
in vec4 v_color;

out vec4 o_color;

void main() { o_color = v_color; }
)";

// Both arrays are indexed by the value of ShadingMode, so they must keep the order Lit, Unlit,
// Gradient.
constexpr const char* kModeNames[] = {"mesh lit", "mesh unlit", "mesh gradient"};
constexpr const char* kModeDefines[] = {"#define LIT\n", "", "#define GRADIENT\n"};

}  // namespace

MeshPass::~MeshPass() { Destroy(); }

// Needs the GL context current. Zeroing frameBlock_ keeps the destructor from deleting it again
// after an explicit Destroy.
void MeshPass::Destroy() {
    for (ShaderProgram& program : programs_) program.Destroy();
    if (frameBlock_) glDeleteBuffers(1, &frameBlock_);
    frameBlock_ = 0;
    instances_.Destroy();
}

bool MeshPass::Initialize() {
    const std::string vertex = std::string(kFrameBlockSource) + kVertexSource;
    const std::string fragment = std::string("precision mediump float;\n") + kFragmentSource;
    bool ok = true;
    for (int mode = 0; mode < 3; ++mode) {
        ShaderProgram& program = programs_[mode];
        // Build stands left of the && so that it still runs for the later modes after one has
        // failed.
        ok = program.Build(kModeNames[mode], vertex.c_str(), fragment.c_str(), kModeDefines[mode]) && ok;
        program.BindBlock("Frame", kFrameBinding);
    }
    glGenBuffers(1, &frameBlock_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    return ok;
}

void MeshPass::Prepare(const FrameParams& frame, const std::vector<MeshInstance>& instances) {
    // Normalizing a zero vector would give NaN and spoil every lit colour, so a missing direction
    // becomes light from straight above.
    const glm::vec3 light = glm::length(frame.lightDirection) > 0.0f ? glm::normalize(frame.lightDirection)
                                                                      : glm::vec3(0.0f, -1.0f, 0.0f);
    // The fog flag is multiplied by the instance's params.y in the shader, so a mesh is fogged
    // only when both the frame and the instance ask for it.
    const FrameBlock block{frame.projection * frame.view,
                           glm::vec4(frame.cameraPosition, 1.0f),
                           glm::vec4(light, 0.0f),
                           frame.lightColor,
                           frame.ambientColor,
                           frame.fogColor,
                           {frame.fogStart, frame.fogEnd, frame.fog ? 1.0f : 0.0f, 0.0f}};
    glBindBuffer(GL_UNIFORM_BUFFER, frameBlock_);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &block);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, kFrameBinding, frameBlock_);

    const size_t bytes = instances.size() * sizeof(MeshInstance);
    instances_.Begin(bytes);
    instances_.Write(0, instances.data(), bytes);
}

int MeshPass::Draw(const GpuMesh& mesh, ShadingMode mode, uint32_t first, uint32_t count) {
    const ShaderProgram& program = programs_[static_cast<int>(mode)];
    if (!program.Valid() || count == 0) return 0;
    glUseProgram(program.Id());
    glBindVertexArray(mesh.Vao());
    // No base instance in GL ES 3.0: the instance attributes are pointed at the batch instead.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    // An instance takes 112 bytes (a 64-byte matrix and three vec4), so a batch with first = 10
    // starts at byte 1120 and its colours at 1184.
    const size_t base = first * sizeof(MeshInstance);
    const size_t offsets[] = {offsetof(MeshInstance, model), offsetof(MeshInstance, model) + sizeof(glm::vec4),
                              offsetof(MeshInstance, model) + 2 * sizeof(glm::vec4),
                              offsetof(MeshInstance, model) + 3 * sizeof(glm::vec4), offsetof(MeshInstance, color),
                              offsetof(MeshInstance, color2), offsetof(MeshInstance, params)};
    // The shader's instance inputs start at location 3 and follow the order of offsets, so this
    // constant must agree with them.
    GLuint location = GpuMesh::kFirstFreeAttribute;
    for (size_t offset : offsets) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(base + offset));
        // Steps once per instance, not per vertex. These settings live in the mesh's vertex array
        // and still point at the previous batch, so each draw sets them anew.
        glVertexAttribDivisor(location, 1);
        ++location;
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.IndexCount(), mesh.IndexType(), nullptr,
                            static_cast<GLsizei>(count));
    glBindVertexArray(0);
    return 1;
}
