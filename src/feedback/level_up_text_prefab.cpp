/*
 * Clears the floating gain label at once, whatever its tween is doing.
 */
#include "feedback/level_up_text_prefab.h"

#include "platform/field_codecs.h"
#include "platform/tween/tween_player.h"
#include "platform/ui/text_label.h"

void LevelUpTextPrefab::Hide() {
    // Each reference is checked separately, so either may be unset. The tween stops first, so it
    // no longer animates the emptied label.
    if (TweenPlayer* tween = levelLabelTween.TryGet()) tween->Stop();
    if (TextLabel* label = levelText.TryGet()) label->SetText("");  // an empty label is not drawn
}

void LevelUpTextPrefab::Describe(Fields& f) {
    f.Add("levelLabelTween", &LevelUpTextPrefab::levelLabelTween)
        .Doc("pops, lifts and fades the label")
        .Add("levelText", &LevelUpTextPrefab::levelText)
        .Doc("shows the gain, as \"+5\"");
}
