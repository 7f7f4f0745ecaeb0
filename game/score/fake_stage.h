#pragma once

// The places at which a backdrop made of a captured frame would be created, fed and deleted. The
// game has no such backdrop.

/// As a stage begins, and as it ends.
inline void new_FakeStage() {}
inline void delete_FakeStage() {}

/// After a view has been drawn.
inline void FakeStageExecCallBack() {}
