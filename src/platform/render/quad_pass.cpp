/*
 * Draws UI shapes, icons and text glyphs as instanced quads whose outlines are worked out per
 * pixel from signed distances. Initialize builds one program per kind and the shared corner strip.
 * Each frame, Prepare uploads the world quads followed by the UI quads and notes the kind of each.
 * Draw takes a range of that joint list, splits it into runs of one kind and passes each run to
 * DrawRun, so quads keep their order and the program changes only where the kind does. Draw relies
 * on the buffer and the kinds of the last Prepare.
 */
#include "platform/render/quad_pass.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/font_atlas.h"
#include "platform/render/ui_shape.h"

namespace {

// a_corner runs from 0 to 1 across the quad, and the position, the atlas uv and the offset from
// the centre all follow from it. For the rect (100, 50, 80, 40) the corner (1, 1) lands at (180,
// 90), with v_local and v_half both (40, 20). Adding 0.5 before floor rounds params.x to the
// nearest whole number, so a value slightly off 3 still selects shape 3. v_shape is flat because
// integers cannot be interpolated.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 a_corner;
layout(location = 1) in vec4 a_rect;
layout(location = 2) in vec4 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_color2;
layout(location = 5) in vec4 a_params;

uniform mat4 u_matrix;

out vec2 v_local;
out vec2 v_half;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_color2;
out float v_param;
flat out int v_shape;

void main() {
    v_half = a_rect.zw * 0.5;
    v_local = (a_corner - 0.5) * a_rect.zw;
    v_uv = mix(a_uv.xy, a_uv.zw, a_corner);
    v_color = a_color;
    v_color2 = a_color2;
    v_param = a_params.y;
    v_shape = int(floor(a_params.x + 0.5));
    gl_Position = u_matrix * vec4(a_rect.xy + a_corner * a_rect.zw, 0.0, 1.0);
}
)";

// Shapes are signed distances (negative inside). Icons work in units where the largest
// centred square spans -1..1; `px` turns those units into pixels for a one-pixel soft edge.
constexpr const char* kFragmentSource = R"(
precision highp float;

#ifdef GLYPHS
uniform sampler2D u_atlas;
uniform float u_sdfToEm;
uniform float u_edge;
#endif

in vec2 v_local;
in vec2 v_half;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_color2;
in float v_param;
flat in int v_shape;

out vec4 o_color;

const float TAU = 6.28318531;

