#pragma once
// WordStream: the finished words of a number text (exactly what GenerateWords
// followed by FinishWord gives, in the same order), one per line ending in
// LF, in constant memory for a text of any length.
//
// The caller's buffer holds one block: every combination of the last few
// letter digits, written out once. Each further block differs only in the
// letters in front of those, so only the bytes of the changed front columns
// are rewritten in place.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "keypad_tables.h"

namespace tallamor {

class WordStream {
  public:
    // numberText must pass IsNumberText. buffer must hold at least one line
    // (LineLength bytes); the stream writes into it and relies on its content
    // staying as the last Next() left it, so the caller only reads it. The
    // modern keypad gives the same lines with four letters on 7 and 9.
    WordStream(std::string_view numberText, bool upperCase, std::span<char> buffer,
               Keypad keypad = Keypad::Classic);

    // Bytes of one finished word with its LF; 0 for a text without digits.
    static std::size_t LineLength(std::string_view numberText);

    // The next block of whole lines, a view into the caller's buffer; empty
    // once every word was given.
    std::string_view Next();

  private:
    struct LetterColumn {
        std::size_t column;  // where the letter stands in the finished word
        std::string letters;
    };

    void WriteFirstBlock();
    bool AdvanceFront(std::size_t& firstChanged);

    std::span<char> buffer_;
    std::size_t lineLength_ = 0;
    std::vector<LetterColumn> columns_;  // one per digit 2 to 9, in text order
    std::vector<unsigned char> choice_;  // current letter index of each column
    std::size_t frontCount_ = 0;         // columns that vary from block to block
    std::size_t blockLines_ = 0;
    bool started_ = false;
    bool done_ = false;
};

}  // namespace tallamor
