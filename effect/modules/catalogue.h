/*
 * Declares the registration functions through which KivFandrellSystem::initializeMomentums fills
 * the module server. A new family needs a declaration here and a call there, as the declaration
 * alone registers nothing.
 */
#pragma once

// A forward declaration is enough, as the functions take the server by reference. Files that call
// into it must include its full definition.
class FdkMomServer;

// Each family keeps its classes to itself and registers them through one of these.

namespace fdm {

void attachTranslateModules(FdkMomServer& server);
void attachRotateModules(FdkMomServer& server);
void attachScaleModules(FdkMomServer& server);
void attachPlacementModules(FdkMomServer& server);
void attachSendParamModules(FdkMomServer& server);
void attachColorModules(FdkMomServer& server);
void attachTextureAnimationModules(FdkMomServer& server);
void attachUvScrollModules(FdkMomServer& server);
void attachCameraModules(FdkMomServer& server);
void attachMotionSetModules(FdkMomServer& server);
void attachNoticeModules(FdkMomServer& server);
void attachTextModules(FdkMomServer& server);
void attachScreenTextureModules(FdkMomServer& server);
void attachLineExModule(FdkMomServer& server);
void attachThunderModule(FdkMomServer& server);
void attachTailModules(FdkMomServer& server);
void attachNodeBeltModule(FdkMomServer& server);
void attachSparklingTailModule(FdkMomServer& server);
void attachPooledParticleModules(FdkMomServer& server);
void attachCalculatedParticleModules(FdkMomServer& server);

} // namespace fdm
