#include "platform/audio/openal_backend.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/audio/pcm_checks.h"
#include "platform/audio/sound_recipes.h"
#include "platform/audio/synthesizer.h"
#include "platform/core/log.h"

// OpenAL Soft reads its configuration once per process, so each test runs its OpenAL part in
// a fresh child (the thread-safe death-test style re-executes the test binary), with the
// wave-file driver picked through ALSOFT_CONF. The parent then reads what was written.

namespace {

constexpr int kNoWaveDriver = 3;
constexpr const char* kFolderVariable = "GR_AUDIO_TEST_FOLDER";
constexpr float kToneFrequency = 440.0f;
constexpr float kToneSeconds = 0.25f;

[[noreturn]] void Finish(const std::string& problems) {
    std::fputs(problems.c_str(), stderr);
    std::_Exit(problems.empty() ? 0 : 1);
}

// Must run before the first OpenAL call of the process.
void UseWaveDriver(const std::string& folder, const std::string& wavFile) {
    const std::string conf = folder + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\nsample-type=int16\n"
                        << "[wave]\nfile=" << wavFile << "\n";
    unsetenv("ALSOFT_DRIVERS");
    setenv("ALSOFT_CONF", conf.c_str(), 1);
}

std::unique_ptr<OpenAlBackend> OpenWaveDevice(const std::string& folder, const std::string& wavFile) {
    UseWaveDriver(folder, wavFile);
    std::unique_ptr<OpenAlBackend> backend = OpenAlBackend::TryCreate();
    if (!backend) std::_Exit(kNoWaveDriver);
    return backend;
}

std::vector<int16_t> Sound(float seconds) {
    SynthParams p;
    p.waveform = Waveform::Sine;
    p.startFrequency = p.endFrequency = kToneFrequency;
    p.duration = seconds;
    p.volume = 0.8f;
    p.attack = 0.01f;
    p.sustain = 1.0f;
    p.release = 0.02f;
    return Synthesizer::Generate(p);
}

struct Capture {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<int16_t> samples;  // interleaved
};

uint32_t Little(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

Capture ReadWav(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Capture capture;
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return capture;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const size_t size = std::min<size_t>(Little(&bytes[at + 4], 4), bytes.size() - at - 8);
        const unsigned char* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            capture.channels = static_cast<int>(Little(body + 2, 2));
            capture.sampleRate = static_cast<int>(Little(body + 4, 4));
            capture.bits = static_cast<int>(Little(body + 14, 2));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            capture.samples.resize(size / 2);
            std::memcpy(capture.samples.data(), body, capture.samples.size() * 2);
        }
        at += 8 + size + (size & 1);
    }
    return capture;
}

std::vector<int16_t> Channel(const Capture& capture, int channel) {
    std::vector<int16_t> out;
    for (size_t i = channel; i < capture.samples.size(); i += capture.channels) out.push_back(capture.samples[i]);
    return out;
}