float boxDistance(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

float segmentDistance(vec2 p, vec2 a, vec2 b) {
    vec2 ap = p - a;
    vec2 ab = b - a;
    return length(ap - ab * clamp(dot(ap, ab) / dot(ab, ab), 0.0, 1.0));
}

// Distance beyond the edge a -> b of a counter-clockwise convex polygon; the maximum over all
// edges is the polygon's distance (exact inside, a little short outside near corners).
float edgeDistance(vec2 p, vec2 a, vec2 b) {
    vec2 e = normalize(b - a);
    return dot(p - a, vec2(e.y, -e.x));
}

// An arc of `radius` centred on +x, spanning +-halfAngle, as a line with round ends.
float arcDistance(vec2 p, float radius, float halfAngle) {
    float angle = atan(p.y, p.x);
    if (abs(angle) <= halfAngle) return abs(length(p) - radius);
    vec2 end = radius * vec2(cos(halfAngle), sign(angle) * sin(halfAngle));
    return length(p - end);
}

// A five-pointed star, one point up: folded into the half of one point, it is the distance to
// the edge from the tip to the inner corner.
float starDistance(vec2 p, float outer, float inner) {
    const float sector = TAU / 5.0;
    float angle = abs(mod(atan(p.x, p.y) + 0.5 * sector, sector) - 0.5 * sector);
    vec2 q = length(p) * vec2(sin(angle), cos(angle));
    vec2 tip = vec2(0.0, outer);
    vec2 edge = inner * vec2(sin(0.5 * sector), cos(0.5 * sector)) - tip;
    vec2 w = q - tip;
    float d = length(w - edge * clamp(dot(w, edge) / dot(edge, edge), 0.0, 1.0));
    return edge.x * w.y - edge.y * w.x < 0.0 ? -d : d;
}

float phoneDistance(vec2 q) {
    float body = abs(boxDistance(q, vec2(0.3, 0.56), 0.13)) - 0.075;
    return min(body, length(q - vec2(0.0, -0.38)) - 0.065);
}

float cover(float pixels) { return clamp(0.5 - pixels, 0.0, 1.0); }

vec4 paint(vec4 under, vec3 rgb, float coverage) { return vec4(rgb, 1.0) * coverage + under * (1.0 - coverage); }

#ifdef GLYPHS
// d: the glyph's distance in em (positive inside), w: how much of it one pixel spans.
vec4 glyph(float d, float w) {
    float fill = clamp(d / w + 0.5, 0.0, 1.0);
    float outer = clamp((d + v_param) / w + 0.5, 0.0, 1.0);
    vec4 c = mix(v_color2, v_color, fill);
    return vec4(c.rgb, c.a * outer);
}
#else

vec4 shape() {
    vec2 p = v_local;
    float px = min(v_half.x, v_half.y);
    vec2 q = p / px;
    vec3 rgb = v_color.rgb;
    vec4 acc = vec4(0.0);
#ifdef ICONS
    if (v_shape == 3) {
        float r = length(q);
        vec3 dark = rgb * 0.72;
        acc = paint(acc, dark, cover((r - 0.97) * px));
        acc = paint(acc, rgb, cover((r - 0.8) * px));
        acc = paint(acc, dark, cover((abs(r - 0.66) - 0.035) * px));
        acc = paint(acc, dark, cover(starDistance(q - vec2(0.0, -0.03), 0.44, 0.2) * px));
        float shine = max(abs(r - 0.885) - 0.04, -dot(q, vec2(-0.7071, 0.7071)) + 0.45);
        acc = paint(acc, mix(rgb, vec3(1.0), 0.6), cover(shine * px));
    } else if (v_shape == 4) {
        vec2 h = q - vec2(0.0, -0.06);
        float finger = segmentDistance(h, vec2(-0.14, 0.0), vec2(-0.14, 0.68)) - 0.15;
        float palm = boxDistance(h - vec2(0.08, -0.38), vec2(0.36, 0.33), 0.17);
        float knuckles = min(segmentDistance(h, vec2(0.1, -0.12), vec2(0.1, 0.1)),
                             segmentDistance(h, vec2(0.31, -0.14), vec2(0.31, 0.04))) - 0.125;
        float thumb = segmentDistance(h, vec2(-0.2, -0.38), vec2(-0.5, -0.08)) - 0.13;
        float hand = min(min(finger, palm), min(knuckles, thumb));
        acc = paint(acc, rgb * 0.25, cover((hand - 0.08) * px));
        acc = paint(acc, rgb, cover(hand * px));
    } else if (v_shape == 5) {
        const float sector = TAU / 8.0;
        float angle = atan(q.y, q.x);
        angle -= sector * floor(angle / sector + 0.5);
        vec2 t = length(q) * vec2(cos(angle), sin(angle));
        float d = min(length(q) - 0.66, boxDistance(t - vec2(0.8, 0.0), vec2(0.18, 0.15), 0.05));
        d = max(d, 0.3 - length(q));
        acc = paint(acc, rgb, cover(d * px));
    } else if (v_shape == 6) {
        vec2 m = vec2(abs(q.x), q.y);
        float waves = min(arcDistance(m, 0.56, 0.5), arcDistance(m, 0.8, 0.45)) - 0.065;
        acc = paint(acc, rgb, cover(min(phoneDistance(q), waves) * px));
    } else if (v_shape == 7) {
        float slash = segmentDistance(q, vec2(-0.62, -0.72), vec2(0.62, 0.72)) - 0.075;
        float phone = max(phoneDistance(q), 0.08 - slash);
        acc = paint(acc, rgb, cover(min(phone, slash) * px));
    } else if (v_shape == 8) {
        float body = boxDistance(q - vec2(-0.2, 0.0), vec2(0.5, 0.38), 0.13);
        vec2 a = vec2(0.36, 0.1), b = vec2(0.36, -0.1), c = vec2(0.9, -0.36), d = vec2(0.9, 0.36);
        float lens = max(max(edgeDistance(q, a, b), edgeDistance(q, b, c)),
                         max(edgeDistance(q, c, d), edgeDistance(q, d, a))) - 0.04;
        vec2 pa = vec2(-0.34, 0.2), pb = vec2(-0.34, -0.2), pc = vec2(-0.02, 0.0);
        float play = max(max(edgeDistance(q, pa, pb), edgeDistance(q, pb, pc)), edgeDistance(q, pc, pa));
        acc = paint(acc, rgb, cover(max(min(body, lens), -play) * px));
    } else if (v_shape == 9) {
        // The head turns clockwise as the parameter grows; the tail fades behind it.
        vec2 head = 0.7 * vec2(cos(-v_param), sin(-v_param));
        float behind = fract((atan(q.y, q.x) + v_param) / TAU);
        float ring = abs(length(q) - 0.7) - 0.13;
        float tail = clamp(1.0 - behind / 0.8, 0.0, 1.0);
        acc = paint(acc, rgb, cover(ring * px) * tail);
        acc = paint(acc, rgb, cover((length(q - head) - 0.13) * px));
    } else if (v_shape == 10) {
        float d = min(segmentDistance(q, vec2(-0.6, 0.02), vec2(-0.2, -0.4)),
                      segmentDistance(q, vec2(-0.2, -0.4), vec2(0.62, 0.44))) - 0.14;
        acc = paint(acc, rgb, cover(d * px));
    } else if (v_shape == 11) {
        float d = min(segmentDistance(q, vec2(-0.56, -0.56), vec2(0.56, 0.56)),
                      segmentDistance(q, vec2(-0.56, 0.56), vec2(0.56, -0.56))) - 0.14;
        acc = paint(acc, rgb, cover(d * px));
    } else if (v_shape == 12 || v_shape == 13) {
        float cone = max(max(edgeDistance(q, vec2(-0.4, 0.2), vec2(-0.4, -0.2)), edgeDistance(q, vec2(-0.4, -0.2), vec2(0.0, -0.56))),
                         max(edgeDistance(q, vec2(0.0, -0.56), vec2(0.0, 0.56)), edgeDistance(q, vec2(0.0, 0.56), vec2(-0.4, 0.2))));
        float speaker = min(boxDistance(q - vec2(-0.55, 0.0), vec2(0.16, 0.2), 0.03), cone);
        float extra = v_shape == 12
            ? min(arcDistance(q - vec2(0.02, 0.0), 0.3, 0.75), arcDistance(q - vec2(0.02, 0.0), 0.58, 0.7)) - 0.07
            : min(segmentDistance(q, vec2(0.22, -0.26), vec2(0.72, 0.26)), segmentDistance(q, vec2(0.22, 0.26), vec2(0.72, -0.26))) - 0.08;
        acc = paint(acc, rgb, cover(min(speaker, extra) * px));
    } else if (v_shape == 14 || v_shape == 15) {
        vec2 r = mat2(0.8, 0.6, -0.6, 0.8) * (q - vec2(-0.38, -0.46));
        vec2 s = mat2(0.8, 0.6, -0.6, 0.8) * (q - vec2(0.4, -0.3));
        float heads = min(length(r * vec2(1.0, 1.45)) - 0.2, length(s * vec2(1.0, 1.45)) - 0.2);
        float stems = min(segmentDistance(q, vec2(-0.22, -0.44), vec2(-0.22, 0.5)),
                          segmentDistance(q, vec2(0.56, -0.28), vec2(0.56, 0.66))) - 0.055;
        float beam = segmentDistance(q, vec2(-0.22, 0.48), vec2(0.56, 0.64)) - 0.12;
        float note = min(heads, min(stems, beam));
        if (v_shape == 15) {
            float slash = segmentDistance(q, vec2(-0.72, -0.72), vec2(0.72, 0.72)) - 0.075;
            note = min(max(note, 0.08 - slash), slash);
        }
        acc = paint(acc, rgb, cover(note * px));
    } else if (v_shape == 16) {
        float blade = segmentDistance(q, vec2(-0.28, -0.28), vec2(0.66, 0.66)) - 0.11;
        float guard = segmentDistance(q, vec2(-0.5, -0.06), vec2(-0.06, -0.5)) - 0.085;
        float grip = segmentDistance(q, vec2(-0.3, -0.3), vec2(-0.6, -0.6)) - 0.075;
        float pommel = length(q - vec2(-0.68, -0.68)) - 0.12;
        acc = paint(acc, rgb, cover(min(min(blade, guard), min(grip, pommel)) * px));
    } else if (v_shape == 17) {
        vec2 a = vec2(-0.78, 0.22), b = vec2(0.0, -0.76), c = vec2(0.78, 0.22), d = vec2(0.42, 0.6), e = vec2(-0.42, 0.6);
        float gem = max(max(max(edgeDistance(q, a, b), edgeDistance(q, b, c)), max(edgeDistance(q, c, d), edgeDistance(q, d, e))),
                        edgeDistance(q, e, a));
        float facets = min(abs(q.y - 0.22) - 0.03, min(segmentDistance(q, vec2(-0.25, 0.22), vec2(0.0, -0.76)),
                                                         segmentDistance(q, vec2(0.25, 0.22), vec2(0.0, -0.76))) - 0.03);
        acc = paint(acc, rgb, cover(gem * px));
        acc = paint(acc, rgb * 0.72, cover(max(facets, gem) * px));
    }
#else
    if (v_shape == 0) {
        acc = paint(acc, rgb, cover(boxDistance(p, v_half, 0.0)));
    } else if (v_shape == 1) {
        acc = paint(acc, rgb, cover(boxDistance(p, v_half, clamp(v_param, 0.0, px))));
    } else {
        float d = length(p) - px;
        if (v_param > 0.0) d = abs(d + 0.5 * v_param) - 0.5 * v_param;
        acc = paint(acc, rgb, cover(d));
    }
#endif
    return vec4(acc.rgb / max(acc.a, 0.0001), acc.a * v_color.a);
}
#endif

void main() {
#ifdef GLYPHS
    float d = (texture(u_atlas, v_uv).r - u_edge) * u_sdfToEm;
    float w = max(fwidth(d), 0.0001);
    o_color = glyph(d, w);
#else
    o_color = shape();
#endif
}
)";

