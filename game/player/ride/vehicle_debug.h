#pragma once

// For a debugger: make the enemies attack from one side of the ride.
void set_VehicleTestFRONT(void*);
void set_VehicleTestBACK(void*);
void set_VehicleTestSIDEL(void*);
void set_VehicleTestSIDER(void*);

/// Resets the debug context's tuning values for the ride.
void set_VehicleTestZero(void*);
