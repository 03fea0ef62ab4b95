#include "word_list.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tallamor {

namespace {

constexpr std::size_t kMaxBytes = std::numeric_limits<std::ptrdiff_t>::max() / 2;

void CheckWidth(std::size_t width, std::size_t listWidth) {
    if (width != listWidth) {
        throw std::invalid_argument("WordList: all words must have the same length");
    }
}

}  // namespace

WordList::WordList(const WordList& other)
    : size_(other.size_), capacity_(other.size_), width_(other.width_), count_(other.count_) {
    if (size_ > 0) {
        chars_ = std::make_unique_for_overwrite<char[]>(size_);
        std::memcpy(chars_.get(), other.chars_.get(), size_);
    }
}

WordList::WordList(WordList&& other) noexcept
    : chars_(std::move(other.chars_)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)),
      width_(std::exchange(other.width_, 0)),
      count_(std::exchange(other.count_, 0)) {}

WordList& WordList::operator=(const WordList& other) {
    if (this != &other) *this = WordList(other);
    return *this;
}

WordList& WordList::operator=(WordList&& other) noexcept {
    if (this != &other) {
        chars_ = std::move(other.chars_);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
        width_ = std::exchange(other.width_, 0);
        count_ = std::exchange(other.count_, 0);
    }
    return *this;
}

void WordList::reallocate(std::size_t capacity) {
    if (capacity > kMaxBytes) throw std::length_error("WordList: too many words");
    auto chars = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(chars.get(), chars_.get(), size_);
    chars_ = std::move(chars);
    capacity_ = capacity;
}

void WordList::reserve(std::size_t count, std::size_t width) {
    if (width != 0 && count > kMaxBytes / width)
        throw std::length_error("WordList: too many words");
    if (count * width > capacity_) reallocate(count * width);
}

void WordList::pushBackSlow(std::string_view prefix, std::string_view rest) {
    const std::size_t width = prefix.size() + rest.size();
    if (count_ != 0) CheckWidth(width, width_);
    // The word is taken aside first: rest may point into the buffer that
    // growing replaces.
    std::string word;
    word.reserve(width);
    word.append(prefix).append(rest);
    if (width > kMaxBytes - size_) throw std::length_error("WordList: too many words");
    if (size_ + width > capacity_) reallocate(std::max(size_ + width, 2 * capacity_));
    width_ = width;
    char* out = claim(width);
    if (width > 0) std::memcpy(out, word.data(), width);
}

void WordList::append(WordList&& other) {
    if (other.empty()) return;
    if (empty()) {
        chars_ = std::move(other.chars_);
        size_ = other.size_;
        capacity_ = other.capacity_;
        width_ = other.width_;
        count_ = other.count_;
    } else {
        CheckWidth(other.width_, width_);
        // other may be this list itself: take its figures before growing.
        const std::size_t addBytes = other.size_;
        const std::size_t addCount = other.count_;
        if (size_ + addBytes > capacity_) reallocate(std::max(size_ + addBytes, 2 * capacity_));
        if (addBytes > 0) std::memcpy(chars_.get() + size_, other.chars_.get(), addBytes);
        size_ += addBytes;
        count_ += addCount;
    }
    other.clear();
}

void WordList::prepend_to_each(std::string_view prefix) {
    if (empty() || prefix.empty()) return;
    const std::size_t width = width_ + prefix.size();
    if (count_ > kMaxBytes / width) throw std::length_error("WordList: too many words");
    if (count_ * width > capacity_) reallocate(count_ * width);
    // From the last word back, each word moves only further up: the ones
    // still to move are never written over.
    char* chars = chars_.get();
    for (std::size_t i = count_; i-- > 0;) {
        char* out = chars + i * width;
        std::memmove(out + prefix.size(), chars + i * width_, width_);
        std::memcpy(out, prefix.data(), prefix.size());
    }
    size_ = count_ * width;
    width_ = width;
}

void WordList::prefix_each(std::string_view letters) {
    if (letters.empty()) {
        clear();
        return;
    }
    if (empty()) return;
    const std::size_t n = count_;
    const std::size_t oldWidth = width_;
    const std::size_t width = oldWidth + 1;
    if (n > kMaxBytes / width / letters.size()) throw std::length_error("WordList: too many words");
    const std::size_t bytes = n * letters.size() * width;
    if (bytes > capacity_) reallocate(bytes);
    char* chars = chars_.get();
    // The words of every letter but the first go past the old words; those
    // of the first then move up from the last one back, as above.
    for (std::size_t a = letters.size(); a-- > 1;) {
        char* out = chars + a * n * width;
        for (std::size_t i = 0; i < n; ++i, out += width) {
            out[0] = letters[a];
            detail::CopyWord(out + 1, chars + i * oldWidth, oldWidth);
        }
    }
    constexpr std::size_t kShortWord = 32;  // copied through the stack, not memmove
    for (std::size_t i = n; i-- > 0;) {
        char* out = chars + i * width;
        const char* in = chars + i * oldWidth;
        if (oldWidth <= kShortWord) {
            char word[kShortWord];
            detail::CopyWord(word, in, oldWidth);
            detail::CopyWord(out + 1, word, oldWidth);
        } else {
            std::memmove(out + 1, in, oldWidth);
        }
        out[0] = letters[0];
    }
    size_ = bytes;
    count_ = n * letters.size();
    width_ = width;
}

void WordList::clear() {
    chars_.reset();
    size_ = 0;
    capacity_ = 0;
    width_ = 0;
    count_ = 0;
}

}  // namespace tallamor
