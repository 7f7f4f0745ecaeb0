#pragma once

#include "game/stage/arrange_points.h"

#include <vector>

/// Stands in for the point of an object that belongs to a cut scene's set.
inline HVZArrangeArrayElem g_ElemDummy;

/// An object that the arrangement places. Being a task gives it a handle and an owner, but it has
/// no procedures: its manager steps it, within budgets that all such objects share.
class HVZArrangeObjectBase : public _acpTask<HVZArrangeObjectBase> {
public:
    static constexpr int32_t s_iCalcNumMax = 80;
    static constexpr int32_t s_iDrawNumMax = 48;
    static inline int32_t s_iCalcNum = 0;
    static inline int32_t s_iDrawNum = 0;
    static inline bool s_bCalc = true;
    static inline bool s_bDraw = true;

    /// Enters itself in the element.
    HVZArrangeObjectBase(HVZArrangeArrayElem& element, int32_t number, const _sMatrix34& placement);

    /// Null once the object has ended. The handle must be that of such an object.
    static HVZArrangeObjectBase* get(TaskHandle handle) {
        return static_cast<HVZArrangeObjectBase*>(_sIdManager::get(handle));
    }
    static void renewBudgets() { s_iCalcNum = s_iDrawNum = 0; }

    /// `ctrlFunc`, then `calcFunc` if the budget allows.
    void calc();
    /// `drawFunc` if the budget allows.
    void draw();
    /// Puts the object back on its point, in an area that now lies at `area`.
    void follow(const _sMatrix34& area) {
        matrix = area * inArea_;
        moved();
    }

    virtual int32_t ctrlFunc() { return 0; }
    // Each answers whether it did work that counts against its budget.
    virtual bool calcFunc() { return false; }
    virtual bool drawFunc() { return false; }

    const int32_t kind; ///< The arrangement number.
    _sMatrix34 matrix;
    bool calcEnabled = true;
    bool drawEnabled = true;

protected:
    /// For what an object derives from its matrix by value.
    virtual void moved() {}

private:
    _sMatrix34 inArea_;
};

/// Ends those of the objects that are still there, and empties the list.
void terminateArrangeObjects(std::vector<TaskHandle>& objects);

/// Null for a number that places nothing. The bone's name is not used.
HVZArrangeObjectBase* new_ArrangeObject(int32_t number, const char* boneName,
                                        const _sMatrix34& matrix, HVZArrangeArrayElem& element);

/// Null for a number that is not in use.
const char* getOsoModelName(int32_t number);
