#pragma once

#include "engine/math/color.h"
#include "game/collision/no_model_module.h"
#include "game/score/enemy_displays.h"

#include <vector>

/// Markers on the screen that show the players what to shoot. Setters act on all markers; the
/// markers' effects end with `del` or the destructor.
class HVZSightBase {
public:
    enum SightType : int32_t {
        kSightPlain = 0,
        kSightOneShot = 1,
        kSightShowsLife = SightDisplay::kTypeGauge, ///< The ring shows the life in five stages.
        kSightTypeCount = 5,
    };

    /// Its `value` and `valueMax` are its life.
    struct SSight : SightDisplay {
        _sVector3d offset; ///< In the axes of the matrix.
        _sVector3d position;
        float radius = 6;
        float screenRadius = 0;
        HVZCollisionNoModelModule collision;
    };

    HVZSightBase() = default;
    virtual ~HVZSightBase() { HVZSightBase::del(); }
    HVZSightBase(const HVZSightBase&) = delete;
    HVZSightBase& operator=(const HVZSightBase&) = delete;

    /// One marker, off, that follows what must outlive it.
    virtual void init(const _sMatrix34* matrix);
    virtual void init(const _sVector3d* position);
    virtual void del();
    /// While on: places and shows the markers.
    virtual void calc();
    /// Replaces the markers by `count` new ones.
    virtual void initStruct(int32_t count);

    /// Shows the markers that have life left.
    virtual void setON();
    virtual void setOFF();
    virtual void setRadius(float radius);
    virtual void setColor(_sColor8 color);
    virtual void setOffset(_sVector3d offset);
    /// Sets the maximum too.
    virtual void initLife(float life);
    virtual void setLife(float life);
    virtual void setSightType(int32_t type);

    /// Frames for which it has been on.
    virtual int32_t getCounter() const { return counter_; }
    virtual int32_t getSightNum() const { return int32_t(sights_.size()); }
    /// Whether a marker with life is left.
    virtual bool isValid() const;
    virtual float getProjectLength(const _sVector3d& position, float length) const;
    virtual _sVector3d getProject(const _sVector3d& position) const;

    bool isON() const { return on_; }
    /// Null when there is no such marker.
    SSight* getSight(int32_t index);
    const SSight* getSight(int32_t index) const;

protected:
    /// Finds marker `index` in the world and on the screen.
    void place(int32_t index);
    /// `percent` fills the timer ring.
    static void show(SSight& sight, float scale, float percent);

    const _sMatrix34* matrix_ = nullptr; ///< One for each marker.
    const _sVector3d* position_ = nullptr;
    std::vector<SSight> sights_;
    int32_t counter_ = 0;
    bool on_ = false;
};

/// Markers that must be shot in time. The owner looks for hits, applies them with `decLife`, and
/// then calls `calc`, which forgets them.
class HVZSightTimeModule : public HVZSightBase {
public:
    using HVZSightBase::init;
    /// `count` markers, off, on as many `matrices`. They warn during the last `warning` frames
    /// before `timeUp`; a negative time never runs out. With `collision` shots can hit them.
    void init(const _sMatrix34* matrices, int32_t timeUp, int32_t warning, int32_t count,
              bool collision, int32_t type);
    /// Starts the time again.
    void reinit(int32_t timeUp, int32_t warning);
    /// Leaves the frame counter alone.
    void setTime(int32_t timeUp, int32_t warning);
    void calc() override;
    void setOFF() override;

    int32_t getTotalTime() const { return timeUp_; }
    bool isTimeUp() const { return timeUp_ >= 0 && counter_ >= timeUp_; }

    /// The hit record of a marker that was shot since the last `calc`, else null.
    HVZCollisionNoModelModule* checkCollisionNoModel(int32_t index);
    /// Null without collision.
    HVZCollisionNoModelModule* get_colli_nomodel_mod(int32_t index);
    /// Answers whether that broke the marker.
    bool decLife(float power, int32_t index);
    /// Whether a screen point lies in a marker that is on.
    bool check_hit_in_sight(int32_t index, _sVector3d screen) const;
    int32_t get_sight_type(int32_t index) const;
    /// False unless the marker is on.
    bool debug_get_pos(int32_t index, _sVector3d& out) const;

    void setSightColliMatrixPointer(const _sMatrix34* matrix, int32_t index);
    /// Undoes a scale that the marker's matrix has.
    void setSightColliScale(float scale, int32_t index);
    /// Whether `decLife` plays the cues of a hit and a break. It does at first.
    void set_EnableSoundHitBreak(bool on) { soundsHits_ = on; }
    /// Whether the markers swell as the time runs out.
    void set_EnableTimeUpScale(bool on) { scalesAtEnd_ = on; }
    /// Not 0: they shrink instead.
    void set_scale_up_down(int32_t down) { shrinks_ = down != 0; }

private:
    bool isWarning() const { return timeUp_ >= 0 && !isTimeUp() && timeUp_ - counter_ <= warning_; }
    float markerScale() const;
    void playCues() const;
    void linkCollision(int32_t index);

    std::vector<float> collisionScales_; ///< Empty without collision.
    int32_t timeUp_ = 0;
    int32_t warning_ = 0;
    bool soundsHits_ = true;
    bool scalesAtEnd_ = false;
    bool shrinks_ = false;
};
