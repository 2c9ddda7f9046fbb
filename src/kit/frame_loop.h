// Who calls the frame: the desktop loops around it; the browser calls it once per animation frame and must
// get control back in between, or the page would hang.
#pragma once

#include <functional>

namespace kit {

// Calls `frame` until it returns false, then `done`. On the desktop this returns after `done`; in the browser
// it returns at once and the calls come from the page's animation frames. `leaving` is called where the
// program may be ended without a close: in the browser when the page is hidden or closed, never on the desktop.
void RunFrames(std::function<bool()> frame, std::function<void()> done, std::function<void()> leaving);

}  // namespace kit
