// Writes the three touch tones, one per keypad column: the column's frequency
// (1209, 1336 or 1477 Hz) mixed with a row frequency, as 16-bit mono waves.
//   make_tones OUTPUT_FOLDER

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteTone(const std::string& path, double column, double row) {
    constexpr std::uint32_t kRate = 22050;
    constexpr double kSeconds = 0.15;
    constexpr double kFade = 0.005;
    const auto count = static_cast<std::uint32_t>(kRate * kSeconds);
    std::vector<std::int16_t> samples(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::min({1.0, t / kFade, (kSeconds - t) / kFade});
        const double value = 0.35 * (std::sin(2 * std::numbers::pi * column * t) +
                                     std::sin(2 * std::numbers::pi * row * t));
        samples[i] = static_cast<std::int16_t>(std::lround(32767 * envelope * value));
    }
    std::ofstream out(path, std::ios::binary);
    const std::uint32_t dataBytes = count * 2;
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, kRate, 4);
    PutLe(out, kRate * 2, 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_tones OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const bool ok = WriteTone(folder + "/phone1.wav", 1209, 770) &&
                    WriteTone(folder + "/phone2.wav", 1336, 770) &&
                    WriteTone(folder + "/phone3.wav", 1477, 770);
    return ok ? 0 : 1;
}
