/*
 * Makes the object for an arrange number and holds the base behaviour that placed objects share.
 * new_ArrangeObject picks the class: plants become TAOGrass, the statue a simple model, and other
 * numbers with a model a TAOConnectObj. The base constructor ties the object to its point, through
 * which the manager later finds it. Its calc and draw then ration the virtual calcFunc and
 * drawFunc by shared counters.
 */
#include "game/stage/placed/arrange_object.h"

#include "engine/records/bone.h"
#include "game/core/views.h"
#include "game/stage/bank_manager.h"
#include "game/stage/placed/arrange_code.h"
#include "game/stage/placed/connected_object.h"
#include "game/stage/placed/plant.h"
#include "game/stage/placed/prop_table.h"

namespace {

/// Has a model name, but makes nothing.
constexpr int32_t kUnusedNumber = 96;

/// A model that just stands there.
class TAOSimpleModel : public HVZArrangeObjectBase {
public:
    TAOSimpleModel(HVZArrangeArrayElem& element, int32_t number, const _sMatrix34& placement)
        : HVZArrangeObjectBase(element, number, placement) {
        if (_sSerial::_sSceneDatabase* scene = bankScene(getOsoModelName(number))) {
            tree_.initialize(mainView(), scene);
        }
        // The base constructor has set the matrix but cannot reach this class's override, so the
        // tree's root gets its first placement here.
        moved();
    }

    int32_t ctrlFunc() override { return 1; }
    bool calcFunc() override {
        tree_.update();
        return true;
    }
    bool drawFunc() override {
        tree_.addScene();
        return true;
    }

private:
    // The world can be moved back under it, and the tree is drawn from its root.
    void moved() override { tree_.mtxRoot = matrix; }

    _sTree tree_;
};

TAOConnectObj::eALIVEMODE aliveModeOf(int32_t number) {
    // The pedestal, 138, and the numbers above it end with cut scenes; 11 and 137 are just hidden,
    // and the rest stay.
    if (number >= kPlacePedestal) {
        return TAOConnectObj::kEndedByCutScenes;
    }
    return number == kPlacePowerboat || number == kPlacePillar ? TAOConnectObj::kHiddenInCutScenes
                                                               : TAOConnectObj::kAlways;
}

} // namespace

HVZArrangeObjectBase::HVZArrangeObjectBase(HVZArrangeArrayElem& element, int32_t number,
                                           const _sMatrix34& placement)
    : _acpTask(kLINK_END), kind(number), matrix(placement) {
    // The dummy element stands for no point, so its entry is not read and no handle is stored in
    // it.
    if (&element != &g_ElemDummy) {
        element.object = getTaskId();
        inArea_ = element.entry->bone->mtxLocal;
    }
}

void HVZArrangeObjectBase::calc() {
    // Runs even when the budget is spent or calculation is switched off; only calcFunc is
    // rationed.
    ctrlFunc();
    // The order counts: calcFunc runs last, once the switches and the budget allow it, and uses up
    // budget only if it answers true.
    if (calcEnabled && s_bCalc && s_iCalcNum < s_iCalcNumMax && calcFunc()) {
        ++s_iCalcNum;
    }
}

void HVZArrangeObjectBase::draw() {
    if (drawEnabled && s_bDraw && s_iDrawNum < s_iDrawNumMax && drawFunc()) {
        ++s_iDrawNum;
    }
}

void terminateArrangeObjects(std::vector<TaskHandle>& objects) {
    for (const TaskHandle handle : objects) {
        // An object that has already ended gives null and is skipped; the list is emptied either
        // way.
        if (HVZArrangeObjectBase* object = HVZArrangeObjectBase::get(handle)) {
            object->terminate();
        }
    }
    objects.clear();
}

const char* getOsoModelName(int32_t number) {
    if (const SArrangeObject* plant = plantOfNumber(number)) {
        return plant->modelFile;
    }
    if (number == kPlacePowerboat) {
        return "ny_powerboat01.zfo";
    }
    // May be null for a number without a model, which new_ArrangeObject takes as nothing to make.
    return number == kPlaceStatue ? "mn_butuzou.zfo" : propOfNumber(number).model;
}

HVZArrangeObjectBase* new_ArrangeObject(int32_t number, const char*, const _sMatrix34& matrix,
                                        HVZArrangeArrayElem& element) {
    if (!getOsoModelName(number) || number == kUnusedNumber) {
        return nullptr;
    }
    if (const SArrangeObject* plant = plantOfNumber(number)) {
        return TAOGrass::create(number, element, *plant, matrix);
    }
    if (number == kPlaceStatue) {
        return new TAOSimpleModel(element, number, matrix);
    }
    return new TAOConnectObj(number, element, matrix, aliveModeOf(number));
}
