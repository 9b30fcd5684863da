/*
 * Checks AudioToolkit, which is static and so shared by the whole process, by what reaches the
 * backend, the journal and the log. Init takes ownership of its backend, so a test that wants to
 * see the calls keeps a BackendCalls of its own and hands the recording backend a reference to it.
 * Tests about time use the silent backend instead, whose voices end as Update moves its clock. A
 * later Init replaces the earlier set-up, and TearDown shuts the toolkit down so that nothing
 * carries over into the next test.
 */
#include "platform/audio/audio_toolkit.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/silent_backend.h"
#include "platform/audio/synthesizer.h"
#include "platform/core/content_error.h"
#include "platform/core/engine_fixture.h"
#include "platform/store/temp_folder.h"

namespace {

// What reached a backend owned by the toolkit.
struct BackendCalls {
    struct PlayCall {
        std::string name;
        bool positional;
        glm::vec3 position;
    };
    std::vector<std::string> loaded;
    std::vector<PlayCall> plays;
    // Voice id and new pitch, one entry for each SetPitch that got as far as the backend.
    std::vector<std::pair<int, float>> pitches;
    glm::vec3 listenerPosition{0.0f};
    int updates = 0;
};

// Notes the calls the tests look at and ignores the rest. It also checks on every load that the
// toolkit passes samples, at the synthesizer's own rate.
class RecordingBackend : public AudioBackend {
public:
    explicit RecordingBackend(BackendCalls& calls) : calls_(calls) {}
    void LoadBuffer(const std::string& name, const std::vector<int16_t>& pcm, int sampleRate) override {
        EXPECT_FALSE(pcm.empty());
        EXPECT_EQ(sampleRate, Synthesizer::kSampleRate);
        calls_.loaded.push_back(name);
    }
    int Play(const std::string& name, bool positional, glm::vec3 position, float, float) override {
        calls_.plays.push_back({name, positional, position});
        return static_cast<int>(calls_.plays.size()) - 1;  // ids start at 0 on every backend
    }
    void SetPitch(int voice, float pitch) override { calls_.pitches.emplace_back(voice, pitch); }
    void Stop(int) override {}
    void SetListener(glm::vec3 position, glm::vec3, glm::vec3) override { calls_.listenerPosition = position; }
    // Every voice counts as playing for ever, so a handle that says otherwise was cut off by the
    // toolkit and not by this backend.
    bool IsPlaying(int) override { return true; }
    void Update() override { ++calls_.updates; }
    void SetSuspended(bool) override {}

private:
    BackendCalls& calls_;
};

// The lengths matter: the clock test lets the 0.1 s sound run out, while the 1 s one outlasts the
// checks made on it.
constexpr const char* kRecipes = R"({"items": {
    "short": {"waveform": "square", "startFrequency": 440, "duration": 0.1},
    "long": {"waveform": "sine", "startFrequency": 440, "duration": 1.0}
}})";

class AudioToolkitTest : public EngineFixture {
protected:
    void TearDown() override { AudioToolkit::Shutdown(); }

    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::string path = (folder.Path() / name).string();
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Init reads the path.
        std::ofstream(path) << text;
        return path;
    }
    std::string Recipes() { return WriteFile("sounds.json", kRecipes); }
    void InitSilent() { AudioToolkit::Init(std::make_unique<SilentBackend>(), Recipes()); }
    const std::vector<nlohmann::json>& Journal() { return engine.journal().Channel("audio"); }

    TempFolder folder;
};

}  // namespace

TEST_F(AudioToolkitTest, WithoutInitEveryIdPlaysIntoTheJournalOnly) {
    // Before Init any id gives a valid handle, but one without a voice, so it never reports
    // playing.
    PlayingAudio audio = AudioToolkit::Play("anything");
    EXPECT_TRUE(audio.Valid());
    EXPECT_FALSE(audio.IsPlaying());
    audio.SetPitch(1.25f);
    AudioToolkit::Update(0.1f);

    // The pitch change is an entry of its own that repeats the id. 1.25 is exact as a float, so
    // comparing with the double in the JSON is reliable.
    const std::vector<nlohmann::json> expected = {{{"id", "anything"}, {"pitch", 1.0}},
                                                  {{"id", "anything"}, {"setPitch", 1.25}}};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(CountLog(LogLevel::Error), 0);
}

