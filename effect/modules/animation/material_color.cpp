/*
 * Computes a colour that is fixed, random, waving, led by goal keys or set by camera distance, and
 * blends it into one of the leaf's two colours. The subclasses only fill `color_`, in `begin` when
 * the window opens or in `ExecCallingNow` on a frame, and the shared `Exec` hands it to
 * `SetColor`. `Exec` does nothing unless the module is affecting, which `ExecCalling1st` sets.
 */
#include "effect/kernel/tk_camera.h"
#include "effect/kernel/tk_env.h"
#include "effect/modules/animation/goal_chain.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/records/colors.h"

#include <utility>

namespace fdm {
namespace {

constexpr uint32_t kColorChannels = kChannels<TkColorReal>;

/// Blends a colour of its own into one of the leaf's two.
template <class Record>
class ColorModule : public Module<Record> {
public:
    using Module<Record>::Module;

    void ExecCalling1st(WdMatrix*, float) final {
        begin();
        this->affecting_ = true;
    }

    void Exec(WdMatrix*, float) final {
        if (!this->affecting_) {
            return;
        }
        const ColorUse& use = this->param.use;
        _fdkLeafStatus& leaf = *this->leaf_;
        this->SetColor(use.second ? &leaf.materialColor : &leaf.color, use.blend, &color_);
        // The flag concerns `color` alone; a blend into `materialColor` leaves it as it was.
        if (!use.second) {
            leaf.flags |= _fdkLeafStatus::kColorSet;
        }
    }

protected:
    virtual void begin() {}

    TkColorReal color_;
};

class _fdmMaterialColorNormal final : public ColorModule<MaterialColorNormal> {
public:
    using ColorModule::ColorModule;

private:
    void begin() override { color_ = param.curve; }
};

class _fdmMaterialColorRandomNormal final : public ColorModule<MaterialColorRandomNormal> {
public:
    using ColorModule::ColorModule;

    void ExecCallingNow(WdMatrix*, float step) override {
        if (dice_.redraws(step)) {
            drawColor();
        }
    }

private:
    void begin() override {
        // For `kRandomEveryFrame` the frame itself draws, and drawing here too would use up a
        // second set of numbers. At a step of 0 neither draws and the colour stays.
        if (dice_.kind != kRandomEveryFrame) {
            drawColor();
        }
    }

    void drawColor() {
        color_ = dice_.drawChannels<TkColorReal>(
            [this](uint32_t i) { return param.curve.channels[i]; }, 0);
    }

    const Dice dice_ = Dice::of(*this, param.curve);
};

template <class Record>
class ColorWave final : public ColorModule<Record> {
public:
    using ColorModule<Record>::ColorModule;

    void ExecCallingNow(WdMatrix*, float step) override {
        // The exchange stands first so that the flag is set whatever the dice say. The very first
        // frame keeps the wave that `begin` drew.
        if (std::exchange(started_, true) && dice_.redraws(step)) {
            begin();
        }
        const float sine = waveSine(wave_.period, wave_.phase, this->GetGTCounter(wave_.counter));
        this->color_ = perChannel<TkColorReal>([&](uint32_t i) {
            const auto [crest, trough] = wave_.extremes[i];
            // A sine of 1 gives the crest and -1 the trough. With 0.8 and 0.2, a sine of 0 gives
            // 0.2 + 0.3 = 0.5.
            return trough + (crest - trough) / 2 * (1 + sine);
        });
    }

private:
    void begin() override { wave_ = dice_.wave(this->param.curve); }

    const Dice dice_ = Dice::of(*this, this->param.curve);
    Wave<TkColorReal> wave_;
    bool started_ = false;
};

/// A chain of goals for each channel, from white. One that is stuck stops alone.
template <class Record>
class ColorGoals final : public ColorModule<Record> {
public:
    using ColorModule<Record>::ColorModule;

    void create() override {
        for (uint32_t i = 0; i < kColorChannels; ++i) {
            keys_[i] = this->requireKeys(this->param.curve.channels[i]);
        }
        // `restart` reads the first key of all four channels, so it must not run on empty lists.
        if (!this->isUnusable()) {
            restart();
        }
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        // One answer serves all channels, since it depends on the random kind and the step, not on
        // a channel's offset.
        const bool redraws = std::exchange(started_, true) && dice(0).redraws(step);
        for (uint32_t i = 0; i < kColorChannels; ++i) {
            GoalChain<Key>& chain = chains_[i];
            if (!stopped_[i]) {
                if (redraws) {
                    chain.redraw(dice(i));
                }
                const ChainState state = chain.advance(step, dice(i));
                chain.blend(state, chain.from(), chain.to());
                // `blend` has just put a stuck channel on its target, where it stays while the
                // others go on.
                stopped_[i] = state == ChainState::Stuck;
            }
            channel(this->color_, i) = chain.value;
        }
    }

