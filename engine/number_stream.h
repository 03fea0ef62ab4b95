#pragma once
// NumberStream: FindNumber for lines of any length, fed in pieces, in memory
// that does not grow with the line. Digits go out as soon as the dash rule
// allows: every digit before the last dash seen so far is final. Digits after
// it wait until the line ends or a later dash passes them; past a megabyte
// they wait in a temporary file.

#include <cstddef>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "keypad_tables.h"

namespace tallamor {

class NumberStream {
  public:
    // Receives the output: digits, the dash and one '\n' a line.
    using Sink = std::function<void(std::string_view)>;

    explicit NumberStream(Sink sink, Keypad keypad = Keypad::Classic);

    // Takes more text of the current line (no line break inside).
    void Feed(std::string_view text);
    // Ends the current line: writes what waits, the dash and '\n'.
    // Throws std::runtime_error when the temporary file fails.
    void EndLine();

  private:
    void Take(char c);
    void Hold(char digit);
    void SpillTail();
    void WriteHeld(std::size_t count);

    Sink sink_;
    Keypad keypad_;
    std::string out_;           // digits ready to go, handed on in blocks
    std::string partial_;       // bytes of a character that a later piece completes
    std::size_t position_ = 0;  // characters of the line taken so far
    std::size_t digits_ = 0;    // digits of the line so far, written or held
    bool dashSeen_ = false;
    std::size_t dash_ = 0;     // position of the last dash
    std::size_t written_ = 0;  // digits handed on
    std::string held_;         // digits written_.. while they fit in memory
    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> spill_;  // the rest, beyond that
    std::size_t spillRead_ = 0, spillSize_ = 0;
    std::string spillTail_;  // the newest held digits, on their way to the file
};

}  // namespace tallamor
