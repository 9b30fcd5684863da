#include "platform/render/shader_program.h"

#include <vector>

#include "platform/log.h"

namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> text(static_cast<size_t>(length > 1 ? length : 1), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, text.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, text.data());
    }
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, const std::string& name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        const char* kind = stage == GL_VERTEX_SHADER ? "vertex" : "fragment";
        Log::Error("Shader " + name + ": " + kind + " stage does not compile: " + InfoLog(shader, false));
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

bool ShaderProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
                          const std::string& defines) {
    if (id_) glDeleteProgram(id_);
    id_ = 0;
    const std::string header = "#version 300 es\n" + defines;
    const GLuint vertex = Compile(GL_VERTEX_SHADER, header + vertexSource, name);
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + fragmentSource, name);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        Log::Error("Shader " + name + ": program does not link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return false;
    }
    id_ = program;
    return true;
}

GLint ShaderProgram::Uniform(const char* name) const { return id_ ? glGetUniformLocation(id_, name) : -1; }

bool ShaderProgram::BindBlock(const char* block, GLuint binding) const {
    if (!id_) return false;
    const GLuint index = glGetUniformBlockIndex(id_, block);
    if (index == GL_INVALID_INDEX) return false;
    glUniformBlockBinding(id_, index, binding);
    return true;
}
