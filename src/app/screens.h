// The routine each screen code installs.
#pragma once

#include <cstdint>

#include "app/main_form.h"

namespace app {

// The routine of a screen code; null for code 4 and codes above 13, which install nothing.
ScreenRoutineFn RoutineOf(std::uint8_t code);

// Installed while a level is being prepared, so that a failure leaves no routine running.
void EmptyRoutine(TMainForm& form, std::int32_t lag_ms);

}  // namespace app
