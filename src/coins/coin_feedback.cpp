/*
 * Flies a burst of pooled coin images from a payout's position to the counter. Start fills the
 * pool; a burst then picks hidden copies and starts one Fly routine for each, spread over many
 * frames. An active copy means a coin in the air, and InFlight counts these, so switching a copy
 * on or off is also what changes the number the counters hold back. The balance itself is not
 * touched here: CoinManager saves it before calling in.
 */
#include "coins/coin_feedback.h"

#include <algorithm>

#include "coins/coin_manager.h"
#include "coins/coin_widget.h"
#include "feedback/sound_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/ui_helper.h"
#include "platform/scene/ui/ui_position.h"
#include "platform/scene/world.h"

void CoinFeedback::Start() {
    // The copies sit beside the template under the same parent, so positions mean the same for
    // both. The template is not put in the pool, so InFlight does not count it.
    for (int i = 0; i < quantity; ++i) {
        GameObject* copy = GameObject::Instantiate(entryPrefab->gameObject(), entryPrefab->parent());
        UiPosition::Set(copy->transform(), UiPosition::Get(*entryPrefab));
        copy->SetActive(false);
        entries.push_back(&copy->transform());
    }
    entryPrefab->gameObject().SetActive(false);
}

void CoinFeedback::EarnCoinFromPosition(int count, glm::vec3 position, bool isWorldPosition) {
    if (isWorldPosition) position = ConvertWorldPositionToUIPosition(position);
    GetCoinFromPosition(count, position);
}

glm::vec3 CoinFeedback::ConvertWorldPositionToUIPosition(glm::vec3 worldPosition) const {
    return UIHelper::ConvertWorldPositionToUIPosition(worldPosition, *canvas);
}

void CoinFeedback::GetCoinFromPosition(int count, glm::vec3 position) {
    // The pool caps the show, not the payment: 500 coins with 20 copies fly as 20 images.
    int n = std::clamp(count, 0, static_cast<int>(entries.size()));
    for (int i = 0; i < n; ++i) {
        // A hidden copy is a free one. This relies on Fly activating its coin before the next
        // pass, or the same copy would be picked twice.
        auto idle = std::find_if(entries.begin(), entries.end(), [](const Ref<Transform>& e) { return !e->gameObject().activeSelf(); });
        if (idle == entries.end()) continue;
        // Flight times step by 0.01 s so the coins land one after another: with totalTime 0.5 the
        // third coin (i = 2) takes 0.52 s.
        StartFeedback(**idle, position, FinalPosition(), totalTime + 0.01f * static_cast<float>(i));
    }
    // The counters hold back the coins now in the air.
    CoinManager::Instance().onCoinChange.Call();
    if (coinWidget) coinWidget->UpdateWidget();
}

void CoinFeedback::StartFeedback(Transform& entryTransform, glm::vec3 position, glm::vec3 finalPosition, float flightTime) {
    // The routine is not waited for, so the coins of a burst fly side by side.
    Fly(&entryTransform, position, finalPosition, flightTime);
}

Routine CoinFeedback::Fly(Ref<Transform> coin, glm::vec3 position, glm::vec3 finalPosition, float flightTime) {
    // The routine outlives the call that started it, so it holds its own references and copies of
    // both end points. The target is fixed at launch.
    Ref<CoinFeedback> self = this;
    coin->gameObject().SetActive(true);
    UiPosition::Set(*coin, position);
    glm::vec3 scatter = position + World::Current().random().InsideUnitSphere() * static_cast<float>(width);
    scatter.z = 0.0f;
    for (float t = 0.0f; t < 1.0f;) {
        // The aim slides from the scatter point to the counter; the clamp keeps it between them
        // even if the curve overshoots.
        glm::vec3 aim = scatter + (finalPosition - scatter) * std::clamp(self->curve.Evaluate(t), 0.0f, 1.0f);
        glm::vec3 at = UiPosition::Get(*coin);
        // The coin closes a share t of its gap to the aim, so it starts slowly and trails behind.
        // At t = 0.5, a coin at 20 with its aim at 50 moves to 35.
        UiPosition::Set(*coin, at + (aim - at) * t);
        t += Time::deltaTime() / flightTime;
        // The last frame of the flight shows the coin on the counter, however long its path.
        if (t >= 1.0f) UiPosition::Set(*coin, finalPosition);
        co_await WaitMilliseconds{1};
    }
    // The coins were credited before they flew: landing only lets the counters show one more.
    coin->gameObject().SetActive(false);
    SoundManager::Instance().PlayAudioWithPitch("coin", 1.0f, 0.02f, 1.6f, 0.3f);
    // Announced after the coin is hidden, so InFlight is already one lower: a balance of 120 with
    // 5 coins flying shows 115, then 116.
    CoinManager::Instance().onCoinChange.Call();
    self->coinWidget->UpdateWidget();
}

glm::vec3 CoinFeedback::FinalPosition() const {
    const RectTransform* target = finalLocation->gameObject().GetComponent<RectTransform>();
    const Transform* parent = entryPrefab->parent();
    const RectTransform* layerRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
    const RectTransform* coinRect = entryPrefab->gameObject().GetComponent<RectTransform>();
    if (!target || !layerRect || !coinRect) return UiPosition::Get(*finalLocation);
    // A coin's anchored position runs from its anchor point in the layer to its pivot, in the
    // layer's own units, which the layer's placement may scale on the way to the canvas.
    const RectTransform::Placement layer = layerRect->Place();
    const glm::vec2 anchor = layer.offset + layer.scale * (layer.layout.min + layer.layout.size * coinRect->anchorMin);
    // Undoes the layer's placement. On one axis, with the anchor at 100, scale 2 and the target's
    // centre at 300, the coin's position is (300 - 100) / 2 = 100.
    return glm::vec3((target->CanvasRect().center() - anchor) / layer.scale, 0.0f);
}

int CoinFeedback::InFlight() const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [](const Ref<Transform>& e) { return e->gameObject().activeSelf(); }));
}

void CoinFeedback::Describe(Fields& f) {
    f.Add("canvas", &CoinFeedback::canvas)
        .Doc("the canvas world positions are mapped onto")
        .Add("entryPrefab", &CoinFeedback::entryPrefab)
        .Doc("the template coin image, copied quantity times and hidden")
        .Add("quantity", &CoinFeedback::quantity)
        .Doc("coin images made ready at start; a burst uses the idle ones")
        .Range(0, 1e6)
        .Add("coinWidget", &CoinFeedback::coinWidget)
        .Doc("the counter that pops as coins arrive")
        .Add("finalLocation", &CoinFeedback::finalLocation)
        .Doc("where the coins land: an element of the counter they credit")
        .Add("totalTime", &CoinFeedback::totalTime)
        .Doc("seconds of the first coin's flight; each next coin takes 0.01 s longer")
        .Range(0, 1e6)
        .Add("curve", &CoinFeedback::curve)
        .Doc("a flight's progress from its scatter point to the counter, read at 0 ... 1")
        .Add("width", &CoinFeedback::width)
        .Doc("radius of the burst's scatter, interface units")
        .Range(0, 1e6)
        .ShowValue<CoinFeedback>("inFlight", [](const CoinFeedback& c) { return c.InFlight(); })
        .Doc("coins flying to the counter, not yet credited");
}
