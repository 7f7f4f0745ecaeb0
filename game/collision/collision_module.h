#pragma once

#include "engine/math/matrix34.h"
#include "game/collision/check_module.h"

/// Who produced the hit in the result record.
struct HVZColliExResult {
    HVZCollisionModule* m_pModule = nullptr;
    const _sMatrix34* m_pMatrix = &_sMatrix34::unit; ///< What places the shape that was hit.
    tagNL_COLLI_RESULT m_Result;                     ///< The hit in that shape's own frame.
};

inline HVZColliExResult g_hvzColliResult;

inline HVZColliExResult* hvzGetColliExResult() {
    return &g_hvzColliResult;
}

/// For modules that compute their hits themselves. Null stands for no matrix.
inline void hvzSetColliExResult(HVZCollisionModule* module, const _sMatrix34* matrix,
                                const tagNL_COLLI_RESULT& result) {
    g_hvzColliResult = {module, matrix ? matrix : &_sMatrix34::unit, result};
}

/// Something that the collision manager finds through a link.
///
/// A query gets the link's `m_pData` as `data`, and a checker that may be null. It answers the type
/// word of its hit or 0, and leaves a hit in the result record, in world space, and in
/// `g_hvzColliResult`.
class HVZCollisionModule {
public:
    using Checker = HVZCollisionCheckModule;

    virtual ~HVZCollisionModule() = default;

    /// Unless overridden, these two take `data` as polygon data, placed by matrix 0.
    virtual int32_t getCollisionL(const Checker* checker, const _sVector3d& end,
                                  const _sVector3d& start, void* data);
    virtual int32_t getCollisionV(const Checker* checker, const _sVector3d& point, void* data);
    /// Unless overridden, searches do not find the module. `resume` is false for the first step.
    virtual int32_t getCollisionSSearchNext(const Checker* checker, const _sVector3d& centre,
                                            float radius, void* data, bool resume);
    virtual int32_t getCollisionCCHSearchNext(const Checker* checker, const _sVector3d& centre,
                                              float radius, void* data, bool resume);

    /// Tells the module of a hit, which is in the result record again. `vector` is a segment's end
    /// minus its start, or the point of any other query. It must not start a query.
    virtual void reportHit(const Checker* checker, const _sVector3d& vector, void* data);

    /// The matrix is read at every query, and must outlive the module's links.
    virtual void setMatrixPtr(const _sMatrix34* matrix, int32_t index) = 0;
    virtual const _sMatrix34* getMatrixPtr(int32_t index) const = 0;

    // The queries on polygon data that `matrix`, which may be null, places in the world. Radii are
    // not scaled.
    int32_t getCollisionLBase(const Checker* checker, const _sVector3d& end,
                              const _sVector3d& start, const int32_t* polygons,
                              const _sMatrix34* matrix);
    int32_t getCollisionVBase(const Checker* checker, const _sVector3d& point,
                              const int32_t* polygons, const _sMatrix34* matrix);
    int32_t getCollisionSSearchNextBase(const Checker* checker, const _sVector3d& centre,
                                        float radius, const int32_t* polygons,
                                        const _sMatrix34* matrix, bool resume);
    int32_t getCollisionCCHSearchNextBase(const Checker* checker, const _sVector3d& centre,
                                          float radius, const int32_t* polygons,
                                          const _sMatrix34* matrix, bool resume);

    /// Turns the data's material codes into type words, unless that is done already.
    static void setColliMask(int32_t* polygons);
    static int32_t maskOf(const Checker* checker) {
        return checker ? checker->m_iColliMask : colli::kAll;
    }

    /// Whether a segment or vertical query with this checker could hit the module at all. The
    /// manager passes over those that cannot, which spares a call for each of a swarm's members.
    bool maySee(const Checker* checker) const { return (maskOf(checker) & answerableTypes_) != 0; }
    /// The chain of a grid cell that its links join (`colli::sightClassOf`). Searches walk only
    /// class 0, so a module that searches can find stays there.
    int32_t sightClass() const {
        return answersSearches_ ? 0 : colli::sightClassOf(answerableTypes_);
    }

protected:
    /// The types that its segment and vertical queries can answer; all unless the module knows.
    /// A module that changes them while linked moves its links with `HVZCollisionLink::rejoin`.
    int32_t answerableTypes_ = colli::kAll;
    /// False for a module whose search steps never find anything.
    bool answersSearches_ = true;

    /// `nlTypeCollisionSSearchNext` or its twin for circles.
    using SearchStep = int32_t (*)(const _sVector3d* centre, float radius, int32_t type);

    /// From the world into the frame that `matrix` places.
    static _sMatrix34 inverseOf(const _sMatrix34* matrix) {
        return matrix ? matrix->inverseUnmirrored() : _sMatrix34::unit;
    }
    /// Claims the hit that the result record holds in the frame of `matrix`, moves it to the world
    /// and measures it from `origin`. Answers its type word; a miss stays as it is.
    int32_t finishHit(const _sMatrix34* matrix, const _sVector3d& origin);

private:
    int32_t searchNext(SearchStep step, const Checker* checker, const _sVector3d& centre,
                       float radius, const int32_t* polygons, const _sMatrix34* matrix,
                       bool resume);
};
