#include "track/finish_line.h"

#include "platform/field_codecs.h"
#include "platform/method_table.h"
#include "platform/ui/text_label.h"
#include "track/end_level_step.h"

void FinishLine::Start() {
    EndLevelStep& step = *endLevelSteps.at(0);
    for (int i = 0; i < count; ++i) {
        GameObject* copy = GameObject::Instantiate(step.gameObject(), &transform());
        endLevelSteps.push_back(copy->GetComponent<EndLevelStep>());
    }
    step.gameObject().SetActive(false);
    endLevelSteps.erase(endLevelSteps.begin());
    Setup();
}

void FinishLine::Setup() {
    lastLocalPosition = glm::vec3(2.0f, 0.0f, 0.0f);
    for (size_t i = 0; i < endLevelSteps.size(); ++i) {
        const EndLevelConfig& config = endLevelConfigs.at(i);
        EndLevelStep& step = *endLevelSteps[i];
        lastLocalPosition += glm::vec3(config.scale / 2.0f, 0.0f, 0.0f);
        step.Setup(config.number, config.color);
        step.transform().SetLocalPosition(lastLocalPosition);
        step.transform().SetLocalScale(glm::vec3(config.scale, 0.3f, 3.0f));
        step.multiplierText->transform().SetLocalScale(glm::vec3(3.0f / config.scale, 1.0f, 1.0f));
        lastLocalPosition += glm::vec3(config.scale / 2.0f, 0.0f, 0.0f);
    }
}

void FinishLine::Describe(Fields& f) {
    f.Add("endLevelSteps", &FinishLine::endLevelSteps)
        .Add("count", &FinishLine::count)
        .Add("endLevelConfigs", &FinishLine::endLevelConfigs)
        .Show("lastLocalPosition", &FinishLine::lastLocalPosition)
        .Show("activateMultiplier", &FinishLine::activateMultiplier);
}

void FinishLine::Methods(MethodTable& m) { m.Add("Setup", &FinishLine::Setup); }
