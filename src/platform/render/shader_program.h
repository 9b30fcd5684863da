#pragma once
// A linked GLSL ES 3.00 program. Build failures go to the log with the driver's message and
// leave the program invalid; passes skip their draws then instead of stopping the game.
#include <string>

#include "platform/render/program_cache.h"

#include <GLES3/gl3.h>

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    // The sources come without a version line; `defines` ("#define X\n" lines) follow it.
    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource,
               const std::string& defines = "");
    // Deletes the program; it is invalid until built again.
    void Destroy();
    bool Valid() const { return id_ != 0; }
    GLuint Id() const { return id_; }
    // -1 when the program has no such active uniform.
    GLint Uniform(const char* name) const;
    // Attaches the named uniform block to a binding point; false when the block is missing.
    bool BindBlock(const char* block, GLuint binding) const;

    // Programs built while a cache is set come from it when it has them and go into it when
    // built from source; nullptr (the default) builds every program from source.
    static void SetCache(const ProgramCache* cache);

private:
    GLuint id_ = 0;
};
