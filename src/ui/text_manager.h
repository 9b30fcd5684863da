#pragma once
#include <string>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/scene/singleton.h"

class TextPool;

// The scene's entry point for a floating text at a world position.
class TextManager : public SceneSingleton<TextManager> {
public:
    Ref<TextPool> pool;

    void PlayText(const std::string& textString, glm::vec3 position, float size);

    static void Describe(Fields& f);
};
