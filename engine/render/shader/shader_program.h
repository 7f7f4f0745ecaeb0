#pragma once

#include "engine/render/shader/shader_constant_table.h"
#include "engine/render/shader/vertex_declaration.h"
#include "platform/cg/cg.h"

#include <cstdint>
#include <string>

/// One ARB program loaded into OpenGL, with the table of its parameters. Main thread only.
class ShaderProgram {
public:
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// The position in the shader manager's table.
    int32_t getID() const { return id_; }
    const char* getName() const { return name_.c_str(); }
    /// The OpenGL program object; 0 until initialize().
    uint32_t getProgramID() const { return object_; }
    /// Null for a program that came from compiled text.
    CGprogram getProgram() const { return program_; }
    /// Takes ownership of `program` and releases the one held before.
    void setProgram(CGprogram program);
    /// Null until initialize(). The table keeps its address when the program is loaded again.
    _sShaderConstantTable* getShaderConstTable() { return object_ != 0 ? &table_ : nullptr; }

    /// Releases the OpenGL object, the table and the Cg program. Needs the context.
    void destroy();

protected:
    enum class Stage { Vertex, Fragment };

    ShaderProgram(int32_t id, const char* name, CGprogram program);
    ~ShaderProgram() = default;

    bool load(Stage stage, const char* text);

private:
    int32_t id_;
    std::string name_;
    CGprogram program_;
    _sShaderConstantTable table_;
    uint32_t object_ = 0;
};

class _sVertexShader : public ShaderProgram {
public:
    _sVertexShader(int32_t id, const char* name, CGprogram program)
        : ShaderProgram(id, name, program) {}

    /// Loads compiled text (null: that of the Cg program) in place of any earlier code and leaves
    /// it bound. When OpenGL rejects the text, says why on the standard error stream, keeps the
    /// earlier code and returns false.
    bool initialize(const char* text);
    /// Finds the standard inputs, "_Input.Position" and so on, in the parameter table.
    void createDefaultVertexAttr();
    _sVertexAttribute* getVertexAttr() { return &attribute_; }

private:
    _sVertexAttribute attribute_;
};

class _sPixelShader : public ShaderProgram {
public:
    _sPixelShader(int32_t id, const char* name, CGprogram program)
        : ShaderProgram(id, name, program) {}

    /// As _sVertexShader::initialize().
    bool initialize(const char* text);
};
