#include "app/web/web_canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "platform/scene/input_state.h"

namespace {
constexpr const char* kCanvas = "#canvas";
// Above this a phone's screen has more pixels than its GPU fills at sixty frames a second.
constexpr double kMaxPixelRatio = 2.0;

// The game's key names (the desktop window's): arrows, space, escape, enter, letters, digits.
std::string KeyName(const char* key) {
    if (std::strcmp(key, " ") == 0) return "space";
    if (std::strcmp(key, "ArrowUp") == 0) return "up";
    if (std::strcmp(key, "ArrowDown") == 0) return "down";
    if (std::strcmp(key, "ArrowLeft") == 0) return "left";
    if (std::strcmp(key, "ArrowRight") == 0) return "right";
    if (std::strcmp(key, "Escape") == 0) return "escape";
    if (std::strcmp(key, "Enter") == 0) return "enter";
    if (key[0] != '\0' && key[1] == '\0' && std::isalnum(static_cast<unsigned char>(key[0])))
        return std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(key[0]))));
    return "";
}

// An event's time stamp (milliseconds on the page's clock) in seconds on the game's web clock.
double Seconds(double stamp) { return stamp / 1000.0; }
}  // namespace

// A device whose main pointer is a finger (phones, tablets; not a laptop that also has a touch
// screen): the game then steers by touch only.
EM_JS(int, gr_is_touch_device, (), {
    if (window.matchMedia) return matchMedia("(pointer: coarse)").matches ? 1 : 0;
    return navigator.maxTouchPoints > 0 ? 1 : 0;
});

bool WebCanvas::Open(InputState& input) {
    input_ = &input;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_TRUE;
    attributes.stencil = EM_FALSE;
    // WebGL 2 itself has all the game uses; enabling every extension the browser offers would
    // cost a round trip to its graphics process each, before the first frame.
    attributes.enableExtensionsByDefault = EM_FALSE;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) return false;
    emscripten_webgl_make_context_current(context);

    input.SetMobilePlatform(gr_is_touch_device() != 0);
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnMouse);
    emscripten_set_mousemove_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnMouse);
    emscripten_set_mouseup_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnMouse);
    emscripten_set_mouseleave_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnMouse);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnTouch);
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebCanvas::OnKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, &WebCanvas::OnKey);
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnContext);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, &WebCanvas::OnContext);
    Fit();
    return true;
}

glm::ivec2 WebCanvas::Fit() {
    double w = 0.0, h = 0.0;
    emscripten_get_element_css_size(kCanvas, &w, &h);
    const double ratio = std::min(emscripten_get_device_pixel_ratio(), kMaxPixelRatio);
    cssSize_ = {std::max(w, 1.0), std::max(h, 1.0)};
    glm::ivec2 pixels(std::max(1, static_cast<int>(std::lround(w * ratio))),
                      std::max(1, static_cast<int>(std::lround(h * ratio))));
    if (pixels != size_) {
        emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
        size_ = pixels;
    }
    return size_;
}

glm::vec2 WebCanvas::ToPixels(long x, long y) const {
    const double sx = size_.x / cssSize_.x, sy = size_.y / cssSize_.y;
    return {static_cast<float>(x * sx), static_cast<float>(size_.y - y * sy)};
}

int WebCanvas::OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* self = static_cast<WebCanvas*>(data);
    using K = InputState::EventKind;
    const glm::vec2 at = self->ToPixels(e->targetX, e->targetY);
    const double time = Seconds(e->timestamp);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            if (e->button != 0) return EM_FALSE;
            self->mouseHeld_ = true;
            self->input_->Queue({K::PointerDown, at, {}, 0, time});
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE: self->input_->Queue({K::PointerMove, at, {}, 0, time}); break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
        case EMSCRIPTEN_EVENT_MOUSELEAVE:
            // Leaving the canvas with the button held lets go, or the drag would stick.
            if (!self->mouseHeld_ || (type == EMSCRIPTEN_EVENT_MOUSEUP && e->button != 0)) return EM_FALSE;
            self->mouseHeld_ = false;
            self->input_->Queue({K::PointerUp, at, {}, 0, time});
            break;
        default: return EM_FALSE;
    }
    return EM_TRUE;
}

int WebCanvas::OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* self = static_cast<WebCanvas*>(data);
    using K = InputState::EventKind;
    // Every finger goes to the input, which follows the first one down.
    const K kind = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? K::TouchBegin
                   : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? K::TouchMove
                                                        : K::TouchEnd;
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) continue;
        self->input_->Queue({kind, self->ToPixels(t.targetX, t.targetY), {}, static_cast<int>(t.identifier), Seconds(e->timestamp)});
    }
    // Handled here, so the browser neither scrolls, zooms nor sends the mouse events it makes up
    // for pages that know no touch (a tap would otherwise press a button twice).
    return EM_TRUE;
}

int WebCanvas::OnKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
    auto* self = static_cast<WebCanvas*>(data);
    if (e->repeat || e->ctrlKey || e->metaKey || e->altKey) return EM_FALSE;
    std::string name = KeyName(e->key);
    if (name.empty()) return EM_FALSE;
    using K = InputState::EventKind;
    self->input_->Queue({type == EMSCRIPTEN_EVENT_KEYDOWN ? K::KeyDown : K::KeyUp, {}, std::move(name)});
    return EM_TRUE;
}

int WebCanvas::OnContext(int type, const void*, void* data) {
    auto* self = static_cast<WebCanvas*>(data);
    if (type == EMSCRIPTEN_EVENT_WEBGLCONTEXTLOST) {
        if (self->onContextLost) self->onContextLost();
    } else if (self->onContextRestored) {
        self->onContextRestored();
    }
    // Handled, so the browser prevents the default of the loss: it may give the context back.
    return EM_TRUE;
}
