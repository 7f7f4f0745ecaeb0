#pragma once

// The places at which a backdrop made of a captured frame would be created, fed and deleted. The
// game never makes such a backdrop, so the pointer stays null and every entry does nothing.

class TFakeStage;

inline TFakeStage* g_pFakeStage = nullptr;

/// As a stage begins, and as it ends.
inline void new_FakeStage() {}
inline void delete_FakeStage() {}

/// After a view has been drawn.
inline void FakeStageExecCallBack() {
    if (g_pFakeStage == nullptr) {
        return;
    }
}
