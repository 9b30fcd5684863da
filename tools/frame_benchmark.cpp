// Frame cost of the body demo (tests/fixtures/demo) and of a crowd of 30 running stickmen:
// CPU time per frame of the game logic and of the render submission, the time to present,
// draw calls and heap allocations per frame. The render half needs a display (run it under
// Xvfb); with --headless, or in a build without the window backend, it times the logic only.
// Under Xvfb the GL driver rasterises on the CPU; GALLIUM_NOOP=1 makes Mesa drop the drawing,
// which leaves the cost of the submission itself.
//
//   frame-benchmark [--frames N] [--size WxH] [--headless]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <time.h>

#include "app/game_session.h"
#include "platform/anim/animator.h"
#include "platform/content/content_db.h"
#include "platform/content_error.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/log.h"
#include "platform/store/memory_store.h"
#include "runner/player_body.h"
#ifdef GR_HAS_WINDOW
#include "app/window/glfw_window.h"
#include "platform/graphics/render_system.h"
#include "platform/render/renderer.h"
#endif

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

// Every allocation of the process is counted, so a frame's share can be read off.
void* operator new(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kDt = 1.0 / 60.0;
constexpr int kWarmup = 120;
const char* const kDemo = GR_SOURCE_CONTENT "/../tests/fixtures/demo";

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// CPU time of the calling thread: a software GL driver rasterises on threads of its own and
// the main thread may wait for them, which wall time would count as work.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times the frame system it stands in for (the renderer), so the logic is what remains.
class TimedSystem : public FrameSystem {
public:
    explicit TimedSystem(FrameSystem& inner) : inner_(inner) {}
    void Advance() override {
        long before = gAllocations.load(std::memory_order_relaxed);
        double cpu = ThreadCpuMs();
        Clock::time_point start = Clock::now();
        inner_.Advance();
        elapsed = Clock::now() - start;
        cpuMs = ThreadCpuMs() - cpu;
        allocations = gAllocations.load(std::memory_order_relaxed) - before;
    }
    Clock::duration elapsed{};
    double cpuMs = 0.0;
    long allocations = 0;

private:
    FrameSystem& inner_;
};

struct Series {
    std::vector<double> values;
    double Mean() const {
        double sum = 0.0;
        for (double v : values) sum += v;
        return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
    }
    double Percentile(double p) {
        if (values.empty()) return 0.0;
        std::sort(values.begin(), values.end());
        return values[static_cast<size_t>(p * static_cast<double>(values.size() - 1))];
    }
};

struct Result {
    Series logic, render, renderCpu, present;
    double allocLogic = 0.0, allocRender = 0.0, drawCalls = 0.0;
    int renderers = 0, bodies = 0;
};

// The whole crowd runs, and a few of them fight, merge and level up all the time.
void Animate(Engine& engine, long frame) {
    int i = 0;
    engine.ForEachObject(
        [&](GameObject& o) {
            auto* animator = o.GetComponent<Animator>();
            if (!animator) return;
            animator->SetBool("Running", true);
            animator->SetFloat("RunAnimationSpeed", 0.7f + 0.1f * static_cast<float>(i % 5));
            if ((frame + i * 7) % 50 == 0) animator->SetTrigger("Attack");
            if ((frame + i * 11) % 140 == 0) animator->SetTrigger("Merge");
            if ((frame + i * 13) % 90 == 0) animator->SetTrigger("LevelUp");
            ++i;
        },
        false);
}

// Replaces the demo's lineup with 30 bodies, five of each stage, in a grid the camera sees.
void MakeCrowd(ContentDb& db) {
    for (const auto& root : GameObject::SceneRoots())
        if (root->GetComponent<PlayerBody>()) GameObject::Destroy(root.get());
    for (int n = 0; n < 30; ++n) {
        int stage = n % 6, row = n / 6;
        GameObject* asset = db.LoadPrefab("prefabs/bodies/stage_" + std::to_string(stage) + ".json");
        glm::vec3 at(-3.75f + 1.5f * static_cast<float>(stage), 0.0f, 1.6f * static_cast<float>(row) - 1.0f);
        GameObject* body = GameObject::Instantiate(*asset, at, glm::quat(1, 0, 0, 0));
        if (row % 2 == 1) body->GetComponent<Animator>()->SetBool("IsEnemy", true);
    }
    if (GameObject* camera = GameObject::FindByPath("Camera")) {
        camera->transform().SetPosition({0.0f, 9.5f, -9.5f});
        camera->transform().SetRotation(glm::quat(glm::radians(glm::vec3(32.0f, 0.0f, 0.0f))));
    }
}

void Print(const char* name, int frames, Result& r, bool rendered) {
    std::printf("%-8s %6d %7d %9d   %7.3f %7.3f", name, r.bodies, r.renderers, frames, r.logic.Mean(), r.logic.Percentile(0.95));
    if (rendered)
        std::printf("   %7.3f %7.3f   %7.3f   %7.3f   %6.0f", r.render.Mean(), r.render.Percentile(0.95), r.renderCpu.Mean(),
                    r.present.Mean(), r.drawCalls);
    else
        std::printf("   %7s %7s   %7s   %7s   %6s", "-", "-", "-", "-", "-");
    std::printf("   %6.2f / %.2f\n", r.allocLogic, r.allocRender);
}

struct Options {
    int frames = 600;
    glm::ivec2 size{540, 960};
    bool headless = false;
};

Options Parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool ok = true;
        if (a == "--frames" && i + 1 < argc) o.frames = std::max(1, std::atoi(argv[++i]));
        else if (a == "--size" && i + 1 < argc) ok = std::sscanf(argv[++i], "%dx%d", &o.size.x, &o.size.y) == 2;
        else if (a == "--headless") o.headless = true;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: frame-benchmark [--frames N] [--size WxH] [--headless]\n");
            std::exit(2);
        }
    }
