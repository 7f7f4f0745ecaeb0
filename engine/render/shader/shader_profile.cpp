/*
 * Picks the Cg profiles that OpenGL can run and turns them into "#define" lines for the sources.
 * chooseProfile() stores one profile per stage, and the macro getters read it, so it has to run
 * first. Both getters build their list through MacroList, which owns the lines and the pointer
 * array that they return.
 */
#include "engine/render/shader/shader_console.h"
#include "engine/render/shader/shader_manager.h"

#include <span>

namespace {

constexpr CGprofile kNoProfile = _sShaderManager::kDefaultProfile;

struct Profile {
    CGprofile id;
    const char* description;
};

// The best first.

constexpr Profile kVertexProfiles[] = {
    {CG_PROFILE_VP40, "CG_PROFILE_VP40 [ Vertex OpenGL NV40 Vertex program ]"},
    {CG_PROFILE_VP30, "CG_PROFILE_VP30 [ Vertex OpenGL NV30 Vertex program ]"},
    {CG_PROFILE_VP20, "CG_PROFILE_VP20 [ Vertex OpenGL NV2X Fragment program ]"},
    {CG_PROFILE_ARBVP1, "CG_PROFILE_ARBVP1 [ Vertex OpenGL ARB Vertex program ]"},
};

constexpr Profile kFragmentProfiles[] = {
    {CG_PROFILE_FP40, "CG_PROFILE_FP40 [ Fragment OpenGL NV40 Fragment program ]"},
    {CG_PROFILE_FP30, "CG_PROFILE_FP30 [ Fragment OpenGL NV30 Fragment program ]"},
    {CG_PROFILE_FP20, "CG_PROFILE_FP20 [ Fragment OpenGL NV2X Fragment program ]"},
    {CG_PROFILE_ARBFP1, "CG_PROFILE_ARBFP1 [ Fragment OpenGL ARB Fragment program ]"},
};

/// A macro that is 1 under one profile and 0 under all others.
struct ModeMacro {
    const char* name;
    // Left at kNoProfile, the macro is 0 under every profile.
    CGprofile profile = kNoProfile;
};

constexpr ModeMacro kVertexModes[] = {
    {"MODE_VS_1_1"},
    {"MODE_VS_2_0"},
    {"MODE_VS_2_X"},
    {"MODE_VP40", CG_PROFILE_VP40},
    {"MODE_VP30", CG_PROFILE_VP30},
    {"MODE_VP20", CG_PROFILE_VP20},
    {"MODE_ARBVP1", CG_PROFILE_ARBVP1},
};

// Two macros share CG_PROFILE_FP30: under it MODE_PS_1_2 and MODE_FP30 are 1 and the other seven
// are 0.
constexpr ModeMacro kFragmentModes[] = {
    {"MODE_PS_1_1"},
    {"MODE_PS_1_2", CG_PROFILE_FP30},
    {"MODE_PS_1_3"},
    {"MODE_PS_2_0"},
    {"MODE_PS_2_X"},
    {"MODE_FP40", CG_PROFILE_FP40},
    {"MODE_FP30", CG_PROFILE_FP30},
    {"MODE_FP20", CG_PROFILE_FP20},
    {"MODE_ARBFP1", CG_PROFILE_ARBFP1},
};

/// Keeps `profile` if OpenGL can run it, else takes the best that it can, or none.
void choose(CGprofile& profile, std::span<const Profile> candidates, const char* progress,
            const char* failure) {
    // A profile from an earlier call is tried first; without one, the best candidate is.
    if (profile == kNoProfile) {
        profile = candidates.front().id;
    }
    // Kept without a message. Progress is put out only when the choice falls on a candidate from
    // the loop.
    if (cgGLIsProfileSupported(profile)) {
        return;
    }
    for (const Profile& candidate : candidates) {
        if (cgGLIsProfileSupported(candidate.id)) {
            profile = candidate.id;
            putShaderProgress(progress, candidate.description);
            return;
        }
    }
    // The macro getters test for this value and then leave out their own stage's lines.
    profile = kNoProfile;
    _sDebug::putConsole("%s", failure);
}

/// Macro lines in the form that the compiler takes.
class MacroList {
public:
    void restart() {
        lines_ = {"#define\tMODE_CREATE_FROM_MEMORY\t(1)\n", "#define\tMODE_GL\t\t\t(1)\n"};
    }

    void add(std::span<const ModeMacro> modes, CGprofile selected) {
        for (const ModeMacro& mode : modes) {
            // The first test matters when no profile is selected: macros without a profile would
            // otherwise compare equal to kNoProfile and become 1.
            const bool isSet = selected != kNoProfile && mode.profile == selected;
            lines_.push_back(std::string("#define\t") + mode.name +
                             (isSet ? "\t(1)\n" : "\t(0)\n"));
        }
    }

    // Takes the pointers only once all lines are in, because a growing vector moves its strings
    // and can leave earlier c_str() results dangling. The null pointer ends the list, as TextList
    // requires.
    _sShaderManager::TextList finish() {
        texts_.clear();
        for (const std::string& line : lines_) {
            texts_.push_back(line.c_str());
        }
        texts_.push_back(nullptr);
        return texts_.data();
    }

private:
    std::vector<std::string> lines_;
    std::vector<const char*> texts_;
};

} // namespace

void _sShaderManager::chooseProfile() {
    choose(vertexProfile_, kVertexProfiles, "msg: Cg vertex profile = [%s].",
           "err: can nof find vertex profile.");
    choose(fragmentProfile_, kFragmentProfiles, "msg: Cg fragment profile = [%s].",
           "err: can nof find fragment profile.");
}

_sShaderManager::TextList _sShaderManager::getVertexShaderMacro() const {
    // Static, so the returned pointers outlive the call. The list is shared by all callers of this
    // getter, while getPixelShaderMacro() has its own and does not disturb it.
    static MacroList list;
    list.restart();
    if (vertexProfile_ != kNoProfile) {
        list.add(kVertexModes, vertexProfile_);
    }
    // All fragment macros are defined as 0, so a source that serves both stages can test them in a
    // vertex compile too.
    list.add(kFragmentModes, kNoProfile);
    return list.finish();
}

_sShaderManager::TextList _sShaderManager::getPixelShaderMacro() const {
    static MacroList list;
    list.restart();
    list.add(kVertexModes, kNoProfile);
    if (fragmentProfile_ != kNoProfile) {
        list.add(kFragmentModes, fragmentProfile_);
    }
    return list.finish();
}
