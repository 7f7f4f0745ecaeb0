#pragma once

#include "engine/math/vector.h"

#include <array>

enum PlantAnimation : int32_t { kPlantLoop, kPlantShot, kPlantCrush, kPlantAnimationCount };

/// One kind of swaying plant. Lengths are those of a plant at scale 1.
struct SArrangeObject {
    const char* modelFile;
    const char* skeletonName;
    std::array<const char*, kPlantAnimationCount> animationFiles;
    float screenRadius;
    float bodyRadius;
    const char* collisionFile; ///< Null for a plant that shots pass.
    _sVector3d bodyOffset = {};
    bool rustles = false; ///< When a body pushes into it.
};

/// Null unless the arrangement number is a plant's.
const SArrangeObject* plantOfNumber(int32_t number);
