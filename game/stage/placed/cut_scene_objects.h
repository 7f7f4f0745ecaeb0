#pragma once

#include "game/stage/placed/arrange_object.h"

class HVZArrangeObjectManagerOrtha;

inline HVZArrangeObjectManagerOrtha* g_pArrangeObjectManagerOrtha = nullptr;

/// Keeps the placed objects of a cut scene's set, and steps them while a cut scene plays.
class HVZArrangeObjectManagerOrtha : public _acpTask<HVZArrangeObjectManagerOrtha> {
public:
    struct Sighting {
        TaskHandle object;
        float depth; ///< Negative in front of the camera.
    };

    HVZArrangeObjectManagerOrtha();
    ~HVZArrangeObjectManagerOrtha() override;

    void OrthaCreateArrangeObject(const _sSerial::_sBone* bone, const _sMatrix34* partMatrix);
    void OrthaCreateArrangeObjectDone();
    void OrthaDeleteArrangeObjectReq() { deleteRequested_ = true; }
    void OrthaDeleteArrangeObject() { terminateArrangeObjects(objects_); }
    /// Ends the set and forgets it; until the next set is complete, nothing is stepped.
    void release();

    void ctrl();
    void calc();
    void draw();

    /// What this frame draws, nearest first.
    const std::vector<Sighting>& getSightings() const { return sightings_; }

private:
    std::vector<TaskHandle> objects_;
    std::vector<Sighting> sightings_;
    bool hasSet_ = false; ///< A set has been completed at some time.
    bool deleteRequested_ = false;
};
