#pragma once

class Image;

// The sound and music switches as both settings views show them, read afresh from the sound
// manager on every refresh. A view without one of the icons leaves that switch out.
class SettingsIcons {
public:
    static void Refresh(Image* soundIcon, Image* musicIcon);
};
