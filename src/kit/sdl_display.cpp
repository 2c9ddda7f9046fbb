#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "kit/display.h"
#include "kit/latin1.h"
#include "kit/sdl_window_manager.h"

namespace kit {

namespace {

Modifiers ModifiersOf(Uint16 mod) {
    return Modifiers{(mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0};
}

class SdlDisplay final : public Display {
public:
    ~SdlDisplay() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        for (SDL_GameController* pad : pads_)
            if (pad) SDL_GameControllerClose(pad);
        if (pads_on_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool Open(const std::string& title, bool full_screen, int window_scale, std::string* error) {
        window_scale_ = ClampWindowScale(window_scale);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            *error = std::string("cannot open a display: ") + SDL_GetError();
            return false;
        }
        // Without a display SDL falls back to drawing nowhere; a player would see nothing, so say so instead
        // (unless someone asked for such a driver on purpose).
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
            *error = "cannot open a display: no display is available (DISPLAY and WAYLAND_DISPLAY are not set); "
                     "use --headless --script FILE to run without one";
            return false;
        }
        // On a high-density display the window gets every device pixel; the logical size below maps the mouse
        // back to picture pixels whatever the ratio.
        window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kScreenWidth * window_scale_, kScreenHeight * window_scale_,
                                   SDL_WINDOW_ALLOW_HIGHDPI | (full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!window_) {
            *error = std::string("cannot open the window: ") + SDL_GetError();
            return false;
        }
        full_screen_ = full_screen;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) {
            *error = std::string("cannot draw in the window: ") + SDL_GetError();
            return false;
        }
        ReadRefreshPeriod();
        // Only now: making the renderer may make the window anew, where it would lose its place.
        window_scale_ = std::min(window_scale_, MaxWindowScale());
        if (!full_screen) SDL_SetWindowSize(window_, kScreenWidth * window_scale_, kScreenHeight * window_scale_);
        if (full_screen && NoWindowManager(window_)) {
            SDL_SetWindowFullscreen(window_, 0);
            CoverDisplay();
        }
        // The picture keeps its aspect when scaled, and mouse positions come back in picture pixels.
        SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, kScreenWidth,
                                     kScreenHeight);
        if (!texture_) {
            *error = std::string("cannot make the frame texture: ") + SDL_GetError();
            return false;
        }
        // Scaled up, pixels stay sharp squares instead of being smeared.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        SDL_StartTextInput();
        // Without controller support the keyboard and mouse still play; pads already plugged in arrive as
        // device-added events like those plugged in later.
        pads_on_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        return true;
    }

    bool CanDraw() const override {
        if (!initialized_) return false;
        const Uint32 flags = SDL_GetWindowFlags(window_);
        if (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) return false;
        return !full_screen_ || (flags & SDL_WINDOW_INPUT_FOCUS);
    }

    void Present(const Surface& frame) override {
        SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * static_cast<int>(sizeof(Pixel)));
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
        PaceFrame();
    }

    void Initialize() override { initialized_ = true; }
    void Finalize() override { initialized_ = false; }
    bool Initialized() const override { return initialized_; }
    bool FullScreen() const override { return full_screen_; }

    void SetFullScreen(bool full_screen) override {
        if (full_screen == full_screen_) return;
        if (full_screen) {
            SDL_GetWindowPosition(window_, &saved_x_, &saved_y_);
            placement_saved_ = true;
            if (NoWindowManager(window_)) CoverDisplay();
            else SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            if (!covering_) SDL_SetWindowFullscreen(window_, 0);
            covering_ = false;
            SDL_SetWindowBordered(window_, SDL_TRUE);
            window_scale_ = std::min(window_scale_, MaxWindowScale());
            SDL_SetWindowSize(window_, kScreenWidth * window_scale_, kScreenHeight * window_scale_);
            if (placement_saved_) SDL_SetWindowPosition(window_, saved_x_, saved_y_);
        }
        full_screen_ = full_screen;
    }

    int WindowScale() const override { return window_scale_; }

    // The largest window that fits the usable area of the display it is on (without panels and docks), its
    // frame included; at least once the picture.
    int MaxWindowScale() const override {
        SDL_Rect usable;
        const int index = SDL_GetWindowDisplayIndex(window_);
        if (index < 0 || SDL_GetDisplayUsableBounds(index, &usable) != 0) return kMaxWindowScale;
        int top = 0, left = 0, bottom = 0, right = 0;
        if (full_screen_ || SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0)
            top = left = bottom = right = 0;
        for (int scale = kMaxWindowScale; scale > 1; --scale)
            if (kScreenWidth * scale + left + right <= usable.w && kScreenHeight * scale + top + bottom <= usable.h)
                return scale;
        return 1;
    }

    void SetWindowScale(int scale) override {
        window_scale_ = std::min(ClampWindowScale(scale), MaxWindowScale());
        if (full_screen_) return;
        SDL_SetWindowSize(window_, kScreenWidth * window_scale_, kScreenHeight * window_scale_);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }

    void SetCaption(const std::string& caption) override { SDL_SetWindowTitle(window_, caption.c_str()); }
    std::string Caption() const override { return SDL_GetWindowTitle(window_); }
    void SetCursorVisible(bool visible) override { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }
    // A clipboard that cannot be read gives no text.
    void SetClipboardText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
    std::string ClipboardText() const override {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        SDL_free(text);
        return copy;
    }

    bool PollEvent(WindowEvent& out) override {
        if (TakePendingChar(out) || TakePadChange(out)) return true;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (Translate(e, out)) return true;
        }
        return false;
    }

    void WaitEvent(int timeout_ms) override { SDL_WaitEventTimeout(nullptr, timeout_ms); }

