/*
 * Runs the shared frame of body-and-model objects; when the life step answers false, nothing after
 * it runs, the camera offer included.
 */
#include "game/object/animated_object.h"

void TObjAnimated::calc() {
    if (!alivetimer())
        return;
    procAI();
    procModule();
    targetLost = body.bAttachEnd;
    offerCameraTarget(cameraWeight_);
}

void TObjAnimated::draw() {
    if (isDrawable())
        sequencer.draw();
}

TaskHandle TObjAnimated::setAttach(const _sMatrix34* matrix, TaskHandle target) {
    body.setAttach(matrix, target);
    return taskId;
}
