#pragma once

#include "engine/render/scene/standard_model.h"
#include "game/score/ranking/key_layout.h"

#include <array>

/// The name entry's 3D scene: its keys, over a floor that runs away from the camera.
class LetterGrid {
public:
    LetterGrid();

    /// The cell under a window pixel, or `kNoCell`. Without a camera there is none.
    static int32_t cellAt(const _sVector2d& pixel);
    /// Where a point of the scene appears in the window.
    static _sVector3d project(const _sVector3d& point);

    /// Whether the cell has a key that can be taken.
    bool isReady(int32_t cell) const;
    _sVector3d positionOf(int32_t cell) const { return letters[cell].model.mtxWorld.translation(); }

    /// A sight has come onto the key, which swings to the left or the right (-1).
    void nudge(int32_t cell, float direction);
    /// Shatters the key, and has it fly in anew.
    void take(int32_t cell);
    /// Shatters the first key that is left from that cell on, for good; false when there is none.
    bool burstFrom(int32_t cell);

    void animateKeys();
    /// Moves the floor on, and queues everything.
    void draw();

private:
    struct Key {
        enum class State { Waiting, Flying, Ready, Gone };

        _sStandardModel model;
        State state = State::Gone;
        _sVector3d rotation;
        int32_t flyFrames = 0;
        int32_t wobbleFrame = 0;
        int32_t shake = 0; ///< Frames left.
        float shakeSign = 1;
    };
    struct Piece {
        _sStandardModel model;
        _sVector3d position;
    };

    static constexpr size_t kFloorPieceCount = 6;

    static void fly(Key& key);
    static void wobble(Key& key);
    static _sMatrix34 poseOf(const Key& key, int32_t cell);
    void shatter(int32_t cell, Key::State next);
    void drawScenery();

    std::array<Key, kCellCount> letters;
    std::array<Piece, kFloorPieceCount> floorPieces;
    Piece backdrop;
};
