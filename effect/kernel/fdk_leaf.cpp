/*
 * Builds one leaf of an effect, runs it through a frame and starts it again. The constructor makes
 * the resource before the modules, since those get a pointer to the status that holds it. In a
 * frame ServerExec judges culling, places the matrix and lets the modules rewrite it;
 * ServerPostExec then moves the clocks and ends the leaf. Each walk over the modules first points
 * the data cursor at the module's record, which the module's constructor reads too.
 */
#include "effect/kernel/fdk_leaf.h"

#include "effect/kernel/fdk_culling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "effect/kernel/fdk_module.h"
#include "effect/kernel/fdk_module_server.h"
#include "effect/kernel/fdk_sprite.h"
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/kernel/tk_object3d.h"
#include "effect/kernel/tk_resources.h"
#include "engine/math/random.h"

namespace {

using Control = _fddLeafControl;

constexpr float kEndless = -1;

// A negative lifeMin means endless, and a negative lifeMax means exactly lifeMin: 30 and -1 give
// 30. Neither case takes a random draw.
float drawLife(const Control& record) {
    if (record.lifeMin < 0) {
        return kEndless;
    }
    return record.lifeMax < 0 ? record.lifeMin
                              : _fdkDrawWholeNumber(record.lifeMin, record.lifeMax);
}

} // namespace

float _fdkDrawWholeNumber(float low, float high) {
    // The added 1 puts `high` within reach: 10 and 14 give a range of 5, and a second draw of 0.9
    // gives 4.5, floored to 4, so 14 when the first draw is positive.
    const float range = high - low + 1;
    const bool upward = _sRandom::getRandMT_F32() * range > 0;
    const float distance = std::floor(std::fabs(_sRandom::getRandMT_F32() * range));
    return upward ? low + distance : low - distance;
}

// Members are initialized in the order of their declaration, so record_ must stay declared ahead
// of moduleList_ and life_, which read it.
_fdkLeaf::_fdkLeaf(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, const _fdkLeafSetup* setup)
    : trunk_(trunk), branch_(branch), record_(trunk->data->cursor().leaf),
      moduleList_(record_->moduleLists.at(0)), level_(setup->level), life_(drawLife(*record_)) {
    ++trunk_->leafCount;
    status_.madeCount = static_cast<uint16_t>(setup->madeCount);
    status_.serial = static_cast<uint16_t>(setup->serial);
    status_.resourceKind = record_->kind;
    status_.resourceLists = record_->references;
    setUpResource(*setup);
    _makeMomentumList();
}

// Children go first, while this leaf is still whole, and the modules go before the resources that
// they reach through status_.
_fdkLeaf::~_fdkLeaf() {
    children.clear();
    _eraseMomentumList();
    _releaseObjectiveResource();
    _releaseSpriteResource();
    --trunk_->leafCount;
}

// A sprite whose main list has entries becomes a text table, and resourceKind changes with it. A
// light gets no resource here.
void _fdkLeaf::setUpResource(const _fdkLeafSetup& setup) {
    const _fddResourceList& list = record_->references[Control::kMainList];
    if (record_->kind == Control::kModel) {
        _setupObjectiveResource(setup.modelIndex, setup.textureIndex);
    } else if (record_->kind == Control::kSprite && list.count > 0) {
        status_.resourceKind = _fdkLeafStatus::kTextTableKind;
        status_.textTable = trunk_->data->resource<TkDelvinFont>(list, 0);
    } else if (record_->kind == Control::kCamera) {
        setUpCamera();
    } else if (record_->kind == Control::kQuad) {
        status_.texture = trunk_->data->resource<TkTexture>(list, setup.textureIndex);
    }
}

void _fdkLeaf::_setupObjectiveResource(int8_t modelIndex, int8_t textureIndex) {
    const FdkDataInst& data = *trunk_->data;
    const _fddResourceList* lists = record_->references;
    status_.model =
        new TkObject3D(data.resource<TkTexture>(lists[Control::kMainList], modelIndex),
                       data.resource<TkTexture>(lists[Control::kModelTextureList], textureIndex));
}

