// A growable string of bytes: token texts, messages, generated names.
//
// Written out rather than taken from std::string: the standard header was
// the largest every file parsed, and in C++20 mode the standard string's
// members are instantiated again in every file that uses them. This one is
// a plain class whose work is done once, in string.cpp; only the accessors
// and the moves are inline. Strings of up to 15 bytes live in the object
// itself, as most identifiers do, so that making one allocates nothing.
//
// Only memory can run out here: every operation that changes a string
// leaves it unchanged when it does (the new buffer is made first), and a
// size beyond what memory holds stops. Those that allocate nothing never
// fail. Bytes appended or inserted may be this string's own.
#pragma once

#include <compare>
#include <cstddef>

#include "containers/lifetime.hpp"
#include "containers/precondition.hpp"
#include "containers/string_view.hpp"

namespace zelto::syntax {

// Stop the expansion: an index past the end of a string.
[[noreturn]] void string_index_out_of_range();

class ZELTO_OWNER(char) String {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    String() noexcept : data_(local_), size_(0) { local_[0] = '\0'; }
    // Requires a terminated text, not a null pointer, as StringView does.
    String(const char* text) : String(StringView(text)) {}
    String(std::nullptr_t) = delete;
    String(const char* text, std::size_t size) : String(StringView(text, size)) {}
    // From a range of bytes, as [first, last).
    String(const char* first, const char* last) : String(StringView(first, static_cast<std::size_t>(last - first))) {}
    explicit String(StringView text);
    String(std::size_t count, char c);
    String(const String& other) : String(StringView(other)) {}
    String(String&& other) noexcept : size_(other.size_) {
        if (other.is_local()) {
            data_ = local_;
            __builtin_memcpy(local_, other.local_, sizeof local_);
        } else {
            data_ = other.data_;
            capacity_ = other.capacity_;
            other.data_ = other.local_;
        }
        other.size_ = 0;
        other.local_[0] = '\0';
    }
    String& operator=(const String& other);
    String& operator=(String&& other) noexcept;
    String& operator=(StringView text);
    String& operator=(const char* text) { return *this = StringView(text); }
    ~String() {
        if (!is_local()) ::operator delete(data_);
    }

    std::size_t size() const noexcept { return size_; }
    std::size_t length() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t capacity() const noexcept { return is_local() ? kLocalCapacity : capacity_; }
    char* data() noexcept { return data_; }
    const char* data() const noexcept { return data_; }
    const char* c_str() const noexcept { return data_; }
    char* begin() noexcept { return data_; }
    char* end() noexcept { return data_ + size_; }
    const char* begin() const noexcept { return data_; }
    const char* end() const noexcept { return data_ + size_; }
    // Require an index within the size (the terminator at size() may be
    // read) and a non-empty string for front and back; checked only where
    // ZELTO_CHECKED is defined.
    char& operator[](std::size_t i) {
        ZELTO_PRECONDITION(i <= size_, "an index past the end of a string");
        return data_[i];
    }
    char operator[](std::size_t i) const {
        ZELTO_PRECONDITION(i <= size_, "an index past the end of a string");
        return data_[i];
    }
    char& front() {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty string");
        return data_[0];
    }
    char front() const {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty string");
        return data_[0];
    }
    char& back() {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty string");
        return data_[size_ - 1];
    }
    char back() const {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty string");
        return data_[size_ - 1];
    }
    // Checked in every build: past the end stops.
    char& at(std::size_t i) {
        if (i >= size_) string_index_out_of_range();
        return data_[i];
    }
    char at(std::size_t i) const {
        if (i >= size_) string_index_out_of_range();
        return data_[i];
    }

    void clear() noexcept {
        size_ = 0;
        data_[0] = '\0';
    }
    void reserve(std::size_t wanted);
    void resize(std::size_t count, char c = '\0');
    void push_back(char c) {
        if (size_ == capacity()) grow_for(1);
        data_[size_++] = c;
        data_[size_] = '\0';
    }
    // Requires a non-empty string.
    void pop_back() {
        ZELTO_PRECONDITION(size_ > 0, "pop_back on an empty string");
        data_[--size_] = '\0';
    }
    String& append(StringView text);
    String& append(const char* text, std::size_t size) { return append(StringView(text, size)); }
    String& append(std::size_t count, char c);
    String& operator+=(StringView text) { return append(text); }
    String& operator+=(const String& text) { return append(StringView(text)); }
    String& operator+=(const char* text) { return append(StringView(text)); }
    String& operator+=(char c) {
        push_back(c);
        return *this;
    }
    // Past the end stops, as the standard string's throws.
    String& insert(std::size_t at, StringView text);
    String& insert(std::size_t at, std::size_t count, char c);
    String& erase(std::size_t at = 0, std::size_t count = npos);

    // The bytes from `at`, at most `count` of them; `at` past the end stops.
    String substr(std::size_t at = 0, std::size_t count = npos) const;
    std::size_t find(StringView text, std::size_t from = 0) const noexcept {
        return StringView(*this).find(text, from);
    }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return StringView(*this).find(c, from); }
    std::size_t rfind(StringView text, std::size_t from = npos) const noexcept {
        return StringView(*this).rfind(text, from);
    }
    std::size_t rfind(char c, std::size_t from = npos) const noexcept { return StringView(*this).rfind(c, from); }
    bool starts_with(StringView text) const noexcept { return StringView(*this).starts_with(text); }
    bool starts_with(char c) const noexcept { return StringView(*this).starts_with(c); }
    bool ends_with(StringView text) const noexcept { return StringView(*this).ends_with(text); }
    bool ends_with(char c) const noexcept { return StringView(*this).ends_with(c); }
    int compare(StringView text) const noexcept { return StringView(*this).compare(text); }

    void swap(String& other) noexcept;

    friend bool operator==(const String& a, const String& b) noexcept {
        return StringView(a) == StringView(b);
    }
    friend bool operator==(const String& a, StringView b) noexcept { return StringView(a) == b; }
    friend bool operator==(const String& a, const char* b) { return StringView(a) == b; }
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
        return StringView(a).compare(StringView(b)) <=> 0;
    }
    friend std::strong_ordering operator<=>(const String& a, StringView b) noexcept {
        return StringView(a).compare(b) <=> 0;
    }
    friend std::strong_ordering operator<=>(const String& a, const char* b) {
        return StringView(a).compare(b) <=> 0;
    }

private:
    // Bytes held in the object itself, the terminator left out.
    static constexpr std::size_t kLocalCapacity = 15;

    bool is_local() const noexcept { return data_ == local_; }
    // Makes room for `more` bytes beyond the size, and the terminator.
    void grow_for(std::size_t more);

    char* data_;
    std::size_t size_;
    union {
        std::size_t capacity_;  // of the heap buffer, terminator left out
        char local_[kLocalCapacity + 1];
    };
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const String& a, char b);
String operator+(const char* a, const String& b);
String operator+(char a, const String& b);
String operator+(String&& a, const String& b);
String operator+(String&& a, const char* b);
String operator+(String&& a, char b);
String operator+(const String& a, String&& b);
String operator+(const char* a, String&& b);
String operator+(char a, String&& b);
String operator+(String&& a, String&& b);

// Decimal digits of a number, with a minus sign when it is negative.
String to_string(int value);
String to_string(long value);
String to_string(long long value);
String to_string(unsigned value);
String to_string(unsigned long value);
String to_string(unsigned long long value);

}  // namespace zelto::syntax
