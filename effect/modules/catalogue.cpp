/*
 * Registers all the effect module families with one server, which is how their record ids become
 * known to it. A family whose attach function is not called here stays unregistered, even if it is
 * declared in the catalogue.
 */
#include "effect/modules/catalogue.h"

#include "effect/kernel/kiv_fandrell_system.h"

// The server must not be null, as it is dereferenced for every family.
void KivFandrellSystem::initializeMomentums(FdkMomServer* server) {
    fdm::attachTranslateModules(*server);
    fdm::attachRotateModules(*server);
    fdm::attachScaleModules(*server);
    fdm::attachPlacementModules(*server);
    fdm::attachSendParamModules(*server);
    fdm::attachColorModules(*server);
    fdm::attachTextureAnimationModules(*server);
    fdm::attachUvScrollModules(*server);
    fdm::attachCameraModules(*server);
    fdm::attachMotionSetModules(*server);
    fdm::attachNoticeModules(*server);
    fdm::attachTextModules(*server);
    fdm::attachScreenTextureModules(*server);
    fdm::attachPooledParticleModules(*server);
    fdm::attachLineExModule(*server);
    fdm::attachSparklingTailModule(*server);
    fdm::attachTailModules(*server);
    fdm::attachNodeBeltModule(*server);
    fdm::attachThunderModule(*server);
    fdm::attachCalculatedParticleModules(*server);
}
