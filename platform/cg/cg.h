#pragma once

// The shader compiler: turns the subset of Cg that docs/shaders.md describes into ARB program text.
// Main thread only.

using CGcontext = struct CgContext*;
using CGprogram = struct CgProgram*;

/// Only the two ARB profiles can be compiled for. 0 means that none is chosen.
enum CGprofile : int {
    CG_PROFILE_UNKNOWN = 0,
    CG_PROFILE_VP20,
    CG_PROFILE_VP30,
    CG_PROFILE_VP40,
    CG_PROFILE_ARBVP1,
    CG_PROFILE_FP20,
    CG_PROFILE_FP30,
    CG_PROFILE_FP40,
    CG_PROFILE_ARBFP1,
};

enum CGenum : int { CG_SOURCE = 1, CG_COMPILED_PROGRAM };

enum CGerror : int {
    CG_NO_ERROR = 0,
    CG_COMPILER_ERROR,
    CG_INVALID_PARAMETER_ERROR,
    CG_INVALID_PROFILE_ERROR,
    CG_INVALID_CONTEXT_HANDLE_ERROR,
    CG_INVALID_PROGRAM_HANDLE_ERROR,
};

CGcontext cgCreateContext();
bool cgIsContext(CGcontext context);
/// Also destroys the context's remaining programs.
void cgDestroyContext(CGcontext context);

/// Installs the function that is called after every error; null removes it.
void cgSetErrorCallback(void (*callback)());
/// The last error. Reading it resets it to CG_NO_ERROR.
CGerror cgGetError();
/// Describes an error. For CG_COMPILER_ERROR that is the last failed compile's "line N: why".
const char* cgGetErrorString(CGerror error);

bool cgGLIsProfileSupported(CGprofile profile);

/// Compiles the function `entry` (null: "main") of `source`, and what it calls. Answers null after
/// an error. `arguments` is ignored: macros are defined in the source.
CGprogram cgCreateProgram(CGcontext context, CGenum kind, const char* source, CGprofile profile,
                          const char* entry, const char** arguments);
/// The program text, with one "#var " line per parameter. It lives as long as the program; for a
/// handle that is not a program it is empty.
const char* cgGetProgramString(CGprogram program, CGenum what);
void cgDestroyProgram(CGprogram program);
