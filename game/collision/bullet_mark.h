#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/core/task.h"

#include <list>

/// The decals that shots leave on scenery. A mark moves with what it lies on, and goes when that
/// goes, when it is old, surplus, far away or behind the camera.
class TBulletMarkManager : public _acpTask<TBulletMarkManager> {
public:
    static inline int32_t s_iDataNumberMax = 32;
    static inline int32_t s_iLifeCount = 1024;  ///< Frames.
    static inline float s_fSqLength = 40000.0f; ///< The squared distance at which a mark goes.
    static inline float s_fScale = 1.0f;
    static inline float s_fFloat = 0.1f; ///< How far a decal lies above its surface.

    /// One mark. On a surface without a decal it is invisible, but counts all the same.
    class CData {
    public:
        CData(const _sVector3d& axis, int32_t type);

        /// A condemned mark is not drawn, never reads its carrier again and goes at the next calc.
        void setDelete(bool condemned) { isCondemned_ = condemned; }
        bool isCondemned() const { return isCondemned_; }
        const _sMatrix34* carrier() const { return carrier_; }
        _sMatrix34 world() const { return *carrier_ * local_; }

        bool hasModel() const { return hasModel_; }
        /// Whether the pass over the marks frees it, with the game camera's view.
        bool isGone(const _sMatrix34& view) const;

        /// Ages the mark by a frame.
        void calc() { ++life_; }
        void draw();

        // These work on the marks of `g_pBulletMarkManager`, if there is one.
        /// Frees the marks that are condemned, old, far from the game camera or behind it, and
        /// ages the others.
        static void calcAll();
        static void drawAll();
        /// Condemns the oldest mark.
        static void dellFirst();
        static void dellMatchMat(const _sMatrix34* carrier);
        /// Frees every mark at once.
        static void dellAll();

    private:
        const _sMatrix34* carrier_;
        _sMatrix34 local_;
        int32_t life_ = 0;
        bool hasModel_ = false;
        bool isCondemned_ = false;
        _sStandardModel model_;
    };

    /// Does what `init` does.
    TBulletMarkManager();
    ~TBulletMarkManager() override;

    /// Becomes the manager, without marks.
    void init();
    /// Frees the marks and is the manager no longer.
    void exit();

    /// Marks the hit that the collision results hold, so call it right after the query. `axis` is
    /// a unit vector in the surface. Without a manager it does nothing, as does the next.
    static void addBulletMark(const _sVector3d& axis, int32_t type);
    /// Condemns the marks on this very matrix.
    static void delBulletMark(const _sMatrix34* carrier);

    void add(const _sVector3d& axis, int32_t type);
    void del(const _sMatrix34* carrier);
    void calc();
    void draw();

    /// Newest first.
    std::list<CData>& marks() { return marks_; }

private:
    /// Condemns the oldest mark if there are too many.
    void dropSurplus();
    void passOverMarks();

    std::list<CData> marks_;
};

inline TBulletMarkManager* g_pBulletMarkManager = nullptr;

void new_BulletMarkManager();
void delete_BulletMarkManager();
