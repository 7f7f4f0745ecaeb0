/*
 * Reads the "#var " lines of a compiled program's text into a map of named parameters and writes
 * values to the registers they name. initialize() drops the old state, parses the text, chooses
 * between environment and local parameters, and then resolves the standard slots; each step needs
 * the result of the one before. The setters for numbers, vectors and matrices all end in
 * setFloatArray(), which picks the OpenGL call from the stage and that choice.
 */
#include "engine/render/shader/shader_constant_table.h"

#include "engine/math/matrix.h"
#include "engine/render/gl/extensions.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/split.h"
#include "engine/render/shader/shader_constant.h"

#include <algorithm>
#include <charconv>

namespace {

using ShaderParam = _sShaderConstantTable::ShaderParam;

constexpr std::string_view kParameterMark = "#var ";
constexpr int32_t kAttributeCount = 16;
constexpr uint32_t kFloatsPerRegister = 4;

/// The generic attributes that the named vertex inputs alias.
constexpr struct {
    // The blanks on both sides are part of the match, so " TEXCOORD1 " is not found in "
    // TEXCOORD10 ".
    std::string_view resource;
    int32_t attribute;
} kNamedInputs[] = {{" POSITION ", 0}, {" NORMAL ", 2},    {" COLOR0 ", 3},   {" COLOR1 ", 4},
                    {" WEIGHT ", 1},   {" TEXCOORD0 ", 8}, {" TEXCOORD1 ", 9}};

// Gives the whole text when the mark does not occur, because substr() cuts the npos length down to
// what is there.
std::string_view before(std::string_view text, char mark) {
    return text.substr(0, text.find(mark));
}

/// Empty when the mark does not occur.
std::string_view after(std::string_view text, std::string_view mark) {
    const size_t position = text.find(mark);
    return position == std::string_view::npos ? "" : text.substr(position + mark.size());
}

/// The decimal number at the start of `text`, after any blanks.
int32_t leadingNumber(std::string_view text, int32_t otherwise) {
    // For a text of blanks only, find_first_not_of() gives npos; min() turns that into the full
    // length, which remove_prefix() requires.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    int32_t number = otherwise;
    // from_chars() leaves `number` alone when there are no digits or the value does not fit, so
    // `otherwise` survives.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

// The digits are tried in ascending order, not in the order of the text: "float4x4" gives 4,
// "float3x4" gives 3, and a plain "float" has none and gives 1.
uint32_t componentsOf(std::string_view type) {
    for (const char digit : {'2', '3', '4'}) {
        if (type.find(digit) != std::string_view::npos) {
            return digit - '0';
        }
    }
    return 1;
}

int32_t attributeOf(std::string_view resource) {
    for (const auto& input : kNamedInputs) {
        if (containsText(resource, input.resource)) {
            return input.attribute;
        }
    }
    // " ATTR8 " gives 8. A resource without " ATTR" gives -1, and so does a number of 16 or more.
    const int32_t attribute = leadingNumber(after(resource, " ATTR"), -1);
    return attribute < kAttributeCount ? attribute : -1;
}

ShaderParam parseParameter(std::string_view type, std::string_view resource) {
    ShaderParam param{.count = 1, .components = componentsOf(type)};
    // The register count stands behind the comma, so it is read before the next line cuts that
    // part off. " c[0], 4 " yields 4 registers and then index 0; " c[7] " has no comma and yields
    // 1 register at index 7.
    param.registers = static_cast<uint32_t>(leadingNumber(after(resource, ","), 1));
    resource = before(resource, ',');
    if (containsText(resource, "[")) {
        param.kind = ShaderParam::kRegister;
        param.index = leadingNumber(after(resource, "["), -1);
    } else if (containsText(resource, "texunit")) {
        param.kind = ShaderParam::kTextureUnit;
        param.index = leadingNumber(after(resource, "texunit"), -1);
    } else {
        param.kind = ShaderParam::kVertexAttribute;
        param.index = attributeOf(resource);
    }
    return param;
}

} // namespace

bool _sShaderConstantTable::initialize(const char* text, bool isVertex) {
    destroy();
    parseAsm(text);
    isVertex_ = isVertex;
    usesEnvParameters_ = zn::g_glh_helper.has_NV_vertex_program && fitsEnvParameters();
    // Sized before the loop, since addShaderParamID() ignores a slot outside the vector. There is
    // one extra slot for each parsed parameter. Resizing may move the elements, so pointers from
    // getSlot() do not outlive another initialize().
    slots_.resize(_sShaderConstant::kSlotCount + parameters_.size());
    for (uint32_t slot = 0; slot < _sShaderConstant::kSlotCount; ++slot) {
        addShaderParamID(_sShaderConstant::aConstantName[slot], slot);
    }
    return true;
}

// Drivers have fewer environment parameters than local ones, too few for a full matrix palette.
bool _sShaderConstantTable::fitsEnvParameters() const {
    return std::ranges::all_of(parameters_, [](const auto& entry) {
        const ShaderParam& param = entry.second;
        // The first register behind the parameter: 60 elements of 4 registers from c[16] end at 16
        // + 60 * 4 = 256, which still fits a limit of 256. The product is taken in 64 bits so that
        // it cannot wrap. One register parameter that does not fit puts the whole table on local
        // parameters.
        const int64_t end = param.index + int64_t{param.count} * param.registers;
        return param.kind != ShaderParam::kRegister ||
               end <= zn::g_glh_helper.max_program_env_parameters;
    });
}

void _sShaderConstantTable::destroy() {
    parameters_.clear();
    slots_.clear();
}

void _sShaderConstantTable::parseAsm(const char* text) {
    forEachPiece(text, '\n', [this](std::string_view line) {
        if (containsText(line, kParameterMark)) {
            parseLine(line);
        }
    });
}

// #var float4x4 mtxWorld : semantic : c[0], 4 : parameter number : referenced
void _sShaderConstantTable::parseLine(std::string_view line) {
    const std::string_view declaration = after(line, kParameterMark);
    const std::string_view fromResource = after(after(declaration, ":"), ":");
    // The last field. A missing or unreadable one counts as 0, so the line is skipped.
    const bool isReferenced = leadingNumber(after(after(fromResource, ":"), ":"), 0) != 0;
    if (!isReferenced) {
        return;
    }
    const std::string_view element = before(after(declaration, " "), ' ');
    const std::string_view name = before(element, '[');
    // Array elements have a line each. The first referenced one, say "bones[0]", creates the entry
    // "bones" and fixes its index; each later one finds that entry and only raises the count. A
    // repeated name without brackets changes nothing.
    const auto [entry, isNew] = parameters_.emplace(
        name, parseParameter(before(declaration, ' '), before(fromResource, ':')));
    if (!isNew && name != element) {
        ++entry->second.count;
    }
}

void _sShaderConstantTable::getParameter(const char* name, ShaderParam* out) const {
    if (const auto entry = parameters_.find(name); entry != parameters_.end()) {
        *out = entry->second;
    } else {
        // The other fields keep what the caller had in them, so test exists() before reading them.
        out->index = -1;
    }
}

void _sShaderConstantTable::addShaderParamID(const char* name, uint32_t slot) {
    if (slot < slots_.size()) {
        getParameter(name, &slots_[slot]);
    }
}

void _sShaderConstantTable::setInt(const ShaderParam* param, int32_t value) const {
    setFloat(param, static_cast<float>(value));
}

void _sShaderConstantTable::setFloat(const ShaderParam* param, float value) const {
    setVector(param, {value, 0, 0, 0});
}

void _sShaderConstantTable::setVector(const ShaderParam* param, const _sVector4d& value) const {
    setVectorArray(param, 1, &value);
}

void _sShaderConstantTable::setIntArray(const ShaderParam* param, uint32_t count,
                                        const int32_t* values) const {
    // This check cannot be left to setInt(): the loop would raise an index of -1 to 0 on its
    // second pass and write to register 0.
    if (!param->exists()) {
        return;
    }
    // A copy, because the index moves on by one register per value while the caller's parameter is
    // const.
    ShaderParam element = *param;
    for (uint32_t i = 0; i < count; ++i, ++element.index) {
        setInt(&element, values[i]);
    }
}

void _sShaderConstantTable::setFloatArray(const ShaderParam* param, uint32_t count,
                                          const float* values) const {
    if (!param->exists()) {
        return;
    }
    // The cast is sound only after the exists() check above. `count` is not compared with the size
    // of the parameter, so the caller must stay within its registers.
    const auto first = static_cast<GLuint>(param->index);
    // The NV call sends all registers at once, but it reaches only the environment parameters of
    // vertex programs. Everything else goes register by register through the ARB calls below.
    if (usesEnvParameters_ && isVertex_) {
        glProgramParameters4fvNV(GL_VERTEX_PROGRAM_NV, first, static_cast<GLsizei>(count), values);
        return;
    }
    const GLenum target = isVertex_ ? GL_VERTEX_PROGRAM_ARB : GL_FRAGMENT_PROGRAM_ARB;
    const auto write =
        usesEnvParameters_ ? glProgramEnvParameter4fvARB : glProgramLocalParameter4fvARB;
    for (uint32_t i = 0; i < count; ++i) {
        write(target, first + i, values + i * kFloatsPerRegister);
    }
}

void _sShaderConstantTable::setVectorArray(const ShaderParam* param, uint32_t count,
                                           const _sVector4d* values) const {
    // Relies on _sVector4d being four floats in a row without padding.
    setFloatArray(param, count, reinterpret_cast<const float*>(values));
}

void _sShaderConstantTable::setMatrix44(const ShaderParam* param, bool transpose,
                                        const _sMatrix44* matrix) const {
    const _sMatrix44 rows = transpose ? matrix->transposed() : *matrix;
    setFloatArray(param, std::size(rows.m), rows.data());
}
