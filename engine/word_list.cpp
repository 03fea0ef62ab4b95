#include "word_list.h"

#include <stdexcept>

namespace tallamor {

void WordList::reserve(std::size_t count, std::size_t width) {
    chars_.reserve(count * width);
}

char* WordList::grow(std::size_t width) {
    if (count_ == 0) {
        width_ = width;
    } else if (width != width_) {
        throw std::invalid_argument("WordList: all words must have the same length");
    }
    const std::size_t old = chars_.size();
    chars_.resize(old + width);
    ++count_;
    return chars_.data() + old;
}

void WordList::push_back(std::string_view word) {
    char* out = grow(word.size());
    word.copy(out, word.size());
}

void WordList::push_back(char first, std::string_view rest) {
    char* out = grow(rest.size() + 1);
    out[0] = first;
    rest.copy(out + 1, rest.size());
}

void WordList::append(WordList&& other) {
    if (other.empty()) return;
    if (empty()) {
        chars_ = std::move(other.chars_);
        width_ = other.width_;
        count_ = other.count_;
    } else {
        if (other.width_ != width_) {
            throw std::invalid_argument("WordList: all words must have the same length");
        }
        chars_.append(other.chars_);
        count_ += other.count_;
    }
    other.clear();
}

void WordList::clear() {
    std::string().swap(chars_);
    width_ = 0;
    count_ = 0;
}

}  // namespace tallamor
