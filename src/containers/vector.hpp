// A growable array: token streams, the lists of the syntax tree and of the
// records built from it.
//
// Written out rather than taken from std::vector, for the same reason as
// OneOf and Optional: the standard one's layers (base class, allocator
// traits, uninitialized-memory algorithms) were instantiated again for each
// of some hundred element types in every file that fills one, and were the
// largest share of the templates compiling the core instantiated. This one
// is a pointer, a size and a capacity; elements move when it grows, and
// moves never throw.
//
// What each operation that changes the vector leaves when it fails (an
// element's copy or construction throws, or memory runs out) is said at
// it: "unchanged", "valid but changed" (every element whole, some of the
// change made), or "never fails". Preconditions are checked where
// ZELTO_CHECKED is defined (containers/precondition.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

#include "containers/lifetime.hpp"
#include "containers/precondition.hpp"

namespace zelto::syntax {

// Stop the expansion: at() past the end; a size beyond what memory holds.
[[noreturn]] void vector_index_out_of_range();
[[noreturn]] void vector_too_long();

template <class T>
class ZELTO_OWNER(T) Vector {
    // Iterator-pair arguments, told apart from a count and a value.
    template <class It>
    static constexpr bool is_iterator = !std::is_integral_v<It>;

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;

    Vector() noexcept = default;
    // The constructors that fill the vector delegate to the empty one first,
    // so that an exception while filling destroys what was made. A range
    // may be of any element that makes a T.
    Vector(std::initializer_list<T> values) : Vector() { append_copies(values.begin(), values.end()); }
    explicit Vector(std::size_t count) : Vector() {
        reserve(count);
        while (size_ < count) emplace_back();
    }
    Vector(std::size_t count, const T& value) : Vector() {
        reserve(count);
        while (size_ < count) push_back(value);
    }
    template <class It>
        requires is_iterator<It>
    Vector(It first, It last) : Vector() {
        append_copies(first, last);
    }
    Vector(const Vector& other) : Vector() { append_copies(other.begin(), other.end()); }
    Vector(Vector&& other) noexcept : data_(other.data_), size_(other.size_), capacity_(other.capacity_) {
        other.data_ = nullptr;
        other.size_ = other.capacity_ = 0;
    }
    // Assignments: unchanged (the copy is made first); a move never fails.
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            Vector taken(std::move(other));
            swap(taken);
        }
        return *this;
    }
    Vector& operator=(std::initializer_list<T> values) {
        Vector copy(values);
        swap(copy);
        return *this;
    }
    ~Vector() { release(); }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    std::size_t capacity() const noexcept { return capacity_; }
    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }
    T* begin() noexcept { return data_; }
    T* end() noexcept { return data_ + size_; }
    const T* begin() const noexcept { return data_; }
    const T* end() const noexcept { return data_ + size_; }
    const T* cbegin() const noexcept { return data_; }
    const T* cend() const noexcept { return data_ + size_; }

    // Require an index within the size, and a non-empty vector for front
    // and back; checked only where ZELTO_CHECKED is defined.
    T& operator[](std::size_t i) {
        ZELTO_PRECONDITION(i < size_, "an index past the end of a vector");
        return data_[i];
    }
    const T& operator[](std::size_t i) const {
        ZELTO_PRECONDITION(i < size_, "an index past the end of a vector");
        return data_[i];
    }
    T& front() {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty vector");
        return data_[0];
    }
    const T& front() const {
        ZELTO_PRECONDITION(size_ > 0, "the front of an empty vector");
        return data_[0];
    }
    T& back() {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty vector");
        return data_[size_ - 1];
    }
    const T& back() const {
        ZELTO_PRECONDITION(size_ > 0, "the back of an empty vector");
        return data_[size_ - 1];
    }
    // Checked in every build: past the end stops.
    T& at(std::size_t i) {
        if (i >= size_) vector_index_out_of_range();
        return data_[i];
    }
    const T& at(std::size_t i) const {
        if (i >= size_) vector_index_out_of_range();
        return data_[i];
    }

    // Unchanged; more than memory can hold stops.
    void reserve(std::size_t wanted) {
        if (wanted > capacity_) move_to_buffer(wanted);
    }
    // Unchanged. The arguments may name elements of this vector: when it
    // must grow, the new element is made before the elements move.
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) {
            T made(std::forward<Args>(args)...);
            move_to_buffer(grown_capacity(size_ + 1));
            ::new (static_cast<void*>(data_ + size_)) T(std::move(made));
        } else {
            ::new (static_cast<void*>(data_ + size_)) T(std::forward<Args>(args)...);
        }
        return data_[size_++];
    }
    // Never fails; requires a non-empty vector.
    void pop_back() {
        ZELTO_PRECONDITION(size_ > 0, "pop_back on an empty vector");
        data_[--size_].~T();
    }
    // Never fails.
    void clear() noexcept {
        while (size_ > 0) data_[--size_].~T();
    }
    // Shrinking never fails; growing is valid but changed: the elements
    // made before a failure stay.
    void resize(std::size_t count) {
        while (size_ > count) pop_back();
        reserve(count);
        while (size_ < count) emplace_back();
    }

    // Inserts require `at` within [begin(), end()]; the values may be
    // elements of this vector.
    //
    // One element goes in at `at`, the later ones shift up by one:
    // unchanged (a value moved in is lost if memory runs out).
    T* insert(const T* at, const T& value) { return insert(at, T(value)); }
    T* insert(const T* at, T&& value) {
        std::size_t position = offset_of(at);
        T moved(std::move(value));  // the value may be one of the elements
        if (size_ == capacity_) move_to_buffer(grown_capacity(size_ + 1));
        if (position == size_) {
            ::new (static_cast<void*>(data_ + size_)) T(std::move(moved));
            ++size_;
            return data_ + position;
        }
        ::new (static_cast<void*>(data_ + size_)) T(std::move(data_[size_ - 1]));
        ++size_;
        for (std::size_t i = size_ - 2; i > position; --i) data_[i] = std::move(data_[i - 1]);
        data_[position] = std::move(moved);
        return data_ + position;
    }
    // A run of elements goes in by rebuilding the array around them: such
    // inserts are rare here, and this keeps them linear and the values
    // valid. Unchanged, but for appending from another array: valid but
    // changed, with the elements copied before a failure appended.
    template <class It>
        requires is_iterator<It>
    T* insert(const T* at, It first, It last) {
        std::size_t position = offset_of(at);
        // Appending elements of another array, the common case (a stream
        // extended by another), copies them straight in.
        if constexpr (std::is_pointer_v<It>) {
            if (position == size_ && !holds(first, last)) {
                std::size_t count = static_cast<std::size_t>(last - first);
                if (size_ + count > capacity_) move_to_buffer(grown_capacity(size_ + count));
                append_copies(first, last);
                return data_ + position;
            }
        }
        Vector added(first, last);
        return splice(position, added);
    }
    T* insert(const T* at, std::initializer_list<T> values) { return insert(at, values.begin(), values.end()); }

    // Never fail; require an element at `at`, or [first, last) within
    // [begin(), end()].
    T* erase(const T* at) {
        ZELTO_PRECONDITION(at != end(), "erase at the end of a vector");
        return erase(at, at + 1);
    }
    T* erase(const T* first, const T* last) {
        std::size_t from = offset_of(first);
        ZELTO_PRECONDITION(first <= last && last <= end(), "an erased range outside its vector");
        std::size_t count = static_cast<std::size_t>(last - first);
        for (std::size_t i = from; i + count < size_; ++i) data_[i] = std::move(data_[i + count]);
        for (std::size_t k = 0; k < count; ++k) pop_back();
        return data_ + from;
    }

    // Unchanged (the copy is made first).
    template <class It>
        requires is_iterator<It>
    void assign(It first, It last) {
        Vector copy(first, last);
        swap(copy);
    }
    void assign(std::size_t count, const T& value) {
        Vector copy(count, value);
        swap(copy);
    }
    void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }

    // Never fails.
    void swap(Vector& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(capacity_, other.capacity_);
    }

    friend bool operator==(const Vector& a, const Vector& b) {
        if (a.size_ != b.size_) return false;
        for (std::size_t i = 0; i < a.size_; ++i)
            if (!(a.data_[i] == b.data_[i])) return false;
        return true;
    }

