/*
 * Draw requests are recorded first and turned into GL calls later. Between BeginFrame and
 * EndFrame, the drawing methods append to a draw list, a cover set and two quad builders; EndFrame
 * then sorts, uploads and issues them, setting the depth, cull and blend state each stage needs.
 * Mesh handles are looked up in one shared registry, which also holds the cut backdrop meshes.
 * Those cuts are kept from frame to frame, while the recorded lists are emptied by BeginFrame.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/log.h"
#include "platform/render/program_cache.h"
#include "platform/render/shader_program.h"

namespace {
std::string GlText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    // glGetString returns null on error, and constructing a std::string from null is undefined.
    return text ? text : "";
}

// Only when the driver offers binaries.
std::optional<ProgramCache> OpenProgramCache(const std::string& folder) {
    if (!ProgramCache::kSupported || folder.empty()) return std::nullopt;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) return std::nullopt;
    // A program binary is tied to the driver that linked it, so the driver's own strings go along
    // with the folder.
    return ProgramCache(folder, GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION) + "\n" +
                                    GlText(GL_SHADING_LANGUAGE_VERSION));
}
}  // namespace

bool Renderer::Initialize(const std::string& programCacheFolder) {
    programCacheFolder_ = programCacheFolder;
    const std::optional<ProgramCache> cache = OpenProgramCache(programCacheFolder);
    // The pointer refers to a local, so it has to be reset to null before this function returns.
    ShaderProgram::SetCache(cache ? &*cache : nullptr);
    // Every pass is set up even if one fails, so that the others still draw.
    const bool meshes = meshPass_.Initialize();
    const bool sky = skyPass_.Initialize();
    const bool quads = quadPass_.Initialize();
    ShaderProgram::SetCache(nullptr);
    // Set even when a pass failed: EndFrame then still runs, and the result alone reports the
    // failure.
    initialized_ = true;
    return meshes && sky && quads;
}

void Renderer::LoseContext() {
    initialized_ = false;
    meshes_.Clear();
    // Cuts hold handles into the registry just cleared. If kept, an unchanged view would count as
    // already built, its mesh would not be found, and the backdrop would stay undrawn.
    cuts_.clear();
    meshPass_.Destroy();
    skyPass_.Destroy();
    quadPass_.Destroy();
    fontTexture_.Destroy();
}

bool Renderer::RestoreContext() {
    const bool built = Initialize(programCacheFolder_);
    // The atlas pixels are still in font_, so no font file is read again. The return value covers
    // the programs alone.
    if (font_.Loaded()) fontTexture_.UploadR8(font_.Width(), font_.Height(), font_.Pixels());
    return built;
}

bool Renderer::LoadFont(const std::string& ttfPath) {
    if (!font_.Load(ttfPath)) return false;
    UploadFont(ttfPath);
    return true;
}

bool Renderer::LoadFont(const std::string& bakedPath, const std::string& ttfPath) {
    return LoadBakedFont(bakedPath) || LoadFont(ttfPath);
}

bool Renderer::LoadBakedFont(const std::string& bakedPath) {
    std::error_code error;
    // The error_code overload keeps a failed lookup from throwing; a missing file skips the load
    // and lets the caller fall back.
    if (!std::filesystem::exists(bakedPath, error) || !font_.LoadBaked(bakedPath)) return false;
    UploadFont(bakedPath);
    return true;
}

void Renderer::UploadFont(const std::string& from) {
    fontTexture_.UploadR8(font_.Width(), font_.Height(), font_.Pixels());
    Log::Info("Renderer: font atlas " + std::to_string(font_.Width()) + "x" + std::to_string(font_.Height()) +
              " from " + from);
}

MeshHandle Renderer::Upload(const MeshData& data) { return meshes_.Add(data); }

bool Renderer::Update(MeshHandle mesh, const MeshData& data) { return meshes_.Update(mesh, data); }

void Renderer::Release(MeshHandle mesh) { meshes_.Release(mesh); }

void Renderer::BeginFrame(const FrameParams& frame) {
    frame_ = frame;
    drawList_.Clear();
    covers_.Clear();
    worldText_.Clear();
    ui_.Clear();
}

void Renderer::DrawMesh(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material) {
    // Only live meshes enter the list, so a batch never mixes a stale handle with a live one.
    if (meshes_.Find(mesh)) drawList_.AddMesh(mesh, model, material);
}

void Renderer::DrawBackdrop(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material, glm::vec2 low,
                            glm::vec2 high) {
    if (meshes_.Find(mesh)) drawList_.AddBackdrop(mesh, model, material, low, high);
}

void Renderer::DrawText(const TextRun& run, const glm::mat4& model, const TextStyle& style) {
    // The count before and after gives the text's range: with 12 quads present and 5 added, it is
    // first 12, count 5. World quads are uploaded ahead of the UI's, so this index needs no offset
    // later.
    const uint32_t first = worldText_.Count();
    worldText_.AddText(run, glm::vec2(0.0f), style);
    drawList_.AddText(model, first, worldText_.Count() - first);
}

void Renderer::DrawUiRect(const UiRect& rect, const glm::vec4& color, UiShape shape, float param) {
    ui_.AddRect(rect, color, shape, param);
}

void Renderer::DrawUiText(const TextRun& run, const glm::vec2& position, const TextStyle& style) {
    ui_.AddText(run, position, style);
}

void Renderer::DrawText(std::string_view text, const glm::mat4& model, const TextStyle& style) {
    if (!font_.Loaded()) return;
    // scratchRun_ is overwritten by the next string, so its contents must be turned into quads
    // before this call returns.
    layout_.Build(text, scratchRun_);
    DrawText(scratchRun_, model, style);
}

void Renderer::DrawUiText(std::string_view text, const glm::vec2& position, const TextStyle& style) {
    if (!font_.Loaded()) return;
    layout_.Build(text, scratchRun_);
    DrawUiText(scratchRun_, position, style);
}

void Renderer::EndFrame() {
    // Reset ahead of the early return, so a skipped frame reports zero draws.
    drawCalls_ = 0;
    if (!initialized_) return;
    drawList_.Build(frame_.view);
    meshPass_.Prepare(frame_, drawList_.Instances());
    quadPass_.Prepare(worldText_.Quads(), ui_.Quads());

    // A zero-sized viewport becomes 1x1, which keeps the orthographic projection below from
    // dividing by zero.
    const glm::ivec2 size = glm::max(frame_.viewport, glm::ivec2(1));
    glViewport(0, 0, size.x, size.y);
    // glClear obeys the depth mask; with writes off, the old depth would survive.
    glDepthMask(GL_TRUE);
    // The sky pass paints only above the horizon; below it the sky is its bottom colour.
    glClearColor(frame_.skyBottom.r, frame_.skyBottom.g, frame_.skyBottom.b, 1.0f);
    // Stencil goes with depth although nothing uses it: on a packed depth-stencil buffer a clear
    // of depth alone is a masked read-modify-write of every word, a plain fill when both go.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    for (const DrawList::Batch& batch : drawList_.OpaqueBatches()) {
        // Looked up again because a mesh may have been released since it was recorded.
        if (const GpuMesh* mesh = meshes_.Find(batch.mesh)) {
            drawCalls_ += meshPass_.Draw(*mesh, batch.mode, batch.firstInstance, batch.instanceCount);
        }
    }

    const std::vector<DrawList::Backdrop>& backdrops = drawList_.Backdrops();
    // Grows but never shrinks. Slots go by position in the list, so backdrops that keep their
    // order find their earlier cut.
    if (cuts_.size() < backdrops.size()) cuts_.resize(backdrops.size());
    for (size_t i = 0; i < backdrops.size(); ++i) drawCalls_ += DrawCutBackdrop(backdrops[i], i, size);

    // From here on depth is tested but not written: opaque surfaces still hide what lies behind
    // them, while blended draws do not block one another.
    glDepthMask(GL_FALSE);
    drawCalls_ += skyPass_.Draw(frame_);

    glEnable(GL_BLEND);
    // Alpha has its own source factor so that blending keeps an opaque target opaque: source 0.5
    // over 1 gives 0.5 + 0.5 = 1, where SRC_ALPHA would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 viewProjection = frame_.projection * frame_.view;
    for (const DrawList::TransparentDraw& draw : drawList_.TransparentDraws()) {
        if (draw.text) {
            // Text is a flat card; it stays visible from behind like the labels it stands for.
            glDisable(GL_CULL_FACE);
            drawCalls_ += quadPass_.Draw(draw.first, draw.count, viewProjection * draw.model, fontTexture_.Id());
        } else if (const GpuMesh* mesh = meshes_.Find(draw.mesh)) {
            // Texts and meshes are interleaved by depth, so culling is set again for each draw.
            glEnable(GL_CULL_FACE);
            drawCalls_ += meshPass_.Draw(*mesh, draw.mode, draw.first, draw.count);
        }
    }

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    const glm::mat4 pixels = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y));
    drawCalls_ += quadPass_.Draw(quadPass_.UiBase(), ui_.Count(), pixels, fontTexture_.Id());

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUseProgram(0);
}

int Renderer::DrawCutBackdrop(const DrawList::Backdrop& backdrop, size_t slot, glm::ivec2 viewport) {
    const GpuMesh* whole = meshes_.Find(backdrop.mesh);
    if (!whole) return 0;
    // The backdrop's plane in the world; its normal through the cofactor, so scale keeps it right.
    const glm::mat3 axes(backdrop.model);
    // Z cross X points along local +y. With scales 2 in x and 3 in z it is (0, 6, 0): longer, but
    // still perpendicular.
    const glm::vec3 normal = glm::cross(axes[2], axes[0]);
    // The offset makes points on the plane evaluate to zero: an unrotated, unscaled ground at y =
    // 2 gives (0, 1, 0, -2).
    const glm::vec4 plane(normal, -glm::dot(normal, glm::vec3(backdrop.model[3])));
    const glm::mat4 viewProjection = frame_.projection * frame_.view;
    const std::vector<CoverArea::Band>& bands = covers_.Hidden(viewProjection, viewport, frame_.cameraPosition, plane);
    const glm::mat4 modelViewProjection = viewProjection * backdrop.model;

    Cut& cut = cuts_[slot];
    // The comparison is exact, so the slightest camera movement rebuilds the cut, while a still
    // view with the same bands reuses it.
    if (!cut.built || cut.modelViewProjection != modelViewProjection || cut.bands != bands) {
        // Cleared first, so that leaving early below makes the next frame try again instead of
        // trusting a half-updated slot.
        cut.built = false;
        if (!backdropCut_.Build(modelViewProjection, viewport, backdrop.low, backdrop.high, bands, cutData_))
            return meshPass_.Draw(*whole, backdrop.mode, backdrop.instance, 1);
        cut.empty = cutData_.indices.empty();
        // An empty cut is not uploaded; any mesh the slot already owns stays there for a later
        // update.
        if (!cut.empty) {
            const bool uploaded = cut.mesh.Valid() ? meshes_.Update(cut.mesh, cutData_)
                                                   : (cut.mesh = meshes_.Add(cutData_)).Valid();
            if (!uploaded) return meshPass_.Draw(*whole, backdrop.mode, backdrop.instance, 1);
        }
        cut.modelViewProjection = modelViewProjection;
        cut.bands = bands;
        cut.built = true;
    }
    if (cut.empty) return 0;
    const GpuMesh* mesh = meshes_.Find(cut.mesh);
    return mesh ? meshPass_.Draw(*mesh, backdrop.mode, backdrop.instance, 1) : 0;
}

std::vector<uint8_t> Renderer::ReadPixels(int width, int height) const {
    if (width <= 0 || height <= 0) return {};
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> pixels(row * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL rows run bottom first.
    for (int y = 0; y < height / 2; ++y) {
        // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
        // and row 2 stays put.
        std::swap_ranges(pixels.begin() + static_cast<ptrdiff_t>(y * row),
                         pixels.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                         pixels.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
    }
    return pixels;
}
