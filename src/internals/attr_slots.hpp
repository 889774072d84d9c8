// Slots hold what one keyword said about one item while its `zelto` lists
// are read, and report a keyword given twice. The first value wins; every
// later occurrence is reported at its own keyword, under the slot's keyword.
#pragma once

#include <utility>

#include "containers/optional.hpp"
#include "containers/string.hpp"
#include "containers/string_view.hpp"
#include "containers/vector.hpp"
#include "internals/ctxt.hpp"
#include "syntax/token.hpp"

namespace zelto::internals {

// "duplicate zelto attribute `keyword`"
syntax::String duplicate_attribute_message(syntax::StringView keyword);

// A keyword with one value. `Path` is any node that renders through
// `to_tokens`: the entry's path, kept as the location of a later message.
template <class T>
class AttrSlot {
public:
    AttrSlot(const ErrorCollector& collector, syntax::StringView keyword)
        : collector_(&collector), keyword_(keyword) {}

    template <class Path>
    void assign(const Path& path, T value) {
        syntax::TokenStream origin;
        to_tokens(path, origin);
        if (held_) {
            collector_->report_at_tokens(origin, duplicate_attribute_message(keyword_));
            return;
        }
        held_.emplace(Held{std::move(origin), std::move(value)});
    }

    template <class Path>
    void assign_opt(const Path& path, syntax::Optional<T> value) {
        if (value) assign(path, std::move(*value));
    }

    // Silently keeps an earlier value.
    void fill_if_empty(T value) {
        if (!held_) held_.emplace(Held{syntax::TokenStream(), std::move(value)});
    }

    bool has_value() const { return held_.has_value(); }

    syntax::Optional<T> take() {
        if (!held_) return syntax::nullopt;
        return std::move(held_->value);
    }

    syntax::Optional<std::pair<syntax::TokenStream, T>> take_with_origin() {
        if (!held_) return syntax::nullopt;
        return std::pair{std::move(held_->origin), std::move(held_->value)};
    }

private:
    // The origin lives with the value: most slots stay empty, and an empty
    // one is then nothing to destroy.
    struct Held {
        syntax::TokenStream origin;
        T value;
    };

    const ErrorCollector* collector_;
    syntax::StringView keyword_;
    syntax::Optional<Held> held_;
};

struct NoValue {};

// A keyword without value; set when marked.
class FlagSlot {
public:
    FlagSlot(const ErrorCollector& collector, syntax::StringView keyword) : slot(collector, keyword) {}

    template <class Path>
    void mark(const Path& path) {
        slot.assign(path, NoValue{});
    }
    bool take() const { return slot.has_value(); }

    AttrSlot<NoValue> slot;
};

// A keyword that may carry several values. Only the second value's origin
// is kept: a duplicate found by `take_single` is reported there.
template <class T>
class ListSlot {
public:
    ListSlot(const ErrorCollector& collector, syntax::StringView keyword)
        : collector_(&collector), keyword_(keyword) {}

    template <class Path>
    void push_value(const Path& path, T value) {
        if (values_.size() == 1) to_tokens(path, second_origin_);
        values_.push_back(std::move(value));
    }

    syntax::Vector<T> take() { return std::move(values_); }

    // The only value; more than one is one duplicate at the second.
    syntax::Optional<T> take_single() {
        if (values_.size() > 1) {
            collector_->report_at_tokens(second_origin_, duplicate_attribute_message(keyword_));
            return syntax::nullopt;
        }
        if (values_.empty()) return syntax::nullopt;
        return std::move(values_.front());
    }

private:
    const ErrorCollector* collector_;
    syntax::StringView keyword_;
    syntax::TokenStream second_origin_;
    syntax::Vector<T> values_;
};

// One keyword's serialize-side and deserialize-side slots.
template <class T>
struct SidedSlots {
    SidedSlots(const ErrorCollector& collector, syntax::StringView keyword)
        : serialize(collector, keyword), deserialize(collector, keyword) {}

    AttrSlot<T> serialize;
    AttrSlot<T> deserialize;
};

}  // namespace zelto::internals
