/*
 * Setup starts one showing of the text, and the pool polls IsAvailable to learn when the tween has
 * ended. Setup rewinds the tween before playing it, because a reused text has already played it
 * once.
 */
#include "ui/text_prefab.h"

#include "platform/render/camera_matrices.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"

void TextPrefab::Setup(const std::string& label, glm::vec3 worldPosition, float size) {
    transform().SetPosition(worldPosition);
    tween->PutAtTime(0.0f);
    text->SetText(label);
    text->SetFontSize(size);
    tween->PlayForward();
    // Turned at once as well as in LateUpdate. Without a main camera the text keeps its rotation.
    FaceCamera();
}

bool TextPrefab::IsAvailable() const { return !tween->IsPlaying(); }

void TextPrefab::FaceCamera() {
    if (Camera* camera = Camera::main()) transform().SetRotation(CameraMatrices::LookRotation(camera->transform().forward()));
}

void TextPrefab::Describe(Fields& f) { f.Add("text", &TextPrefab::text)
        .Doc("the floating label")
        .Add("tween", &TextPrefab::tween)
        .Doc("the text is free again once this stops playing"); }
