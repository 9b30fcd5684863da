/*
 * Keeps a floating label inside the screen without losing the place it was given. PlaceAt sets
 * that place, and each LateUpdate first takes back the previous shift, then measures and applies a
 * new one. Hide empties the text, which also ends the shifting.
 */
#include "feedback/level_up_text_prefab.h"

#include "platform/scene/graphics/camera.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/transform.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_occupancy.h"

void LevelUpTextPrefab::Hide() {
    if (TweenPlayer* tween = levelLabelTween.TryGet()) tween->Stop();
    if (TextLabel* label = levelText.TryGet()) label->SetText("");  // an empty label is not drawn
}

void LevelUpTextPrefab::PlaceAt(glm::vec3 world) {
    transform().SetPosition(world);
    // The old shift belongs to the old place; left in, the next LateUpdate would subtract it from
    // the new one.
    moved_ = glm::vec3(0.0f);
}

void LevelUpTextPrefab::LateUpdate() {
    // Measured from where it was placed, so the moves never add up.
    transform().SetLocalPosition(transform().localPosition() - moved_);
    moved_ = glm::vec3(0.0f);
    const Camera* camera = Camera::main();
    // The shift is already taken back here, so an empty label stays exactly where it was placed.
    if (!camera || !levelText || levelText->text.empty()) return;
    const glm::vec3 placed = transform().localPosition();
    transform().SetPosition(transform().position() + UiOccupancy::OntoScreen(*levelText, *camera, screenMargin));
    // The move is made in world space but remembered as a local difference, the form the next
    // frame subtracts.
    moved_ = transform().localPosition() - placed;
}

void LevelUpTextPrefab::Describe(Fields& f) {
    f.Add("levelLabelTween", &LevelUpTextPrefab::levelLabelTween)
        .Doc("pops, lifts and fades the label")
        .Add("levelText", &LevelUpTextPrefab::levelText)
        .Doc("shows the gain, as \"+5\"")
        .Add("screenMargin", &LevelUpTextPrefab::screenMargin)
        .Doc("share of the screen's width kept clear at either side")
        .Range(0, 0.5);
}