// The mixer keeps real time on its own thread; the wave driver appends to its file as it mixes,
// so each write to the file is a step of the mixer, and the waits below look again after each.
// The deadline is a backstop only; it lies far between the short sounds of these tests and the
// long one, so that a busy machine cannot blur the two.
constexpr float kLongSeconds = 60.0f;
class MixerSteps {
public:
    explicit MixerSteps(const std::string& wavFile) : fd_(inotify_init1(IN_CLOEXEC)) {
        if (fd_ >= 0 && inotify_add_watch(fd_, wavFile.c_str(), IN_MODIFY) < 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~MixerSteps() {
        if (fd_ >= 0) close(fd_);
    }
    MixerSteps(const MixerSteps&) = delete;
    MixerSteps& operator=(const MixerSteps&) = delete;

    // True once `done` holds; false when the mixer stops writing or the backstop passes first.
    template <class F>
    bool Until(F&& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd watch{fd_, POLLIN, 0};
            if (fd_ < 0 || left.count() <= 0 || poll(&watch, 1, static_cast<int>(left.count())) <= 0) return false;
            char events[4096];
            if (read(fd_, events, sizeof events) <= 0) return false;
        }
        return true;
    }

private:
    int fd_;
};

bool WaitUntilStopped(OpenAlBackend& backend, const std::string& wavFile, int voice) {
    return MixerSteps(wavFile).Until([&] { return !backend.IsPlaying(voice); });
}

// The driver writes the mix behind the mixer, through a stdio buffer: the file holds the whole tone once
// it reaches past the tone's first loud sample by the tone's length and a margin.
bool HoldsWholeTone(const Capture& capture, float seconds = kToneSeconds) {
    if (capture.channels == 0 || capture.sampleRate == 0) return false;
    const int threshold = Peak(capture.samples) / 4;
    if (threshold == 0) return false;
    const auto first = std::find_if(capture.samples.begin(), capture.samples.end(),
                                    [&](int16_t s) { return std::abs(static_cast<int>(s)) > threshold; });
    const auto framesAfter = (capture.samples.end() - first) / capture.channels;
    return framesAfter > static_cast<long>((seconds + 0.1f) * capture.sampleRate);
}

bool WaitUntilWritten(const std::string& wavFile, float seconds = kToneSeconds) {
    return MixerSteps(wavFile).Until([&] { return HoldsWholeTone(ReadWav(wavFile), seconds); });
}

// How the game plays each shipped sound: at the runner, heard from the camera that follows it
// (10 up and 11 behind), or at the listener (controls, music, stings).
struct MixEntry {
    const char* id;
    bool atTheRunner;
};
constexpr MixEntry kMix[] = {{"hit", true},   {"thud", true},  {"blip", false},  {"levelUp", true}, {"evolution", true},
                             {"coin", false}, {"click", false}, {"win", false},  {"fail", false},  {"music", false}};

// Child: plays one shipped sound as the game does, far down the track, into its own file.
void PlayShippedSoundIntoFile(const std::string& folder, const std::string& wavFile, const MixEntry& entry) {
    {
        std::unique_ptr<OpenAlBackend> backend = OpenWaveDevice(folder, wavFile);
        float seconds = 0.0f;
        for (const auto& [id, params] : SoundRecipes::Read(std::string(GR_SOURCE_CONTENT) + "/audio/sounds.json"))
            if (id == entry.id) {
                backend->LoadBuffer(id, Synthesizer::Generate(params), Synthesizer::kSampleRate);
                seconds = params.duration;
            }
        if (seconds == 0.0f) Finish(std::string("no shipped sound '") + entry.id + "'\n");
        const glm::vec3 runner{1.5f, 0.0f, 400.0f};
        const glm::vec3 forward = glm::normalize(glm::vec3(0.0f, -0.44f, 0.9f));
        backend->SetListener(runner + glm::vec3(0.0f, 10.0f, -11.0f), forward, glm::normalize(glm::vec3(0.0f, 0.9f, 0.44f)));
        const int voice = backend->Play(entry.id, entry.atTheRunner, runner, 1.0f, 1.0f);
        if (voice < 0) Finish("the sound did not play\n");
        if (!WaitUntilStopped(*backend, wavFile, voice)) Finish("the sound never finished\n");
        if (!WaitUntilWritten(wavFile, std::min(seconds, 1.0f))) Finish("the capture never held the whole sound\n");
    }
    Finish("");
}

// Child: plays the tone, waits until it has been mixed and written, closes the device (which completes the file).
void PlayToneIntoFile(const std::string& folder, const std::string& wavFile, bool positional) {
    {
        std::unique_ptr<OpenAlBackend> backend = OpenWaveDevice(folder, wavFile);
        backend->LoadBuffer("tone", Sound(kToneSeconds), Synthesizer::kSampleRate);
        // Away from the origin and turned round to face +z, the listener has lower x on its right.
        backend->SetListener({10, 0, 0}, {0, 0, 1}, {0, 1, 0});
        const int voice = backend->Play("tone", positional, {6, 0, 0}, 1.0f, 1.0f);
        if (voice < 0) Finish("the tone did not play\n");
        if (!WaitUntilStopped(*backend, wavFile, voice)) Finish("the tone never finished\n");
        if (!WaitUntilWritten(wavFile)) Finish("the capture never held the whole tone\n");
    }
    Finish("");
}

// Child: voice bookkeeping on real OpenAL sources.
void CheckVoices(const std::string& folder) {
    std::string problems;
    {
        const std::string wavFile = folder + "/voices.wav";
        std::unique_ptr<OpenAlBackend> backend = OpenWaveDevice(folder, wavFile);
        backend->LoadBuffer("short", Sound(0.05f), Synthesizer::kSampleRate);
        backend->LoadBuffer("medium", Sound(0.5f), Synthesizer::kSampleRate);
        backend->LoadBuffer("long", Sound(kLongSeconds), Synthesizer::kSampleRate);
        const auto note = [&problems](bool ok, const char* what) {
            if (!ok) problems += std::string(what) + "\n";
        };

        note(backend->Play("missing", false, {}, 1, 1) == -1, "an unknown sound played");

        const int oldest = backend->Play("long", false, {}, 1, 1);
        // Slowed to a quarter, the sound lasts 2 s: still playing when its copy at full speed ends,
        // measured in the mixer's own time rather than by a sleep.
        const int slow = backend->Play("medium", false, {}, 1, 1);
        backend->SetPitch(slow, 0.25f);
        const int reference = backend->Play("medium", false, {}, 1, 1);
        note(WaitUntilStopped(*backend, wavFile, reference), "a sound at full speed never ended");
        note(backend->IsPlaying(slow), "a slowed sound ended before its stretched length");
        note(WaitUntilStopped(*backend, wavFile, slow), "a short sound never ended");

        // The last of these fills the pool and gets the voice of the finished sound.
        std::vector<int> voices;
        for (int i = 0; i < AudioBackend::kVoiceCount - 1; ++i)
            voices.push_back(backend->Play("long", false, {}, 1, 1));
        note(backend->IsPlaying(oldest), "a playing voice was taken over while a finished one was free");
        note(std::all_of(voices.begin(), voices.end(), [&](int v) { return backend->IsPlaying(v); }),
             "a full pool of long sounds is not all playing");
        const int newest = backend->Play("short", true, {1, 0, 0}, 1, 1);
        note(!backend->IsPlaying(oldest), "the oldest voice was not taken over");
        note(backend->IsPlaying(newest), "the sound that took over a voice is not playing");
        note(backend->IsPlaying(voices.front()), "a younger voice was taken over");
        note(WaitUntilStopped(*backend, wavFile, newest), "a voice taken over kept playing its old sound");

        // Reloading stops every voice of that sound.
        backend->LoadBuffer("long", Sound(0.1f), Synthesizer::kSampleRate);
        note(!backend->IsPlaying(voices.front()), "reloading a sound left its voices playing");
        note(backend->Play("long", false, {}, 1, 1) >= 0, "a reloaded sound does not play");
    }
    Finish(problems);
}

// Child: with the only driver unable to open, there is no backend and the log says sound is off.
void OpenWithoutDevice(const std::string& folder) {
    UseWaveDriver(folder, "");  // an empty file name keeps the wave driver from opening
    Log::SetEcho(false);
    if (OpenAlBackend::TryCreate()) Finish("a backend was made without a device\n");
    const auto& lines = Log::Journal();
    const bool said = std::any_of(lines.begin(), lines.end(), [](const LogLine& line) {
        return line.level == LogLevel::Info && line.text.find("sound is off") != std::string::npos;
    });
    Finish(said ? "" : "no info line says sound is off\n");
}

class OpenAlBackendDeathTest : public testing::Test {
protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The test body runs again in the child: it finds the parent's folder in its environment.
        if (const char* inherited = std::getenv(kFolderVariable)) {
            folder = inherited;
            return;
        }
        std::string pattern = testing::TempDir() + "gr_audio_XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        setenv(kFolderVariable, folder.c_str(), 1);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        unsetenv(kFolderVariable);
    }

