// Where the finished frame goes: a real window, or nowhere (headless runs and tests).
#pragma once

#include <memory>
#include <string>

#include "kit/keys.h"
#include "kit/surface.h"

namespace kit {

class Display {
public:
    virtual ~Display() = default;

    // False while the frame cannot be shown: the surface is finalised or being switched, or a full-screen window
    // is in the background or minimised. The frame skips itself whole then.
    virtual bool CanDraw() const = 0;
    // Shows the finished frame (the flip); waits for the vertical blank where the display has one.
    virtual void Present(const Surface& frame) = 0;

    // The drawing surface's life: finalised before a mode switch, initialised again after it.
    virtual void Initialize() = 0;
    virtual void Finalize() = 0;
    virtual bool Initialized() const = 0;

    virtual bool FullScreen() const = 0;
    // Full screen is the desktop's mode with the 640 x 480 picture scaled up keeping its aspect; windowed is a
    // bordered window whose client area is 640 x 480, back where it stood before full screen.
    virtual void SetFullScreen(bool full_screen) = 0;
    // The window's size as a whole multiple of the picture, 1 to 4 (640 x 480 up to 2560 x 1920); kept while
    // full screen and used again when the window comes back.
    // Setting a scale beyond MaxWindowScale gives MaxWindowScale.
    virtual int WindowScale() const = 0;
    virtual void SetWindowScale(int scale) = 0;
    // The largest scale whose window fits the display (kMaxWindowScale where there is none).
    virtual int MaxWindowScale() const = 0;

    virtual void SetCaption(const std::string& caption) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCursorVisible(bool visible) = 0;

    // The system clipboard's text: what other programs see and what they put there. Where there is no system
    // clipboard (headless runs, the browser page) the display keeps the text itself, for its own run only.
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() const = 0;

    // The next window event that arrived since the last frame, if any.
    virtual bool PollEvent(WindowEvent& event) = 0;
    // Blocks until something happens or timeout_ms passes (used while the timer is off).
    virtual void WaitEvent(int timeout_ms) = 0;
};

constexpr int kMaxWindowScale = 4;
constexpr int ClampWindowScale(int scale) { return scale < 1 ? 1 : (scale > kMaxWindowScale ? kMaxWindowScale : scale); }

// No window: events come from the caller, frames are kept only as the surface itself.
class HeadlessDisplay final : public Display {
public:
    bool CanDraw() const override { return initialized_ && drawable_; }
    void Present(const Surface&) override { ++presented_; }
    void Initialize() override { initialized_ = true; }
    void Finalize() override { initialized_ = false; }
    bool Initialized() const override { return initialized_; }
    bool FullScreen() const override { return full_screen_; }
    void SetFullScreen(bool full_screen) override { full_screen_ = full_screen; }
    int WindowScale() const override { return window_scale_; }
    void SetWindowScale(int scale) override { window_scale_ = ClampWindowScale(scale); }
    int MaxWindowScale() const override { return kMaxWindowScale; }
    void SetCaption(const std::string& caption) override { caption_ = caption; }
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override { cursor_visible_ = visible; }
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }
    bool PollEvent(WindowEvent&) override { return false; }
    void WaitEvent(int) override {}

    // Lets tests stand for a surface that has been lost.
    void SetDrawable(bool drawable) { drawable_ = drawable; }
    int Presented() const { return presented_; }
    bool CursorVisible() const { return cursor_visible_; }

private:
    bool initialized_ = false;
    bool drawable_ = true;
    bool full_screen_ = true;
    bool cursor_visible_ = true;
    int presented_ = 0;
    int window_scale_ = 1;
    std::string caption_;
    std::string clipboard_;
};

// A real window through SDL2. Returns null, with the reason, when no display can be opened.
// window_scale: the window's whole multiple of the picture (1 to 4) whenever it is not full screen.
std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, bool full_screen, int window_scale,
                                           std::string* error);

// An error box (an error icon and one button); on standard error as well, so headless runs and logs show it.
void ShowErrorBox(const std::string& title, const std::string& text, bool headless, const std::string& button = "OK");

}  // namespace kit
