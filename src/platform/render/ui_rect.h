#pragma once
// A rectangle of the UI pass in pixels, origin at the bottom-left of the viewport.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};
