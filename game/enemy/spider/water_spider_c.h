#pragma once

#include "game/enemy/enemy.h"
#include "game/sound/cues.h"

/// Water spider C, kind 30: it stands in the water where it is placed, faces world +z, and waits,
/// flinches and dies as the framework has it. It keeps a sound handle and a voice of its own.
class TEnemySpiderWC : public EnemyTask<TEnemySpiderWC> {
public:
    enum Sequence : int32_t { kWait, kDamage, kDead };

    /// Set before each creation by the stage's order: the group of `pos_table_all` and the number
    /// within it; -1 again after every construction.
    static inline int32_t EnemySpiderWC_Group = -1;
    static inline int32_t EnemySpiderWC_Index = -1;

    TEnemySpiderWC(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    ~TEnemySpiderWC() override;

    void calc();

    SoundHandle getSoundHandle() const { return soundHandle_; }
    int32_t getVoice() const { return voice_; }

private:
    void init(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
    /// The spot of its group's table in the current area, turned to the camera.
    void placeByGroup();
    void ebProcessAIFunc() override;
    void ebProcessTransformPreFunc() override;
    CueId getSoundCodeFunc(HVZEnemySoundModule::ITEM_SE item) override;

    _sVector3d position_;
    _sVector3d angles_; ///< About x, and the heading about y, in radians.
    _sMatrix34 orientation_;
    SoundHandle soundHandle_ = kNoSound;
    int32_t voice_ = -1;
};

extern const EnemyData EnemySpiderWCData;

HVZEnemyBase* new_EnemySpiderWC(const _sMatrix34& matrix, const HVZEnemyOptionData* options);
HVZEnemyBase* new_EnemySpiderWC(const _sVector3d& position, const HVZEnemyOptionData* options);
