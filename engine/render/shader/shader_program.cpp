/*
 * Turns compiled program text into an OpenGL program object with its table of constants. load()
 * does the work for both stages: it parses the table, adapts the text to the kind of parameters
 * that the table chose, and creates the object. Vertex programs then also look up which attribute
 * feeds each input.
 */
#include "engine/render/shader/shader_program.h"

#include "engine/render/gl/gl_api.h"
#include "engine/runtime/debug.h"

#include <cstdio>
#include <utility>

namespace {

/// By _sVertexAttribute::Input.
constexpr const char* kInputNames[_sVertexAttribute::kInputCount] = {
    "_Input.Position",  "_Input.Normal",    "_Input.Binormal",  "_Input.Tangent",
    "_Input.TexCoord0", "_Input.TexCoord1", "_Input.TexCoord2", "_Input.TexCoord3",
    "_Input.Color",     "_Input.Weight0",   "_Input.Weight1"};

/// The replacement has the same length, so OpenGL's error positions still fit the text.
void useEnvParameters(std::string& text) {
    constexpr std::string_view kLocal = "program.local";
    constexpr std::string_view kEnvironment = "  program.env";
    // Both strings have 13 characters. The search resumes at the replaced spot and still ends,
    // because the replacement does not contain "program.local".
    for (size_t at = text.find(kLocal); at != std::string::npos; at = text.find(kLocal, at)) {
        text.replace(at, kLocal.size(), kEnvironment);
    }
}

/// A new, bound program object, or 0 when OpenGL rejects the text.
GLuint createProgramObject(GLenum target, const std::string& text) {
    GLuint object = 0;
    glGenProgramsARB(1, &object);
    glBindProgramARB(target, object);
    glProgramStringARB(target, GL_PROGRAM_FORMAT_ASCII_ARB, static_cast<GLsizei>(text.size()),
                       text.c_str());
    const GLint errorPosition = getGlInteger(GL_PROGRAM_ERROR_POSITION_ARB);
    // OpenGL sets the position to -1 when it accepts the text.
    if (errorPosition == -1) {
        return object;
    }
    std::fprintf(stderr, "Program error at position: %d\n%s\n", errorPosition,
                 reinterpret_cast<const char*>(glGetString(GL_PROGRAM_ERROR_STRING_ARB)));
    glGetError(); // Reported above.
    // The rejected object is still bound here; deleting it puts the binding back to program 0.
    glDeleteProgramsARB(1, &object);
    return 0;
}

} // namespace

ShaderProgram::ShaderProgram(int32_t id, const char* name, CGprogram program)
    : id_(id), name_(name), program_(program) {}

// Takes over the handle and destroys the previous one. Passing the handle that is already held
// must not destroy it, hence the comparison.
void ShaderProgram::setProgram(CGprogram program) {
    if (program_ && program_ != program) {
        cgDestroyProgram(program_);
    }
    program_ = program;
}

void ShaderProgram::destroy() {
    table_.destroy();
    // OpenGL ignores the name 0, so a second destroy() deletes nothing.
    glDeleteProgramsARB(1, &object_);
    object_ = 0;
    setProgram({});
}

bool ShaderProgram::load(Stage stage, const char* text) {
    // A given text wins over the Cg program. With neither, the load fails below.
    if (!text && program_) {
        text = cgGetProgramString(program_, CG_COMPILED_PROGRAM);
    }
    const bool isVertex = stage == Stage::Vertex;
    // The table and the object are built in locals and replace the members only at the end, so a
    // failed load leaves the program with its old code and constants.
    _sShaderConstantTable table;
    if (!text || !table.initialize(text, isVertex)) {
        _sDebug::putConsole(isVertex
                                ? "[_sVertexShader] err: can not initialize shader const table."
                                : "[_sPixelShader] err: can not initialize shader const table.");
        return false;
    }
    std::string code = text;
    // The text must name the same kind of parameters that the table's setters write, or the values
    // would never reach the program.
    if (table.usesEnvParameters()) {
        useEnvParameters(code);
    }
    const GLuint object =
        createProgramObject(isVertex ? GL_VERTEX_PROGRAM_ARB : GL_FRAGMENT_PROGRAM_ARB, code);
    if (object == 0) {
        return false;
    }
    glDeleteProgramsARB(1, &object_);
    object_ = object;
    table_ = std::move(table);
    return true;
}

bool _sVertexShader::initialize(const char* text) {
    if (!load(Stage::Vertex, text)) {
        return false;
    }
    // Runs only after a successful load, so the inputs keep matching the code in use.
    createDefaultVertexAttr();
    return true;
}

void _sVertexShader::createDefaultVertexAttr() {
    for (size_t input = 0; input < std::size(kInputNames); ++input) {
        // Fresh for each input, because getParameter() sets only the index when the name is
        // missing. The kind then stays kNotFound and the slot gets 0 components and attribute -1.
        // A float3 "_Input.Normal" on " NORMAL " gets 3 and 2.
        _sShaderConstantTable::ShaderParam param;
        getShaderConstTable()->getParameter(kInputNames[input], &param);
        const bool isAttribute = param.kind == _sShaderConstantTable::ShaderParam::kVertexAttribute;
        attribute_.slots[input] = {param.components, isAttribute ? param.index : -1};
    }
}

bool _sPixelShader::initialize(const char* text) {
    return load(Stage::Fragment, text);
}
