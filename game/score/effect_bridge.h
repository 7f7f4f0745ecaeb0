#pragma once

#include "engine/font/variant.h"
#include "game/core/loop.h"

#include <array>

/// Owns every running effect, and the cut-scene player.
class hvzFandrell : public mtrLoop {
public:
    /// Runs `init`; the destructor runs `finish`.
    hvzFandrell();
    ~hvzFandrell() override;

    void init() override;
    void exec() override;
    void draw();
    void finish() override;

    /// Ends every short-lived effect.
    void effectDelete();

    /// Binds the stage's loaded models into its cut scenes.
    void setVirtualResource(int32_t stage);

    /// Queues the stage's opening scenes.
    void preSetVirtualResource(int32_t stage);

    /// The values of the text table "credit".
    std::array<_sFontDef::Variant, 9> creditValues{};
};

/// Set by the application; null outside its lifetime.
inline hvzFandrell* g_pFandrell = nullptr;
