#include "containers/string.hpp"

#include <cstdint>
#include <new>

#include "containers/stop.hpp"

namespace zelto::syntax {
namespace {

// Half the address space, as for arrays: a size beyond it cannot be held.
constexpr std::size_t kMaxSize = static_cast<std::size_t>(-1) / 2 - 1;

// The first and last `Width` bytes of [from, from + count) to the same
// places at `to`, both read before either is written, so the two ranges may
// overlap; for Width <= count <= 2 * Width this copies them all.
template <class Word>
void copy_ends(char* to, const char* from, std::size_t count) {
    Word head;
    Word tail;
    __builtin_memcpy(&head, from, sizeof(Word));
    __builtin_memcpy(&tail, from + count - sizeof(Word), sizeof(Word));
    __builtin_memcpy(to, &head, sizeof(Word));
    __builtin_memcpy(to + count - sizeof(Word), &tail, sizeof(Word));
}

// Every copy here either goes to a fresh buffer or towards the start of the
// same one. Most are a few bytes (identifiers, the reply's records), for
// which a call of memmove costs more than the copy, and a loop of bytes more
// than two words.
void copy_bytes(char* to, const char* from, std::size_t count) {
    if (count >= 8) {
        if (count <= 16) copy_ends<std::uint64_t>(to, from, count);
        else __builtin_memmove(to, from, count);
    } else if (count >= 4) {
        copy_ends<std::uint32_t>(to, from, count);
    } else if (count > 0) {
        // One, two or three bytes: the first, the middle and the last.
        char first = from[0], middle = from[count / 2], last = from[count - 1];
        to[0] = first;
        to[count / 2] = middle;
        to[count - 1] = last;
    }
}

// Whether `text` lies within [data, data + size). Compared as addresses:
// the pointers may belong to different arrays.
bool lies_within(StringView text, const char* data, std::size_t size) {
    auto address = [](const char* p) { return reinterpret_cast<std::uintptr_t>(p); };
    return address(text.data()) >= address(data) && address(text.data()) < address(data + size);
}

[[noreturn]] void string_too_long() { unreachable("a string longer than memory can hold"); }

}  // namespace

void string_index_out_of_range() { unreachable("an index past the end of a string"); }

void string_view_index_out_of_range() { unreachable("a position past the end of a string view"); }

String::String(StringView text) : size_(text.size()) {
    if (size_ <= kLocalCapacity) {
        data_ = local_;
    } else {
        if (size_ > kMaxSize) string_too_long();
        data_ = static_cast<char*>(::operator new(size_ + 1));
        capacity_ = size_;
    }
    copy_bytes(data_, text.data(), size_);
    data_[size_] = '\0';
}

String::String(std::size_t count, char c) : String() { append(count, c); }

String& String::operator=(const String& other) {
    if (this != &other) *this = StringView(other);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    if (this != &other) {
        if (!is_local()) ::operator delete(data_);
        ::new (static_cast<void*>(this)) String(static_cast<String&&>(other));
    }
    return *this;
}

// The text may be part of this string: it is copied before the old bytes go.
String& String::operator=(StringView text) {
    if (text.size() <= capacity()) {
        copy_bytes(data_, text.data(), text.size());
        size_ = text.size();
        data_[size_] = '\0';
        return *this;
    }
    String fresh(text);
    swap(fresh);
    return *this;
}

void String::reserve(std::size_t wanted) {
    if (wanted > capacity()) grow_for(wanted - size_);
}

void String::resize(std::size_t count, char c) {
    if (count <= size_) {
        size_ = count;
        data_[size_] = '\0';
        return;
    }
    append(count - size_, c);
}

// The new buffer is filled before the old one is released, so that bytes
// of this string may be appended to it.
void String::grow_for(std::size_t more) {
    if (more > kMaxSize - size_) string_too_long();
    std::size_t needed = size_ + more;
    std::size_t current = capacity();
    if (needed <= current) return;
    std::size_t doubled = current < kMaxSize / 2 ? current * 2 : kMaxSize;
    std::size_t fresh_capacity = needed > doubled ? needed : doubled;
    char* fresh = static_cast<char*>(::operator new(fresh_capacity + 1));
    copy_bytes(fresh, data_, size_ + 1);
    if (!is_local()) ::operator delete(data_);
    data_ = fresh;
    capacity_ = fresh_capacity;
}

String& String::append(StringView text) {
    if (text.empty()) return *this;
    const char* from = text.data();
    if (text.size() > capacity() - size_) {
        // `text` may lie in this string's buffer, which growing releases:
        // it is read from the new buffer then.
        bool inside = lies_within(text, data_, size_);
        std::size_t offset = inside ? static_cast<std::size_t>(from - data_) : 0;
        grow_for(text.size());
        if (inside) from = data_ + offset;
    }
    copy_bytes(data_ + size_, from, text.size());
    size_ += text.size();
    data_[size_] = '\0';
    return *this;
}

String& String::append(std::size_t count, char c) {
    grow_for(count);
    for (std::size_t i = 0; i < count; ++i) data_[size_ + i] = c;
    size_ += count;
    data_[size_] = '\0';
    return *this;
}

String& String::insert(std::size_t at, StringView text) {
    if (at > size_) string_index_out_of_range();
    String joined;
    joined.grow_for(size_ + text.size());
    joined.append(StringView(data_, at));
    joined.append(text);
    joined.append(StringView(data_ + at, size_ - at));
    swap(joined);
    return *this;
}

String& String::insert(std::size_t at, std::size_t count, char c) { return insert(at, String(count, c)); }

String& String::erase(std::size_t at, std::size_t count) {
    if (at > size_) string_index_out_of_range();
    std::size_t removed = count < size_ - at ? count : size_ - at;
    copy_bytes(data_ + at, data_ + at + removed, size_ - at - removed);
    size_ -= removed;
    data_[size_] = '\0';
    return *this;
}

String String::substr(std::size_t at, std::size_t count) const {
    if (at > size_) string_index_out_of_range();
    return String(StringView(*this).substr(at, count));
}

void String::swap(String& other) noexcept {
    if (this == &other) return;  // else it would be moved into itself
    String held(static_cast<String&&>(other));
    ::new (static_cast<void*>(&other)) String(static_cast<String&&>(*this));
    ::new (static_cast<void*>(this)) String(static_cast<String&&>(held));
}

String operator+(const String& a, const String& b) {
    String out;
    out.reserve(a.size() + b.size());
    out.append(a);
    out.append(b);
    return out;
}
String operator+(const String& a, const char* b) { return String(a) + b; }
String operator+(const String& a, char b) { return String(a) + b; }
String operator+(const char* a, const String& b) {
    StringView head(a);
    String out;
    out.reserve(head.size() + b.size());
    out.append(head);
    out.append(b);
    return out;
}
String operator+(char a, const String& b) {
    String out;
    out.reserve(1 + b.size());
    out.push_back(a);
    out.append(b);
    return out;
}
String operator+(String&& a, const String& b) { return static_cast<String&&>(a.append(b)); }
String operator+(String&& a, const char* b) { return static_cast<String&&>(a.append(b)); }
String operator+(String&& a, char b) {
    a.push_back(b);
    return static_cast<String&&>(a);
}
String operator+(const String& a, String&& b) { return static_cast<String&&>(b.insert(0, a)); }
String operator+(const char* a, String&& b) { return static_cast<String&&>(b.insert(0, a)); }
String operator+(char a, String&& b) { return static_cast<String&&>(b.insert(0, 1, a)); }
String operator+(String&& a, String&& b) { return static_cast<String&&>(a.append(b)); }

namespace {

String decimal(unsigned long long magnitude, bool negative) {
    char digits[24];
    std::size_t at = sizeof digits;
    do {
        digits[--at] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative) digits[--at] = '-';
    return String(digits + at, sizeof digits - at);
}

// The magnitude of a negative number, the most negative one included.
unsigned long long magnitude_of(long long value) {
    return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}

}  // namespace

String to_string(int value) { return decimal(magnitude_of(value), value < 0); }
String to_string(long value) { return decimal(magnitude_of(value), value < 0); }
String to_string(long long value) { return decimal(magnitude_of(value), value < 0); }
String to_string(unsigned value) { return decimal(value, false); }
String to_string(unsigned long value) { return decimal(value, false); }
String to_string(unsigned long long value) { return decimal(value, false); }

}  // namespace zelto::syntax
