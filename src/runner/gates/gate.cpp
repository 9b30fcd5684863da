/*
 * Runs a gate from hidden to beaten. Start hides the number and shrinks the figure; Setup fixes
 * the level, paints and sizes the parts, and wakes the gate. From then on Update keeps the number
 * at the figure and its colour and badge in step with the runner's level, sleeping while the
 * camera is far. The active flag of levelParent doubles as the mark that Setup has run.
 */
#include "runner/gates/gate.h"

#include <algorithm>

#include "data/materials_data.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/method_table.h"
#include "platform/scene/physics/collider.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "runner/gates/gate_group.h"
#include "runner/gates/gate_stickman.h"
#include "runner/player.h"
#include "runner/player_body.h"
#include "runner/player_level.h"

void Gate::Start() {
    // Has to happen before Setup: run later, it would hide the number again and Update would put
    // the gate to sleep.
    levelParent->gameObject().SetActive(false);
    gateStickman->transform().SetLocalScale(glm::vec3(0.0f));
}

void Gate::Update() {
    // The number is hidden until the set-up, which places it and wakes the gate.
    if (!levelParent->gameObject().activeSelf()) {
        Sleep();
        return;
    }
    // A result of zero means the gate is worked on this frame; otherwise it is the length of the
    // sleep.
    if (const double nap = Camera::FarNap(transform().position(), kSightRadius)) {
        Sleep(nap);
        return;
    }
    FollowStickman();
    ShowCue();
}

bool Gate::Beatable() const {
    // With no runner the gate counts as not beatable and shows the cross. A tie wins: level 15
    // beats a gate of 15, level 14 does not.
    const PlayerLevel* runner = Player::Instance().playerLevel.TryGet();
    // As the fight decides: the levels still flying in count.
    return runner && BeatenBy(runner->instantLevel);
}

void Gate::ShowCue() {
    const bool beats = Beatable();
    levelLabel->SetColor(beats ? beatColor : loseColor);
    if (TextLabel* badge = cueLabel.TryGet()) {
        badge->SetText(beats ? "\u2713" : "\u2717");
        badge->SetColor(beats ? beatColor : loseColor);
    }
}

void Gate::FollowStickman() {
    PlayerBody* body = gateStickman->CurrentPlayerBody();
    // Without a body or locator the number stays where it was.
    if (body && body->levelLocator) levelParent->SetPosition(body->levelLocator->position());
}

void Gate::FitLabel(float gateSize) {
    constexpr float kGap = 0.1f;   // metres between the number and its badge
    constexpr float kRim = 0.3f;   // metres of the gate's width left free at its sides
    // The authored sizes are taken once, before the first fit changes them, so a repeated Setup
    // does not shrink an already shrunken number.
    if (labelEm_ <= 0.0f) {
        labelEm_ = levelLabel->fontSize;
        if (cueLabel) {
            cueEm_ = cueLabel->fontSize;
            cueRise_ = cueLabel->transform().localPosition().y;
        }
    }
    // Width per unit of font size; it becomes metres when multiplied by em below.
    const float letters = TextLabel::TextSize(levelLabel->text, levelLabel->outline).x;
    // The badge keeps its share of the room at the authored ratio of sizes.
    const float badge = cueLabel ? TextLabel::TextSize("x", cueLabel->outline).x * cueEm_ / labelEm_ : 0.0f;
    const float room = std::max(gateSize - kRim, 0.1f);
    // Only shrinks, never enlarges. With labelEm_ 1, a gate of 2.3, letters 3.4 and badge 0.5, the
    // room is 2.0 and the divisor 4.0, so em is 0.5. With letters 1.0 the quotient is 1.25 and em
    // stays 1.
    const float em = std::min(labelEm_, room / (letters + badge + kGap / labelEm_));
    levelLabel->SetFontSize(em);
    const float number = letters * em;
    const float side = cueLabel ? badge * em + kGap : 0.0f;
    // The number and its badge as one line, centred on the gate.
    levelLabel->transform().SetLocalPosition({-side * 0.5f, 0.0f, 0.0f});
    if (cueLabel) {
        cueLabel->SetFontSize(cueEm_ * em / labelEm_);
        // Continuing that example, number is 1.7 and side 0.35: the number's middle sits at -0.175
        // and the badge's at 0.9, leaving the 0.1 gap between them.
        cueLabel->transform().SetLocalPosition({(number + side) * 0.5f - badge * em * 0.5f, cueRise_ * em / labelEm_, 0.0f});
    }
}

