#pragma once

#include "effect/kernel/tk_container.h"
#include "effect/kernel/wd_matrix.h"
#include "foundation/object/object.h"

namespace _sSerial {
class _sSceneDatabase;
class _sTexture;
} // namespace _sSerial
namespace delvin_text_table_peltrano {
class DelvinTextTable;
}
namespace oxa {
class AnimDatabase;
}

/// A scene database whose textures are the "surfaces" that primitives choose from.
class TkTexture : public TkContainer {
public:
    /// In texels.
    struct Size {
        float width = 0, height = 0;
    };

    explicit TkTexture(_sSerial::_sSceneDatabase* database) : database_(database) {}
    ~TkTexture() override;

    /// Destroys the database at once; the engine frees it after the next draw phase.
    bool Destroy() override;

    /// Null once it has been destroyed.
    _sSerial::_sSceneDatabase* database() const { return database_; }
    int32_t surfaceCount() const;
    /// Null, and a size of zero, when there is no such surface.
    _sSerial::_sTexture* surface(int32_t index) const;
    Size surfaceSize(int32_t index) const;

protected:
    void destroyDatabase();

private:
    _sSerial::_sSceneDatabase* database_;
};

/// A scene database with models. Data may also name it where a texture is wanted.
class TkModel : public TkTexture {
public:
    TkModel(_sSerial::_sSceneDatabase* database, bool ownsDatabase)
        : TkTexture(database), ownsDatabase_(ownsDatabase) {}
    /// An owned database is destroyed here, or by `Destroy` while
    /// `KivFandrellSystem::_bEnableDelayRelease` is off.
    ~TkModel() override;

    bool Destroy() override;

private:
    bool ownsDatabase_;
};

/// An animation database.
class TkMotion : public TkContainer {
public:
    explicit TkMotion(oxa::AnimDatabase* database) : database_(database) {}

    /// Destroys the database at once.
    bool Destroy() override;

    oxa::AnimDatabase* database() const { return database_; }
    /// The number of frames; 0 without a database.
    float GetMaxMotionFrame() const;
    /// Motions are only evaluated on a `TkObject3D`: nothing is written.
    bool GetLocalMatrix(WdMatrix*, const TkModel*, float /*frame*/, int32_t /*node*/) const {
        return true;
    }

private:
    oxa::AnimDatabase* database_;
};

/// The engine has no morphing, so this motion stays at frame 0.
class TkMorphMotion : public TkContainer {
public:
    void SetFrame(float) {}
    void AddFrame(float) {}
    float GetFrame() const { return 0; }
    float GetMaxMotionFrame() const { return 0; }
};

/// A text table.
class TkDelvinFont : public TkContainer {
public:
    using Table = delvin_text_table_peltrano::DelvinTextTable;

    explicit TkDelvinFont(peltrano::Ref<Table> table) : table_(std::move(table)) {}

    /// Lets go of the table at once.
    bool Destroy() override;

    Table* table() const;

private:
    peltrano::Ref<Table> table_;
};
