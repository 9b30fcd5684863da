#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine.h"
#include "platform/render/mesh_handle.h"
#include "platform/render/renderer.h"
#include "platform/render/text_run.h"
#include "platform/ui/ui_draw_sink.h"

class MeshRenderer;
class TextLabel;

// Draws the scene every frame: the main camera's view of every active renderer, world text
// and particle, then the interface. Needs a current GL ES 3 context.
class RenderSystem : public FrameSystem, private UiDrawSink {
public:
    RenderSystem(Engine& engine, Renderer& renderer);
    void Advance() override;

    // Framebuffer size in pixels (the window backend keeps it current).
    void SetViewport(glm::ivec2 size) { viewport_ = size; }
    int DrawCalls() const { return renderer_.DrawCallsLastFrame(); }

private:
    MeshHandle Primitive(const std::string& name);
    MeshHandle CustomMesh(const MeshRenderer& r);
    const TextRun& Layout(const std::string& text);
    void DrawMeshes();
    void DrawWorldTexts(const glm::quat& cameraRotation);
    void DrawParticles(const glm::quat& cameraRotation);
    void Rect(const UiRect& rect, glm::vec4 color, UiShape shape, float param) override;
    void Text(const std::string& text, const UiRect& rect, const TextStyle& style) override;

    Engine& engine_;
    Renderer& renderer_;
    glm::ivec2 viewport_{540, 960};
    std::map<std::string, MeshHandle, std::less<>> primitives_;
    struct Custom {
        std::weak_ptr<const MeshData> data;
        uint32_t version = 0;
        MeshHandle handle;
    };
    std::unordered_map<const MeshRenderer*, Custom> customs_;
    struct CachedText {
        TextRun run;
        int64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> texts_;
    int64_t frame_ = 0;
};
