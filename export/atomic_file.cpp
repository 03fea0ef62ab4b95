#include "atomic_file.h"

#include <random>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace tallamor {

AtomicFile::AtomicFile(fs::path target) : target_(std::move(target)) {}

AtomicFile::~AtomicFile() {
    Discard();
}

bool AtomicFile::Open() {
    std::error_code ec;
    if (target_.empty() || !target_.has_filename()) return false;
    // Write through a link to the file it names (even one not made yet)
    // rather than replacing the link.
    for (int hops = 0; hops < 40 && fs::is_symlink(target_, ec); ++hops) {
        const fs::path link = fs::read_symlink(target_, ec);
        if (ec) return false;
        target_ = link.is_absolute() ? link : target_.parent_path() / link;
    }
    const auto status = fs::status(target_, ec);
    if (fs::exists(status)) {
        if (!fs::is_regular_file(status)) return false;
        // Opening for append checks the right to write without changing a byte.
        std::FILE* probe = std::fopen(target_.c_str(), "ab");
        if (probe == nullptr) return false;
        std::fclose(probe);
    }

    std::random_device random;
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    for (int attempt = 0; attempt < 16 && buffer_.file == nullptr; ++attempt) {
        std::string name = ".";  // built step by step: GCC 12 warns falsely on "." + string
        name += target_.filename().string();
        name += ".tmp-";
        name += std::to_string(random());
        temporary_ = folder / name;
        buffer_.file = std::fopen(temporary_.c_str(), "wbx");  // never an existing file
    }
    if (buffer_.file == nullptr) {
        temporary_.clear();
        return false;
    }
    std::setvbuf(buffer_.file, nullptr, _IOFBF, 1 << 20);
    if (fs::exists(status)) fs::permissions(temporary_, status.permissions(), ec);
    return true;
}

bool AtomicFile::Commit() {
    if (buffer_.file == nullptr) return false;
    const bool written = std::fflush(buffer_.file) == 0 && std::ferror(buffer_.file) == 0;
    const bool closed = std::fclose(buffer_.file) == 0;
    buffer_.file = nullptr;
    std::error_code ec;
    if (written && closed) fs::rename(temporary_, target_, ec);
    if (!written || !closed || ec) {
        Discard();
        return false;
    }
    temporary_.clear();
    return true;
}

void AtomicFile::Discard() {
    if (buffer_.file != nullptr) {
        std::fclose(buffer_.file);
        buffer_.file = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ec;
        fs::remove(temporary_, ec);
        temporary_.clear();
    }
}

std::streambuf::int_type AtomicFile::FileBuf::overflow(int_type ch) {
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    return std::fputc(ch, file) == EOF ? traits_type::eof() : ch;
}

std::streamsize AtomicFile::FileBuf::xsputn(const char* data, std::streamsize count) {
    return static_cast<std::streamsize>(
        std::fwrite(data, 1, static_cast<std::size_t>(count), file));
}

int AtomicFile::FileBuf::sync() {
    return std::fflush(file) == 0 ? 0 : -1;
}

}  // namespace tallamor
