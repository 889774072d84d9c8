// A non-owning reference to a callable, for callbacks that do not outlive
// the call they are passed to: it requires the callable to outlive it. It
// refers to a function object, or to a function named plainly.
#pragma once

#include <type_traits>
#include <utility>

namespace zelto::syntax {

template <class Signature>
class FunctionRef;

template <class R, class... Args>
class FunctionRef<R(Args...)> {
    // A function's address is kept apart from an object's: the two kinds
    // of pointer need not convert to each other.
    union Target {
        void* object;
        void (*function)();
    };

public:
    template <class F>
        requires(!__is_same(std::remove_cvref_t<F>, FunctionRef))
    FunctionRef(F&& f) noexcept
        : call_([](Target target, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(target.object))(std::forward<Args>(args)...);
          }) {
        target_.object = const_cast<void*>(static_cast<const void*>(&f));
    }
    // Chosen over the one above for a function: as the more specialized.
    template <class Returned, class... Params, bool NoExcept>
    FunctionRef(Returned (&f)(Params...) noexcept(NoExcept)) noexcept
        : call_([](Target target, Args... args) -> R {
              return reinterpret_cast<Returned (*)(Params...) noexcept(NoExcept)>(target.function)(
                  std::forward<Args>(args)...);
          }) {
        target_.function = reinterpret_cast<void (*)()>(&f);
    }

    R operator()(Args... args) const { return call_(target_, std::forward<Args>(args)...); }

private:
    Target target_;
    R (*call_)(Target, Args...);
};

}  // namespace zelto::syntax
