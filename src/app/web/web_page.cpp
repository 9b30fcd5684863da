#include "app/web/web_page.h"

#include <emscripten/emscripten.h>

EM_JS(void, gr_page_first_frame, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});

EM_JS(void, gr_page_fail, (const char* message), {
    if (Module.onFailed) Module.onFailed(UTF8ToString(message));
});

// The compiler's OpenAL plays through one AudioContext per context; resume() counts only inside
// an event that carries user activation, which touchend does and touchstart does not.
EM_JS(void, gr_unlock_sound, (), {
    const gestures = ['touchend', 'pointerup', 'mousedown', 'keydown'];
    const unlock = () => {
        const contexts = typeof AL === 'undefined' ? [] : Object.values(AL.contexts).map(c => c.audioCtx);
        Promise.all(contexts.map(audio => audio.state === 'running' ? null : audio.resume())).then(() => {
            if (contexts.every(audio => audio.state === 'running'))
                gestures.forEach(type => window.removeEventListener(type, unlock, true));
        }, () => {});
    };
    gestures.forEach(type => window.addEventListener(type, unlock, true));
});

void WebPage::FirstFrameShown() { gr_page_first_frame(); }
void WebPage::Fail(const std::string& message) { gr_page_fail(message.c_str()); }
void WebPage::UnlockSoundOnFirstGesture() { gr_unlock_sound(); }