void _fdkLeaf::setUpCamera() {
    const auto* camera =
        trunk_->data->resource<TkCamera>(record_->references[Control::kMainList], 0);
    // The optional is tested and not the number, so camera id 0 counts too.
    if (const std::optional<uint8_t> id = camera ? camera->cameraId() : std::nullopt) {
        trunk_->cameraId = *id;
        TkEnv::setCurrentByCameraId(*id);
    }
}

void _fdkLeaf::_releaseObjectiveResource() {
    if (status_.model) {
        status_.model->Destroy();
        status_.model = nullptr;
    }
}

void _fdkLeaf::_releaseSpriteResource() {
    delete status_.sprite;
    status_.sprite = nullptr;
}

void _fdkLeaf::_makeMomentumList() {
    if (!moduleList_) {
        return;
    }
    const FdkMomServer* server = trunk_->moduleServer;
    // `link` is the empty pointer that the next module goes into, so the chain keeps the order of
    // the list. The chain must be empty on entry, or an old module would pass for a new one.
    std::unique_ptr<_fdkMomBase>* link = &firstModule_;
    for (const _fddMomData& record : moduleList_->modules) {
        trunk_->data->setCurrentModule(&record);
        if (const auto setUp = server ? server->_GetMomentumSetup(record.typeId) : nullptr) {
            link->reset(setUp(trunk_, branch_, &status_));
        }
        // No server, an unknown type and a null module all end here: one missing module discards
        // the whole chain and fails the leaf.
        if (!*link) {
            _eraseMomentumList();
            setFlag(kFailed);
            return;
        }
        link = &(*link)->next_;
    }
}

void _fdkLeaf::_eraseMomentumList() {
    firstModule_.reset();
}

template <class Visit>
void _fdkLeaf::forEachModule(Visit visit) {
    // The next module is read after the visit, so a visit must not replace the chain.
    for (_fdkMomBase* module = firstModule_.get(); module; module = module->next()) {
        trunk_->data->setCurrentModule(&module->record());
        visit(*module);
    }
}

// An unknown id leaves the old modules running. True means only that the list was found: if its
// modules cannot be made, the leaf is failed all the same.
bool _fdkLeaf::_setCurrentMomlistId(int32_t listId) {
    const _fddMomlist* list = isFailed() ? nullptr : trunk_->data->GetMomlist(listId);
    if (!list) {
        return false;
    }
    moduleList_ = list;
    _eraseMomentumList();
    if (list->matrixMode != _fddMomlist::kNoMatrix) {
        // The matrix of this moment is kept, and place works from it in the frames that follow.
        listMatrix_ = matrix_;
        if (list->matrixMode == _fddMomlist::kNodeMatrix && status_.model) {
            status_.model->GetNodeConverted(&listMatrix_, &matrix_, list->node);
        }
        if (!list->keepRotation) {
            WdMatrixUnitRotate(&listMatrix_);
        }
    }
    _makeMomentumList();
    return true;
}

void _fdkLeaf::_setMomentumControlId(int32_t controlId, int32_t a, int32_t b) {
    forEachModule([&](_fdkMomBase& module) { module._setMomentumControlId(controlId, a, b); });
}

float _fdkLeaf::_getTimeRate() const {
    const bool scaled = status_.flags & _fdkLeafStatus::kTimeRateOn;
    return scaled ? trunk_->frameStep * status_.timeRate : trunk_->frameStep;
}

float _fdkLeaf::_getTimeRateForMomCall(const _fdkMomBase& module) const {
    return (module.record().flags & _fddMomData::kFixedStep) ? trunk_->fixedStep : _getTimeRate();
}

/// Judges the matrix of the frame before, so a new leaf is never culled.
bool _fdkLeaf::isCulledFromExec() {
    if (firstFrame_) {
        return false;
    }
    const uint8_t flags = record_->flags;
    // The result is stored even when only drawing is culled, because isCulledFromDraw reads it
    // later.
    sphereClipped_ = (flags & (Control::kSphereCullExec | Control::kSphereCullDraw)) &&
                     _fdkIsOutOfView(matrix_, record_->cullRadius);
    if (sphereClipped_ && (flags & Control::kSphereCullExec)) {
        return true;
    }
    distanceClipped_ = (flags & (Control::kDistanceCullExec | Control::kDistanceCullDraw)) &&
                       _fdkIsOutOfRange(matrix_, record_->cullFarSq, record_->cullNearSq);
    return distanceClipped_ && (flags & Control::kDistanceCullExec);
}