#ifndef GR_HAS_WINDOW
    o.headless = true;
#endif
    return o;
}

// One scene: warm up, then time `frames` frames. `present` swaps the buffers (and waits for
// the GPU) after each frame; it is empty when nothing is drawn.
template <class Present>
Result Measure(Engine& engine, TimedSystem* render, int frames, bool crowd, Present&& present) {
    Result r;
    long drawCalls = 0;
    long allocLogic = 0, allocRender = 0;
    for (long f = 0; f < kWarmup + frames; ++f) {
        if (crowd) Animate(engine, f);
        long before = gAllocations.load(std::memory_order_relaxed);
        Clock::time_point start = Clock::now();
        engine.Frame(kDt);
        Clock::duration total = Clock::now() - start;
        long allocated = gAllocations.load(std::memory_order_relaxed) - before;
        Clock::time_point presented = Clock::now();
        int calls = present();
        if (f < kWarmup) continue;
        Clock::duration rendering = render ? render->elapsed : Clock::duration{};
        long renderAllocs = render ? render->allocations : 0;
        r.logic.values.push_back(Ms(total - rendering));
        r.render.values.push_back(Ms(rendering));
        r.renderCpu.values.push_back(render ? render->cpuMs : 0.0);
        r.present.values.push_back(Ms(Clock::now() - presented));
        allocLogic += allocated - renderAllocs;
        allocRender += renderAllocs;
        drawCalls += calls;
    }
    r.allocLogic = static_cast<double>(allocLogic) / frames;
    r.allocRender = static_cast<double>(allocRender) / frames;
    r.drawCalls = static_cast<double>(drawCalls) / frames;
    engine.ForEachObject(
        [&](GameObject& o) {
            r.renderers += o.GetComponent<MeshRenderer>() ? 1 : 0;
            r.bodies += o.GetComponent<PlayerBody>() ? 1 : 0;
        },
        false);
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);
    Log::SetEcho(false);
    std::printf("CPU milliseconds per frame over %d frames (after %d warm-up frames), %dx%d\n", options.frames, kWarmup,
                options.size.x, options.size.y);
    std::printf("%-8s %6s %7s %9s   %15s   %15s   %7s   %7s   %6s   %s\n", "scene", "bodies", "meshes", "frames",
                "logic mean/p95", "render mean/p95", "its CPU", "present", "draws", "allocs/frame logic / render");
    for (bool crowd : {false, true}) {
        MemoryStore store;
        GameSession session(1, store);
        Engine& engine = session.engine();
        engine.input().SetScreenSize(options.size);
        try {
            session.Load(kDemo);
            if (crowd) MakeCrowd(session.content());
            Result r;
            if (options.headless) {
                r = Measure(engine, nullptr, options.frames, crowd, [] { return 0; });
            } else {
#ifdef GR_HAS_WINDOW
                GlfwWindow window;
                if (!window.Open(options.size, "frame benchmark", engine)) return 1;
                Renderer renderer;
                renderer.Initialize();
                renderer.LoadFont(GR_FONT_FILE);
                RenderSystem render(engine, renderer);
                render.SetViewport(window.FramebufferSize());
                TimedSystem timed(render);
                engine.SetRenderer(&timed);
                r = Measure(engine, &timed, options.frames, crowd, [&] {
                    window.SwapBuffers();
                    window.PollEvents();
                    return render.DrawCalls();
                });
                engine.SetRenderer(nullptr);
#endif
            }
            Print(crowd ? "crowd30" : "demo", options.frames, r, !options.headless);
        } catch (const ContentError& e) {
            std::fprintf(stderr, "frame-benchmark: %s\n", e.what());
            return 1;
        }
    }
    return 0;
}
