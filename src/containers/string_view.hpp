// A view of bytes that someone else owns: a pointer and a size.
//
// Written out rather than taken from std::string_view for the same reason
// as String: after <string>, <string_view> was the largest standard header
// every file parsed. It converts from anything that has data() and size()
// of chars (String, the standard strings), so callers may pass those. It
// requires the bytes to outlive it: clang warns where one is bound to a
// temporary String. Its only changes, remove_prefix and remove_suffix,
// never fail.
#pragma once

#include <compare>
#include <cstddef>

#include "containers/lifetime.hpp"
#include "containers/precondition.hpp"

namespace zelto::syntax {

// Stop the expansion: a position past the end of a view.
[[noreturn]] void string_view_index_out_of_range();

template <class A, class B>
concept SameType = __is_same(A, B);

// Text that has data() and size() of chars, as the strings do.
template <class Text>
concept CharText = requires(const Text& text) {
    { text.data() } -> SameType<const char*>;
    { text.size() } -> SameType<std::size_t>;
};

class ZELTO_VIEW(char) StringView {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    constexpr StringView() noexcept = default;
    // Requires a terminated text, not a null pointer (refused where it is
    // written as one).
    constexpr StringView(const char* text) : data_(text), size_(length_of(text)) {}
    StringView(std::nullptr_t) = delete;
    constexpr StringView(const char* text, std::size_t size) noexcept : data_(text), size_(size) {}
    template <CharText Text>
    constexpr StringView(const Text& text) noexcept : data_(text.data()), size_(text.size()) {}

    constexpr std::size_t size() const noexcept { return size_; }
    constexpr std::size_t length() const noexcept { return size_; }
    constexpr bool empty() const noexcept { return size_ == 0; }
    constexpr const char* data() const noexcept { return data_; }
    constexpr const char* begin() const noexcept { return data_; }
    constexpr const char* end() const noexcept { return data_ + size_; }
    // Require an index within the size, a non-empty view for front and
    // back, and no more bytes removed than the view holds; checked only
    // where ZELTO_CHECKED is defined.
    constexpr char operator[](std::size_t i) const {
        ZELTO_PRECONDITION(i < size_, "an index past the end of a string view");
        return data_[i];
    }
    constexpr char front() const {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty string view");
        return data_[0];
    }
    constexpr char back() const {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty string view");
        return data_[size_ - 1];
    }

    constexpr void remove_prefix(std::size_t count) {
        ZELTO_PRECONDITION(count <= size_, "more bytes removed than a string view holds");
        data_ += count;
        size_ -= count;
    }
    constexpr void remove_suffix(std::size_t count) {
        ZELTO_PRECONDITION(count <= size_, "more bytes removed than a string view holds");
        size_ -= count;
    }
    // The bytes from `at`, at most `count` of them; `at` past the end stops.
    constexpr StringView substr(std::size_t at = 0, std::size_t count = npos) const {
        if (at > size_) string_view_index_out_of_range();
        std::size_t rest = size_ - at;
        return StringView(data_ + at, count < rest ? count : rest);
    }

    constexpr int compare(StringView other) const noexcept {
        std::size_t common = size_ < other.size_ ? size_ : other.size_;
        for (std::size_t i = 0; i < common; ++i) {
            auto a = static_cast<unsigned char>(data_[i]);
            auto b = static_cast<unsigned char>(other.data_[i]);
            if (a != b) return a < b ? -1 : 1;
        }
        return size_ == other.size_ ? 0 : (size_ < other.size_ ? -1 : 1);
    }
    constexpr bool starts_with(StringView prefix) const noexcept {
        return prefix.size_ <= size_ && StringView(data_, prefix.size_) == prefix;
    }
    constexpr bool starts_with(char c) const noexcept { return size_ > 0 && data_[0] == c; }
    constexpr bool ends_with(StringView suffix) const noexcept {
        return suffix.size_ <= size_ && StringView(data_ + size_ - suffix.size_, suffix.size_) == suffix;
    }
    constexpr bool ends_with(char c) const noexcept { return size_ > 0 && data_[size_ - 1] == c; }

    constexpr std::size_t find(char c, std::size_t from = 0) const noexcept {
        for (std::size_t i = from; i < size_; ++i)
            if (data_[i] == c) return i;
        return npos;
    }
    constexpr std::size_t find(StringView text, std::size_t from = 0) const noexcept {
        if (from > size_ || text.size_ > size_ - from) return npos;
        for (std::size_t i = from; i <= size_ - text.size_; ++i)
            if (StringView(data_ + i, text.size_) == text) return i;
        return npos;
    }
    constexpr std::size_t rfind(char c, std::size_t from = npos) const noexcept {
        if (size_ == 0) return npos;
        for (std::size_t i = from < size_ ? from + 1 : size_; i-- > 0;)
            if (data_[i] == c) return i;
        return npos;
    }
    constexpr std::size_t rfind(StringView text, std::size_t from = npos) const noexcept {
        if (text.size_ > size_) return npos;
        std::size_t last = size_ - text.size_;
        for (std::size_t i = (from < last ? from : last) + 1; i-- > 0;)
            if (StringView(data_ + i, text.size_) == text) return i;
        return npos;
    }
    constexpr std::size_t find_first_of(StringView set, std::size_t from = 0) const noexcept {
        for (std::size_t i = from; i < size_; ++i)
            if (set.find(data_[i]) != npos) return i;
        return npos;
    }

    friend constexpr bool operator==(StringView a, StringView b) noexcept {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (a.data_[i] != b.data_[i]) return false;
        return true;
    }
    friend constexpr std::strong_ordering operator<=>(StringView a, StringView b) noexcept {
        return a.compare(b) <=> 0;
    }

private:
    static constexpr std::size_t length_of(const char* text) {
        ZELTO_PRECONDITION(text != nullptr, "a string view of a null pointer");
        return __builtin_strlen(text);
    }

    const char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace zelto::syntax
