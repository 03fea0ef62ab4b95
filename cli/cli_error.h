#pragma once
// How tallamor-cli ends. A command that cannot go on throws CliError with the
// line to print and the status to end with; main catches it, and anything
// else a command throws, in one place and prints it on standard error.

#include <stdexcept>
#include <string>

enum class ExitStatus {
    Ok = 0,
    WriteFailed = 1,      // standard output or a results file
    InputUnreadable = 1,  // standard input, or the temporary file behind it
    NoWordList = 1,       // the word lists cannot be used
    OutOfMemory = 1,
    Unexpected = 1,  // an error of the program itself
    BadInput = 2,    // usage, or a NUMBER the command refuses
};

class CliError : public std::runtime_error {
  public:
    CliError(const std::string& message, ExitStatus status)
        : std::runtime_error(message), status_(status) {}
    ExitStatus status() const { return status_; }

  private:
    ExitStatus status_;
};
