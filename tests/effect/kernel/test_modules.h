/*
 * Provides effect modules through which tests watch or steer the kernel. attachTestModules() gives
 * a module server their setup functions and ids, and records that name those ids then create them.
 * One logs its calls, one moves its leaf by given parameters, and one hands its calls to functions
 * set by the test. The log and those functions are static, hence shared by the instances and reset
 * on attaching.
 */
#pragma once

#include "effect/kernel/fdk_module.h"
#include "effect/kernel/fdk_module_server.h"

#include <functional>
#include <string>

namespace test {

// Takes the derived class as a parameter, so that SetUp() can create it without a function per
// module. Ids must differ between modules on one server.
template <class Module, uint32_t Id>
struct ModuleOf : _fdkMomBase {
    static constexpr uint32_t kId = Id;

    using _fdkMomBase::_fdkMomBase;

    static _fdkMomBase* SetUp(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch,
                              _fdkLeafStatus* leaf) {
        // Made with new and handed over as a raw pointer, so the receiver has to delete it.
        return new Module(trunk, branch, leaf);
    }
    static uint32_t GetId() { return Id; }
};

/// Writes each call that it gets into `log`.
struct Recorder : ModuleOf<Recorder, 9001> {
    // Capitals stand for Exec calls and small letters for Draw calls, so their order can be
    // compared as one string.
    static inline std::string log;

    Recorder(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf)
        : ModuleOf(trunk, branch, leaf) {
        requestDrawCalls();
    }

    void ExecCalling1st(WdMatrix*, float) override { log += "1"; }
    void ExecCallingNow(WdMatrix*, float) override { log += "N"; }
    void ExecCallingFinished(WdMatrix*, float) override { log += "F"; }
    void ExecCallingAfter(WdMatrix*, float) override { log += "A"; }
    void Exec(WdMatrix*, float) override { log += "X"; }
    void DrawCalling1st(WdMatrix*, float) override { log += "i"; }
    void DrawCallingNow(WdMatrix*, float) override { log += "n"; }
    void DrawCallingFinished(WdMatrix*, float) override { log += "f"; }
    void DrawCallingAfter(WdMatrix*, float) override { log += "a"; }
    void Draw(WdMatrix*, float) override { log += "x"; }
    // Arguments 3 and 4 are logged as "34", which is unambiguous for single digits.
    void ControlCallback(int32_t a, int32_t b) override { log += std::to_string(a * 10 + b); }
};

/// Moves its leaf by an offset, a velocity, and the sum of its keys.
struct Mover : ModuleOf<Mover, 9002> {
    // Laid over the record's parameter data, so the order and sizes of these fields are the format
    // a test has to write.
    struct Param {
        _sVector3d offset;
        _sVector3d velocity;
        WdPointer<_fddKeyList> extras;
    };

    using ModuleOf::ModuleOf;

    void Exec(WdMatrix* matrix, float) override {
        if (const Param* param = parameters<Param>()) {
            // Offset (1, 0, 0) and velocity (0, 2, 0) at counter 3 make (1, 6, 0), before the keys
            // are added.
            KfVector move(param->offset + param->velocity * GetMyCounter(), 0);
            const FdkKeys<_sVector3d> extras = keys<_sVector3d>(param->extras);
            for (uint32_t i = 0; i < extras.size(); ++i) {
                move += {extras[i], 0};
            }
            CalcTranslateVectorMain(matrix, kTranslateWorld, &move);
        }
    }
};

/// Does whatever the test wants.
struct Puppet : ModuleOf<Puppet, 9003> {
    // A function that captures a test's locals must not be called after that test ends.
    static inline std::function<void(Puppet&)> onExec, onDraw;

    Puppet(_fdkTrunkStatus* trunk, _fdkBranchStatus* branch, _fdkLeafStatus* leaf)
        : ModuleOf(trunk, branch, leaf) {
        requestDrawCalls();
    }

    void Exec(WdMatrix*, float) override { onExec(*this); }
    void Draw(WdMatrix*, float) override { onDraw(*this); }

    using _fdkMomBase::branch_;
    using _fdkMomBase::data_;
    using _fdkMomBase::leaf_;
};

inline void attachTestModules(FdkMomServer& server) {
    server.AttachMomentum(Recorder::SetUp, Recorder::GetId);
    server.AttachMomentum(Mover::SetUp, Mover::GetId);
    server.AttachMomentum(Puppet::SetUp, Puppet::GetId);
    Recorder::log.clear();
    // Calling an empty std::function throws, so both start out as functions that do nothing.
    Puppet::onExec = Puppet::onDraw = [](Puppet&) {};
}

} // namespace test
