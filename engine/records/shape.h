#pragma once

#include "engine/records/resource.h"

namespace _sSerial {

class _sDisplayList;
class _sState;

/// One drawable piece of a model. Its scene database keeps both targets alive.
class _sShape : public _sResource {
    PELTRANO_CLASS(_sShape, _sResource);

public:
    _sState* state = nullptr;
    _sDisplayList* displayList = nullptr;
};

} // namespace _sSerial
