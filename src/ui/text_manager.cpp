/*
 * Passes each request to the first free text in the pool, which grows if all of them are busy.
 */
#include "ui/text_manager.h"

#include "platform/scene/reference_codec.h"
#include "ui/text_pool.h"
#include "ui/text_prefab.h"

void TextManager::PlayText(const std::string& textString, glm::vec3 position, float size) {
    pool->GetAvailableTextPrefab().Setup(textString, position, size);
}

void TextManager::Describe(Fields& f) { f.Add("pool", &TextManager::pool)
        .Doc("the floating texts handed out"); }