void _fdkLeaf::place(const WdMatrix& coordinate) {
    const bool detached = status_.flags & _fdkLeafStatus::kDetached;
    matrix_ = detached ? savedCoordinate_.value_or(WdMatrix::unit) : coordinate;
    if (!record_->keepRotation) {
        WdMatrixUnitRotate(&matrix_);
    }
    if (moduleList_ && moduleList_->matrixMode != _fddMomlist::kNoMatrix) {
        const KfVector position(matrix_.translation(), 0);
        WdMatrixTranslate(&matrix_, &position, &listMatrix_);
    }
}

void _fdkLeaf::carry(const WdMatrix& move) {
    if (savedCoordinate_) {
        savedCoordinate_ = move * *savedCoordinate_;
    }
    forEachModule([&move](_fdkMomBase& module) { module.carry(move); });
}

// Modules blend onto these values, so each frame must begin afresh: a module that halves the color
// would otherwise give 0.5, then 0.25. kDetached and kTimeRateOn outlast the frame.
void _fdkLeaf::resetFrameStatus() {
    status_.color = trunk_->color;
    if (record_->kind == Control::kLight || record_->kind == Control::kQuad) {
        status_.uv = {};
    } else if (status_.model) {
        status_.model->SetUvOffset(0, 0.0f, 0.0f);
    }
    status_.scratch = 0;
    status_.materialColor = {};
    status_.flags &= ~(_fdkLeafStatus::kMarked | _fdkLeafStatus::kColorSet);
}

void _fdkLeaf::ServerExec(const WdMatrix* coordinate) {
    if (hasFlag(kEnded | kFailed) || isCulledFromExec()) {
        return;
    }
    place(*coordinate);
    resetFrameStatus();
    forEachModule([this](_fdkMomBase& module) {
        module._serverExec(&matrix_, _getTimeRateForMomCall(module));
    });
    if ((status_.flags & _fdkLeafStatus::kDetached) && !savedCoordinate_) {
        // A module has detached the leaf, so the coordinate is stored now, and from the next frame
        // on place starts from it.
        savedCoordinate_ = *coordinate;
    }
    if (record_->kind == Control::kQuad) {
        ++branch_->quadCount;
    }
}

void _fdkLeaf::drawModules() {
    forEachModule([this](_fdkMomBase& module) {
        if (module.wantsDrawCalls()) {
            module._serverDraw(TkEnv::GetCurrentMatrix(), _getTimeRateForMomCall(module));
        }
    });
}

void _fdkLeaf::ServerPostExec() {
    if (hasFlag(kEnded | kFailed)) {
        return;
    }
    forEachModule([this](_fdkMomBase& module) {
        module.ClearExternControlParam();
        module.localTime_ += _getTimeRateForMomCall(module);
    });
    // The age is tested before it moves: with an emissionStart of 5 and steps of 1, the
    // accumulator reaches 1 as the age reaches 6.
    if (age_ >= record_->emissionStart) {
        childEmitter.accumulator += _getTimeRate();
    }
    age_ += _getTimeRate();
    firstFrame_ = false;
    // At steps of 1 a life of 30 ends in the thirtieth call.
    if (life_ > 0 && age_ >= life_) {
        setFlag(kEnded);
    }
}

void _fdkLeaf::initializeState(float time) {
    status_.color = {};
    status_.flags = 0;
    status_.uv = {};
    status_.index = -1;
    status_.materialColor = {0, 0, 0, 0};
    status_.timeRate = 1;
    firstFrame_ = true;
    sphereClipped_ = false;
    distanceClipped_ = false;
    age_ = 0;
    childEmitter.accumulator = 0;
    forEachModule([time](_fdkMomBase& module) { module.initializeState(time); });
    // A record with both limits takes two more random draws here, so moving this line shifts what
    // later draws give.
    life_ = drawLife(*record_);
    WdMatrixInit(&listMatrix_);
    WdMatrixInit(&childCoordinate_);
}
