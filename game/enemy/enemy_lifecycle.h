#pragma once

// What the game flow calls of the enemies.

/// Once, at start-up.
void HVZEnemyStaticValueInit();

/// Forgets what an earlier stage's script has set.
void HVZEnemyInit();

/// For the length of a stage; the stage manager must be initialised.
void new_EnemyManager();
void delete_EnemyManager();
void new_HVZEnemySetup();
void delete_HVZEnemySetup();

/// Every enemy dies in its next frame, whatever protects it. The argument only lets it serve as a
/// callback.
void gEnemyManager_killEnemyAll(void* = nullptr);
