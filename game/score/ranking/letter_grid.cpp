/*
 * Moves the keys of the name entry and draws them over a floor that never ends. A key goes from
 * Waiting through Flying to Ready; `take` sends it round again, while `burstFrom` leaves it Gone.
 * `animateKeys` advances these states and `draw` turns them into matrices, so a frame calls them
 * in this order. The matrix in each key's model is shared: `positionOf` reads from it where the
 * key was last drawn.
 */
#include "game/score/ranking/letter_grid.h"

#include "engine/math/random.h"
#include "engine/render/scene/scene_manager.h"
#include "game/player/camera/camera_manager.h"
#include "game/render/shadow_flags.h"
#include "game/score/screens/screen_parts.h"
#include "game/stage/bank_manager.h"

namespace {

constexpr CueId kCueKeyFlying = 0x046E0A05;

constexpr int32_t kFlyFrames = 50;
constexpr float kFlyDistance = 60;
constexpr _sVector3d wobblePeriod{180, 240, 300};
constexpr float kWobbleDegrees = 5;

constexpr _sVector3d kNearestFloor{20, -30, 520};
constexpr float kFarthestFloorZ = -1980;
constexpr float kBackdropZ = -2980;
constexpr float name_entry_stage_speed = -1;
constexpr float kSceneryYaw = 0.2617994f;

int32_t drawBelow(uint32_t limit) {
    return static_cast<int32_t>(_sRandom::getRandMT_U32() % limit);
}

void load(_sStandardModel& model, const char* file, const char* shape) {
    if (g_pBankManager) {
        g_pBankManager->initModel(&model, file, shape);
    }
}

void put(_sStandardModel& model, const _sMatrix34& matrix) {
    // Stored even when nothing can be queued, since `positionOf` reads a key's place from here.
    model.mtxWorld = matrix;
    if (model.getShapeHeader() && mainView()) {
        mainView()->addModel(&model);
    }
}

} // namespace

LetterGrid::LetterGrid() {
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        if (const int32_t code = keyCodeOf(cell); code != kNoKey) {
            Key& key = letters[cell];
            key.state = Key::State::Waiting;
            key.wobbleFrame = drawBelow(600);
            load(key.model, kAlphabetFile, entry_char_model_string(code).c_str());
            key.model.mtxWorld = _sMatrix34::fromTranslation(gridPosOf(cell));
        }
    }
    _sVector3d position = kNearestFloor;
    for (Piece& piece : floorPieces) {
        load(piece.model, kEntrySceneryFile, kEntryFloorModel);
        setStateShadowCasterReceiver(&piece.model, true);
        piece.position = position;
        position.z -= kEntryFloorLength;
    }
    load(backdrop.model, kEntrySceneryFile, kEntryBackdropModel);
    backdrop.position = {kNearestFloor.x, kNearestFloor.y, kBackdropZ};
}

_sVector3d LetterGrid::project(const _sVector3d& point) {
    _sVector3d pixel;
    if (const acpCamera* camera = currentCamera()) {
        camera->getProject(pixel, point);
    }
    return pixel;
}

int32_t LetterGrid::cellAt(const _sVector2d& pixel) {
    const _sVector3d first = project(gridPosOf(0));
    // Cell 11 lies one column and one row away from cell 0, so the difference is the size of one
    // cell in pixels.
    const _sVector3d size = project(gridPosOf(char_horizon_num + 1)) - first;
    const float column = std::floor((pixel.x - (first.x - size.x / 2)) / size.x);
    const float row = std::floor((pixel.y - (first.y - size.y / 2)) / size.y);
    const float index = row * char_horizon_num + column;
    // Negated so that NaN, which a cell size of zero can give, fails as well and does not reach
    // the conversion to an integer.
    if (!(column >= 0 && column < char_horizon_num && row >= 0 && index < kCellCount)) {
        return kNoCell;
    }
    const int32_t cell = _sMath::toInt(index);
    // Cells 47 and 49 have no key of their own and count as 48.
    return std::abs(cell - kEndCell) <= 1 ? kEndCell : cell;
}

bool LetterGrid::isReady(int32_t cell) const {
    return cell != kNoCell && letters[cell].state == Key::State::Ready;
}

void LetterGrid::nudge(int32_t cell, float direction) {
    // Shake 90 is a crest of the swing in `wobble`: strength 0.75 gives 75 * sin 810°, which is 75
    // degrees, so the key jerks aside at once.
    letters[cell].shake = 90 - drawBelow(5);
    letters[cell].shakeSign = direction;
}