    /// The low four bits of `b` select the channels, and its upper half is the key.
    void ControlCallback(int32_t a, int32_t b) override {
        // Unsigned, so that the shift fills with zeros. A `b` of 0x20005 selects channels 0 and 2,
        // red and blue, and key 2.
        const auto bits = static_cast<uint32_t>(b);
        for (uint32_t i = 0; kHasFixedKeys && i < kColorChannels; ++i) {
            // Of the two controls only `kJumpToKey` revives a stopped channel, and only if the key
            // exists.
            const bool selected = (bits >> i & 1) && (a == kJumpToKey || !stopped_[i]);
            if (selected && chains_[i].jump(a, static_cast<int32_t>(bits >> 16), dice(i))) {
                stopped_[i] = false;
            }
        }
    }

private:
    using Key = typename decltype(Record::curve)::Key;
    static constexpr bool kHasFixedKeys = std::is_same_v<Key, GoalKey<float>>;

    Dice dice(uint32_t channelIndex) const {
        Dice dice = Dice::of(*this, this->param.curve);
        // Shifts the channel's draws: channel 2 takes its duration at offset 2 and its target at
        // offset 3.
        dice.firstOffset = channelIndex;
        return dice;
    }

    void restart() {
        for (uint32_t i = 0; i < kColorChannels; ++i) {
            chains_[i].restart(keys_[i], 1, dice(i));
            stopped_[i] = false;
        }
    }

    void begin() override {
        // Fixed keys start over whenever the window opens; random ones go on from where their
        // chains stand.
        if (kHasFixedKeys) {
            restart();
        }
        for (GoalChain<Key>& chain : chains_) {
            chain.carry(this->GetGTCounter(this->param.curve.counter));
        }
    }

    FdkKeys<Key> keys_[kColorChannels];
    GoalChain<Key> chains_[kColorChannels];
    bool stopped_[kColorChannels] = {};
    bool started_ = false;
};

class _fdmMaterialColorSetByCamDist final : public ColorModule<MaterialColorSetByCamDist> {
public:
    using ColorModule::ColorModule;

    void ExecCallingNow(WdMatrix* matrix, float) override {
        // Without a camera the last colour stays.
        if (const TkCamera* camera = TkEnv::currentCamera()) {
            color_ = colorAt(distance(matrix->translation(), *camera->GetPosition()));
        }
    }

private:
    TkColorReal colorAt(float range) const {
        if (range <= keys_[0].distance) {
            return keys_[0].color;
        }
        for (uint32_t i = 1; i < keys_.size(); ++i) {
            const Record::Key& near = keys_[i - 1];
            const Record::Key& far = keys_[i];
            // The keys must rise in distance. Here `range` is already known to lie beyond `near`,
            // so two keys at the same distance cannot match and the divisor is not 0. Between keys
            // at 10 and 30, a range of 15 gives a share of 0.25.
            if (range <= far.distance) {
                const float share = (range - near.distance) / (far.distance - near.distance);
                return _sMath::lerp(near.color, far.color, share);
            }
        }
        // Beyond the last key its colour holds.
        return keys_[keys_.size() - 1].color;
    }

    const FdkKeys<Record::Key> keys_ = requireKeys(param.keys);
};

using _fdmMaterialColorSin = ColorWave<MaterialColorSin>;
using _fdmMaterialColorRandomSin = ColorWave<MaterialColorRandomSin>;
using _fdmMaterialColorGoal = ColorGoals<MaterialColorGoal>;
using _fdmMaterialColorRandomGoal = ColorGoals<MaterialColorRandomGoal>;

} // namespace

void attachColorModules(FdkMomServer& server) {
    attach<_fdmMaterialColorNormal, _fdmMaterialColorSin, _fdmMaterialColorRandomNormal,
           _fdmMaterialColorRandomSin, _fdmMaterialColorGoal, _fdmMaterialColorRandomGoal,
           _fdmMaterialColorSetByCamDist>(server);
}

} // namespace fdm
