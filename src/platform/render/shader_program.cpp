/*
 * Turns GLSL sources into a linked program, by way of a cache of program binaries when one is set.
 * Build joins header, defines and source, and the two full texts serve both as what is compiled
 * and as the key of the cache. A cached binary that the driver accepts ends the work there;
 * otherwise both stages are compiled and linked, and the result is offered to the cache. A failed
 * build logs its reason and leaves the id at 0, which the other methods treat as no program. The
 * GL calls need a current context, also in the destructor.
 */
#include "platform/render/shader_program.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/log.h"

namespace {

// Shared by all programs and not owned here, so the cache must outlive each Build that runs while
// it is set.
const ProgramCache* gCache = nullptr;

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The length GL reports counts the closing zero and is 0 when there is no log. One zeroed byte
    // at least keeps the returned text a valid empty string then.
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

// Its status is asked only when the program does not link: each question waits for the driver,
// which in a browser is another process.
GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// Logs why a program did not link: a stage that did not compile, or else the link itself.
void ReportFailure(const std::string& name, GLuint program, GLuint vertex, GLuint fragment) {
    bool compiled = true;
    for (const auto& [shader, kind] : {std::pair{vertex, "vertex"}, std::pair{fragment, "fragment"}}) {
        GLint ok = GL_FALSE;
        glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
        if (ok == GL_TRUE) continue;
        Log::Error("Shader " + name + ": " + kind + " stage does not compile: " + InfoLog(shader, false));
        compiled = false;
    }
    if (compiled) Log::Error("Shader " + name + ": program does not link: " + InfoLog(program, true));
}

// 0 when the cache has no usable binary of these sources.
GLuint LoadCached(const std::string& name, const std::string& vertex, const std::string& fragment) {
    const std::optional<ProgramCache::Binary> binary = gCache->Find(vertex, fragment);
    if (!binary) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, binary->format, binary->data.data(), static_cast<GLsizei>(binary->data.size()));
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        // An update of the driver can refuse what an older one wrote: built from source instead.
        Log::Info("Shader " + name + ": the cached binary is refused, built again");
        glDeleteProgram(program);
        // Dropped under the same pair of texts it was found by; the 0 returned next sends Build on
        // to the sources.
        gCache->Forget(vertex, fragment);
        return 0;
    }
    return program;
}

// Leaves the program uncached when the driver offers no binary. The buffer is sized by the
// reported length, then cut to what was written: with 5000 reported and 4800 written, 4800 bytes
// are stored.
void StoreCached(GLuint program, const std::string& vertex, const std::string& fragment) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    ProgramCache::Binary binary;
    binary.data.resize(static_cast<size_t>(length));
    GLsizei written = 0;
    GLenum format = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data.data());
    if (written <= 0) return;
    binary.data.resize(static_cast<size_t>(written));
    binary.format = format;
    gCache->Store(vertex, fragment, binary);
}

}  // namespace

ShaderProgram::~ShaderProgram() { Destroy(); }

void ShaderProgram::Destroy() {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
}

void ShaderProgram::SetCache(const ProgramCache* cache) { gCache = cache; }

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          const std::string& defines) {
    // The old program goes first, so a failed rebuild leaves the object invalid instead of still
    // drawing with the old sources.
    Destroy();
    // GLSL wants the version on the first line, so the defines come after it. They are part of the
    // cache key too: the same sources with other defines are another entry.
    const std::string header = "#version 300 es\n" + defines;
    const std::string vertexText = header + vertexSource;
    const std::string fragmentText = header + fragmentSource;
    const bool cached = ProgramCache::kSupported && gCache;
    if (cached) id_ = LoadCached(name, vertexText, fragmentText);
    if (id_) return true;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexText);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentText);
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // The hint takes effect at the next link, so it has to come before glLinkProgram.
    if (cached) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // Asked while the stages and the program still exist, since the messages are read from them.
    if (ok != GL_TRUE) ReportFailure(name, program, vertex, fragment);
    // GL only marks an attached shader for deletion; it goes when the program does, so a linked
    // program is not harmed.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (ok != GL_TRUE) {
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    if (cached) StoreCached(program, vertexText, fragmentText);
    return true;
}

// GL ignores a glUniform call on location -1, so callers may set a uniform that the compiler
// removed.
GLint ShaderProgram::Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

// The binding belongs to the program object, so it must be made again after each Build.
bool ShaderProgram::BindBlock(const char* block, GLuint binding) const {
    if (!id_) return false;
    const GLuint index = glGetUniformBlockIndex(id_, block);
    if (index == GL_INVALID_INDEX) return false;
    glUniformBlockBinding(id_, index, binding);
    return true;
}