// DrawRun and Initialize index these names, the defines below and programs_ by the value of Kind,
// so all of them must keep that enum's order.
constexpr const char* kKindNames[] = {"quads glyphs", "quads shapes", "quads icons"};
// The define picks the part of the fragment source that is compiled. Without one, only the plain
// shapes remain: 0 is a rectangle, 1 a rectangle whose corner radius is the parameter, limited to
// half the shorter side, and any other number a circle. A circle's parameter above 0 makes it a
// ring inside the edge: with a radius of 20 and a parameter of 4, pixels between radius 16 and 20
// are painted. The icon code draws nothing for a number it has no branch for, so a new icon needs
// both an enum value and a branch.
constexpr const char* kKindDefines[] = {"#define GLYPHS\n", "", "#define ICONS\n"};

}  // namespace

QuadPass::~QuadPass() { Destroy(); }

// Needs the GL context current. The vertex array and corner buffer names are zeroed, so the
// destructor's call after an explicit Destroy skips them.
void QuadPass::Destroy() {
    for (ShaderProgram& program : programs_) program.Destroy();
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (cornerBuffer_) glDeleteBuffers(1, &cornerBuffer_);
    vao_ = cornerBuffer_ = 0;
    instances_.Destroy();
}

// Picks the program from params.x alone, the same value the shader rounds to get its shape number.
QuadPass::Kind QuadPass::KindOf(const QuadInstance& quad) {
    // Glyphs store kGlyph, which is -1, while the shader's shape numbers start at 0, so the sign
    // tells them apart.
    if (quad.params.x < 0.0f) return Kind::Glyph;
    // Coin has to be the first icon in UiShape, with all plain shapes before it. The shader's icon
    // branches start at 3; with Coin at 3 the limit is 2.5, midway between the last plain shape
    // and the first icon, so a small float error cannot change the kind.
    return quad.params.x < static_cast<float>(UiShape::Coin) - 0.5f ? Kind::Shape : Kind::Icon;
}

