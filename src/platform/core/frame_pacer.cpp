#include "platform/core/frame_pacer.h"

bool FramePacer::Due(double now, int fps) {
    if (fps <= 0) return true;
    const double period = 1.0 / fps;
    // The first frame, and after a stall (a hidden page, a slow frame): start counting afresh.
    if (!started_ || now - next_ > period) {
        next_ = now;
        started_ = true;
    }
    if (now < next_ - period / 3.0) return false;
    next_ += period;
    return true;
}