TEST_F(AudioToolkitTest, EveryItemOfTheRecipeFileIsSynthesisedAndPlayable) {
    BackendCalls calls;
    AudioToolkit::Init(std::make_unique<RecordingBackend>(calls), Recipes());
    // The names come in alphabetical order, although the recipe text has "short" first.
    EXPECT_EQ(calls.loaded, (std::vector<std::string>{"long", "short"}));

    // The game's own file: a recipe it cannot synthesise would silence that sound for good.
    const std::string gameFile = std::string(GR_SOURCE_CONTENT) + "/audio/sounds.json";
    nlohmann::json items = nlohmann::json::parse(std::ifstream(gameFile))["items"];
    // An empty list would let the loop below pass without checking a single sound.
    ASSERT_FALSE(items.empty());
    AudioToolkit::Init(std::make_unique<SilentBackend>(), gameFile);
    // Each handle is asked right after its own play and no Update runs in between, so neither a
    // short length nor a later takeover can make it look silent.
    for (const auto& [id, recipe] : items.items()) EXPECT_TRUE(AudioToolkit::Play(id).IsPlaying()) << id;
    EXPECT_EQ(CountLog(LogLevel::Error), 0) << JournalText();
}

TEST_F(AudioToolkitTest, UnknownIdIsAnErrorAndItsHandleIsInert) {
    BackendCalls calls;
    AudioToolkit::Init(std::make_unique<RecordingBackend>(calls), Recipes());
    PlayingAudio audio = AudioToolkit::Play("missing");
    audio.SetPitch(2.0f);

    EXPECT_FALSE(audio.Valid());
    EXPECT_FALSE(audio.IsPlaying());
    EXPECT_EQ(CountLog(LogLevel::Error, {"'missing'"}), 1);
    EXPECT_TRUE(calls.plays.empty());
    EXPECT_TRUE(calls.pitches.empty());
    // Unlike before Init, when any id is journalled, a refused play leaves no entry.
    EXPECT_TRUE(Journal().empty());
}

