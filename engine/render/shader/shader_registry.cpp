/*
 * Keeps vertex programs, pixel programs and pairs of the two in tables that are searched by name
 * or by position. Source is compiled and then goes through loadCompiled(), while ready text goes
 * straight to loadProgram(); both ways reload the program of that name in place or append a new
 * one. addShader() joins two programs that are already registered, so they must be added before
 * the pair. A program that fails to load is not added, and the caller gets false.
 */
#include "engine/render/shader/shader_console.h"
#include "engine/render/shader/shader_manager.h"

#include <cstring>

namespace {

constexpr const char* kEntryPoint = "main";

// Entries are only appended here, and each sits behind its own pointer. Its position therefore
// stays good as an ID, and its address survives the growth of the vector, which matters because
// pairs are made from plain pointers to programs.
template <class T>
using Registry = std::vector<std::unique_ptr<T>>;

// A linear search for an exact, case-sensitive match. `name` must not be null, as strcmp() reads
// it once there is an entry.
template <class T>
T* findByName(const Registry<T>& registry, const char* name) {
    for (const auto& entry : registry) {
        if (std::strcmp(entry->getName(), name) == 0) {
            return entry.get();
        }
    }
    return nullptr;
}

// The ID is the index. An ID of -1 arrives as 4294967295, which is past the end and so gives null.
template <class T>
T* findById(const Registry<T>& registry, uint32_t id) {
    return id < registry.size() ? registry[id].get() : nullptr;
}

// strlen() leaves out the terminating zero, and a name of exactly kMaxNameLength characters is
// still accepted.
template <class T>
bool canAdd(const Registry<T>& registry, size_t capacity, const char* name) {
    return registry.size() < capacity && std::strlen(name) <= _sShaderManager::kMaxNameLength;
}

/// Loads compiled text into the program of that name, which is made if there is none. Null on
/// failure.
template <class Program>
Program* loadProgram(Registry<Program>& registry, size_t capacity, const char* name,
                     const char* text) {
    // Loading binds the new program behind the manager's back.
    _sShaderManager::clearShadowingShader();
    // A known name loads into the same object, so its ID and address stay and a pair made from it
    // needs no update. Capacity and name length are not checked, as nothing is added.
    if (Program* const known = findByName(registry, name)) {
        return known->initialize(text) ? known : nullptr;
    }
    // The ID is the position that the program will take, so nothing else may be appended before
    // it. With three entries present, the new one gets ID 3.
    auto program =
        std::make_unique<Program>(static_cast<int32_t>(registry.size()), name, CGprogram{});
    // The table checks come first, so a full table or an overlong name is turned down before
    // OpenGL is given the text.
    if (!canAdd(registry, capacity, name) || !program->initialize(text)) {
        return nullptr;
    }
    return registry.emplace_back(std::move(program)).get();
}

/// As loadProgram(), for the result of a compile, which is kept or destroyed.
template <class Program>
bool loadCompiled(Registry<Program>& registry, size_t capacity, const char* name,
                  CGprogram compiled, std::string* textOut) {
    // The text belongs to `compiled` and can be read only while that program exists.
    const char* const text = cgGetProgramString(compiled, CG_COMPILED_PROGRAM);
    Program* const program = loadProgram(registry, capacity, name, text);
    if (!program) {
        // Ownership has not passed on yet, so the new Cg program must be destroyed here. After a
        // failed reload the registered program still holds its earlier one.
        cgDestroyProgram(compiled);
        return false;
    }
    // This waits for a successful load because setProgram() releases the earlier Cg program, which
    // a failed reload has to keep.
    program->setProgram(compiled);
    if (textOut) {
        *textOut = text;
    }
    return true;
}

void putVertexLoadError(bool isReload) {
    _sDebug::putConsole(
        isReload ? "[_sShaderManager] err: addVertexShader can not initialize vertex shader."
                 : "[_sShaderManager] err: addVertexShader() can not initialize vertex shader.");
}

void putPixelLoadError(bool isNewFromText) {
    _sDebug::putConsole(
        isNewFromText ? "[_sShaderManager] err: addPixelShader() can not initialize pixel shader."
                      : "[_sShaderManager] err: addPixelShader can not initialize pixel shader.");
}

} // namespace

bool _sShaderManager::addVertexShader(const char* name, const char* path, const char*,
                                      TextList macros, const char* includeDir, TextList includes,
                                      CGprofile profile, std::string* text) {
    putShaderProgress("[_sShaderManager] addVertexShader(%s:%s) start.", name, path);
    CGprogram compiled{};
    // kDefaultProfile selects the profile held by the manager; any other value goes to the compile
    // as given.
    if (!compileShader(path, kEntryPoint, macros, includeDir, includes,
                       profile == kDefaultProfile ? &vertexProfile_ : &profile, &compiled)) {
        _sDebug::putConsole(
            "[_sShaderManager] err: addVertexShader() can not compile vertex shader.[%s]", name);
        return false;
    }
    if (!loadCompiled(vertexShaders_, kMaxVertexShaders, name, compiled, text)) {
        // A new program that fails is never stored, so finding the name at this point means that a
        // reload failed.
        putVertexLoadError(getVertexShaderByName(name));
        return false;
    }
    putShaderProgress("[_sShaderManager] addVertexShader(%s:%s) finish.", name, path);
    return true;
}

