// F12: the frame on screen as a PNG file, in a "screenshots" folder beside the players file.
#pragma once

#include <string>

#include "kit/surface.h"

namespace app {

inline constexpr const char* kScreenshotFolder = "screenshots";

// Writes `frame` whole to `folder` (ending with a separator) + "screenshots/brambulon-NNNN.png", the first number
// from 0001 whose name is free, making the folder if it is not there. Returns the path written, or an empty
// string with the reason in `error`.
std::string SaveScreenshot(const std::string& folder, const kit::Surface& frame, std::string* error);

}  // namespace app
