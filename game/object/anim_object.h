#pragma once

#include "game/object/animated_object.h"
#include "game/object/counted.h"

/// One animation on one model, placed from outside: creators point the body at a placement (often
/// `attachMatrix`, a copy that they fill), a ride or another object, and the animation moves the
/// model relative to it. With `kEndAtAnimationEnd` the model freezes on its last frame once the
/// animation has played through, and the object ends then, or with another attach mode once it is
/// off the screen. A missing animation counts as played through.
class TObjAnim : public TObjAnimated, public Counted<TObjAnim> {
public:
    enum EndMode : int32_t { kEndAtAnimationEnd = 1, kEndNever = 2 };

    TObjAnim(const char* model, const char* animation);

    void procAI() override;
    void procModule() override;
    void finish() {}

    int32_t endMode = kEndAtAnimationEnd;
    _sMatrix34 attachMatrix;

private:
    void init(const char* model, const char* animation);
    bool hasPlayedThrough() const;
};

/// Also adds the strands that the model's skeleton asks for.
TObjAnim* new_ObjAnim(const char* model, const char* animation);
