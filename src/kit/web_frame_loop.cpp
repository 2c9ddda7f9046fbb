#include <emscripten.h>

#include <memory>

#include "kit/frame_loop.h"

namespace kit {

namespace {

struct Loop {
    std::function<bool()> frame;
    std::function<void()> done;
    std::function<void()> leaving;
};

Loop* running = nullptr;

void OneFrame(void*) {
    if (running->frame()) return;
    emscripten_cancel_main_loop();
    Loop* loop = running;
    running = nullptr;
    loop->done();
    delete loop;
    // The page says the game has ended, instead of leaving its last picture standing as if it went on.
    EM_ASM({ if (typeof Module.brambulonEnded === 'function') Module.brambulonEnded(); });
}

EM_JS(void, WatchLeaving, (), {
    var leaving = function() { Module._brambulon_leaving(); };
    document.addEventListener('visibilitychange', function() { if (document.hidden) leaving(); });
    window.addEventListener('pagehide', leaving);
});

}  // namespace

void RunFrames(std::function<bool()> frame, std::function<void()> done, std::function<void()> leaving) {
    running = new Loop{std::move(frame), std::move(done), std::move(leaving)};
    WatchLeaving();
    // 0 frames per second: the browser's animation frame paces the calls. The loop outlives main().
    emscripten_set_main_loop_arg(OneFrame, nullptr, 0, 0);
}

}  // namespace kit

extern "C" EMSCRIPTEN_KEEPALIVE void brambulon_leaving() {
    if (kit::running && kit::running->leaving) kit::running->leaving();
}
