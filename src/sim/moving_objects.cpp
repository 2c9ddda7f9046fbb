#include "sim/moving_objects.h"

namespace sim {

void UpdateMovingObjects(Game&, std::int32_t) {}

}  // namespace sim
