/*
 * Marks materials and model instances for shadowing by storing a draw callback and the address of
 * a `ShadowRecord` in them. The public setters are generated at the end: each takes its kind's
 * callback, chosen by `lsg`, and hands it with the kind's record to one of the installing
 * functions. `HVZSceneManager::end` later casts `pUserData` to `ShadowRecord` without a check, so
 * user data passed in here must be such a record or null.
 */
#include "game/render/shadow_flags.h"

#include "engine/database/scene_database.h"
#include "engine/database/shape_header.h"
#include "engine/records/state.h"
#include "engine/render/scene/tree.h"
#include "game/render/draw_callbacks.h"
#include "game/stage/bank_manager.h"

namespace {

using _sSerial::_sSceneDatabase;
using _sSerial::_sState;

// Only the record's address is stored in states and models, so it must outlive them; the `SUD_`
// constants last for the whole program.
struct ShadowKind {
    const ShadowRecord* record;
    DrawCallback plain;
    DrawCallback scattering;

    DrawCallback callback(bool lsg) const { return lsg ? scattering : plain; }
};

constexpr ShadowKind kCasterReceiver{&SUD_SCSR, procCallBackSCSR, procCallBackSCSRLSG};
constexpr ShadowKind kCaster{&SUD_SCND, procCallBackSCND, procCallBackSCNDLSG};
constexpr ShadowKind kReceiver{&SUD_NDSR, procCallBackSR, procCallBackSRLSG};
constexpr ShadowKind kCasterReceiverNoSelf{&SUD_SCSR_NS, procCallBackSCSR_NS,
                                           procCallBackSCSRLSG_NS};

// Goes by shape, so a state shared by two shapes is visited twice. Visitors must therefore
// tolerate repetition, as plain assignments do.
template <class Visit>
void forEachState(const _sModel* model, Visit visit) {
    if (!model || !model->getShapeHeader()) {
        return;
    }
    for (const auto& shape : model->getShapeHeader()->shape) {
        if (shape && shape->state) {
            visit(*shape->state);
        }
    }
}

// The flag is what hands drawing to `fn`; nothing here clears it again.
void takeOver(_sState& state, DrawCallback fn, void* arg, const void* userData) {
    state.fpCallBack = fn;
    state.pCallBackData = arg;
    state.ulStateFlags |= _sState::kUserDraw;
    // The cast only fits the field's type. The `SUD_` records are constants, and writing to one
    // through this pointer would be undefined behaviour.
    state.pUserData = const_cast<void*>(userData);
}

} // namespace

void setStateCallBackByDB(_sSceneDatabase* database, DrawCallback fn, void* arg,
                          const void* userData) {
    // A null database ends the loop before its first step.
    for (int32_t i = 0; database && i < database->getStateNumber(); ++i) {
        if (_sState* state = database->getState(i)) {
            takeOver(*state, fn, arg, userData);
        }
    }
}

void setStateCallBackByModel(_sModel* model, DrawCallback fn, void* arg, const void* userData) {
    forEachState(model, [&](_sState& state) { takeOver(state, fn, arg, userData); });
}

void setStateCallBackByTree(_sTree* tree, DrawCallback fn, void* arg, const void* userData) {
    if (tree) {
        tree->forEachModel(
            [&](_sModel& model) { setStateCallBackByModel(&model, fn, arg, userData); });
    }
}

void setStateCallBack(_sModel* model, DrawCallback fn, void* arg) {
    forEachState(model, [&](_sState& state) {
        state.fpCallBack = fn;
        state.pCallBackData = arg;
    });
}

// Touches the instance and leaves its materials alone. The scene manager reads this `pUserData`
// before theirs.
void setModelCallBackByModel(_sModel* model, DrawCallback fn, void* arg, const void* userData) {
    if (model) {
        model->setCallBack(fn, arg);
        model->enableUserDraw(true);
        model->pUserData = const_cast<void*>(userData);
    }
}

void setModelCallBackByTree(_sTree* tree, DrawCallback fn, void* arg, const void* userData) {
    if (tree) {
        tree->forEachModel(
            [&](_sModel& model) { setModelCallBackByModel(&model, fn, arg, userData); });
    }
}

// Target is a type, which cannot stand in parentheses.
#define HVZ_SHADOW_SETTER(name, Target, install, kind)                                             \
    void name(Target* target, bool lsg) { /* NOLINT(bugprone-macro-parentheses) */                 \
        install(target, (kind).callback(lsg), nullptr, (kind).record);                             \
    }

// For `Caster` this defines five overloads that use `kCaster`, and one that turns a scene name
// into a database and calls the database overload. A new kind thus needs an entry in
// `HVZ_SHADOW_KINDS` and a `ShadowKind` constant named `k` plus that entry.
#define HVZ_DEFINE_SHADOW_SETTERS(Kind)                                                            \
    HVZ_SHADOW_SETTER(setStateShadow##Kind, _sSceneDatabase, setStateCallBackByDB, k##Kind)        \
    HVZ_SHADOW_SETTER(setStateShadow##Kind, _sModel, setStateCallBackByModel, k##Kind)             \
    HVZ_SHADOW_SETTER(setStateShadow##Kind, _sTree, setStateCallBackByTree, k##Kind)               \
    HVZ_SHADOW_SETTER(setModelShadow##Kind, _sModel, setModelCallBackByModel, k##Kind)             \
    HVZ_SHADOW_SETTER(setModelShadow##Kind, _sTree, setModelCallBackByTree, k##Kind)               \
    void setStateShadow##Kind(const char* name, bool lsg) {                                        \
        setStateShadow##Kind(bankScene(name), lsg);                                                \
    }
HVZ_SHADOW_KINDS(HVZ_DEFINE_SHADOW_SETTERS)
