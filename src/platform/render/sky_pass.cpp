/*
 * Draws the sky as one four-vertex strip whose corners the vertex shader works out from
 * gl_VertexID and the horizon's height on screen. Initialize builds the program and looks up the
 * uniforms that Draw fills each frame. Draw sets no depth state, so the caller must have a depth
 * test in force that lets depth 1 pass.
 */
#include "platform/render/sky_pass.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/camera_matrices.h"

namespace {

// With the horizon at 0.2 the strip spans y 0.2 to 1 and v_height runs from 0 to 1. With it at -3,
// below the screen, the strip starts at -1, where v_height is already 0.5. The cap of 0.9 keeps
// the divisor above zero.
constexpr const char* kVertexSource = R"(
uniform float u_horizon;
out float v_height;
void main() {
    // The band of the screen above the horizon, at depth 1 so LEQUAL keeps what is already
    // drawn; below it the sky is its bottom colour, which the frame is cleared to.
    float horizon = min(u_horizon, 0.9);
    vec2 corner = vec2((gl_VertexID & 1) == 1 ? 1.0 : -1.0, gl_VertexID >= 2 ? 1.0 : max(horizon, -1.0));
    v_height = (corner.y - horizon) / (1.0 - horizon);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

constexpr const char* kFragmentSource = R"(
precision highp float;
uniform vec4 u_top;
uniform vec4 u_bottom;
in float v_height;
out vec4 o_color;
void main() {
    // The square root keeps the haze low over the horizon and opens the blue above it.
    vec3 rgb = mix(u_bottom.rgb, u_top.rgb, sqrt(clamp(v_height, 0.0, 1.0)));
    // A little noise below one step of 8 bits hides banding in the long gradient.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    o_color = vec4(rgb + (noise - 0.5) / 255.0, 1.0);
}
)";

}  // namespace

SkyPass::~SkyPass() { Destroy(); }

void SkyPass::Destroy() {
    program_.Destroy();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    vao_ = 0;
}

bool SkyPass::Initialize() {
    glGenVertexArrays(1, &vao_);
    if (!program_.Build("sky", kVertexSource, kFragmentSource)) return false;
    topLocation_ = program_.Uniform("u_top");
    bottomLocation_ = program_.Uniform("u_bottom");
    horizonLocation_ = program_.Uniform("u_horizon");
    return true;
}

int SkyPass::Draw(const FrameParams& frame) {
    // A failed build costs the frame its sky and counts as no draw call.
    if (!program_.Valid()) return 0;
    glUseProgram(program_.Id());
    glUniform4fv(topLocation_, 1, glm::value_ptr(frame.skyTop));
    glUniform4fv(bottomLocation_, 1, glm::value_ptr(frame.skyBottom));
    glUniform1f(horizonLocation_, CameraMatrices::HorizonHeight(frame.view, frame.projection));
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    return 1;
}
