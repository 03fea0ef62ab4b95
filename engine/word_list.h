#pragma once
// WordList: an ordered list of words that all have the same length, stored
// back to back in one buffer. A generated list of 14 million 15-letter words
// costs 15 bytes a word this way, against 40 or more as std::string objects.

#include <cstddef>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace tallamor {

class WordList {
  public:
    class const_iterator;

    WordList() = default;
    WordList(const WordList& other);
    WordList(WordList&& other) noexcept;
    WordList& operator=(const WordList& other);
    WordList& operator=(WordList&& other) noexcept;
    ~WordList() = default;

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    // Length shared by every word; 0 while the list is empty.
    std::size_t width() const { return width_; }

    std::string_view operator[](std::size_t index) const {
        return {chars_.get() + index * width_, width_};
    }

    // Prepares room for count words of the given width.
    void reserve(std::size_t count, std::size_t width);

    // Appends a word; every word must have the length of the first one
    // (std::invalid_argument otherwise).
    void push_back(std::string_view word);
    // Appends first followed by rest, without building the word elsewhere.
    void push_back(char first, std::string_view rest);

    // Appends every word of other, in order. An empty list takes over
    // other's storage instead of copying it.
    void append(WordList&& other);

    // Puts prefix in front of every word, in one pass over the list.
    void prepend_to_each(std::string_view prefix);

    // Replaces the list by every letter of letters in front of every word,
    // letter-major, in place: with room reserved for the result, no word is
    // copied anywhere but to where it ends up.
    void prefix_each(std::string_view letters);

    // Removes every word and releases the storage.
    void clear();

    const_iterator begin() const;
    const_iterator end() const;

  private:
    // True when a word of this width goes in without growing the buffer.
    bool fits(std::size_t width) const {
        return count_ != 0 && width == width_ && size_ + width <= capacity_;
    }
    // Takes room for one word that fits.
    char* claim(std::size_t width) {
        char* out = chars_.get() + size_;
        size_ += width;
        ++count_;
        return out;
    }
    // Appends prefix followed by rest when the word does not fit (first word,
    // another width, or a full buffer); rest may point into this list.
    void pushBackSlow(std::string_view prefix, std::string_view rest);
    void reallocate(std::size_t capacity);

    // Words back to back in chars_[0, size_); the bytes up to capacity_ are
    // left uninitialised until a word is written there.
    std::unique_ptr<char[]> chars_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    std::size_t width_ = 0;
    std::size_t count_ = 0;
};

namespace detail {

// Copies n bytes; words are short, and two overlapping fixed-size copies
// beat a call to memcpy for every one of millions of them.
inline void CopyWord(char* out, const char* in, std::size_t n) {
    if (n >= 8 && n <= 16) {
        char head[8], tail[8];
        std::memcpy(head, in, 8);
        std::memcpy(tail, in + n - 8, 8);
        std::memcpy(out, head, 8);
        std::memcpy(out + n - 8, tail, 8);
    } else if (n >= 4 && n < 8) {
        char head[4], tail[4];
        std::memcpy(head, in, 4);
        std::memcpy(tail, in + n - 4, 4);
        std::memcpy(out, head, 4);
        std::memcpy(out + n - 4, tail, 4);
    } else if (n > 16) {
        std::memcpy(out, in, n);
    } else {
        for (std::size_t i = 0; i < n; ++i) out[i] = in[i];
    }
}

}  // namespace detail

// The fast paths are inline since generation calls them once a word.
inline void WordList::push_back(std::string_view word) {
    if (!fits(word.size())) return pushBackSlow({}, word);
    detail::CopyWord(claim(word.size()), word.data(), word.size());
}

inline void WordList::push_back(char first, std::string_view rest) {
    if (!fits(rest.size() + 1)) return pushBackSlow({&first, 1}, rest);
    char* out = claim(rest.size() + 1);
    out[0] = first;
    detail::CopyWord(out + 1, rest.data(), rest.size());
}

class WordList::const_iterator {
  public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    const_iterator(const WordList* list, std::size_t index) : list_(list), index_(index) {}

    std::string_view operator*() const { return (*list_)[index_]; }
    const_iterator& operator++() {
        ++index_;
        return *this;
    }
    const_iterator operator++(int) {
        auto old = *this;
        ++index_;
        return old;
    }
    difference_type operator-(const const_iterator& other) const {
        return static_cast<difference_type>(index_) - static_cast<difference_type>(other.index_);
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

  private:
    const WordList* list_ = nullptr;
    std::size_t index_ = 0;
};

inline WordList::const_iterator WordList::begin() const {
    return {this, 0};
}
inline WordList::const_iterator WordList::end() const {
    return {this, count_};
}

}  // namespace tallamor
