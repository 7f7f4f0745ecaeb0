/*
 * Runs a particle effect whose motion is worked out by the kernel's calculator, so the module
 * holds one opaque block and no particles of its own. The wind is made once on creation, while the
 * block and the placements are made at each start and dropped after the end. Each step passes
 * current settings and an absolute time to the calculator, and drawing repeats the result for each
 * placement.
 */
#include "effect/kernel/tk_matrix.h"
#include "effect/kernel/tk_resources.h"
#include "effect/kernel/wd_particle_billboard.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/particles/wind.h"

namespace fdm {
namespace {

// Vectors are widened with a fourth component of 0. Designated initializers must keep the order in
// which the fields are declared, and a field left out takes its default.
KfParticleBillboardParam calculatorParam(const ParticleBillboard& record) {
    return {.count = record.count,
            .birthPeriod = record.birthPeriod,
            .endOfBirth = record.endOfBirth,
            .lifeBase = record.lifeBase,
            .lifeRange = record.lifeRange,
            .birthType = record.birthType,
            .birthRadius = record.birthRadius,
            .birthBox = {record.birthBox, 0},
            .radial = record.radial,
            .velocityBase = {record.velocityBase, 0},
            .velocityRange = {record.velocityRange, 0},
            .radialSpeedBase = record.radialSpeedBase,
            .radialSpeedRange = record.radialSpeedRange,
            .elevationBase = record.elevationBase,
            .elevationRange = record.elevationRange,
            .acceleration = {record.acceleration, 0},
            .drag = record.drag,
            .swirlFade = record.swirlFade,
            .swirlSpeedBase = record.swirlSpeedBase,
            .swirlSpeedRange = record.swirlSpeedRange,
            .velocityInWorld = record.velocityInWorld,
            .accelerationInWorld = record.accelerationInWorld,
            .patternLayout = record.patternLayout,
            .patternCount = record.patternCount,
            .patternFrameTime = record.patternFrameTime,
            .sizeBase = record.sizeBase,
            .sizeRange = record.sizeRange,
            .sizeGrowth = record.sizeGrowth,
            .angleRange = record.angleRange,
            .rotationSpeed = record.rotationSpeed,
            .startColor = record.startColor,
            .middleColor = record.middleColor,
            .endColor = record.endColor,
            .fadeInTime = record.fadeInTime,
            .fadeOutTime = record.fadeOutTime};
}

/// Leaves its particles to the kernel's calculator, and draws them once for each placement.
class _fdmParticleBillboard final : public Module<ParticleBillboard> {
public:
    using Module::Module;

    void create() override {
        requestDrawCalls();
        // Only kWindy builds a wind. With an empty table wind_ stays empty, and the step goes on
        // without one.
        if (param.orbit != Record::kWindy) {
            return;
        }
        if (const auto entries = requireKeys(param.winds); !entries.empty()) {
            wind_.emplace(*this, entries, param.windLoops != 0);
        }
    }

    void ExecCalling1st(WdMatrix*, float) override {
        // Placements are appended below, so a second start without this would draw the old ones
        // too.
        _release();
        for (const Placement& placement : requireKeys(param.placements)) {
            place(&placements_.emplace_back(), placement);
        }
        if (!isUnusable() && requireCount(param.count, 0)) {
            makeSet();
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        KfParticleBillboard_SetAccelerationPlusV0(set_.get(), param.accelerationPlusVelocity);
        // The leaf's colour is handed over anew at each step, so changes to it reach the
        // particles.
        if (param.useLeafColor) {
            KfParticleBillboard_SetBaseColor(set_.get(), &leaf_->color);
        }
        // The calculator gets a point in time, not a step: with an offset of 30, a counter at 0 is
        // calculated as 30.
        const float time = GetMyCounter() + param.timeOffset;
        KfVector blown;
        if (wind_) {
            // The wind has to advance before its velocity is read. The velocity times the step is
            // the distance blown in this step: 2 at a step of 0.5 gives 1.
            wind_->_SetWindInnerSet(step);
            blown = {wind_->velocity() * step, 0};
        }
        if (param.orbit == Record::kStill) {
            KfParticleBillboardCalculateOrbit(set_.get(), time, matrix);
        } else if (param.orbit == Record::kWindy || param.orbit == Record::kZeroWind) {
            KfParticleBillboardCalculateOrbit_WithWind(set_.get(), time, &blown, matrix);
        }
    }

    void ExecCallingAfter(WdMatrix*, float) override { _release(); }

    /// The particles are born where the leaf is, and fly on from there in the world.
    void carry(const WdMatrix& move) override { KfParticleBillboardCarry(set_.get(), &move); }

    void DrawCallingNow(WdMatrix*, float) override {
        TkTexture* texture = leaf_->GetTexturePtr();
        // Leaves before any drawing state is touched when there is no texture or no such surface.
        if (!texture || !texture->surface(param.surface)) {
            return;
        }
        // Both scopes come before the changes to the environment and the matrix, and last until
        // the function returns.
        const TkAttributeScope savedAttribute(*g_pEnv);
        const TkMatrixScope savedMatrix;
        g_pEnv->SetTexture(texture, param.surface);
        g_pEnv->attribute.blendType = static_cast<int8_t>(param.blend);
        // One calculated set serves all placements: three give three copies, and an empty list
        // draws nothing.
        for (const WdMatrix& placement : placements_) {
            TkMatrixSet(&placement);
            TkParticleBillboardDraw(set_.get());
        }
    }

private:
    // The block comes from a plain ::operator new with a size known only at run time, so it must
    // go back through ::operator delete. A default deleter would not match that allocation.
    struct FreeBlock {
        void operator()(KfParticleBillboard* set) const { ::operator delete(set); }
    };

    void makeSet() {
        const KfParticleBillboardParam start = calculatorParam(param);
        // The size depends on the same parameters that Init receives, so both must be given the
        // same start. The setters below work on the block and therefore follow Init.
        set_.reset(
            static_cast<KfParticleBillboard*>(::operator new(KfParticleBillboardCalcSize(&start))));
        KfParticleBillboard* set = set_.get();
        KfParticleBillboardInit(set, &start, param.evenBirth != 0);
        if (param.hasSecondMiddleColor) {
            KfParticleBillboard_SetColorMiddle2(set, &param.secondMiddleColor);
        }
        KfParticleBillboard_SetRotationPatternAnimation(set, param.rotationPattern,
                                                        param.rotationPatternPeriod);
        if (param.scaleRatioY != 1) {
            KfParticleBillboard_SetScaleRatioY(set, param.scaleRatioY);
        }
        if (!param.birthEndFade) {
            KfParticleBillboard_BirthEndFadeOFF(set);
        }
    }

    void _release() {
        set_.reset();
        placements_.clear();
    }

    std::unique_ptr<KfParticleBillboard, FreeBlock> set_;
    std::vector<WdMatrix> placements_;
    // Not touched by _release, so a restart carries on with the wind as it stood.
    std::optional<Wind> wind_;
};

} // namespace

void attachCalculatedParticleModules(FdkMomServer& server) {
    attach<_fdmParticleBillboard>(server);
}

} // namespace fdm
