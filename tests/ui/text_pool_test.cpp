// Floating texts: a pool that grows in doubling batches only when every text is animating,
// and reuses texts whose animation has ended.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game_fixture.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/ui/text_label.h"
#include "ui/text_manager.h"
#include "ui/text_pool.h"
#include "ui/text_prefab.h"

namespace text_pool_test {

class TextPoolTest : public GameFixture {
protected:
    TextPoolTest() : GameFixture(kGameplay, 0.01) {}
    // The pool is spawned into the loaded scene and then given a frame, since it fills itself in
    // its first frame and not while spawning. The stencil is the prefab its texts are copied from.
    void SetUp() override {
        Load();
        Frames(1);
        pool = Spawn("prefabs/text_pool.json", {0.0f, 0.0f, 0.0f})->GetComponent<TextPool>();
        stencil = pool->prefab.Get();
        Frames(1);
    }
    TextPrefab& text(size_t i) { return *pool->instantiatedPrefabs.at(i); }
    // Both conditions are needed: an ended text stays active, so being active alone does not mean
    // it is still animating.
    static bool Showing(TextPrefab& t) { return t.gameObject().activeSelf() && t.tween->IsPlaying(); }

    TextPool* pool = nullptr;
    TextPrefab* stencil = nullptr;
};

TEST_F(TextPoolTest, TheThirdTextWhileTwoAnimateDoublesThePool) {
    EXPECT_FALSE(stencil->gameObject().activeSelf());
    ASSERT_EQ(pool->instantiatedPrefabs.size(), 2u);
    EXPECT_FALSE(text(0).gameObject().activeSelf());
    EXPECT_EQ(text(0).transform().parent(), &pool->transform());

    TextManager& texts = TextManager::Instance();
    // Each call takes a text that is not animating, so these two use up the starting pool of two
    // without growing it.
    texts.PlayText("+1", {1.0f, 2.0f, 3.0f}, 2.0f);
    texts.PlayText("+2", {0.0f, 0.0f, 5.0f}, 2.0f);
    EXPECT_EQ(pool->instantiatedPrefabs.size(), 2u);
    EXPECT_TRUE(Showing(text(0)));
    EXPECT_TRUE(Showing(text(1)));
    EXPECT_EQ(text(0).text->text, "+1");
    EXPECT_EQ(text(0).transform().position(), glm::vec3(1.0f, 2.0f, 3.0f));

    Frames(10);
    // Both texts are still animating after ten frames, so the pool grows from 2 to 4. The new
    // message takes index 2, the first of the added texts, and index 3 stays inactive until it is
    // needed.
    texts.PlayText("+3", {0.0f, 0.0f, 6.0f}, 2.0f);
    ASSERT_EQ(pool->instantiatedPrefabs.size(), 4u);
    EXPECT_EQ(pool->poolsize, 4);
    EXPECT_TRUE(Showing(text(2)));
    EXPECT_EQ(text(2).text->text, "+3");
    EXPECT_FALSE(text(3).gameObject().activeSelf());
}

TEST_F(TextPoolTest, EndedTextsAreReusedInCreationOrderWithTheNewSize) {
    TextManager& texts = TextManager::Instance();
    texts.PlayText("big", {0.0f, 0.0f, 2.0f}, 3.0f);
    texts.PlayText("small", {0.0f, 0.0f, 4.0f}, 1.0f);
    // Long enough for both animations to end, so either text could be taken next. The checks below
    // show that index 0 is chosen and index 1 keeps its message.
    RunFor(0.6);
    EXPECT_TRUE(text(0).gameObject().activeSelf()) << "an ended text stays shown";
    EXPECT_TRUE(text(0).IsAvailable());

    texts.PlayText("again", {0.0f, 1.0f, 2.0f}, 1.5f);
    EXPECT_EQ(pool->instantiatedPrefabs.size(), 2u);
    EXPECT_EQ(text(0).text->text, "again");
    EXPECT_FLOAT_EQ(text(0).text->fontSize, 1.5f);
    EXPECT_EQ(text(1).text->text, "small");
    // The scale is back at zero right after the call, before any frame has run, so the reused text
    // does not flash at its old size.
    EXPECT_EQ(text(0).transform().localScale(), glm::vec3(0.0f)) << "its animation starts over";
}

// Parallel to the screen, not turned towards the camera's position.
TEST_F(TextPoolTest, TextsKeepTheCamerasForward) {
    Transform& camera = Camera::main()->transform();
    camera.SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    TextManager::Instance().PlayText("+7", {5.0f, 0.0f, 20.0f}, 1.0f);
    auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-4f; };
    EXPECT_TRUE(near(text(0).transform().forward(), camera.forward()));
    // The camera turns after the text was placed, so this passes only if a showing text takes the
    // camera's direction again in later frames, not just when it is played.
    camera.SetRotation(glm::angleAxis(glm::radians(-20.0f), glm::vec3(0, 1, 0)));
    Frames(1);
    EXPECT_TRUE(near(text(0).transform().forward(), camera.forward()));
}

TEST_F(TextPoolTest, APoolOfNoTextsHasNothingToGive) {
    GameObject* empty = Spawn("prefabs/text_pool.json", {0.0f, 0.0f, 0.0f});
    TextPool& none = *empty->GetComponent<TextPool>();
    // Set between spawning and the first frame, which is when the pool reads it. Doubling zero
    // still gives zero, so growing cannot help and the request throws instead of returning a null
    // text.
    none.poolsize = 0;
    Frames(1);
    EXPECT_TRUE(none.instantiatedPrefabs.empty());
    EXPECT_THROW(none.GetAvailableTextPrefab(), std::logic_error);
}

}  // namespace text_pool_test
