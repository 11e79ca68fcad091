#pragma once

#include "interface/interface.h"

namespace tolven {

/// What the uncle and his caretaker left in writing.
Documents houseDocuments();

}  // namespace tolven