TEST_F(AudioToolkitTest, PositionalPlayReachesTheBackendAndTheJournalAtItsPosition) {
    BackendCalls calls;
    AudioToolkit::Init(std::make_unique<RecordingBackend>(calls), Recipes());

    AudioToolkit::Play("short", glm::vec3(1, 2, 7));
    AudioToolkit::Play("long");

    ASSERT_EQ(calls.plays.size(), 2u);
    EXPECT_TRUE(calls.plays[0].positional);
    EXPECT_EQ(calls.plays[0].position, glm::vec3(1, 2, 7));
    EXPECT_FALSE(calls.plays[1].positional);
    // Only a play that was given a position has the "position" key; the other entry must lack it,
    // not hold zeros.
    const std::vector<nlohmann::json> expected = {{{"id", "short"}, {"pitch", 1.0}, {"position", {1.0, 2.0, 7.0}}},
                                                  {{"id", "long"}, {"pitch", 1.0}}};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(AudioToolkitTest, ListenerAndFrameUpdatesReachTheBackend) {
    BackendCalls calls;
    AudioToolkit::Init(std::make_unique<RecordingBackend>(calls), Recipes());
    AudioToolkit::SetListener({4, 5, 6}, {0, 0, 1}, {0, 1, 0});
    AudioToolkit::Update(0.016f);
    AudioToolkit::Update(0.016f);
    EXPECT_EQ(calls.listenerPosition, glm::vec3(4, 5, 6));
    EXPECT_EQ(calls.updates, 2);
}

TEST_F(AudioToolkitTest, PitchChangeSteersTheVoiceAndUpdateRunsTheSilentClock) {
    InitSilent();
    PlayingAudio normal = AudioToolkit::Play("short");
    PlayingAudio fast = AudioToolkit::Play("short");
    fast.SetPitch(2.0f);

    // At pitch 2 the clock uses up 0.06 * 2 = 0.12 s of the sound, at pitch 1 only 0.06 s. The
    // next step of 0.05 s brings the normal one to 0.11 s, past its end.
    AudioToolkit::Update(0.06f);  // the 0.1 s sound is over at pitch 2, not at pitch 1
    EXPECT_TRUE(normal.IsPlaying());
    EXPECT_FALSE(fast.IsPlaying());
    AudioToolkit::Update(0.05f);
    EXPECT_FALSE(normal.IsPlaying());

    // Ended voices are handed back: a full pool's worth of new plays all sound.
    std::vector<PlayingAudio> plays;
    // All plays start before the first check, because a takeover would only show in a handle given
    // out earlier.
    for (int i = 0; i < AudioBackend::kVoiceCount; ++i) plays.push_back(AudioToolkit::Play("long"));
    for (const PlayingAudio& p : plays) EXPECT_TRUE(p.IsPlaying());
}

TEST_F(AudioToolkitTest, HandleFromAnEarlierSetUpSteersNothing) {
    BackendCalls first, second;
    AudioToolkit::Init(std::make_unique<RecordingBackend>(first), Recipes());
    PlayingAudio old = AudioToolkit::Play("short");
    AudioToolkit::Init(std::make_unique<RecordingBackend>(second), Recipes());
    AudioToolkit::Play("short");  // the same voice id as `old` on the new backend

    // Both backends gave out id 0, so a handle that kept just the number would now steer the
    // second backend's sound. It has to notice that its set-up is gone.
    old.SetPitch(3.0f);
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_TRUE(second.pitches.empty());
}

TEST_F(AudioToolkitTest, NullBackendFallsBackToSilence) {
    // Without a backend the toolkit still loads the recipes and tracks voices, so the handle below
    // reports playing as it would with sound.
    AudioToolkit::Init(nullptr, Recipes());
    EXPECT_TRUE(AudioToolkit::Initialized());
    EXPECT_TRUE(AudioToolkit::Play("long").IsPlaying());
}

// Init is all or nothing: when it throws, the set-up from before the loop must go on working,
// whichever way the file is broken.
TEST_F(AudioToolkitTest, BrokenRecipeFileIsAContentErrorThatKeepsTheEarlierSetUp) {
    const struct {
        const char* name;
        const char* text;  // nullptr: the file does not exist
        const char* detail;
    } cases[] = {
        {"missing.json", nullptr, "cannot be read"},
        {"garbled.json", "{\"items\": ", "invalid JSON"},
        {"no_items.json", "{\"sounds\": {}}", "\"items\""},
        {"bad_item.json",
         R"({"items": {"ok": {"waveform": "sine", "startFrequency": 440, "duration": 0.1},
                       "buzz": {"waveform": "kazoo"}}})",
         "item 'buzz': field 'waveform'"},
    };
    InitSilent();
    for (const auto& c : cases) {
        // For the missing file only the path is built and nothing is written there.
        const std::string path = c.text ? WriteFile(c.name, c.text) : (folder.Path() / c.name).string();
        try {
            AudioToolkit::Init(std::make_unique<SilentBackend>(), path);
            ADD_FAILURE() << c.name << " loaded";
        } catch (const ContentError& e) {
            // The message must name the file as well as the fault, so that whoever edits the
            // content can find it.
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        }
        EXPECT_TRUE(AudioToolkit::Play("long").IsPlaying()) << c.name;
        // "ok" is a sound recipe that stands beside the broken one in the last file. If it played,
        // part of a rejected file would have been taken over.
        EXPECT_FALSE(AudioToolkit::Play("ok").Valid()) << c.name;
    }
}
