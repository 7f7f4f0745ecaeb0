#pragma once

/// Called as a stage begins and as it ends.
void new_FakeStage();
void delete_FakeStage();
