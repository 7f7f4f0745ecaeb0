#pragma once

// Callbacks that draw the renderer's current shape in its place. None reads its argument.
//
// In the names, SC casts a shadow, SR receives shadows, and ND does neither. LSG adds the constants
// of light scattering, water and the spot light. NS is for a model that must not shadow itself: its
// solid shapes are drawn in the pre-pass, and its translucent ones in the main view.

class _sModel;

namespace _sSerial {
class _sState;
}

void procCallBackSC(void*);
void procCallBackSR(void*);
void procCallBackSR_NS(void*);
void procCallBackND(void*);
/// With the constants of a spot group.
void procCallBackND_Const(void*);
void procCallBackSRLSG(void*);
void procCallBackSRLSG_NS(void*);
void procCallBackNDLSG(void*);

// These cast in their shadow view, and elsewhere do what the rest of their name says.
void procCallBackSCSR(void*);
void procCallBackSCND(void*);
void procCallBackSCSR_NS(void*);
void procCallBackSCSRLSG(void*);
void procCallBackSCNDLSG(void*);
void procCallBackSCSRLSG_NS(void*);

// These draw with the day's or the night's sky shader, whatever the state names.
void procCallBackSkyDome(void*);
void procCallBackSkyDomeN(void*);

/// A place for a debugger to stop at.
inline void checkCallBackErr(const _sModel*, const _sSerial::_sState*) {}
