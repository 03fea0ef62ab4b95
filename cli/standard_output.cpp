#include "standard_output.h"

#include <cerrno>

#include <unistd.h>

#include "cli_error.h"

bool WriteOrEnd(std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EPIPE) return false;
            throw CliError(kCannotWrite, ExitStatus::WriteFailed);
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
