/*
 * Ties a shader's parameters to ARB registers and reports them as "#var" lines. Uniforms are
 * declared first and get their value, and if need be their registers, on first use; inputs and
 * outputs are matched by semantic against a table for the stage. The code refers to inputs and
 * outputs by their position in inputRegisters_ and outputRegisters_, which registerName turns back
 * into text. The describing methods belong at the end, since they report what the earlier calls
 * recorded.
 */
#include "platform/cg/bindings.h"

#include "platform/cg/error.h"
#include "platform/cg/lexer.h"

#include <algorithm>

namespace cg {
namespace {

constexpr int kRegisterCount = 1024;
constexpr int kTextureUnitCount = 16;
constexpr int kAttributeCount = 16;
constexpr int kTexCoordCount = 8;
constexpr std::string_view kAttribute = "vertex.attrib";
constexpr std::string_view kPositionOutput = "result.position";
constexpr std::string_view kDepthOutput = "result.depth";

/// A semantic stands for a register; one with a `count` is followed by a number below that.
struct Semantic {
    std::string_view name;
    std::string_view target;
    // Zero stands for a register without a subscript, one or more for a subscripted one. With zero
    // the semantic may still carry the number 0.
    int count = 0;
    int first = 0;
};

// Several names can lead to one slot: WEIGHT, BLENDWEIGHT and ATTR1 are all vertex.attrib[1].
// TEXCOORD3 is 8 + 3, so vertex.attrib[11].
constexpr Semantic kVertexInputs[] = {
    {"POSITION", kAttribute, 1, 0},
    {"BLENDWEIGHT", kAttribute, 1, 1},
    {"WEIGHT", kAttribute, 1, 1},
    {"NORMAL", kAttribute, 1, 2},
    {"COLOR", kAttribute, 2, 3},
    {"BLENDINDICES", kAttribute, 1, 7},
    {"TEXCOORD", kAttribute, kTexCoordCount, 8},
    {"TANGENT", kAttribute, 1, 14},
    {"BINORMAL", kAttribute, 1, 15},
    {"ATTR", kAttribute, kAttributeCount, 0},
};
constexpr Semantic kVertexOutputs[] = {
    {"POSITION", kPositionOutput},        {"COLOR", "result.color"},
    {"COLOR1", "result.color.secondary"}, {"TEXCOORD", "result.texcoord", kTexCoordCount},
    {"FOG", "result.fogcoord"},           {"PSIZE", "result.pointsize"},
};
constexpr Semantic kFragmentInputs[] = {
    {"WPOS", "fragment.position"},          {"COLOR", "fragment.color"},
    {"COLOR1", "fragment.color.secondary"}, {"TEXCOORD", "fragment.texcoord", kTexCoordCount},
    {"FOG", "fragment.fogcoord"},
};
constexpr Semantic kFragmentOutputs[] = {{"COLOR", "result.color"}, {"DEPTH", kDepthOutput}};

struct Register {
    std::string name;
    int number;
};

Register registerFor(std::span<const Semantic> table, const Type& type, std::string_view name,
                     std::string_view text) {
    for (const Semantic& semantic : table) {
        const std::optional<int> number =
            text == semantic.name ? 0 : numberAfter(semantic.name, text);
        // A misfit moves on to the next row instead of failing, because a later one may fit: among
        // the vertex outputs, COLOR1 is turned down by the COLOR row, which takes only number 0,
        // and then matches its own.
        if (!number || *number >= std::max(semantic.count, 1) || !type.isVector())
            continue;
        const int index = semantic.first + *number;
        const std::string subscript = semantic.count ? "[" + std::to_string(index) + "]" : "";
        return {std::string(semantic.target) + subscript, index};
    }
    fail(quoted(name) + " must be a vector with a semantic that fits its place");
}

// Each row takes a register of its own, so a 4x4 matrix needs 16 / 4 = 4.
int registersOf(const Type& type) {
    return type.size() / type.columns;
}

std::optional<int> placeNamedBy(const Declaration& uniform) {
    const bool isSampler = uniform.type.base == Base::Sampler;
    std::optional<int> place = numberAfter(isSampler ? "s" : "c", uniform.semantic);
    if (!place)
        place = numberAfter(isSampler ? "TEXUNIT" : "C", uniform.semantic);
    const int limit = isSampler ? kTextureUnitCount : kRegisterCount;
    // Taking the size off the limit keeps the uniform's last register in range too, without a sum
    // that a huge number could overflow. A 4x4 matrix can start at 1024 - 4 = 1020 at the latest.
    if (place && *place > limit - registersOf(uniform.type))
        fail("the register of " + quoted(uniform.name) + " is out of range");
    return place;
}

std::string varLine(const Type& type, const std::string& name, const std::string& semantic,
                    const std::string& resource, int parameter, bool isUsed) {
    return "#var " + type.name() + " " + name + " : " + semantic + " : " + resource + " : " +
           std::to_string(parameter) + (isUsed ? " : 1\n" : " : 0\n");
}

std::string arrayName(int firstRegister) {
    return "array" + std::to_string(firstRegister);
}

} // namespace

void Bindings::declareUniform(const Declaration& declaration) {
    if (declaration.type.structure)
        fail("a uniform cannot be a structure");
    if (declaration.initialiser)
        fail("a uniform cannot have an initialiser; make " + quoted(declaration.name) + " const");
    const std::optional<int> place = placeNamedBy(declaration);
    // Named registers are reserved at once so that allocate steers around them. It can only avoid
    // what is already in the set, so declare all uniforms before using the first. Texture units
    // are numbered separately and stay out.
    if (place && declaration.type.base != Base::Sampler) {
        for (int i = 0; i < registersOf(declaration.type); ++i)
            takenRegisters_.insert(*place + i);
    }
    // Only the pointer is kept, and useUniform searches by it, so the declaration must stay at its
    // address as long as these bindings are in use.
    uniforms_.push_back({&declaration, place});
}

// The declaration must have gone through declareUniform before. The answer refers into uniforms_,
// so another declareUniform can invalidate it.
const Value& Bindings::useUniform(const Declaration& declaration) {
    Uniform& uniform = *std::ranges::find(uniforms_, &declaration, &Uniform::declaration);
    if (uniform.value)
        return *uniform.value;

    const Type& type = declaration.type;
    const bool isSampler = type.base == Base::Sampler;
    if (isSampler && !uniform.place)
        fail("the sampler " + quoted(declaration.name) + " must name its unit, as in TEXUNIT0");
    if (!uniform.place)
        uniform.place = allocate(registersOf(type));

    Value value{type};
    const File file = isSampler ? File::Sampler : File::Uniform;
    // Each row starts a new register: a 3x3 matrix placed at 4 becomes the xyz of registers 4, 5
    // and 6.
    for (int i = 0; i < registersOf(type); ++i)
        value.append(Value::vector(componentsOf(file, *uniform.place + i, type.columns)));
    // A value that is set also marks the uniform as used when it is described.
    return uniform.value.emplace(std::move(value));
}

// Finds the lowest gap that holds `count` registers in a row, relying on the set's ascending
// order. With 0, 1 and 4 taken, a count of 2 gets 2 and 3, while a count of 3 has to start at 5.
int Bindings::allocate(int count) {
    int first = 0;
    for (const int taken : takenRegisters_) {
        if (taken >= first + count)
            break;
        first = taken + 1;
    }
    if (first + count > kRegisterCount)
        fail("the uniforms need too many registers");
    for (int i = 0; i < count; ++i)
        takenRegisters_.insert(first + i);
    return first;
}

Value Bindings::readIndexed(const Value& array, const Scalar& index) {
    // The array must still be exactly what useUniform built. That proves its registers are
    // consecutive and that its first scalar names the first of them, which the addressing below
    // relies on.
    const auto holdsArray = [&](const Uniform& uniform) {
        return uniform.value && uniform.value->type == array.type &&
               uniform.value->scalars == array.scalars;
    };
    Value element{array.type.element()};
    if (code_.stage() != Stage::Vertex || array.type.length == 0 || !element.type.isNumeric() ||
        std::ranges::none_of(uniforms_, holdsArray))
        fail("only a vertex program's uniform array can be indexed at run time");

    const int first = array.scalars[0].index;
    int& count = indexedArrays_[first];
    // Arrays that name the same first register share one PARAM array, so it is declared long
    // enough for the longest of them.
    count = std::max(count, registersOf(array.type));

    const int stride = registersOf(element.type);
    // The address counts registers, not elements: in an array of 4x4 matrices, element 2 starts at
    // 2 * 4 = 8, and its rows are read at offsets 0 to 3 from there.
    const Scalar address =
        stride == 1 ? index
                    : code_.vector("MUL", 1, {{index}, {Scalar::constant(float(stride))}})[0];
    for (int row = 0; row < stride; ++row) {
        const std::string source = arrayName(first) + "[A0.x + " + std::to_string(row) + "]";
        element.append(
            Value::vector(code_.scalar(kIndexedRead, element.type.columns, {address}, source)));
    }
    return element;
}

Value Bindings::input(const Type& type, const std::string& name, std::string_view semantic) {
    if (type.isStructure()) {
        Value value{type};
        for (const Member& member : type.structure->members)
            value.append(
                input(member.type, name + "." + std::string(member.name), member.semantic));
        return value;
    }
    // Both stages may share one structure, but the position does not reach a fragment program.
    const bool isVertex = code_.stage() == Stage::Vertex;
    // The parameter may exist as long as nobody reads it: Code::operand fails on an undefined
    // scalar.
    if (!isVertex && (semantic == "POSITION" || semantic == "PSIZE"))
        return Value::undefined(type);

    const Register source = isVertex ? registerFor(kVertexInputs, type, name, semantic)
                                     : registerFor(kFragmentInputs, type, name, semantic);
    const std::string resource =
        isVertex ? "ATTR" + std::to_string(source.number) : std::string(semantic);
    // This is a position in inputRegisters_, not the number of the attribute, and has to be taken
    // before the name is added.
    const int index = int(inputRegisters_.size());
    inputRegisters_.push_back(source.name);
    inputs_.push_back({type, name, "$vin." + std::string(semantic), resource, index});
    return {type, componentsOf(File::Input, index, type.columns)};
}

void Bindings::output(const Value& value, std::string_view name, std::string_view semantic) {
    if (value.type.isStructure()) {
        for (const Member& member : value.type.structure->members) {
            const Value part{member.type, value.slice(member.offset, member.type.size()).scalars};
            output(part, member.name, member.semantic);
        }
        return;
    }
    // The semantic is checked even for a value that turns out to be unset and is left out below.
    const Register target = code_.stage() == Stage::Vertex
                                ? registerFor(kVertexOutputs, value.type, name, semantic)
                                : registerFor(kFragmentOutputs, value.type, name, semantic);
    const auto isUnset = [](const Scalar& scalar) { return scalar.file == File::Undefined; };
    if (std::ranges::all_of(value.scalars, isUnset))
        return;
    // Registers are compared, not spellings, so COLOR and COLOR0 clash as well.
    if (std::ranges::count(outputRegisters_, target.name) != 0)
        fail("two outputs have the semantic " + quoted(semantic));

    // The depth is read from z.
    Scalars scalars = target.name == kDepthOutput ? Scalars(4, value.scalars[0]) : value.scalars;
    // The added scalars are undefined, so the loop fills them like any other gap: a two-component
    // (u, v) goes out as (u, v, 0, 1).
    scalars.resize(4);
    for (size_t i = 0; i < scalars.size(); ++i) {
        if (isUnset(scalars[i]))
            scalars[i] = Scalar::constant(i == 3 ? 1.0f : 0.0f);
    }
    code_.store(File::Output, int(outputRegisters_.size()), scalars);
    outputRegisters_.push_back(target.name);
}

// Holds only after output has stored at least one component of the position, so ask once the
// outputs are written.
bool Bindings::writesPosition() const {
    return std::ranges::count(outputRegisters_, kPositionOutput) != 0;
}

const std::string& Bindings::registerName(File file, int index) const {
    return (file == File::Input ? inputRegisters_ : outputRegisters_)[index];
}

std::string Bindings::describe(const std::set<int>& usedInputs) const {
    std::string text;
    for (const Uniform& uniform : uniforms_)
        text += describe(uniform);
    for (const Input& input : inputs_) {
        // An input counts as used if an instruction that was kept reads it. A uniform already
        // counts once useUniform has been asked for it, even if the code that reads it is dropped.
        text += varLine(input.type, input.name, input.semantic, input.resource, 0,
                        usedInputs.contains(input.index));
    }
    return text;
}

std::string Bindings::describe(const Uniform& uniform) const {
    const Type& whole = uniform.declaration->type;
    const Type type = whole.length ? whole.element() : whole;
    const std::string name(uniform.declaration->name);
    // An unused uniform gets a single line without a register, even if it is an array.
    if (!uniform.value)
        return varLine(type, name, "", "", -1, false);

    const int stride = registersOf(type);
    std::string text;
    // A used array gets a line per element: two 4x4 matrices placed at 8 are listed as "c[8], 4"
    // and "c[12], 4".
    for (int i = 0; i < std::max(whole.length, 1); ++i) {
        const std::string place = std::to_string(*uniform.place + i * stride);
        std::string resource = type.base == Base::Sampler ? "texunit " + place : "c[" + place + "]";
        if (stride > 1)
            resource += ", " + std::to_string(stride);
        const std::string subscript = whole.length ? "[" + std::to_string(i) + "]" : "";
        text += varLine(type, name + subscript, "", resource, -1, true);
    }
    return text;
}

std::string Bindings::arrayDeclarations() const {
    std::string text;
    // The range includes its last register: 3 registers from 4 on give "PARAM array4[3] =
    // {program.local[4..6]};".
    for (const auto& [first, count] : indexedArrays_) {
        text += "PARAM " + arrayName(first) + "[" + std::to_string(count) + "] = {program.local[" +
                std::to_string(first) + ".." + std::to_string(first + count - 1) + "]};\n";
    }
    // The address register is declared only when some array is indexed.
    return text.empty() ? text : text + "ADDRESS A0;\n";
}

} // namespace cg
