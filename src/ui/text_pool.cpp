/*
 * Keeps a list of copied texts and lends them out without any call to give one back: a text counts
 * as free again when its tween stops playing. Start makes the first batch, and a request scans the
 * list from the front, adding a batch only when the scan finds nothing. Nothing here takes a text
 * off the list, so the pool stays at its largest size.
 */
#include "ui/text_pool.h"

#include <stdexcept>

#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "ui/text_prefab.h"

void TextPool::Start() {
    prefab->gameObject().SetActive(false);
    CreatePool();
}

void TextPool::CreatePool() {
    for (int i = 0; i < poolsize; ++i) {
        GameObject* copy = GameObject::Instantiate(prefab->gameObject(), &transform());
        instantiatedPrefabs.push_back(copy->GetComponent<TextPrefab>());
    }
}

// The batch is made before the size doubles, so each growth doubles the total: from 2 texts it
// adds 2 to make 4, then 4 to make 8.
void TextPool::IncreasePool() {
    CreatePool();
    poolsize *= 2;
}

TextPrefab* TextPool::FirstAvailable() const {
    for (const auto& text : instantiatedPrefabs)
        if (text->IsAvailable()) return text.Get();
    return nullptr;
}

TextPrefab& TextPool::GetAvailableTextPrefab() {
    TextPrefab* text = FirstAvailable();
    if (!text) {
        IncreasePool();
        text = FirstAvailable();
    }
    if (!text) throw std::logic_error("the text pool has no text to give (poolsize " + std::to_string(poolsize) + ")");
    // Switched on before it is handed over, so that the caller's Setup plays the tween on an
    // active object.
    text->gameObject().SetActive(true);
    return *text;
}

void TextPool::Describe(Fields& f) {
    f.Add("prefab", &TextPool::prefab)
        .Doc("the template the texts are copied from")
        .Add("poolsize", &TextPool::poolsize)
        .Doc("texts added when every text is busy; doubles after each growth")
        .Rule<TextPool>("poolsize", [](const TextPool& p) {
            // It doubles after each growth: a big start would fill the memory in a few.
            return p.poolsize >= 1 && p.poolsize <= 1000 ? std::string()
                                                          : "a text pool needs a size of 1 to 1000, it has " + std::to_string(p.poolsize);
        })
        .Show("instantiatedPrefabs", &TextPool::instantiatedPrefabs)
        .Doc("the texts made so far");
}

void TextPool::Methods(MethodTable& m) { m.Add("IncreasePool", &TextPool::IncreasePool); }
