/*
 * Builds one effect that exercises a whole list of module ids at once, for tests that care whether
 * modules run and not what they show. The place of an id in the list is also the number of its
 * leaf control in branch 0, which is how a test finds the leaves of a given module again. The id
 * table has a fixed size: an entry too many does not compile, but one too few is filled up with a
 * zero without any error, so the size and the entries have to change together.
 */
#pragma once

#include "content/kit/effect_builder.h"
#include "content/kit/image.h"
#include "effect/modules/records/module_id.h"

#include <array>

namespace test {

/// The id of every module kind, in the order of registration.
inline constexpr std::array<uint32_t, 90> kModuleIds = {fdm::kTranslateNormal,
                                                        1,
                                                        2,
                                                        3,
                                                        4,
                                                        5,
                                                        6,
                                                        7,
                                                        8,
                                                        9,
                                                        10,
                                                        fdm::kTranslateRandomGoal,
                                                        fdm::kRotateNormal,
                                                        21,
                                                        22,
                                                        23,
                                                        24,
                                                        25,
                                                        26,
                                                        27,
                                                        28,
                                                        29,
                                                        fdm::kRotateAddGoal,
                                                        fdm::kScaleNormal,
                                                        41,
                                                        42,
                                                        43,
                                                        44,
                                                        45,
                                                        46,
                                                        47,
                                                        48,
                                                        49,
                                                        fdm::kScaleAddGoal,
                                                        fdm::kPlaceFanShaped,
                                                        fdm::kPlaceLineShaped,
                                                        fdm::kPlaceSelectLocation,
                                                        fdm::kPlacePolygonShaped,
                                                        fdm::kParticleBillboard,
                                                        fdm::kParticleBillboardEx,
                                                        fdm::kLineEx,
                                                        fdm::kParticleBillboardPV,
                                                        fdm::kSparklingTail,
                                                        fdm::kBlurBelt,
                                                        fdm::kNodeBelt,
                                                        fdm::kBillboardTail,
                                                        fdm::kTurnCamera,
                                                        fdm::kMaterialColorNormal,
                                                        201,
                                                        202,
                                                        203,
                                                        204,
                                                        205,
                                                        fdm::kMaterialColorSetByCamDist,
                                                        fdm::kTextureSurfaceAnimation,
                                                        fdm::kTexturePatternAnimation,
                                                        fdm::kTextureSurfaceAnimationEasy,
                                                        fdm::kTexturePatternAnimationEasy,
                                                        fdm::kTextureListAnimation,
                                                        fdm::kUvScrollByCameraDirection,
                                                        fdm::kUvScrollNormal,
                                                        fdm::kUvScrollSin,
                                                        fdm::kUvSet,
                                                        fdm::kCameraPosition,
                                                        fdm::kCameraTarget,
                                                        fdm::kCameraRoll,
                                                        fdm::kMotionSet,
                                                        fdm::kScreenPerspective,
                                                        fdm::kThunder,
                                                        fdm::kDetachCoordinate,
                                                        fdm::kSimpleNoticeByMotion,
                                                        fdm::kSimpleNoticeNMByMotion,
                                                        fdm::kSimpleNoticeByFrame,
                                                        fdm::kTexScreen,
                                                        fdm::kSendParamNormal,
                                                        701,
                                                        702,
                                                        703,
                                                        704,
                                                        705,
                                                        706,
                                                        707,
                                                        708,
                                                        709,
                                                        710,
                                                        711,
                                                        fdm::kSendParamEqualSpace,
                                                        fdm::kFontSet,
                                                        fdm::kTextBox,
                                                        fdm::kTextBoxEasy};

/// Words enough for the largest parameter record.
inline constexpr size_t kParameterWords = 96;

/// An effect whose leaf control `i` is a textured quad with one module of `ids[i]`, whose
/// parameters are all zero but for `filler`, written into every other word. Three leaves of each
/// are emitted every few frames.
inline kit::EffectBuilder catalogueEffect(const std::vector<uint32_t>& ids, uint32_t filler = 0) {
    // The builder is returned by value and the caller turns it into bytes, so a test can load, cut
    // or alter those bytes as often as it likes from one call.
    kit::EffectBuilder effect;
    // A single small white texture serves all the quads; the index returned here is what ties them
    // to it.
    const int32_t texture = effect.addTexture("plain", {4, 4, _sColor8::white});
    // The effect has one trunk with one branch, so trunk 0 and branch 0 are the numbers to use
    // when looking up its leaves.
    kit::EffectBranch& branch = effect.addTrunk().addBranch();
    // The controls are added in the order of `ids`. An id that appears twice gets two controls, an
    // id without a module is written like the others, and an empty list leaves the branch without
    // controls.
    for (const uint32_t id : ids) {
        // Each module gets a record of the same full size, 96 words or 384 bytes, whatever its
        // kind. A kind whose parameters outgrow kParameterWords would no longer be covered by it,
        // so the constant has to grow with the largest record.
        kit::Params params = kit::Params::zeros(kParameterWords);
        // Starts at word 1 and skips every second one, so words 1, 3 and so on up to 95 are
        // written, 48 in all, and the even words stay zero. Neighbouring words therefore differ
        // whenever there is a filler. A filler of 0 skips the loop, as the record is zero already.
        for (size_t word = 1; filler != 0 && word < kParameterWords; word += 2) {
            // The offset is in bytes: word 1 is at 4, word 3 at 12 and the last, word 95, at 380,
            // which ends exactly at the 384 bytes of the record.
            params.set(word * 4, filler);
        }
        // The life is three times the interval, so emissions overlap: leaves made at frames 0, 4
        // and 8 are alive together, nine to a control. A run of more than 12 frames also sees
        // leaves come to their end while others are being made.
        branch.addQuad(texture, 1, 1).count(3).every(4).life(12).addModule(id, params);
    }
    return effect;
}

} // namespace test
