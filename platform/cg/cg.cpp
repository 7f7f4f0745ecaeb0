/*
 * Wraps the compiler in a C-style interface of handles and a global error state. Contexts and
 * programs live in two lists, and a handle is the address of its list element. Each call that
 * takes a handle to work on checks it first; a failed check records the error, runs the callback
 * and makes the call return early with a null, an empty string or nothing done.
 */
#include "platform/cg/cg.h"

#include "platform/cg/compiler.h"

#include <algorithm>
#include <list>
#include <string>
#include <utility>

// Has no data: a context is told apart by its address alone, and programs refer to it by that.
struct CgContext {};

struct CgProgram {
    CGcontext context;
    std::string text;
};

namespace {

// Handles are looked up before they are followed, so a null or stale one is only an error.
std::list<CgContext> contexts;
// A list keeps its elements in place, so handles and the text pointers given out stay valid while
// other programs come and go.
std::list<CgProgram> programs;

void (*errorCallback)() = nullptr;
CGerror lastError = CG_NO_ERROR;
std::string lastCompilerMessage;

/// Reports `error` unless `condition` holds.
bool require(bool condition, CGerror error) {
    if (!condition) {
        // The error is set before the callback runs, so that the callback can fetch it with
        // cgGetError.
        lastError = error;
        if (errorCallback)
            errorCallback();
    }
    return condition;
}

template <class T>
bool holds(const std::list<T>& list, const T* handle) {
    // Compares addresses without following the handle. Null matches no element.
    return std::ranges::any_of(list, [&](const T& item) { return &item == handle; });
}

} // namespace

CGcontext cgCreateContext() {
    return &contexts.emplace_back();
}

bool cgIsContext(CGcontext context) {
    return holds(contexts, context);
}

void cgDestroyContext(CGcontext context) {
    if (!require(cgIsContext(context), CG_INVALID_CONTEXT_HANDLE_ERROR))
        return;
    programs.remove_if([&](const CgProgram& program) { return program.context == context; });
    contexts.remove_if([&](const CgContext& other) { return &other == context; });
}

void cgSetErrorCallback(void (*callback)()) {
    errorCallback = callback;
}

CGerror cgGetError() {
    return std::exchange(lastError, CG_NO_ERROR);
}

const char* cgGetErrorString(CGerror error) {
    switch (error) {
    case CG_NO_ERROR:
        return "no error";
    case CG_COMPILER_ERROR:
        // This pointer holds until the next cgCreateProgram that gets as far as compiling, which
        // replaces the message.
        return lastCompilerMessage.c_str();
    case CG_INVALID_PARAMETER_ERROR:
        return "invalid parameter";
    case CG_INVALID_PROFILE_ERROR:
        return "unsupported profile";
    case CG_INVALID_CONTEXT_HANDLE_ERROR:
        return "invalid context";
    case CG_INVALID_PROGRAM_HANDLE_ERROR:
        return "invalid program";
    }
    // Reached by numbers that are not one of the enumerators.
    return nullptr;
}

bool cgGLIsProfileSupported(CGprofile profile) {
    return profile == CG_PROFILE_ARBVP1 || profile == CG_PROFILE_ARBFP1;
}

CGprogram cgCreateProgram(CGcontext context, CGenum kind, const char* source, CGprofile profile,
                          const char* entry, const char** /*arguments*/) {
    // The chain stops at the first failed check, so a call reports one error at most, and the
    // context is checked first.
    if (!require(cgIsContext(context), CG_INVALID_CONTEXT_HANDLE_ERROR) ||
        !require(kind == CG_SOURCE && source, CG_INVALID_PARAMETER_ERROR) ||
        !require(cgGLIsProfileSupported(profile), CG_INVALID_PROFILE_ERROR))
        return nullptr;

    const cg::Stage stage = profile == CG_PROFILE_ARBVP1 ? cg::Stage::Vertex : cg::Stage::Fragment;
    cg::Compiled compiled = cg::compile(source, stage, entry ? entry : "main");
    // Stored before the check so that the callback can already read it. A successful compile
    // leaves the message empty.
    lastCompilerMessage = compiled.error;
    if (!require(compiled.error.empty(), CG_COMPILER_ERROR))
        return nullptr;
    return &programs.emplace_back(CgProgram{context, std::move(compiled.text)});
}

const char* cgGetProgramString(CGprogram program, CGenum what) {
    if (!require(holds(programs, program), CG_INVALID_PROGRAM_HANDLE_ERROR) ||
        !require(what == CG_COMPILED_PROGRAM, CG_INVALID_PARAMETER_ERROR))
        return "";
    return program->text.c_str();
}

void cgDestroyProgram(CGprogram program) {
    if (require(holds(programs, program), CG_INVALID_PROGRAM_HANDLE_ERROR))
        programs.remove_if([&](const CgProgram& other) { return &other == program; });
}
