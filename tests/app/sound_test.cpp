// The SDL player end to end: a tone really reaches the audio device. SDL's
// disk driver stands in for a sound card and writes the device's samples to
// a file, in real time; the tones are beside this executable.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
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

class SdlSoundTest : public ::testing::Test {
  protected:
    // SDL reads these when the player opens its device at the first sound.
    static void SetUpTestSuite() {
        folder_ = std::make_unique<tallamor::testing_support::TempFolder>();
        output_ = *folder_ / "audio.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
        // 50 ms per 512-sample buffer (23 ms of sound): a second of sound
        // takes over two seconds to play out, so a call that waited for it
        // would show.
        setenv("SDL_DISKAUDIODELAY", "50", 1);
        SetSoundPlayer(nullptr);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    // The player looks for sounds beside this executable, as for the tones.
    static fs::path SoundFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

    static std::uintmax_t OutputSize() {
        std::error_code ec;
        const auto size = fs::file_size(output_, ec);
        return ec ? 0 : size;
    }

    // The samples written from byte offset on (16-bit mono).
    static std::vector<std::int16_t> Written(std::uintmax_t offset) {
        std::ifstream in(output_, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(offset));
        std::vector<std::int16_t> samples;
        std::int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
        return samples;
    }
    static bool IsLoud(std::int16_t sample) { return std::abs(static_cast<int>(sample)) > 1000; }
    static int Loudest(std::uintmax_t offset) {
        int loudest = 0;
        for (std::int16_t sample : Written(offset)) {
            loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
        }
        return loudest;
    }

    static void Play(const char* name) { EXPECT_EQ(sndPlaySound(name, SND_ASYNC), TRUE); }

    // Waits until the device has written a few buffers past offset.
    static void WaitForBuffers(std::uintmax_t offset) {
        for (auto waited = 0ms; waited < 10s && OutputSize() < offset + 8192; waited += 20ms) {
            std::this_thread::sleep_for(20ms);
        }
    }

    static inline std::unique_ptr<tallamor::testing_support::TempFolder> folder_;
    static inline fs::path output_;
};

// Listed first: in one process it must run before a sound has played.
TEST_F(SdlSoundTest, MissingFilePlaysNothing) {
    const std::uintmax_t offset = OutputSize();
    Play("no-such-tone.wav");
    WaitForBuffers(offset);  // the device writes silence meanwhile
    EXPECT_LE(Loudest(offset), 1000);
}

TEST_F(SdlSoundTest, ToneReachesTheDevice) {
    const std::uintmax_t offset = OutputSize();
    Play("phone2.wav");
    int loudest = 0;
    for (auto waited = 0ms; waited < 10s && loudest <= 1000; waited += 50ms) {
        std::this_thread::sleep_for(50ms);
        loudest = Loudest(offset);
    }
    EXPECT_GT(loudest, 1000) << "no tone in " << output_ << " after byte " << offset;
}

// When the call returns, the device has written little of a second of sound;
// a player that waited for the sound would have written nearly all of it.
TEST_F(SdlSoundTest, PlayingReturnsBeforeTheSoundIsWritten) {
    const fs::path second = SoundFolder() / "test-second.wav";
    WriteWave(second, 22050, 44100);  // half of its 22050 samples loud
    const std::uintmax_t offset = OutputSize();
    Play("test-second.wav");
    const auto loud = std::ranges::count_if(Written(offset), IsLoud);
    EXPECT_LT(loud, 22050 / 4) << "loud samples written when the call returned";
    fs::remove(second);
}

TEST_F(SdlSoundTest, AWaveNoToneCanHavePlaysNothing) {
    for (const auto& [name, rate, bytes] :
         {std::tuple{"test-1hz.wav", 1u, 4000u}, std::tuple{"test-long.wav", 8000u, 1'600'000u}}) {
        SCOPED_TRACE(name);
        WriteWave(SoundFolder() / name, rate, bytes);
        const std::uintmax_t offset = OutputSize();
        Play(name);
        WaitForBuffers(offset);
        EXPECT_LE(Loudest(offset), 1000) << "nothing plays";
        fs::remove(SoundFolder() / name);
    }
}

TEST_F(SdlSoundTest, TermAndInterruptKeepTheirDefaultsOnceAToneHasPlayed) {
    Play("phone1.wav");
    for (int signal : {SIGTERM, SIGINT}) {
        struct sigaction action {};
        ASSERT_EQ(sigaction(signal, nullptr, &action), 0);
        EXPECT_EQ(action.sa_handler, SIG_DFL) << strsignal(signal);
    }
}

}  // namespace
