#pragma once
// AtomicFile: writes a new file under a temporary name in the target's folder
// and renames it over the target only when every byte was written, so a
// failed write never leaves a half-written file where the user's file was.
//
// Links are followed to the file they name, one at a time, by the rule the
// kernel applies with fs.protected_symlinks (whether or not the system turns
// it on): in a sticky, world-writable folder such as /tmp, only links owned by
// the user or by the folder's owner are followed, so no one else can turn a
// save into a write to a file of their choosing.
//
// When the folder cannot be written to but an existing target can, the file
// is written in place instead: no longer atomic, but it keeps the old bytes
// when the write fails before the first piece reaches the disk.

#include <sys/types.h>

#include <filesystem>
#include <streambuf>

#include "fd_streambuf.h"

namespace tallamor {

class AtomicFile {
  public:
    explicit AtomicFile(std::filesystem::path target);
    ~AtomicFile();  // removes the temporary file unless committed
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file, owned and permitted like an existing target
    // as far as the process may. False when the target could not be written:
    // an existing target that is read-only or no regular file, a folder that
    // is missing or cannot be written to (and holds no writable target), a
    // link loop or a link that may not be followed.
    bool Open();

    // Where to write the content, after a successful Open.
    std::streambuf& Buffer() { return buffer_; }

    // Writes out, syncs to the disk, closes and puts the file in place of the
    // target, then syncs the folder. False on any failure; the target is then
    // unchanged and the temporary removed.
    bool Commit();

    // Gives up: removes the temporary file, or in place leaves the old bytes
    // if nothing was written yet, else what was written. Commit then fails.
    void Discard();

    // The file the target's links lead to, after Open.
    const std::filesystem::path& Target() const { return target_; }

    // The temporary file while it exists; empty when writing in place.
    const std::filesystem::path& Temporary() const { return temporary_; }

  private:
    bool FollowLinks();
    bool CreateTemporary();

    std::filesystem::path target_;
    std::filesystem::path temporary_;
    int fd_ = -1;  // the temporary file, or the target when writing in place
    bool inPlace_ = false;
    off_t oldSize_ = 0;  // in place: the target's size before writing
    FdStreamBuf buffer_;
};

}  // namespace tallamor
