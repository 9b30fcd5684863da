// The baseline of the window budgets: a GLFW window with the game's GL ES 3 context that only
// clears and swaps. It writes "first frame" to stderr once the first frame is swapped and, at
// the end, the process CPU per frame (every thread, so a software GL driver's own threads count)
// over the frames after the first 30.
//
//   bare-window [--frames N] [--size WxH]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

namespace {
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 1, width = 540, height = 960;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool ok = i + 1 < argc;
        if (ok && a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
        else if (ok && a == "--size") ok = std::sscanf(argv[++i], "%dx%d", &width, &height) == 2;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: bare-window [--frames N] [--size WxH]\n");
            return 2;
        }
    }
    if (!glfwInit()) {
        std::fprintf(stderr, "bare-window: no display\n");
        return 1;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    GLFWwindow* window = glfwCreateWindow(width, height, "bare window", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "bare-window: cannot create an OpenGL ES 3 window\n");
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    constexpr int kWarmup = 30;
    double cpuAtWarm = 0.0;
    for (int f = 0; f < frames; ++f) {
        glfwPollEvents();
        glViewport(0, 0, width, height);
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // as the game clears
        glfwSwapBuffers(window);
        if (f == 0) {
            std::fprintf(stderr, "first frame\n");
            std::fflush(stderr);
        }
        if (f + 1 == kWarmup) cpuAtWarm = ProcessCpuMs();
    }
    if (frames > kWarmup) std::printf("cpu-ms-per-frame %.4f\n", (ProcessCpuMs() - cpuAtWarm) / (frames - kWarmup));
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