private:
    template <class It>
    void append_copies(It first, It last) {
        if constexpr (std::is_pointer_v<It>) reserve(size_ + static_cast<std::size_t>(last - first));
        for (; first != last; ++first) emplace_back(*first);
    }

    // Whether [first, last) lies within this vector's buffer. Compared as
    // addresses: the pointers may belong to different arrays, of other
    // element types.
    bool holds(const void* first, const void* last) const {
        auto address = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
        return first != last && address(first) < address(data_ + capacity_) && address(last) > address(data_);
    }

    // The position of `at`, which must lie within [begin(), end()].
    std::size_t offset_of(const T* at) const {
        ZELTO_PRECONDITION(at >= data_ && at <= data_ + size_, "a position outside its vector");
        return static_cast<std::size_t>(at - data_);
    }

    std::size_t grown_capacity(std::size_t needed) const {
        if (needed > max_size()) vector_too_long();
        std::size_t doubled = capacity_ < max_size() / 2 ? capacity_ * 2 : max_size();
        return needed > doubled ? needed : (doubled < 4 ? 4 : doubled);
    }
    static constexpr std::size_t max_size() { return static_cast<std::size_t>(-1) / 2 / sizeof(T); }

    // Moves the elements into a fresh buffer of `capacity` elements.
    void move_to_buffer(std::size_t capacity) {
        static_assert(__is_nothrow_constructible(T, T&&));
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        if (capacity > max_size()) vector_too_long();
        T* fresh = static_cast<T*>(::operator new(capacity * sizeof(T)));
        for (std::size_t i = 0; i < size_; ++i) {
            ::new (static_cast<void*>(fresh + i)) T(std::move(data_[i]));
            data_[i].~T();
        }
        ::operator delete(data_);
        data_ = fresh;
        capacity_ = capacity;
    }

    // This vector with the elements of `added` moved in at position `at`.
    T* splice(std::size_t at, Vector& added) {
        if (at == size_) {
            if (size_ + added.size_ > capacity_) move_to_buffer(grown_capacity(size_ + added.size_));
            for (T& value : added) emplace_back(std::move(value));
            return data_ + at;
        }
        std::size_t needed = size_ + added.size_;
        Vector out;
        out.reserve(needed <= capacity_ ? capacity_ : grown_capacity(needed));
        for (std::size_t i = 0; i < at; ++i) out.emplace_back(std::move(data_[i]));
        for (T& value : added) out.emplace_back(std::move(value));
        for (std::size_t i = at; i < size_; ++i) out.emplace_back(std::move(data_[i]));
        swap(out);
        return data_ + at;
    }

    void release() noexcept {
        clear();
        ::operator delete(data_);
        data_ = nullptr;
        capacity_ = 0;
    }

    T* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace zelto::syntax