    // Runs `child` in a fresh process: true when it passed, false when it failed or found no wave driver.
    template <class Child>
    bool RunInChild(Child child) {
        int code = -1;
        auto exited = [&code](int status) {
            code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return code == 0 || code == kNoWaveDriver;
        };
        EXPECT_EXIT(child(), exited, "");
        return code == 0;
    }

    Capture CaptureShipped(const MixEntry& entry) {
        const std::string wav = folder + "/" + entry.id + ".wav";
        if (!RunInChild([&] { PlayShippedSoundIntoFile(folder, wav, entry); })) return {};
        return ReadWav(wav);
    }

    Capture CaptureTone(bool positional) {
        const std::string wav = folder + "/tone.wav";
        if (!RunInChild([&] { PlayToneIntoFile(folder, wav, positional); })) return {};
        return ReadWav(wav);
    }

    std::string folder;
};

}  // namespace

TEST_F(OpenAlBackendDeathTest, ToneReachesTheDeviceAtItsPitch) {
    const Capture capture = CaptureTone(false);
    if (capture.channels == 0 && !HasFailure()) GTEST_SKIP() << "OpenAL's wave-file driver is not available here";
    ASSERT_EQ(capture.channels, 2);
    ASSERT_EQ(capture.bits, 16);
    ASSERT_EQ(capture.sampleRate, 44100);
    const std::vector<int16_t> left = Channel(capture, 0);
    ASSERT_GT(Peak(left), 0.2 * 32767) << "the captured audio is silent";

    // Where the tone is loud, its sign changes give its frequency and its length.
    const int threshold = Peak(left) / 4;
    const auto loud = [&](int16_t s) { return std::abs(static_cast<int>(s)) > threshold; };
    const auto first = std::find_if(left.begin(), left.end(), loud);
    const auto last = std::find_if(left.rbegin(), left.rend(), loud).base();
    EXPECT_NEAR(static_cast<double>(last - first) / capture.sampleRate, kToneSeconds, 0.03);
    EXPECT_NEAR(SignChangeFrequency(std::span(first, last), capture.sampleRate), kToneFrequency, 0.03 * kToneFrequency);
    EXPECT_NEAR(Peak(Channel(capture, 1)), Peak(left), 0.1 * Peak(left)) << "a non-positional sound is centred";
}

