#pragma once
// The low-level renderer. It knows nothing of scene objects: every frame the engine's renderer
// components hand it draw items between BeginFrame and EndFrame, and EndFrame draws them:
// opaque meshes (instanced by mesh and mode), backdrops around the covers that hide them, the
// sky, transparent meshes and world texts back to front, then the UI in submission order. Needs
// a current GL ES 3.0 (WebGL 2) context for its whole life, destruction included. No heap
// allocation per frame once the frame's buffers have grown to the scene's size.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/backdrop_cut.h"
#include "platform/render/cover_area.h"
#include "platform/render/draw_list.h"
#include "platform/render/draw_material.h"
#include "platform/render/font_atlas.h"
#include "platform/render/frame_params.h"
#include "platform/render/gpu_texture.h"
#include "platform/render/mesh_data.h"
#include "platform/render/mesh_handle.h"
#include "platform/render/mesh_pass.h"
#include "platform/render/mesh_registry.h"
#include "platform/render/quad_builder.h"
#include "platform/render/quad_pass.h"
#include "platform/render/sky_pass.h"
#include "platform/render/text_layout.h"
#include "platform/render/text_run.h"
#include "platform/render/text_style.h"
#include "platform/render/ui_rect.h"
#include "platform/render/ui_shape.h"

class Renderer {
public:
    // Call once, with the context current. False when a shader does not build (the log has the
    // driver's message); the renderer still runs and skips what it cannot draw. With a folder,
    // linked programs are cached there where the driver can hand them out.
    bool Initialize(const std::string& programCacheFolder = {});
    // The context was lost (a browser took the GPU back): every GPU object is let go, which on a
    // lost context only frees the names, and nothing is drawn until RestoreContext. Mesh handles
    // given out before find nothing from here on; the font's atlas stays on the CPU side.
    void LoseContext();
    // The context is back, empty: programs, buffers and the font's texture are made again as
    // Initialize and LoadFont made them. Meshes come back as their owners upload them anew.
    bool RestoreContext();
    // Builds the distance-field atlas of a TTF file and uploads it; false (logged) on failure.
    bool LoadFont(const std::string& ttfPath);
    // The atlas baked at build time when that file is there, else the TTF's, built on the spot.
    bool LoadFont(const std::string& bakedPath, const std::string& ttfPath);
    // The atlas baked at build time only: the page, which carries no TTF, links no TTF reader.
    bool LoadBakedFont(const std::string& bakedPath);
    // nullptr until a font is loaded. Texts are laid out with TextLayout(*Font()).
    const FontAtlas* Font() const { return font_.Loaded() ? &font_ : nullptr; }

    // An invalid handle when the data is refused (logged).
    MeshHandle Upload(const MeshData& data);
    bool Update(MeshHandle mesh, const MeshData& data);
    void Release(MeshHandle mesh);

    void BeginFrame(const FrameParams& frame);
    void DrawMesh(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material);
    // A flat opaque mesh under everything else (the ground): the rectangle [low, high] of its
    // local x and z at y = 0, seen from +y. Its pixels behind this frame's covers are left out.
    void DrawBackdrop(MeshHandle mesh, const glm::mat4& model, const DrawMaterial& material, glm::vec2 low,
                      glm::vec2 high);
    // Opaque quads drawn this frame that hide backdrops behind them (MeshData::covers).
    void AddCovers(const glm::mat4& model, const std::vector<glm::vec3>& quads) { covers_.Add(model, quads); }
    // A text in the world, in the XY plane of `model`, readable from the -z side (a camera with
    // the same rotation sees it upright); the style's size is in the model's units. Not fogged.
    void DrawText(const TextRun& run, const glm::mat4& model, const TextStyle& style);
    // UI draws are in pixels, origin at the bottom-left, painted in the order they come.
    void DrawUiRect(const UiRect& rect, const glm::vec4& color, UiShape shape = UiShape::Solid, float param = 0.0f);
    void DrawUiText(const TextRun& run, const glm::vec2& position, const TextStyle& style);
    // The same for a string laid out on the spot, for callers that keep no TextRun. Allocation
    // free too once the longest string has been seen; nothing is drawn before a font is loaded.
    void DrawText(std::string_view text, const glm::mat4& model, const TextStyle& style);
    void DrawUiText(std::string_view text, const glm::vec2& position, const TextStyle& style);
    void EndFrame();

    int DrawCallsLastFrame() const { return drawCalls_; }
    // RGBA of the current framebuffer from the bottom-left corner, rows top first (image order).
    std::vector<uint8_t> ReadPixels(int width, int height) const;

private:
    void UploadFont(const std::string& from);
    // The backdrop cut around this frame's covers; whole when the camera sees its back.
    int DrawCutBackdrop(const DrawList::Backdrop& backdrop, size_t slot, glm::ivec2 viewport);

    // A cut backdrop mesh, kept while its view and bands stay the same.
    struct Cut {
        MeshHandle mesh;
        glm::mat4 modelViewProjection{0.0f};
        std::vector<CoverArea::Band> bands;
        bool empty = true;  // everything is hidden
        bool built = false;
    };

    bool initialized_ = false;
    std::string programCacheFolder_;  // as given to Initialize, for RestoreContext
    FrameParams frame_;
    MeshRegistry meshes_;
    MeshPass meshPass_;
    SkyPass skyPass_;
    QuadPass quadPass_;
    DrawList drawList_;
    CoverArea covers_;
    BackdropCut backdropCut_;
    MeshData cutData_;
    std::vector<Cut> cuts_;
    QuadBuilder worldText_;
    QuadBuilder ui_;
    FontAtlas font_;
    TextLayout layout_{font_};
    TextRun scratchRun_;
    GpuTexture fontTexture_;
    int drawCalls_ = 0;
};
