#include "word_stream.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "ascii_case.h"
#include "keypad_tables.h"

namespace tallamor {

namespace {

struct Layout {
    std::size_t digits = 0;
    std::ptrdiff_t dashPosition = kNoPosition;
};

Layout Measure(std::string_view text) {
    Layout layout;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '-') {
            layout.dashPosition = static_cast<std::ptrdiff_t>(i);
        } else if (text[i] >= '0' && text[i] <= '9') {
            ++layout.digits;
        } else {
            throw std::invalid_argument(
                "WordStream: the text holds a character that is no digit or dash");
        }
    }
    return layout;
}

}  // namespace

std::size_t WordStream::LineLength(std::string_view numberText) {
    const Layout layout = Measure(numberText);
    if (layout.digits == 0) return 0;
    return layout.digits + (layout.dashPosition != kNoPosition ? 1 : 0) + 1;
}

WordStream::WordStream(std::string_view numberText, bool upperCase, std::span<char> buffer,
                       Keypad keypad)
    : buffer_(buffer) {
    const Layout layout = Measure(numberText);
    if (layout.digits == 0) {
        done_ = true;
        return;
    }
    const bool hasDash = layout.dashPosition != kNoPosition;
    lineLength_ = layout.digits + (hasDash ? 1 : 0) + 1;
    if (buffer_.size() < lineLength_) {
        throw std::length_error("WordStream: the buffer cannot hold one line");
    }
    // The dash lands at the smaller of its position and the word length.
    const std::size_t dashColumn =
        hasDash ? std::min(static_cast<std::size_t>(layout.dashPosition), layout.digits) : 0;

    // First line: fixed characters where they stand, first letters elsewhere.
    char* line = buffer_.data();
    std::size_t digit = 0;
    for (char c : numberText) {
        if (c == '-') continue;
        const std::size_t column = (hasDash && digit >= dashColumn) ? digit + 1 : digit;
        std::string letters(LetterGroups(keypad)[static_cast<std::size_t>(c - '0')]);
        if (upperCase) ToUpperAscii(letters);
        line[column] = letters[0];
        if (letters.size() > 1) columns_.push_back({column, std::move(letters)});
        ++digit;
    }
    if (hasDash) line[dashColumn] = '-';
    line[lineLength_ - 1] = '\n';
    choice_.assign(columns_.size(), 0);

    // The block covers as many trailing letter columns as fit the buffer.
    const std::size_t capacity = buffer_.size() / lineLength_;
    std::size_t tail = 0;
    blockLines_ = 1;
    while (tail < columns_.size()) {
        const std::size_t letters = columns_[columns_.size() - 1 - tail].letters.size();
        if (blockLines_ * letters > capacity) break;
        blockLines_ *= letters;
        ++tail;
    }
    frontCount_ = columns_.size() - tail;
    WriteFirstBlock();
}

void WordStream::WriteFirstBlock() {
    // The lines of the last n tail columns, taken three times with that
    // column's next letter, give the lines of the last n+1 columns; the first
    // copy already holds its first letter. Bulk copies, no per-line work.
    char* data = buffer_.data();
    std::size_t lines = 1;
    for (std::size_t i = columns_.size(); i-- > frontCount_;) {
        const LetterColumn& col = columns_[i];
        const std::size_t bytes = lines * lineLength_;
        for (std::size_t letter = 1; letter < col.letters.size(); ++letter) {
            char* copy = data + letter * bytes;
            std::memcpy(copy, data, bytes);
            for (std::size_t offset = col.column; offset < bytes; offset += lineLength_) {
                copy[offset] = col.letters[letter];
            }
        }
        lines *= col.letters.size();
    }
}

bool WordStream::AdvanceFront(std::size_t& firstChanged) {
    for (std::size_t i = frontCount_; i-- > 0;) {
        if (++choice_[i] < columns_[i].letters.size()) {
            firstChanged = i;
            return true;
        }
        choice_[i] = 0;
    }
    return false;
}

std::string_view WordStream::Next() {
    if (done_) return {};
    const std::size_t blockBytes = blockLines_ * lineLength_;
    if (!started_) {
        started_ = true;
        return {buffer_.data(), blockBytes};
    }
    std::size_t firstChanged = 0;
    if (!AdvanceFront(firstChanged)) {
        done_ = true;
        return {};
    }
    char* data = buffer_.data();
    for (std::size_t i = firstChanged; i < frontCount_; ++i) {
        const std::size_t column = columns_[i].column;
        const char letter = columns_[i].letters[choice_[i]];
        for (std::size_t offset = column; offset < blockBytes; offset += lineLength_) {
            data[offset] = letter;
        }
    }
    return {data, blockBytes};
}

}  // namespace tallamor
