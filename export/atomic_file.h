#pragma once
// AtomicFile: writes a new file under a temporary name in the target's folder
// and renames it over the target only when every byte was written, so a
// failed write never leaves a half-written file where the user's file was.

#include <cstdio>
#include <filesystem>
#include <streambuf>

namespace tallamor {

class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file. False when the target could not be written:
    // an existing target that is read-only or no regular file, a folder that
    // is missing or cannot be written to.
    bool Open();

    // Where to write the content, after a successful Open.
    std::streambuf& Buffer() { return buffer_; }

    // Flushes, closes and puts the file in place of the target, keeping an
    // existing target's permissions. False on any failure; the target is
    // then unchanged and the temporary removed.
    bool Commit();

    const std::filesystem::path& Target() const { return target_; }

  private:
    class FileBuf : public std::streambuf {
      public:
        std::FILE* file = nullptr;

      protected:
        int_type overflow(int_type ch) override;
        std::streamsize xsputn(const char* data, std::streamsize count) override;
        int sync() override;
    };

    void Discard();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    FileBuf buffer_;
};

}  // namespace tallamor
