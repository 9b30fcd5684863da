#pragma once
// Shapes the UI pass draws procedurally (signed distances, anti-aliased). Icons fill the largest
// square centred in their rectangle. The meaning of the draw's `param` is given per shape.
// The values are shared with the UI shader.
enum class UiShape {
    Solid = 0,
    RoundedRect = 1,  // param: corner radius in pixels
    Circle = 2,       // param: 0 for a disc, otherwise the ring's stroke in pixels
    Coin = 3,         // shades derived from the colour
    Hand = 4,         // pointing hand with a dark outline
    Gear = 5,
    VibrationOn = 6,
    VibrationOff = 7,
    Video = 8,
    Spinner = 9,      // param: rotation in radians (the caller animates it)
    Check = 10,
    Close = 11,
    SoundOn = 12,
    SoundOff = 13,
    MusicOn = 14,
    MusicOff = 15,
    Sword = 16,
    Gem = 17,
};
