/*
 * Runs frame repeatedly until it returns false, then calls done once.
 */
#include "kit/frame_loop.h"

namespace kit {

void RunFrames(std::function<bool()> frame, std::function<void()> done, std::function<void()>) {
    while (frame()) {
    }
    done();
}

}  // namespace kit
