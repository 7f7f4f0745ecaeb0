#pragma once

#include "game/core/task.h"
#include "game/object/prop/set_piece.h"
#include "game/object/prop/set_piece_sight.h"

/// A stalactite over the course, small or large. It falls on the players when the ride comes too
/// close before its marker has been shot away.
class TOsoShounyu : public _acpTask<TOsoShounyu>, public HVZOso {
public:
    /// `type` is `kSmallStalactite` or `kLargeStalactite`.
    TOsoShounyu(int32_t no, int32_t type, const _sMatrix34& matrix);
    ~TOsoShounyu() override;

    void calc();
    void draw();

    _sMatrix34 mSight; ///< At the tip.
    std::array<OsoForm, 3> aForm;
    HVZOsoSightModule sight;

    struct Kind;

private:
    const Kind& kind() const;
    /// Takes a hit on the marker or on the model; answers whether it brought the piece down.
    bool takeHit();
    void fall();
    void shotDown(HVZCollisionGridModule& scorer);
    /// The down shape, the breaking effect and its cue.
    void breakDown();
    void normalStep();
};
