// A tagged union over a fixed list of alternatives: the sum type of token
// trees, syntax nodes and the records built from them.
//
// Written out rather than taken from std::variant: the general machinery
// (visitation tables, a base class per special member, the traits behind
// converting construction) is instantiated again in every file that copies
// or inspects one, and was most of what compiling the core cost. Here each
// special member is one function that tests the tag in turn.
//
// It always holds one of its kinds: a copy assignment that fails leaves it
// unchanged (the copy is made first); moves, and assignments of a moved
// one, never fail.
#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "containers/precondition.hpp"

namespace zelto::syntax {

// The alternative of a sum type that holds nothing.
struct Nothing {};

// How many of `Kinds` are `K`.
template <class K, class... Kinds>
constexpr unsigned count_of_kind = (0u + ... + __is_same(K, Kinds));

template <class... Kinds>
class OneOf {
    static_assert(sizeof...(Kinds) > 0 && sizeof...(Kinds) < 256);
    // Moves never throw, so that a move leaves both sides valid. The traits
    // here and in the other containers are the compiler's own (__is_same,
    // __is_constructible, ...): the standard ones are class templates,
    // instantiated again for every element type in every file.
    static_assert((__is_nothrow_constructible(Kinds, Kinds&&) && ...));
    // Each kind once: a second one could never be held, as a value is held
    // as the first kind of its type.
    static_assert(((count_of_kind<Kinds, Kinds...> == 1) && ...), "the kinds of a OneOf must differ");

public:
    // The position of `K` among the alternatives.
    template <class K>
    static constexpr unsigned char index_of() {
        constexpr bool same[] = {__is_same(K, Kinds)...};
        for (unsigned char i = 0; i < sizeof...(Kinds); ++i)
            if (same[i]) return i;
        return 0;
    }
    template <class K>
    static constexpr bool holds_kind = (__is_same(K, Kinds) || ...);

    // Holds the first alternative, default made.
    OneOf() : OneOf(First()) {}
    template <class K>
        requires holds_kind<std::remove_cvref_t<K>>
    OneOf(K&& kind) : tag_(index_of<std::remove_cvref_t<K>>()) {
        ::new (static_cast<void*>(storage_)) std::remove_cvref_t<K>(std::forward<K>(kind));
    }
    OneOf(const OneOf& other) : tag_(other.tag_) {
        unsigned char i = 0;
        ((tag_ == i++ ? (void)::new (static_cast<void*>(storage_)) Kinds(*other.template ptr<Kinds>()) : (void)0),
         ...);
    }
    OneOf(OneOf&& other) noexcept : tag_(other.tag_) { move_from(other); }
    // Copies first, so that a failed copy leaves this one as it was.
    OneOf& operator=(const OneOf& other) {
        if (this != &other) *this = OneOf(other);
        return *this;
    }
    OneOf& operator=(OneOf&& other) noexcept {
        if (this != &other) {
            destroy();
            tag_ = other.tag_;
            move_from(other);
        }
        return *this;
    }
    ~OneOf() { destroy(); }

    std::size_t index() const { return tag_; }
    template <class K>
    bool is() const {
        static_assert(holds_kind<K>);
        return tag_ == index_of<K>();
    }
    template <class K>
    K* get_if() {
        return is<K>() ? ptr<K>() : nullptr;
    }
    template <class K>
    const K* get_if() const {
        return is<K>() ? ptr<K>() : nullptr;
    }
    // The kind held, which must be `K`; checked only where ZELTO_CHECKED is
    // defined.
    template <class K>
    K& get() {
        ZELTO_PRECONDITION(is<K>(), "a OneOf read as a kind it does not hold");
        return *ptr<K>();
    }
    template <class K>
    const K& get() const {
        ZELTO_PRECONDITION(is<K>(), "a OneOf read as a kind it does not hold");
        return *ptr<K>();
    }

    // Calls `f` with the alternative held; every call must return the same
    // type.
    template <class F>
    decltype(auto) visit(F&& f) {
        return visit_from<0, Kinds...>(*this, f);
    }
    template <class F>
    decltype(auto) visit(F&& f) const {
        return visit_from<0, Kinds...>(*this, f);
    }

private:
    template <class K, class...>
    struct FirstOf {
        using type = K;
    };
    using First = typename FirstOf<Kinds...>::type;

    template <class K>
    K* ptr() {
        return std::launder(reinterpret_cast<K*>(storage_));
    }
    template <class K>
    const K* ptr() const {
        return std::launder(reinterpret_cast<const K*>(storage_));
    }

    // One test of the tag per alternative; `Self` is this type, const or not.
    template <unsigned char I, class K, class... Rest, class Self, class F>
    static decltype(auto) visit_from(Self& self, F& f) {
        if constexpr (sizeof...(Rest) == 0) {
            return f(*self.template ptr<K>());
        } else {
            if (self.tag_ == I) return f(*self.template ptr<K>());
            return visit_from<I + 1, Rest...>(self, f);
        }
    }

    void move_from(OneOf& other) noexcept {
        unsigned char i = 0;
        ((tag_ == i++ ? (void)::new (static_cast<void*>(storage_)) Kinds(std::move(*other.template ptr<Kinds>()))
                      : (void)0),
         ...);
    }
    void destroy() noexcept {
        unsigned char i = 0;
        ((tag_ == i++ ? ptr<Kinds>()->~Kinds() : (void)0), ...);
    }

    static constexpr std::size_t kSize = [] {
        std::size_t size = 0;
        ((size = sizeof(Kinds) > size ? sizeof(Kinds) : size), ...);
        return size;
    }();

    alignas(Kinds...) unsigned char storage_[kSize];
    unsigned char tag_;
};

}  // namespace zelto::syntax