void Gate::SetupColors(const GateConfig& gate, const MaterialsData& data, float gateSize) {
    // The post's x scale serves as its width, pulling each post in by half of it: a gate of 4 with
    // posts of 0.5 puts them at -1.75 and 1.75.
    float s = left->transform().localScale().x;
    left->transform().SetLocalPosition(glm::vec3(-(gateSize - s) / 2.0f, 0.0f, 0.0f));
    right->transform().SetLocalPosition(glm::vec3((gateSize - s) / 2.0f, 0.0f, 0.0f));
    right->transform().SetLocalScale(left->transform().localScale());
    levelLabel->SetText(std::to_string(gate.level));
    const GateTypeInfo& type = GateTypeInfoOf(gate.gateType);
    // The type's entry holds member pointers, which pick this side's materials out of data.
    left->material = right->material = data.*type.tower;
    gradient->material = data.*type.gradient;
}

void Gate::Setup(const GateConfig& gateConfig, const MaterialsData& materialsData, float size, bool forceValues) {
    levelParent->gameObject().SetActive(true);
    Wake();
    config = gateConfig;
    if (forceValues) {
        currentLevel = config.level;
    } else {
        // Added in 64 bits so the sum cannot overflow before the clamp. A runner at 10 with an
        // offset of -15 gives -5, which becomes level 1.
        int64_t sum = int64_t(Player::Instance().playerLevel->instantLevel) + config.level;
        currentLevel = static_cast<int32_t>(std::clamp<int64_t>(sum, 1, 9999999));
    }
    SetupColors(config, materialsData, size);
    const float k = PlayerLevel::ScaleFor(currentLevel);
    // Keeps the tween's authored start and replaces only its end, with the same scale on all three
    // axes.
    tweenScale->SetFirst(tweenScale->FirstStart(), glm::vec4(k, k, k, 0.0f));
    tweenScale->PlayForward();
    // Replaces the text SetupColors wrote, which is the configured level: with a runner at 10 and
    // an offset of 5 that says 5, while the gate's level is 15. FitLabel measures this text, so it
    // must follow.
    levelLabel->SetText(std::to_string(currentLevel));
    FitLabel(size);
    // Comes after currentLevel is set, since the figure is handed the whole gate.
    gateStickman->Setup(*this);
    // Places and colours the number at once instead of waiting for the next Update.
    FollowStickman();
    ShowCue();
}

void Gate::Activate() {
    gradient->gameObject().SetActive(false);
    gateStickman->Interact();
}

void Gate::Victory() { tweenLevel->PlayForward(); }

void Gate::Describe(Fields& f) {
    f.Add("left", &Gate::left)
        .Doc("the left post, painted in the side's tower material")
        .Add("right", &Gate::right)
        .Doc("the right post; takes the left post's scale")
        .Add("gradient", &Gate::gradient)
        .Doc("the plane between the posts, hidden once the runner passes")
        .Add("tweenLevel", &Gate::tweenLevel)
        .Doc("played when the runner beats the gate")
        .Add("offset", &Gate::offset)
        .Doc("not read by the gate; kept so authored gates load")
        .Add("gateStickman", &Gate::gateStickman)
        .Doc("the figure standing in the gate")
        .Add("levelLabel", &Gate::levelLabel)
        .Doc("shows the gate's level, coloured by whether the runner beats it")
        .Add("levelParent", &Gate::levelParent)
        .Doc("holds the level label; follows the figure's level locator, hidden until setup")
        .Add("config", &Gate::config)
        .Doc("side and level offset, given by the group at setup")
        .Add("currentLevel", &Gate::currentLevel)
        .Doc("the level the runner must reach to beat the gate, 1 ... 9999999 once set up")
        .Add("tweenScale", &Gate::tweenScale)
        .Doc("grows the gate by 0.5 % per level at setup")
        .Add("cueLabel", &Gate::cueLabel)
        .Doc("the badge beside the number")
        .Add("beatColor", &Gate::beatColor)
        .Doc("the number while the runner beats the gate")
        .Add("loseColor", &Gate::loseColor)
        .Doc("the number while the gate would win")
        // The runner's contact finds the row through the gate's parent, and closes it by collider.
        .NeedsParent<Gate, GateGroup>("GateGroup")
        .NeedsSibling<Gate, Collider>("Collider");
}

// Only these two steps can be called by name; Setup needs arguments from its caller in code.
void Gate::Methods(MethodTable& m) { m.Add("Activate", &Gate::Activate).Add("Victory", &Gate::Victory); }