TEST_F(OpenAlBackendDeathTest, PositionalSoundIsPlacedAroundTheListener) {
    const Capture capture = CaptureTone(true);
    if (capture.channels == 0 && !HasFailure()) GTEST_SKIP() << "OpenAL's wave-file driver is not available here";
    ASSERT_EQ(capture.channels, 2);
    const int left = Peak(Channel(capture, 0));
    const int right = Peak(Channel(capture, 1));
    EXPECT_GT(right, 0.1 * 32767);
    EXPECT_GT(right, 2 * left) << "left " << left << ", right " << right;
}

// The mix for a phone speaker, measured on the device's output: each sound's loudest 50 ms as
// RMS dBFS (left channel; every sound here is centred). A fight's hit stands well above the
// music and a control's click; a lost fight's thud as loud as a hit; the stings sit a little
// above the music, never above a hit; the blips of a gain stay under the hit.
TEST_F(OpenAlBackendDeathTest, ShippedSoundsAreMixedForAPhoneSpeaker) {
    struct Bound {
        const char* id;
        double low, high;  // dBFS
    };
    const Bound bounds[] = {{"hit", -14, -6},       {"thud", -14, -6},  {"blip", -30, -16}, {"levelUp", -30, -16},
                            {"evolution", -26, -14}, {"coin", -32, -18}, {"click", -32, -22}, {"win", -26, -16},
                            {"fail", -26, -16},     {"music", -34, -26}};
    // Every child first: a child runs this body again up to its own capture.
    std::vector<Capture> captures;
    for (const MixEntry& entry : kMix) captures.push_back(CaptureShipped(entry));
    std::map<std::string, double> db;
    for (size_t i = 0; i < captures.size(); ++i) {
        if (captures[i].channels == 0 && !HasFailure()) GTEST_SKIP() << "OpenAL's wave-file driver is not available here";
        ASSERT_EQ(captures[i].channels, 2) << kMix[i].id;
        db[kMix[i].id] = LoudestRmsDb(Channel(captures[i], 0), static_cast<size_t>(captures[i].sampleRate / 20));
    }
    std::string table = "sound       dBFS   bounds\n";
    for (const Bound& b : bounds) {
        char line[80];
        std::snprintf(line, sizeof line, "%-10s %6.1f   %g .. %g\n", b.id, db.at(b.id), b.low, b.high);
        table += line;
        EXPECT_GE(db.at(b.id), b.low) << b.id;
        EXPECT_LE(db.at(b.id), b.high) << b.id;
    }
    std::printf("%s", table.c_str());
    EXPECT_GE(db["hit"] - db["music"], 15.0) << "a hit stands clear of the music";
    EXPECT_GE(db["hit"] - db["click"], 10.0) << "and of a click";
    EXPECT_GE(db["thud"], db["hit"] - 3.0) << "a lost fight is heard as well as a won one";
    for (const char* sting : {"win", "fail"}) {
        EXPECT_GE(db[sting], db["music"] + 4.0) << sting << " over the music";
        EXPECT_LE(db[sting], db["hit"] - 3.0) << sting << " under a hit";
    }
}

TEST_F(OpenAlBackendDeathTest, VoicesAreTrackedOnRealSources) {
    if (!RunInChild([&] { CheckVoices(folder); }) && !HasFailure())
        GTEST_SKIP() << "OpenAL's wave-file driver is not available here";
}

TEST_F(OpenAlBackendDeathTest, NoDeviceMeansNoBackendAndSoundOff) {
    EXPECT_EXIT(OpenWithoutDevice(folder), testing::ExitedWithCode(0), "");
}
