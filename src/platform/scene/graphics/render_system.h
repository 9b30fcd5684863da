#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/mesh_handle.h"
#include "platform/render/renderer.h"
#include "platform/render/text_run.h"
#include "platform/scene/engine.h"
#include "platform/scene/ui/ui_draw_sink.h"

class MeshRenderer;
class TextLabel;
class ViewVolume;

// Draws the scene every frame: the main camera's view of the enabled renderers, world texts
// and particles, then the interface. Renderers the camera cannot see are left out, and round
// primitives get fewer segments the smaller they look. Needs a current GL ES 3 context.
class RenderSystem : public FrameSystem, private UiDrawSink {
public:
    RenderSystem(Engine& engine, Renderer& renderer);
    void Advance() override;

    // Framebuffer size in pixels (the window backend keeps it current).
    void SetViewport(glm::ivec2 size) { viewport_ = size; }
    int DrawCalls() const { return renderer_.DrawCallsLastFrame(); }
    // Objects made in a frame are drawn from the next, once their Start has set them up, so a
    // half-built piece never shows. Until the first picture, a frame in which something is still
    // waiting for that (the level the first frame builds) is not drawn at all, for at most
    // kMaxUnshownFrames frames: the screen stays as it was rather than show a half-built scene.
    bool DrewLastFrame() const { return drew_; }
    static constexpr int64_t kMaxUnshownFrames = 10;
    // Off draws every enabled renderer the camera's frustum or covers would leave out (to
    // compare pictures); fogged ones past the fog's end are left out either way.
    void SetCulling(bool on) { culling_ = on; }
    // The GL context was lost: nothing is drawn and every mesh is let go until it comes back.
    void LoseContext();
    // The context is back: the renderer's programs and font are made again, the meshes as they
    // are drawn next, and the scene is drawn as it stands (no frame of the game runs).
    void RestoreContext();

private:
    // A mesh on the GPU with the box and the sphere around its vertices in its own space.
    struct MeshEntry {
        MeshHandle handle;
        glm::vec3 low{0.0f}, high{0.0f};
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };
    static constexpr int kDetails = 4;  // levels of detail of the round primitives, finest first

    MeshEntry Upload(const MeshData& data);
    const MeshEntry& Primitive(const std::string& name, int detail = 0);
    const MeshEntry& CustomMesh(const MeshRenderer& r);
    const TextRun& Layout(const std::string& text);
    // How far fogged surfaces can matter to the picture (0: no limit).
    float FogLimit(const FrameParams& params) const;
    // Some enabled renderer, world text or effect has not had its first Start yet.
    bool Waiting() const;
    void Draw();
    void DrawMeshes(const ViewVolume& view);
    void DrawWorldTexts(const glm::quat& cameraRotation);
    void DrawParticles(const glm::quat& cameraRotation);
    void Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) override;
    void Text(const std::string& text, const UiRect& rect, const TextStyle& style) override;

    Engine& engine_;
    Renderer& renderer_;
    glm::ivec2 viewport_{540, 960};
    bool culling_ = true;
    bool drew_ = false;
    bool shown_ = false;
    bool lost_ = false;  // the context is lost: nothing can be drawn
    struct PrimitiveDetails {
        std::array<MeshEntry, kDetails> meshes;
        std::array<bool, kDetails> built{};
    };
    std::map<std::string, PrimitiveDetails, std::less<>> primitives_;
    struct Custom {
        std::weak_ptr<const MeshData> data;
        uint32_t version = 0;
        MeshEntry mesh;
    };
    std::unordered_map<const MeshRenderer*, Custom> customs_;
    struct CachedText {
        TextRun run;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> texts_;
    int64_t frame_ = 0;
};