// One program that fails to build makes the result false but does not stop the rest: the other
// kinds and the corner geometry are still set up, and DrawRun leaves out the quads of the failed
// kind.
bool QuadPass::Initialize() {
    bool ok = true;
    for (int kind = 0; kind < kKinds; ++kind) {
        ShaderProgram& program = programs_[kind];
        const bool built = program.Build(kKindNames[kind], kVertexSource, kFragmentSource, kKindDefines[kind]);
        ok = built && ok;
        if (!built) continue;
        // Each program is linked on its own and may place u_matrix differently, so the location is
        // kept per kind.
        matrixLocations_[kind] = program.Uniform("u_matrix");
        if (kind != static_cast<int>(Kind::Glyph)) continue;
        // glUniform calls act on the program in use. The values stay with that program, so setting
        // them once here is enough for every later draw.
        glUseProgram(program.Id());
        // Texture unit 0, the unit on which Draw binds the atlas.
        glUniform1i(program.Uniform("u_atlas"), 0);
        // The shader takes (sample - edge) * scale as the distance to the outline in em, positive
        // inside. If the edge were 0.5 and the scale 0.4, a sample of 0.6 would lie 0.04 em
        // inside; where a pixel spans 0.02 em that is two pixels, so it is fully filled, while a
        // sample right on the edge is half filled. Taking both values from FontAtlas keeps the
        // shader in step with how the atlas was made.
        glUniform1f(program.Uniform("u_sdfToEm"), FontAtlas::SdfToEm());
        glUniform1f(program.Uniform("u_edge"), FontAtlas::EdgeValue());
        glUseProgram(0);
    }
    // Bottom-left, bottom-right, top-left, top-right: the order in which a triangle strip of four
    // vertices covers the square. The same numbers weight the rect and the uv in the vertex
    // shader.
    const float corners[] = {0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &cornerBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, cornerBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Records the corner buffer in the vertex array for attribute 0, so it stays in use when Draw
    // binds the instance buffer later. Without a divisor this attribute steps per vertex.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // Locations 1 to 5 hold rect, uv, color, color2 and params, each advancing once per quad.
    // Their pointers are left to DrawRun, because they depend on where a run starts; nothing may
    // be drawn with this vertex array before that.
    for (GLuint location = 1; location <= 5; ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, 1);
    }
    glBindVertexArray(0);
    return ok;
}

