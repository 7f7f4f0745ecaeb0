#pragma once

#include "content/kit/image.h"
#include "content/kit/motion/clips.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/standard_model.h"

#include <optional>

namespace view {

/// The game's 3D and 2D views over a chequered ground, in its daylight. Needs the running engine.
class Studio {
public:
    enum class Mood { Bright, Dim };

    explicit Studio(Mood mood);
    ~Studio();

    _sSceneManager& view() { return view_; }

    /// What `queue` puts into the views, at half the window's size, under a label of up to two
    /// lines. The ground lies at the height `ground`, if that is given.
    /// `direct` runs before the view takes its camera, and may still move that.
    kit::Image photograph(const std::function<void()>& queue, const kit::Shot& shot,
                          std::optional<float> ground, const std::string& label,
                          const std::function<void()>& direct = {});

private:
    void aim(const kit::Shot& shot);
    void stamp(kit::Image& image, const std::string& label);

    _sColor8 backdrop_;
    _sSceneManager view_;
    _sSceneManager overlay_;
    _sCamera camera_;
    _sLight sun_;
    _sLight fill_;
    _sStandardModel ground_;
};

} // namespace view