bool _sShaderManager::addPixelShader(const char* name, const char* path, TextList macros,
                                     const char* includeDir, TextList includes, CGprofile profile,
                                     std::string* text) {
    putShaderProgress("[_sShaderManager] addPixelShader(%s:%s) start.", name, path);
    CGprogram compiled{};
    if (!compileShader(path, kEntryPoint, macros, includeDir, includes,
                       profile == kDefaultProfile ? &fragmentProfile_ : &profile, &compiled)) {
        _sDebug::putConsole(
            "[_sShaderManager] err: addPixelShader can not compile pixel shader.[%s]", name);
        return false;
    }
    if (!loadCompiled(pixelShaders_, kMaxPixelShaders, name, compiled, text)) {
        putPixelLoadError(false);
        return false;
    }
    putShaderProgress("[_sShaderManager] addPixelShader(%s:%s) finish.", name, path);
    return true;
}

bool _sShaderManager::addVertexShaderFromCompiledCode(const char* name, const char* text,
                                                      const char*) {
    putShaderProgress("[_sShaderManager] addVertexShader(%s) start.", name);
    _sVertexShader* const program = loadProgram(vertexShaders_, kMaxVertexShaders, name, text);
    if (!program) {
        putVertexLoadError(getVertexShaderByName(name));
        return false;
    }
    // Ready text has no Cg program behind it. One left from an earlier compile under this name is
    // released, or getProgram() would go on returning a program whose code is no longer loaded.
    program->setProgram({});
    putShaderProgress("[_sShaderManager] addVertexShader(%s) finish.", name);
    return true;
}

bool _sShaderManager::addPixelShaderFromCompiledCode(const char* name, const char* text) {
    putShaderProgress("[_sShaderManager] addPixelShader(%s) start.", name);
    _sPixelShader* const program = loadProgram(pixelShaders_, kMaxPixelShaders, name, text);
    if (!program) {
        // The sense is the reverse of the vertex case: the flag is true when the name is not
        // registered, that is, when a new program failed.
        putPixelLoadError(!getPixelShaderByName(name));
        return false;
    }
    program->setProgram({});
    putShaderProgress("[_sShaderManager] addPixelShader(%s) finish.", name);
    return true;
}

bool _sShaderManager::addShader(const char* name, const char* vertexName, const char* pixelName) {
    // Both programs are looked up before anything changes, so a missing name leaves an existing
    // pair as it was.
    _sVertexShader* const vertexShader = getVertexShaderByName(vertexName);
    if (!vertexShader) {
        _sDebug::putConsole("[_sShaderManager] err: addShader() can not find VS[%s]", vertexName);
        return false;
    }
    _sPixelShader* const pixelShader = getPixelShaderByName(pixelName);
    if (!pixelShader) {
        _sDebug::putConsole("[_sShaderManager] err: addShader() can not find PS[%s]", pixelName);
        return false;
    }
    // An existing pair is pointed at the new programs in place, so pointers to it that were handed
    // out stay good.
    if (_sShader* const pair = getShaderByName(name)) {
        pair->setVertexShader(vertexShader);
        pair->setPixelShader(pixelShader);
        _sDebug::putConsole("[_sShaderManager] msg: addShader() update shader[%s]", name);
        return true;
    }
    if (!canAdd(shaders_, kMaxShaders, name)) {
        _sDebug::putConsole("[_sShaderManager] err: addShader() can not alloc _sShader[%s]", name);
        return false;
    }
    shaders_.push_back(
        std::make_unique<_sShader>(getShaderNumber(), name, vertexShader, pixelShader));
    return true;
}

_sVertexShader* _sShaderManager::getVertexShaderByName(const char* name) const {
    return findByName(vertexShaders_, name);
}

_sPixelShader* _sShaderManager::getPixelShaderByName(const char* name) const {
    return findByName(pixelShaders_, name);
}

_sShader* _sShaderManager::getShaderByName(const char* name) {
    return findByName(shaders_, name);
}

_sVertexShader* _sShaderManager::getVertexShaderByID(uint32_t id) const {
    return findById(vertexShaders_, id);
}

_sPixelShader* _sShaderManager::getPixelShaderByID(uint32_t id) const {
    return findById(pixelShaders_, id);
}

_sShader* _sShaderManager::getShaderByID(uint32_t id) const {
    return findById(shaders_, id);
}