void LetterGrid::shatter(int32_t cell, Key::State next) {
    if (g_pFandrell) {
        g_pFandrell->beginSpecialEffectP(kSpecialWoodBurst, positionOf(cell));
    }
    letters[cell].state = next;
}

void LetterGrid::take(int32_t cell) {
    shatter(cell, Key::State::Waiting);
}

bool LetterGrid::burstFrom(int32_t cell) {
    constexpr int32_t kKeysPerSound = 5;
    // Breaks one key per call. With the frame number as the cell, frames 0 to 39 break cells 0 to
    // 39, frame 40 skips the gap to 46, frame 41 breaks 48, and frame 42 finds nothing.
    for (; cell < kCellCount; ++cell) {
        if (letters[cell].state != Key::State::Gone) {
            shatter(cell, Key::State::Gone);
            if (cell % kKeysPerSound == 1) {
                playOnScreen(kCueKeyBreaks);
            }
            return true;
        }
    }
    return false;
}

void LetterGrid::animateKeys() {
    for (Key& key : letters) {
        switch (key.state) {
        case Key::State::Waiting:
            key.flyFrames = 1;
            key.state = Key::State::Flying;
            break;
        case Key::State::Flying:
            fly(key);
            break;
        case Key::State::Ready:
            wobble(key);
            break;
        case Key::State::Gone:
            break;
        }
    }
}

void LetterGrid::fly(Key& key) {
    // `flyFrames` starts at 1, so a key is Ready after 49 calls.
    if (key.flyFrames++ == kFlyFrames / 2) {
        playOnScreen(kCueKeyFlying);
    }
    if (key.flyFrames >= kFlyFrames) {
        key.shake = 150 - drawBelow(30);
        key.shakeSign = 1;
        key.state = Key::State::Ready;
    }
}

void LetterGrid::wobble(Key& key) {
    const auto time = static_cast<float>(++key.wobbleFrame);
    const auto sway = [time](float period) {
        return kWobbleDegrees * sinDegrees(360 * time / period);
    };
    key.shake = std::max(key.shake - 1, 0);
    const float strength = static_cast<float>(key.shake) / 120;
    // The swing repeats every 40 frames and dies away: shake 50 gives 41.7 degrees, shake 10 only
    // 8.3.
    const float swing = key.shakeSign * strength * 100 * sinDegrees(strength * 1080);
    key.rotation =
        _sVector3d(sway(wobblePeriod.x), sway(wobblePeriod.y) + swing, sway(wobblePeriod.z)) *
        _sMath::kRadiansPerDegree;
}

_sMatrix34 LetterGrid::poseOf(const Key& key, int32_t cell) {
    const _sMatrix34 turned = _sMatrix34::rotationZYX(key.rotation);
    if (key.state == Key::State::Ready) {
        return turned.withTranslation(gridPosOf(cell));
    }
    // It swings in round the camera, from a quarter turn away.
    const float left = 1 - static_cast<float>(key.flyFrames) / kFlyFrames;
    const float side = cell % char_horizon_num < char_horizon_num / 2 ? -1.0f : 1.0f;
    // The square root holds the key back until late: with a quarter of the flight left it is still
    // 30 of the 60 units away, though only 22.5 of the 90 degrees remain.
    const _sVector3d behind(0, 0, -kFlyDistance * std::sqrt(left));
    return _sMatrix34::rotationY(side * _sMath::kHalfPi * left) *
           turned.withTranslation(gridPosOf(cell) + behind);
}

void LetterGrid::draw() {
    for (int32_t cell = 0; cell < kCellCount; ++cell) {
        if (Key& key = letters[cell]; key.state != Key::State::Gone) {
            put(key.model, poseOf(key, cell));
        }
    }
    drawScenery();
}

void LetterGrid::drawScenery() {
    const _sMatrix34 yaw = _sMatrix34::rotationY(kSceneryYaw);
    for (Piece& piece : floorPieces) {
        // The last stays, and so hides the place where the others vanish.
        if (&piece != &floorPieces.back()) {
            const float z = piece.position.z + name_entry_stage_speed;
            // The five moving pieces of 500 fill exactly the 2500 units from -1980 to 520, so a
            // piece that jumps to the front leaves no gap. The jump drops any overshoot, so the
            // speed must land on -1980 exactly, as -1 does.
            piece.position.z = z <= kFarthestFloorZ ? kNearestFloor.z : z;
        }
        put(piece.model, yaw * _sMatrix34::fromTranslation(piece.position));
    }
    put(backdrop.model, yaw * _sMatrix34::rotationY(_sMath::PI).withTranslation(backdrop.position));
}
