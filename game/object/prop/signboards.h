#pragma once

#include "game/core/task.h"
#include "game/object/prop/set_piece.h"
#include "game/object/prop/set_piece_sight.h"
#include "game/sound/cues.h"

/// One piece of the signboard group.
struct KANBAN_PARTS_TBL {
    const char* szModel;
    const char* szNode;  ///< The arrangement point that places it.
    const char* szColli; ///< Empty for none.
    int32_t iShapeDown;
    int32_t iShapeStand;
    const char* szEffect; ///< Started as the piece goes down.
    bool bShoot;          ///< It has a marker and can be shot down.
    int32_t iScore;
};

/// Signboards and gates over the course: three can be shot down, and crash onto the players
/// otherwise; one drops once they are down or the ride is there; two gates burst as it arrives.
class TOsoKanban : public _acpTask<TOsoKanban>, public HVZOso {
public:
    static constexpr int32_t kPieceNum = 6;
    static constexpr int32_t kShootableNum = 3;
    /// A piece whose arrangement point is missing is left out.
    static constexpr int32_t kAbsent = 0;

    TOsoKanban(int32_t no, int32_t type);
    ~TOsoKanban() override;

    void calc();
    void draw();

    std::array<KANBAN_PARTS_TBL, kPieceNum> aPiece;
    std::array<_sMatrix34, kPieceNum> aPieceMatrix;
    std::array<int32_t, kPieceNum> aPieceState{};
    std::array<_sModel, kPieceNum> aModel;
    std::array<std::array<OsoForm, 3>, kPieceNum> aForm;
    std::array<HVZOsoSightModule, kShootableNum> aSight;
    std::array<OsoCollisionModule, kShootableNum> aColli{
        OsoCollisionModule(1), OsoCollisionModule(1), OsoCollisionModule(1)};
    HVZOsoSightModule* pCurSight = nullptr;
    OsoCollisionModule* pCurColli = nullptr;
    int32_t iLivePieceNum = 0; ///< Shootable pieces still standing.

private:
    void setUpPiece(int32_t i);
    void setUpShootable(int32_t i, bool placed);
    /// Answers whether the piece ended the frame.
    bool calcPiece(int32_t i);
    bool calcStanding(int32_t i);
    /// Takes a hit; answers whether it brought the piece down.
    bool takeHit(int32_t i, const _sVector3d& point);
    void shotDown(int32_t i, HVZCollisionGridModule& scorer);
    void crash(int32_t i);
    void normalStep();
    void downEffect(int32_t i, CueId cue) const;

    std::array<_sMatrix34, kPieceNum> aModelMatrix;
};