private:
    // A flip that waits for the vertical blank returns one refresh period after the last. Some do not wait:
    // no display at all (SDL's dummy driver), or a driver that reports a wait it does not make. Then the frame
    // is stretched here to the refresh period, so that the loop never spins, every frame is one the display
    // could show, and each LagCount is a real stretch of time. After a flip that did wait, nothing is left to
    // stretch.
    void PaceFrame() {
        Uint64 now = SDL_GetPerformanceCounter();
        if (last_present_ != 0 && now - last_present_ < refresh_period_) {
            const Uint64 left = refresh_period_ - (now - last_present_);
            std::this_thread::sleep_for(std::chrono::microseconds(left * 1000000 / SDL_GetPerformanceFrequency()));
            now = SDL_GetPerformanceCounter();
        }
        last_present_ = now;
    }

    // Full screen where no window manager would honour the request: a borderless window over the whole
    // display, which is what full screen is there, and a size that SDL, and so the picture's scaling, knows.
    void CoverDisplay() {
        SDL_Rect bounds;
        const int index = SDL_GetWindowDisplayIndex(window_);
        if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return;
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
        covering_ = true;
    }

    // The refresh period of the display the window is on; 60 Hz where the display does not say.
    void ReadRefreshPeriod() {
        SDL_DisplayMode mode{};
        const int index = SDL_GetWindowDisplayIndex(window_);
        const int hz = index >= 0 && SDL_GetCurrentDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0
                           ? mode.refresh_rate
                           : 60;
        refresh_period_ = SDL_GetPerformanceFrequency() / static_cast<Uint64>(hz);
    }

    static int Clamp(int v, int hi) { return v < 0 ? 0 : (v >= hi ? hi - 1 : v); }

    bool Translate(const SDL_Event& e, WindowEvent& out) {
        out = WindowEvent{};
        switch (e.type) {
        case SDL_QUIT:
            out.type = WindowEvent::Type::kClose;
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) out.type = WindowEvent::Type::kFocusGained;
            else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) out.type = WindowEvent::Type::kFocusLost;
            else {
                if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) ReadRefreshPeriod();
                return false;
            }
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            out.type = e.type == SDL_KEYDOWN ? WindowEvent::Type::kKeyDown : WindowEvent::Type::kKeyUp;
            out.key = static_cast<Key>(e.key.keysym.sym);
            out.mods = ModifiersOf(e.key.keysym.mod);
            out.repeat = e.key.repeat != 0;
            // Keys that type a control character arrive as text too, as the game's key-press handler expects.
            if (e.type == SDL_KEYDOWN && !(out.mods.alt)) {
                const Key k = out.key;
                if (k == keys::kBackspace || k == keys::kReturn || k == keys::kEscape || k == keys::kKpEnter)
                    QueueChar(static_cast<std::uint8_t>(k == keys::kKpEnter ? keys::kReturn : k));
            }
            return true;
        }
        case SDL_TEXTINPUT:
            QueueText(e.text.text);
            return TakePendingChar(out);
        case SDL_MOUSEMOTION:
            out.type = WindowEvent::Type::kMouseMove;
            out.x = Clamp(e.motion.x, kScreenWidth);
            out.y = Clamp(e.motion.y, kScreenHeight);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Type::kMouseDown : WindowEvent::Type::kMouseUp;
            out.x = Clamp(e.button.x, kScreenWidth);
            out.y = Clamp(e.button.y, kScreenHeight);
            out.button = e.button.button == SDL_BUTTON_RIGHT    ? MouseButton::kRight
                         : e.button.button == SDL_BUTTON_MIDDLE ? MouseButton::kMiddle
                                                                : MouseButton::kLeft;
            return true;
        case SDL_MOUSEWHEEL:
            if (e.wheel.y == 0) return false;
            out.type = WindowEvent::Type::kMouseWheel;
            out.wheel = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            OpenPad(e.cdevice.which);
            return false;
        case SDL_CONTROLLERDEVICEREMOVED:
            ClosePad(e.cdevice.which);
            return TakePadChange(out);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            PadButton b;
            const int slot = SlotOf(e.cbutton.which);
            if (slot < 0 || !PadButtonOf(e.cbutton.button, &b)) return false;
            pad_buttons_.SetButton(slot, b, e.type == SDL_CONTROLLERBUTTONDOWN);
            return TakePadChange(out);
        }
        case SDL_CONTROLLERAXISMOTION: {
            const int slot = SlotOf(e.caxis.which);
            if (slot < 0) return false;
            SDL_GameController* pad = pads_[static_cast<std::size_t>(slot)];
            pad_buttons_.SetStick(slot, SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                  SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
            return TakePadChange(out);
        }
        default:
            return false;
        }
    }

    static bool PadButtonOf(Uint8 button, PadButton* b) {
        switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: *b = PadButton::kUp; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: *b = PadButton::kDown; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: *b = PadButton::kLeft; return true;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: *b = PadButton::kRight; return true;
        case SDL_CONTROLLER_BUTTON_A: *b = PadButton::kSouth; return true;
        case SDL_CONTROLLER_BUTTON_X: *b = PadButton::kWest; return true;
        case SDL_CONTROLLER_BUTTON_START: *b = PadButton::kStart; return true;
        case SDL_CONTROLLER_BUTTON_BACK: *b = PadButton::kBack; return true;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: *b = PadButton::kLeftShoulder; return true;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: *b = PadButton::kRightShoulder; return true;
        case SDL_CONTROLLER_BUTTON_Y: *b = PadButton::kNorth; return true;
        default: return false;
        }
    }

    // Pads are kept by their instance id, which stays the same for as long as the pad is plugged in.
    int SlotOf(SDL_JoystickID id) const {
        for (std::size_t i = 0; i < pads_.size(); ++i)
            if (pads_[i] && pad_ids_[i] == id) return static_cast<int>(i);
        return -1;
    }

    void OpenPad(int device_index) {
        for (std::size_t i = 0; i < pads_.size(); ++i) {
            if (pads_[i]) continue;
            pads_[i] = SDL_GameControllerOpen(device_index);
            if (pads_[i]) pad_ids_[i] = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pads_[i]));
            return;
        }
    }

    void ClosePad(SDL_JoystickID id) {
        const int slot = SlotOf(id);
        if (slot < 0) return;
        SDL_GameControllerClose(pads_[static_cast<std::size_t>(slot)]);
        pads_[static_cast<std::size_t>(slot)] = nullptr;
        pad_buttons_.Remove(slot);
    }

    bool TakePadChange(WindowEvent& out) {
        PadButton b;
        bool down = false;
        if (!pad_buttons_.NextChange(&b, &down)) return false;
        out = WindowEvent{};
        out.type = down ? WindowEvent::Type::kPadDown : WindowEvent::Type::kPadUp;
        out.pad = b;
        return true;
    }

    // Typed text arrives in UTF-8, several characters at a time after a dead key or from an input method; the
    // game takes 8-bit characters, so what lies outside Latin-1 is dropped.
    void QueueText(const char* utf8) {
        for (char c : Latin1FromUtf8(utf8)) QueueChar(static_cast<std::uint8_t>(c));
    }

    void QueueChar(std::uint8_t c) {
        if (c != 0 && pending_count_ < pending_.size()) pending_[pending_count_++] = c;
    }

    // Characters typed since the last event was delivered, one event each, in order.
    bool TakePendingChar(WindowEvent& out) {
        if (pending_next_ == pending_count_) {
            pending_next_ = pending_count_ = 0;
            return false;
        }
        out = WindowEvent{};
        out.type = WindowEvent::Type::kTextChar;
        out.character = pending_[pending_next_++];
        return true;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    Uint64 refresh_period_ = 0;  // in performance-counter units
    Uint64 last_present_ = 0;
    bool initialized_ = false;
    bool full_screen_ = false;
    int window_scale_ = 1;
    bool covering_ = false;  // full screen as a borderless window over the display
    bool placement_saved_ = false;
    int saved_x_ = SDL_WINDOWPOS_CENTERED, saved_y_ = SDL_WINDOWPOS_CENTERED;
    bool pads_on_ = false;
    std::array<SDL_GameController*, PadButtons::kMaxPads> pads_{};
    std::array<SDL_JoystickID, PadButtons::kMaxPads> pad_ids_{};
    PadButtons pad_buttons_;
    std::array<std::uint8_t, 64> pending_{};
    std::size_t pending_count_ = 0;
    std::size_t pending_next_ = 0;
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, bool full_screen, int window_scale,
                                           std::string* error) {
    auto display = std::make_unique<SdlDisplay>();
    if (!display->Open(title, full_screen, window_scale, error)) return nullptr;
    return display;
}

void ShowErrorBox(const std::string& title, const std::string& text, bool headless, const std::string& button) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    if (headless) return;
    const SDL_MessageBoxButtonData only{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                        0, button.c_str()};
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_ERROR, nullptr, title.c_str(), text.c_str(), 1, &only, nullptr};
    int pressed = 0;
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace kit
