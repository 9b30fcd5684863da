// The baselines of the window budgets: a GLFW window with the game's GL ES 3 context that only
// clears and swaps, or with --fill also covers the screen once with a one-line shader (the least
// any full picture costs). It writes "first frame" to stderr once the first frame is swapped and
// prints the allocations made until then; at the end, the process CPU per frame (every thread,
// so a software GL driver's own threads count) over the frames after the first 30.
//
//   bare-window [--frames N] [--size WxH] [--fill]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/resource.h>

#define GLFW_INCLUDE_ES3
#include <GLFW/glfw3.h>

#include "platform/core/allocation_counter.h"

namespace {
double ProcessCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) * 1e-3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

GLuint Stage(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// One triangle over the whole screen, from the vertex index alone.
GLuint FillProgram() {
    GLuint program = glCreateProgram();
    glAttachShader(program, Stage(GL_VERTEX_SHADER, "#version 300 es\n"
                                                    "void main() { gl_Position = vec4(float(gl_VertexID & 1) * 4.0 - 1.0, "
                                                    "float(gl_VertexID >> 1) * 4.0 - 1.0, 0.5, 1.0); }\n"));
    glAttachShader(program, Stage(GL_FRAGMENT_SHADER, "#version 300 es\nprecision mediump float;\nout vec4 color;\n"
                                                      "void main() { color = vec4(0.9, 0.8, 0.6, 1.0); }\n"));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}
}  // namespace

int main(int argc, char** argv) {
    int frames = 1, width = 540, height = 960;
    bool fill = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool ok = true;
        if (a == "--fill") fill = true;
        else if (i + 1 < argc && a == "--frames") frames = std::max(1, std::atoi(argv[++i]));
        else if (i + 1 < argc && a == "--size") ok = std::sscanf(argv[++i], "%dx%d", &width, &height) == 2;
        else ok = false;
        if (!ok) {
            std::fprintf(stderr, "usage: bare-window [--frames N] [--size WxH] [--fill]\n");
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
    GLuint program = 0, vao = 0;
    if (fill) {
        program = FillProgram();
        if (!program) {
            std::fprintf(stderr, "bare-window: the fill shader does not link\n");
            return 1;
        }
        glGenVertexArrays(1, &vao);
    }
    constexpr int kWarmup = 30;
    double cpuAtWarm = 0.0;
    for (int f = 0; f < frames; ++f) {
        glfwPollEvents();
        glViewport(0, 0, width, height);
        glClearColor(0.5f, 0.7f, 0.9f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);  // as the game clears
        if (fill) {
            glUseProgram(program);
            glBindVertexArray(vao);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glfwSwapBuffers(window);
        if (f == 0) {
            std::printf("start-allocations %ld\n", AllocationCounter::Count());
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
