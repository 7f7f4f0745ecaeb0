#pragma once

#include <cstdint>

/// What a new enemy is told besides its place. A kind that needs more derives its own
/// `SOptionData`, and recognises that by `dynamic_cast`. Valid only during the creation.
class HVZEnemyOptionData {
public:
    enum SEQSETTYPE : int32_t {
        SEQSETTYPE_NONE = 0,
        SEQSETTYPE_GIVEN = 1, ///< Start in the sequence of `setSequenceParam`.
        SEQSETTYPE_DEFAULT = 2,
    };

    HVZEnemyOptionData() = default;
    HVZEnemyOptionData(const HVZEnemyOptionData&) = default;
    HVZEnemyOptionData& operator=(const HVZEnemyOptionData&) = default;
    virtual ~HVZEnemyOptionData() = default;

    void setSequenceSetType(SEQSETTYPE type) { type_ = type; }
    SEQSETTYPE getSequenceSetType() const { return type_; }
    void setSequenceParam(int32_t sequence) { sequence_ = sequence; }
    int32_t getSequenceParam() const { return sequence_; }
    void setOptDataStr(const char* text) { text_ = text; }
    const char* getOptDataStr() const { return text_; }

private:
    SEQSETTYPE type_ = SEQSETTYPE_NONE;
    int32_t sequence_ = 0;
    const char* text_ = nullptr;
};
