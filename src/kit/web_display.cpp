// The browser's window: the page's canvas (#canvas, 640 x 480, scaled by the page), its keyboard, mouse and
// game controllers through emscripten's html5.h, and the picture put on the canvas each frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "kit/color.h"
#include "kit/display.h"
#include "kit/latin1.h"

namespace kit {

namespace {

constexpr const char* kCanvas = "#canvas";

EM_JS(void, PutPicture, (const std::uint8_t* rgba, int width, int height), {
    var canvas = document.getElementById('canvas');
    if (!canvas.brambulonContext) canvas.brambulonContext = canvas.getContext('2d');
    var picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    canvas.brambulonContext.putImageData(picture, 0, 0);
});

EM_JS(void, SetPageTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, SetCanvasCursor, (int visible), {
    document.getElementById('canvas').style.cursor = visible ? 'default' : 'none';
});
EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });
// Where the page shows the canvas, in the browser's (fractional) pixels: left, top, width, height.
EM_JS(void, CanvasPlace, (double* out), {
    var r = document.getElementById('canvas').getBoundingClientRect();
    HEAPF64[(out >> 3) + 0] = r.left;
    HEAPF64[(out >> 3) + 1] = r.top;
    HEAPF64[(out >> 3) + 2] = r.width;
    HEAPF64[(out >> 3) + 3] = r.height;
});

// The key of a browser key event as the game knows keys: by its place on the keyboard for the named keys,
// letters, digits and punctuation (as SDL's keys on an English layout), by what it types otherwise.
Key KeyOf(const EmscriptenKeyboardEvent& e) {
    const std::string_view code(e.code);
    struct Named {
        std::string_view code;
        Key key;
    };
    static constexpr Named kNamed[] = {
        {"ArrowUp", keys::kUp}, {"ArrowDown", keys::kDown}, {"ArrowLeft", keys::kLeft},
        {"ArrowRight", keys::kRight}, {"Enter", keys::kReturn}, {"NumpadEnter", keys::kKpEnter},
        {"Escape", keys::kEscape}, {"Backspace", keys::kBackspace}, {"Tab", keys::kTab}, {"Space", keys::kSpace},
        {"PageUp", keys::kPageUp}, {"PageDown", keys::kPageDown}, {"Home", keys::kScancodeBit | 74},
        {"End", keys::kScancodeBit | 77}, {"Insert", keys::kScancodeBit | 73}, {"Delete", 127},
        {"ControlLeft", keys::kLCtrl}, {"ControlRight", keys::kRCtrl}, {"ShiftLeft", keys::kLShift},
        {"ShiftRight", keys::kRShift}, {"AltLeft", keys::kLAlt}, {"AltRight", keys::kRAlt},
        {"Minus", '-'}, {"Equal", '='}, {"BracketLeft", '['}, {"BracketRight", ']'}, {"Backslash", '\\'},
        {"Semicolon", ';'}, {"Quote", '\''}, {"Backquote", '`'}, {"Comma", ','}, {"Period", '.'}, {"Slash", '/'},
    };
    for (const Named& n : kNamed)
        if (code == n.code) return n.key;
    if (code.size() == 4 && code.substr(0, 3) == "Key") return code[3] - 'A' + 'a';
    if (code.size() == 6 && code.substr(0, 5) == "Digit") return code[5];
    if (code.size() >= 2 && code[0] == 'F' && code.size() <= 3) {
        const int n = code.size() == 2 ? code[1] - '0' : (code[1] - '0') * 10 + (code[2] - '0');
        if (n >= 1 && n <= 12) return keys::kScancodeBit | (57 + n);
    }
    if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '0' && code[6] <= '9')
        return keys::kScancodeBit | (code[6] == '0' ? 98 : 88 + (code[6] - '0'));
    const std::string_view key(e.key);
    if (key.size() == 1 && key[0] > 32 && key[0] < 127) return key[0] >= 'A' && key[0] <= 'Z' ? key[0] - 'A' + 'a' : key[0];
    return keys::kUnknown;
}

class WebDisplay final : public Display {
public:
    WebDisplay() : rgba_(static_cast<std::size_t>(kScreenWidth) * kScreenHeight * 4, 255) {}

    ~WebDisplay() override {
        emscripten_html5_remove_all_event_listeners();
    }

