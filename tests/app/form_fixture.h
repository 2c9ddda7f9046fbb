// A whole main window with a virtual clock and no real display, created as at start-up in a data folder of its
// own.
#pragma once

#include <memory>

#include "app/main_form.h"
#include "kit/clock.h"
#include "kit/display.h"
#include "support/scratch_data.h"

namespace testing_support {

struct FormFixture {
    ScratchData data{"form"};
    kit::VirtualClock clock{1000};
    kit::HeadlessDisplay display;
    std::unique_ptr<app::TMainForm> form = std::make_unique<app::TMainForm>(display, clock, data.Folder(), true);

    FormFixture() {
        form->FormCreate();
        form->ShowWindow();
    }

    // Lets lag_ms pass, then runs one pass of the idle loop.
    void Frame(std::uint64_t lag_ms) {
        clock.Advance(lag_ms);
        form->Idle();
    }
};

}  // namespace testing_support
