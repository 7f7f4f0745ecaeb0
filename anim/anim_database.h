#pragma once

#include "anim/records/camera_property.h"
#include "anim/records/custom_parameter.h"
#include "anim/records/material_track.h"
#include "anim/records/node_track.h"
#include "anim/records/scene_node_property.h"
#include "anim/records/scene_property.h"

#include <string>

namespace oxa {

/// The root object of an animation file (".oxa"), and the registry of those that are loaded.
///
/// The registry owns its databases, under ids that count from 1, until `destroy` or `terminate`;
/// everybody else keeps plain pointers. Its operations may be called from any thread.
class AnimDatabase : public peltrano::Object {
    PELTRANO_CLASS(AnimDatabase, peltrano::Object);

public:
    class LoadObj; // anim/background_load.h

    /// Of the registry that the first load sets up when `initialize` has not been called.
    static constexpr uint32_t kDefaultCapacity = 1024;

    /// Sets the registry up and binds the extension "oxa". Does nothing while it exists.
    static void initialize(uint32_t capacity);
    /// Releases every database and reservation, and the registry itself.
    static void terminate();

    /// Loads under `id`, or under the first free one for 0. Null when the file is unreadable,
    /// broken or no animation, and when the id is taken, reserved or beyond the capacity.
    static AnimDatabase* createFromFile(const char* path, uint32_t id);
    /// The same for an uncompressed image, which is needed only during the call. A reserved id is
    /// accepted, and for a taken one the database that has it is returned.
    static AnimDatabase* createFromMemory(const void* data, size_t size, uint32_t id);
    /// Enters `database` under `id` in place of whatever has it, taking over the caller's
    /// reference. False, and the reference stays, for a null database or an impossible id.
    static bool registAnimDatabase(AnimDatabase* database, uint32_t id);

    /// The first database that was registered with this animation name, or null.
    static AnimDatabase* get(const char* name);
    /// Null for an id that is free, reserved or impossible.
    static AnimDatabase* getByID(uint32_t id);
    /// The lowest id that is neither taken nor reserved, or 0.
    static uint32_t searchEmptyID();

    /// Takes the database out of the registry and drops the registry's reference. The name that it
    /// was registered with goes too, even when it leads to another database.
    void destroy();

    /// 0 until the database is registered.
    uint32_t getID() const { return _id; }
    /// Empty for a database without a header.
    const char* getName() const;
    /// Changes the header's name. `get` goes on knowing the database by its former one.
    void setName(const char* name);
    /// 0 for a database without a header.
    int32_t getFrameCount() const { return _pSceneProperty ? _pSceneProperty->_frameNumber : 0; }
    /// Null when there is no such camera.
    CameraProperty* getCamera(size_t index = 0) const {
        return index < _cameraPropertyVector.size() ? _cameraPropertyVector[index].get() : nullptr;
    }

    peltrano::Ref<SceneProperty> _pSceneProperty;
    peltrano::ObjectVector<CameraProperty> _cameraPropertyVector;
    /// Node tracks in object form. When there are any, the compact ones are not played.
    peltrano::ObjectVector<SceneNodeProperty> _sceneNodePropertyVector;
    peltrano::ObjectVector<CustomParameterSetProperty> _customParameterSetVector;
    peltrano::Vector<SceneNodePropertyPrimitive> _sceneNodePrimitiveVector;
    peltrano::Vector<MaterialColorPropertyPrimitive> _materialColorPrimitiveVector;
    peltrano::Vector<TexturePropertyPrimitive> _texturePrimitiveVector;

private:
    class Registry;

    /// Keeps `id`, or the first free one for 0, from other loads. Answers the id, or 0 for none.
    static uint32_t reserve(uint32_t id);
    void numberNodeProperties();

    uint32_t _id = 0;
    std::string registeredName_;
};

} // namespace oxa
