#pragma once
// Reading a word list whole, with the checks that keep a wrong file from
// hanging or flooding the program: a cap on its size, reached by reading no
// further (a pipe that never ends); a refusal of anything holding a NUL byte
// (a binary file); and of anything but a regular file or a pipe that sends
// data (a device such as /dev/zero, a FIFO that no program writes to).

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tallamor {

enum class ReadStatus { Ok, CannotOpen, CannotRead, NotText, TooLarge, NoData };

struct TextFile {
    ReadStatus status = ReadStatus::Ok;
    int error = 0;  // errno of CannotOpen and CannotRead
    std::string text;
};

inline constexpr std::size_t kMaxWordFileBytes = std::size_t{256} << 20;

// How long a pipe may take to send its first bytes (NoData after that).
inline constexpr int kPipeWaitMilliseconds = 1000;

// Memory stays within a small multiple of maxBytes, whatever the input.
TextFile ReadTextFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxWordFileBytes);

// What the user is told when a word list (or what else `what` names: a list
// of numbers) could not be used, naming the file.
std::string WordListReadMessage(const std::filesystem::path& path, const TextFile& file,
                                std::string_view what = "word list");

}  // namespace tallamor
