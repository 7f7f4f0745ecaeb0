#pragma once

#include "game/stage/placed/arrange_object.h"

class HVZArrangeObjectManager;

inline HVZArrangeObjectManager* g_pArrangeObjectManager = nullptr;

/// Keeps the placed objects of the three areas around the ride, and steps them, nearest first,
/// while no cut scene plays.
class HVZArrangeObjectManager : public _acpTask<HVZArrangeObjectManager> {
public:
    HVZArrangeObjectManager();
    ~HVZArrangeObjectManager() override;

    /// Follows the stage manager's ring. `mode` is an `ArrangeChange`.
    void createArrangeObject(int32_t mode);
    void deleteAllObjects();
    int32_t getObjectCount() const;

    void ctrl();
    void calc();
    void draw();

    /// An area was entered before there was a manager.
    static inline bool s_bChangeInit = false;

private:
    struct AreaObjects {
        const AreaSlot* slot = nullptr; ///< Null while there are no objects.
        AreaId areaId = kNoAreaId;
        std::vector<TaskHandle> objects;
    };

    static void processCreateArrangeObject(HVZArrangeArrayElem& element, int32_t, void* objects);
    static void calcArrangeObject(HVZArrangeArrayElem& element, int32_t, void*);
    static void drawArrangeObject(HVZArrangeArrayElem& element, int32_t, void*);

    void advance();
    /// Takes the objects of each area along to where it lies now, and its new id.
    void move();
    void refresh();
    bool isCurrent(const AreaObjects& objects, ArrangeArea area) const;
    void createAO(ArrangeArea area);
    void deleteArrangeObject(ArrangeArea area);
    void updateArrangeObjectMatrix(ArrangeArea area);

    std::array<AreaObjects, kAreaAny> areas_;
    int32_t lastRingIndex_ = -1;
};