// Joins both lists into one numbering, world quads first. uiBase_ is the index of the first UI
// quad: with 30 world quads, UI quad 5 is number 35 in the buffer and in kinds_. Replaces what the
// previous call stored, so the draws of a frame belong between two calls.
void QuadPass::Prepare(const std::vector<QuadInstance>& world, const std::vector<QuadInstance>& ui) {
    uiBase_ = static_cast<uint32_t>(world.size());
    const size_t worldBytes = world.size() * sizeof(QuadInstance);
    const size_t uiBytes = ui.size() * sizeof(QuadInstance);
    instances_.Begin(worldBytes + uiBytes);
    instances_.Write(0, world.data(), worldBytes);
    // A quad takes 80 bytes (five vec4), so after 30 world quads the UI part starts at byte 2400.
    instances_.Write(worldBytes, ui.data(), uiBytes);
    // Runs of one kind in painter's order; each kind has a program with only its own code, as
    // a software rasterizer pays for every branch of a shader on every pixel.
    kinds_.clear();
    // Walks the lists in the order they were uploaded, so that kinds_[i] describes quad i of the
    // buffer.
    for (const std::vector<QuadInstance>* quads : {&world, &ui})
        for (const QuadInstance& quad : *quads) kinds_.push_back(KindOf(quad));
}