    void Open(int window_scale) {
        window_scale_ = ClampWindowScale(window_scale);
        emscripten_set_canvas_element_size(kCanvas, kScreenWidth, kScreenHeight);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, OnKey);
        emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, OnKey);
        emscripten_set_mousemove_callback(kCanvas, this, 1, OnMouse);
        emscripten_set_mousedown_callback(kCanvas, this, 1, OnMouse);
        emscripten_set_mouseup_callback(kCanvas, this, 1, OnMouse);
        emscripten_set_wheel_callback(kCanvas, this, 1, OnWheel);
        emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, OnFocus);
        emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, 1, OnFocus);
        emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, 1, OnFullScreenChange);
    }

    bool CanDraw() const override { return initialized_ && !PageHidden(); }

    void Present(const Surface& frame) override {
        const auto& pixels = frame.Pixels();
        std::uint8_t* out = rgba_.data();
        for (std::size_t i = 0; i < pixels.size(); ++i, out += 4) {
            out[0] = RedOf(pixels[i]);
            out[1] = GreenOf(pixels[i]);
            out[2] = BlueOf(pixels[i]);
        }
        PutPicture(rgba_.data(), frame.Width(), frame.Height());
    }

    void Initialize() override { initialized_ = true; }
    void Finalize() override { initialized_ = false; }
    bool Initialized() const override { return initialized_; }
    bool FullScreen() const override { return full_screen_; }

    // Browsers grant full screen only in answer to the player (a key or a click): the request waits for the
    // next such event handler when made from a frame.
    void SetFullScreen(bool full_screen) override {
        if (full_screen == full_screen_) return;
        if (full_screen) {
            EmscriptenFullscreenStrategy s{};
            s.scaleMode = EMSCRIPTEN_FULLSCREEN_SCALE_ASPECT;
            s.canvasResolutionScaleMode = EMSCRIPTEN_FULLSCREEN_CANVAS_SCALE_NONE;
            s.filteringMode = EMSCRIPTEN_FULLSCREEN_FILTERING_NEAREST;
            emscripten_request_fullscreen_strategy(kCanvas, 1, &s);
        } else {
            emscripten_exit_fullscreen();
        }
        full_screen_ = full_screen;
    }

    // The page scales the picture to the browser's window; the scale is only kept.
    int WindowScale() const override { return window_scale_; }
    void SetWindowScale(int scale) override { window_scale_ = std::min(ClampWindowScale(scale), MaxWindowScale()); }
    int MaxWindowScale() const override { return 1; }

    void SetCaption(const std::string& caption) override {
        caption_ = caption;
        SetPageTitle(caption.c_str());
    }
    std::string Caption() const override { return caption_; }
    void SetCursorVisible(bool visible) override { SetCanvasCursor(visible ? 1 : 0); }
    // The browser lends its clipboard only to a page's own key handler, asynchronously: the page keeps its own.
    void SetClipboardText(const std::string& text) override { clipboard_ = text; }
    std::string ClipboardText() const override { return clipboard_; }

    bool PollEvent(WindowEvent& out) override {
        SamplePads();
        if (TakePadChange(out)) return true;
        if (next_ == count_) {
            next_ = count_ = 0;
            return false;
        }
        out = queue_[next_++];
        return true;
    }

    void WaitEvent(int) override {}

