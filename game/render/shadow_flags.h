#pragma once

// How models take part in shadowing. A setting lasts until another replaces it, so it is made once,
// after loading. Null, and whatever has no model or state, is skipped.
//
// The State forms mark materials, which all instances of a database share; the Model forms mark
// instances, and override their materials. With `lsg` the shaders also get the constants of light
// scattering, water and the spot light, as the stage's surfaces need.

class _sModel;
class _sTree;

namespace _sSerial {
class _sSceneDatabase;
}

/// What the `pUserData` of a marked state or model points at.
struct ShadowRecord {
    bool caster;
    bool receiver;
    /// False: the model is drawn before it enters the shadow map.
    bool selfShadowing;
};

inline constexpr ShadowRecord SUD_SCSR{true, true, true};
inline constexpr ShadowRecord SUD_SCND{true, false, true};
inline constexpr ShadowRecord SUD_NDSR{false, true, true};
inline constexpr ShadowRecord SUD_SCSR_NS{true, true, false};

// setStateShadowCasterReceiver, setStateShadowCaster, setStateShadowReceiver and
// setStateShadowCasterReceiverNoSelf; setModelShadowCasterReceiver, setModelShadowCaster,
// setModelShadowReceiver and setModelShadowCasterReceiverNoSelf.
// `name` is a scene file of the banks, which is loaded if need be.
#define HVZ_SHADOW_KINDS(X) X(CasterReceiver) X(Caster) X(Receiver) X(CasterReceiverNoSelf)
#define HVZ_DECLARE_SHADOW_SETTERS(Kind)                                                           \
    void setStateShadow##Kind(const char* name, bool lsg);                                         \
    void setStateShadow##Kind(_sSerial::_sSceneDatabase* database, bool lsg);                      \
    void setStateShadow##Kind(_sModel* model, bool lsg);                                           \
    void setStateShadow##Kind(_sTree* tree, bool lsg);                                             \
    void setModelShadow##Kind(_sModel* model, bool lsg);                                           \
    void setModelShadow##Kind(_sTree* tree, bool lsg);
HVZ_SHADOW_KINDS(HVZ_DECLARE_SHADOW_SETTERS)
#undef HVZ_DECLARE_SHADOW_SETTERS

using DrawCallback = void (*)(void* arg);

// From now on `fn` draws these states, in place of the engine.
void setStateCallBackByDB(_sSerial::_sSceneDatabase* database, DrawCallback fn, void* arg,
                          const void* userData);
void setStateCallBackByModel(_sModel* model, DrawCallback fn, void* arg, const void* userData);
void setStateCallBackByTree(_sTree* tree, DrawCallback fn, void* arg, const void* userData);

/// Only installs the callback: who draws, and the user data, stay as they are.
void setStateCallBack(_sModel* model, DrawCallback fn, void* arg);

// From now on `fn` draws every shape of these models.
void setModelCallBackByModel(_sModel* model, DrawCallback fn, void* arg, const void* userData);
void setModelCallBackByTree(_sTree* tree, DrawCallback fn, void* arg, const void* userData);
