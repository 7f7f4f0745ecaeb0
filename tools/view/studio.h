#pragma once

#include "content/kit/image.h"
#include "content/kit/motion/clips.h"
#include "engine/render/scene/light.h"
#include "engine/render/scene/scene_manager.h"
#include "engine/render/scene/standard_model.h"

#include <optional>

namespace view {

class Exhibit;

/// A lit view of the whole window, with a chequered ground. Needs the running engine.
class Studio {
public:
    Studio();
    ~Studio();

    _sSceneManager& view() { return view_; }

    /// The exhibit at half the window's size, under a label of up to two lines. The ground lies at
    /// the height `ground`, if that is given.
    kit::Image photograph(Exhibit& exhibit, const kit::Shot& shot, std::optional<float> ground,
                          const std::string& label);

private:
    void aim(const kit::Shot& shot);
    void stamp(kit::Image& image, const std::string& label);

    _sSceneManager view_;
    _sCamera camera_;
    _sLight sun_;
    _sLight fill_;
    _sStandardModel ground_;
};

} // namespace view