private:
    void Queue(const WindowEvent& e) {
        if (count_ < queue_.size()) queue_[count_++] = e;
    }

    static EM_BOOL OnKey(int type, const EmscriptenKeyboardEvent* e, void* self) {
        auto* d = static_cast<WebDisplay*>(self);
        WindowEvent w;
        w.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? WindowEvent::Type::kKeyDown : WindowEvent::Type::kKeyUp;
        w.key = KeyOf(*e);
        w.mods = Modifiers{e->altKey != 0, e->ctrlKey != 0, e->shiftKey != 0};
        w.repeat = e->repeat != 0;
        const std::string_view code(e->code);
        // The browser keeps its own keys: reloading, its developer tools, its full screen (F11, which scales the
        // page and so the picture), and anything held with the system's key.
        const bool browsers = code == "F5" || code == "F11" || code == "F12" || e->metaKey ||
                              (e->ctrlKey && (code == "KeyR" || code == "KeyW" || code == "KeyT" || code == "KeyQ"));
        if (w.key != keys::kUnknown) d->Queue(w);
        if (type == EMSCRIPTEN_EVENT_KEYDOWN && !w.mods.alt) {
            // What the key types, as the desktop's text input gives it: the control character of Backspace,
            // Enter and Escape, or one 8-bit character (none while Ctrl is held).
            const Key k = w.key;
            std::uint8_t typed = 0;
            if (k == keys::kBackspace || k == keys::kReturn || k == keys::kEscape) typed = static_cast<std::uint8_t>(k);
            else if (k == keys::kKpEnter) typed = keys::kReturn;
            else if (!w.mods.ctrl) {
                const std::string latin1 = Latin1FromUtf8(e->key);
                if (latin1.size() == 1 && static_cast<std::uint8_t>(latin1[0]) >= 32) typed = static_cast<std::uint8_t>(latin1[0]);
            }
            if (typed != 0) {
                WindowEvent t;
                t.type = WindowEvent::Type::kTextChar;
                t.character = typed;
                d->Queue(t);
            }
        }
        return browsers ? EM_FALSE : EM_TRUE;
    }

    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* self) {
        auto* d = static_cast<WebDisplay*>(self);
        double place[4] = {};
        CanvasPlace(place);
        if (place[2] <= 0 || place[3] <= 0) return EM_FALSE;
        WindowEvent w;
        w.type = type == EMSCRIPTEN_EVENT_MOUSEMOVE   ? WindowEvent::Type::kMouseMove
                 : type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WindowEvent::Type::kMouseDown
                                                      : WindowEvent::Type::kMouseUp;
        // The canvas shows the picture scaled to its size, placed at fractional pixels: back to picture pixels
        // from the page's own coordinates (the event's canvas-relative ones are cut to whole pixels).
        w.x = Clamp(static_cast<int>(std::floor((static_cast<double>(e->clientX) - place[0]) * kScreenWidth / place[2])),
                    kScreenWidth);
        w.y = Clamp(static_cast<int>(std::floor((static_cast<double>(e->clientY) - place[1]) * kScreenHeight / place[3])),
                    kScreenHeight);
        w.button = e->button == 2 ? MouseButton::kRight : e->button == 1 ? MouseButton::kMiddle : MouseButton::kLeft;
        d->Queue(w);
        return type == EMSCRIPTEN_EVENT_MOUSEMOVE ? EM_FALSE : EM_TRUE;
    }

    // The page scrolls down for a positive delta: a notch towards the player.
    static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* self) {
        if (e->deltaY == 0) return EM_FALSE;
        WindowEvent w;
        w.type = WindowEvent::Type::kMouseWheel;
        w.wheel = e->deltaY < 0 ? 1 : -1;
        static_cast<WebDisplay*>(self)->Queue(w);
        return EM_TRUE;
    }

    static EM_BOOL OnFocus(int type, const EmscriptenFocusEvent*, void* self) {
        WindowEvent w;
        w.type = type == EMSCRIPTEN_EVENT_FOCUS ? WindowEvent::Type::kFocusGained : WindowEvent::Type::kFocusLost;
        static_cast<WebDisplay*>(self)->Queue(w);
        return EM_FALSE;
    }

    static EM_BOOL OnFullScreenChange(int, const EmscriptenFullscreenChangeEvent* e, void* self) {
        static_cast<WebDisplay*>(self)->full_screen_ = e->isFullscreen != 0;
        return EM_FALSE;
    }

    static int Clamp(int v, int hi) { return v < 0 ? 0 : (v >= hi ? hi - 1 : v); }

    // Pads on the browser's standard layout: buttons 0 (south), 2 (west), 4 and 5 (shoulders), 8 (back),
    // 9 (start), 12 to 15 (the d-pad), and the left stick on axes 0 and 1.
    void SamplePads() {
        if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS) return;
        const int n = std::min(emscripten_get_num_gamepads(), PadButtons::kMaxPads);
        for (int i = 0; i < n; ++i) {
            EmscriptenGamepadEvent g;
            if (emscripten_get_gamepad_status(i, &g) != EMSCRIPTEN_RESULT_SUCCESS || !g.connected) {
                pad_buttons_.Remove(i);
                continue;
            }
            static constexpr std::pair<int, PadButton> kButtons[] = {
                {0, PadButton::kSouth}, {2, PadButton::kWest}, {4, PadButton::kLeftShoulder},
                {5, PadButton::kRightShoulder}, {8, PadButton::kBack}, {9, PadButton::kStart},
                {12, PadButton::kUp}, {13, PadButton::kDown}, {14, PadButton::kLeft}, {15, PadButton::kRight}};
            for (const auto& [index, button] : kButtons)
                if (index < g.numButtons) pad_buttons_.SetButton(i, button, g.digitalButton[index] != 0);
            if (g.numAxes >= 2)
                pad_buttons_.SetStick(i, static_cast<int>(g.axis[0] * 32767), static_cast<int>(g.axis[1] * 32767));
        }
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

    std::vector<std::uint8_t> rgba_;
    std::array<WindowEvent, 256> queue_{};
    std::size_t count_ = 0, next_ = 0;
    PadButtons pad_buttons_;
    bool initialized_ = false;
    bool full_screen_ = false;
    int window_scale_ = 1;
    std::string caption_;
    std::string clipboard_;
};

}  // namespace

std::unique_ptr<Display> OpenWindowDisplay(const std::string& title, bool, int window_scale, std::string*) {
    // The page starts as a page: full screen only ever follows a key or a click.
    auto display = std::make_unique<WebDisplay>();
    display->Open(window_scale);
    display->SetCaption(title);
    return display;
}

void ShowErrorBox(const std::string& title, const std::string& text, bool, const std::string&) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
}

}  // namespace kit
