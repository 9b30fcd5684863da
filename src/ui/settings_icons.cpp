/*
 * Maps the sound manager's two flags to icon shapes in one place, so the settings popup and the
 * settings widget show them alike.
 */
#include "ui/settings_icons.h"

#include "feedback/sound_manager.h"
#include "platform/render/ui_shape.h"
#include "platform/scene/ui/image.h"

void SettingsIcons::Refresh(Image* soundIcon, Image* musicIcon) {
    const SoundManager& sound = SoundManager::Instance();
    if (soundIcon) soundIcon->shape = sound.useSound ? UiShape::SoundOn : UiShape::SoundOff;
    if (musicIcon) musicIcon->shape = sound.useMusic ? UiShape::MusicOn : UiShape::MusicOff;
}
