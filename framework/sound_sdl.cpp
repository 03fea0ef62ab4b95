// The production SoundPlayer: SDL2's audio subsystem alone, one device with a
// short buffer, fed through SDL's queue so a new tone replaces one still
// playing. Tones are loaded once and kept in the device's format.

#include <SDL.h>

#include <map>
#include <vector>

#include "data_files.h"
#include "sound.h"

namespace {

// A touch tone lasts a moment at an ordinary rate. A file that claims 1 Hz
// or an hour of sound would cost hundreds of megabytes to convert: no tone.
bool IsToneFormat(const SDL_AudioSpec& wave, Uint32 length) {
    constexpr int kMinRate = 8'000;
    constexpr int kMaxRate = 192'000;
    constexpr double kMaxSeconds = 5;
    if (wave.freq < kMinRate || wave.freq > kMaxRate || wave.channels == 0) return false;
    const double bytesPerSecond =
        static_cast<double>(wave.freq) * wave.channels * (SDL_AUDIO_BITSIZE(wave.format) / 8);
    return bytesPerSecond > 0 && length / bytesPerSecond <= kMaxSeconds;
}

class SdlSoundPlayer : public SoundPlayer {
  public:
    ~SdlSoundPlayer() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void PlayAsync(const std::string& fileName) override {
        if (!OpenDevice()) return;
        const std::vector<Uint8>* samples = Load(fileName);
        if (samples == nullptr || samples->empty()) return;
        SDL_ClearQueuedAudio(device_);
        SDL_QueueAudio(device_, samples->data(), static_cast<Uint32>(samples->size()));
        SDL_PauseAudioDevice(device_, 0);
    }

  private:
    bool OpenDevice() {
        if (device_ != 0) return true;
        if (failed_) return false;
        // SDL would otherwise catch SIGINT and SIGTERM for an event queue this
        // program never reads, and a logout or kill could no longer end it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed_ = true;
            return false;
        }
        initialised_ = true;
        SDL_AudioSpec wanted{};
        wanted.freq = 22050;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = 512;  // short, so a new tone cuts in at once
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_, 0);
        if (device_ == 0) failed_ = true;
        return device_ != 0;
    }

    // The file's samples converted to the device's format; nullptr when the
    // file is missing or no wave file SDL can read.
    const std::vector<Uint8>* Load(const std::string& fileName) {
        auto found = cache_.find(fileName);
        if (found != cache_.end()) return &found->second;
        std::vector<Uint8>& converted = cache_[fileName];  // remembered even when empty
        const auto path = FindDataFile(fileName);
        if (path.empty()) return nullptr;
        SDL_AudioSpec wave{};
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) == nullptr) return nullptr;
        if (!IsToneFormat(wave, length)) {
            SDL_FreeWAV(buffer);
            return nullptr;
        }
        SDL_AudioCVT cvt{};
        const int build = SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq,
                                            spec_.format, spec_.channels, spec_.freq);
        if (build >= 0) {
            std::vector<Uint8> work(static_cast<std::size_t>(length) *
                                    static_cast<std::size_t>(cvt.len_mult));
            std::copy(buffer, buffer + length, work.begin());
            cvt.buf = work.data();
            cvt.len = static_cast<int>(length);
            if (build == 0 || SDL_ConvertAudio(&cvt) == 0) {
                work.resize(build == 0 ? length : static_cast<std::size_t>(cvt.len_cvt));
                converted = std::move(work);
            }
        }
        SDL_FreeWAV(buffer);
        return &converted;
    }

    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    bool initialised_ = false;
    bool failed_ = false;
    std::map<std::string, std::vector<Uint8>> cache_;
};

SoundPlayer* g_player = nullptr;

SoundPlayer& SdlPlayer() {
    static SdlSoundPlayer player;
    return player;
}

}  // namespace

SoundPlayer& GetSoundPlayer() {
    return g_player ? *g_player : SdlPlayer();
}

void SetSoundPlayer(SoundPlayer* player) {
    g_player = player;
}

BOOL sndPlaySound(const char* fileName, UINT flags) {
    if (fileName != nullptr && (flags & SND_ASYNC) != 0) GetSoundPlayer().PlayAsync(fileName);
    return TRUE;
}
