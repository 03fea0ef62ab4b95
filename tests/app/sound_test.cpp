// The SDL player end to end: a tone really reaches the audio device. SDL's
// disk driver stands in for a sound card and writes the device's samples to
// a file, in real time; the tones are beside this executable.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "sound.h"
#include "temp_folder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

class SdlSoundTest : public ::testing::Test {
  protected:
    // SDL reads these when the player opens its device at the first sound.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<tallamor::testing_support::TempFolder>();
        output_ = *folder_ / "audio.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        // 200 ms per 512-sample buffer: a tone takes over a second to play
        // out, so a blocking call would show.
        setenv("SDL_DISKAUDIODELAY", "200", 1);
        SetSoundPlayer(nullptr);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static std::uintmax_t OutputSize() {
        std::error_code ec;
        const auto size = fs::file_size(output_, ec);
        return ec ? 0 : size;
    }

    // The largest sample magnitude written from byte offset on (16-bit mono).
    static int Loudest(std::uintmax_t offset) {
        std::ifstream in(output_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset));
        int loudest = 0;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    // Plays name and returns how long the call took.
    static std::chrono::steady_clock::duration TimedPlay(const char* name) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(sndPlaySound(name, SND_ASYNC), TRUE);
        return std::chrono::steady_clock::now() - start;
    }

    static inline std::unique_ptr<tallamor::testing_support::TempFolder> folder_;
    static inline fs::path output_;
};

// Listed first: in one process it must run before a tone has played.
TEST_F(SdlSoundTest, MissingFilePlaysNothingAndReturnsAtOnce) {
    const std::uintmax_t offset = OutputSize();
    EXPECT_LT(TimedPlay("no-such-tone.wav"), 1s);
    // The device writes silence meanwhile; wait for a few buffers of it.
    for (auto waited = 0ms; waited < 3s && OutputSize() < offset + 8192; waited += 50ms) {
        std::this_thread::sleep_for(50ms);
    }
    EXPECT_LE(Loudest(offset), 1000);
}

TEST_F(SdlSoundTest, ToneReachesTheDeviceWithoutBlocking) {
    const std::uintmax_t offset = OutputSize();
    EXPECT_LT(TimedPlay("phone2.wav"), 1s);
    int loudest = 0;
    for (auto waited = 0ms; waited < 3s && loudest <= 1000; waited += 50ms) {
        std::this_thread::sleep_for(50ms);
        loudest = Loudest(offset);
    }
    EXPECT_GT(loudest, 1000) << "no tone in " << output_ << " after byte " << offset;
}

// A RIFF wave of loud 16-bit mono samples that declares the given sample rate.
void WriteWave(const fs::path& path, std::uint32_t rate, std::uint32_t dataBytes) {
    std::ofstream out(path, std::ios::binary);
    const auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    u32(36 + dataBytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(dataBytes);
    for (std::uint32_t i = 0; i < dataBytes / 2; ++i) u16(i % 2 ? 20000 : 0);
}

TEST_F(SdlSoundTest, AWaveNoToneCanHaveIsRefusedAtOnce) {
    // Looked up beside this executable, like the tones.
    const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
    for (const auto& [name, rate, bytes] :
         {std::tuple{"test-1hz.wav", 1u, 4000u}, std::tuple{"test-long.wav", 8000u, 1'600'000u}}) {
        SCOPED_TRACE(name);
        WriteWave(folder / name, rate, bytes);
        const std::uintmax_t offset = OutputSize();
        EXPECT_LT(TimedPlay(name), 1s);
        for (auto waited = 0ms; waited < 3s && OutputSize() < offset + 8192; waited += 50ms) {
            std::this_thread::sleep_for(50ms);
        }
        EXPECT_LE(Loudest(offset), 1000) << "nothing plays";
        fs::remove(folder / name);
    }
}

TEST_F(SdlSoundTest, TermAndInterruptKeepTheirDefaultsOnceAToneHasPlayed) {
    TimedPlay("phone1.wav");
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << strsignal(signal);
    }
}

}  // namespace