// `first` counts in the joint list of Prepare, so UI ranges start from uiBase_. Sets no blend
// state: the shaders give out colours not multiplied by their alpha, and the caller's blending has
// to suit that. Returns the number of draw calls issued.
int QuadPass::Draw(uint32_t first, uint32_t count, const glm::mat4& matrix, GLuint atlas) {
    // Cuts a range that runs past the list: of 42 quads, first = 40 and count = 5 draws quads 40
    // and 41.
    const uint32_t end = std::min<uint32_t>(first + count, static_cast<uint32_t>(kinds_.size()));
    // An empty range, or one that starts past the end, returns before any GL state is touched.
    if (first >= end) return 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glBindVertexArray(vao_);
    // The array buffer binding is not part of the vertex array, and glVertexAttribPointer in
    // DrawRun reads it, so it must stay bound for the whole loop.
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Id());
    int draws = 0;
    // Kinds such as shape, shape, glyph, glyph, shape give three runs and up to three draw calls.
    // Sorting by kind would save calls but break the painter's order, and a label could end up
    // beneath its own panel.
    for (uint32_t runStart = first; runStart < end;) {
        const Kind kind = kinds_[runStart];
        // Starts one past runStart, so a run holds at least one quad and the loop moves on each
        // time.
        uint32_t runEnd = runStart + 1;
        while (runEnd < end && kinds_[runEnd] == kind) ++runEnd;
        draws += DrawRun(kind, runStart, runEnd - runStart, matrix);
        runStart = runEnd;
    }
    glBindVertexArray(0);
    return draws;
}

// Draws quads [first, first + count), which must all be of `kind`. Relies on Draw having bound the
// vertex array, the instance buffer and the atlas. Returns 0 when the program did not build,
// otherwise 1.
int QuadPass::DrawRun(Kind kind, uint32_t first, uint32_t count, const glm::mat4& matrix) {
    const ShaderProgram& program = programs_[static_cast<int>(kind)];
    if (!program.Valid()) return 0;
    glUseProgram(program.Id());
    // Uniforms belong to a program, so after a change of kind the matrix has to be given to the
    // new one as well.
    glUniformMatrix4fv(matrixLocations_[static_cast<int>(kind)], 1, GL_FALSE, glm::value_ptr(matrix));
    // The run is chosen by moving the attribute pointers: first = 35 gives byte 2800, and its
    // color, 32 bytes into the instance, is read from 2832.
    const size_t base = first * sizeof(QuadInstance);
    // Must follow the order of locations 1 to 5 in the vertex shader, as the loop below hands out
    // locations by counting up.
    const size_t offsets[] = {offsetof(QuadInstance, rect), offsetof(QuadInstance, uv), offsetof(QuadInstance, color),
                              offsetof(QuadInstance, color2), offsetof(QuadInstance, params)};
    GLuint location = 1;
    for (size_t offset : offsets) {
        glVertexAttribPointer(location++, 4, GL_FLOAT, GL_FALSE, sizeof(QuadInstance),
                              reinterpret_cast<const void*>(base + offset));
    }
    // Four strip vertices per instance, one for each entry in the corner buffer; instances are
    // drawn in buffer order, so later quads cover earlier ones within a run too.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(count));
    return 1;
}
