// The operations of the containers that can take their own elements or fail
// half way, over a trivial element, one that counts its live instances, and
// one whose copies throw: each must give the right elements, and a failed
// one must leave what its header says (unchanged, or valid but changed)
// without leaking or destroying an element twice.
#include <gtest/gtest.h>

#include "containers/one_of.hpp"
#include "containers/optional.hpp"
#include "containers/sorted_set.hpp"
#include "containers/vector.hpp"
#include "support/string_print.hpp"
#include "syntax/ast.hpp"

using namespace zelto::syntax;

namespace {

// Every constructor adds one to live and the destructor takes one away, so a leak leaves the count
// too high and a double destruction leaves it too low. Assignment creates no object and must leave
// the count alone.
struct Counted {
    // Shared with Throwing, which inherits it, so live covers the objects of both types.
    static inline int live = 0;
    int value;
    Counted(int v) : value(v) { ++live; }
    Counted(const Counted& other) : value(other.value) { ++live; }
    // A moved-from element is still an object whose destructor will run, so a move counts as one
    // more.
    Counted(Counted&& other) noexcept : value(other.value) { ++live; }
    Counted& operator=(const Counted&) = default;
    Counted& operator=(Counted&&) noexcept = default;
    ~Counted() { --live; }
    friend bool operator<(const Counted& a, const Counted& b) { return a.value < b.value; }
};

// A type of its own, so the tests catch just the planned failure and any other exception still
// fails the test.
struct CopyFailed {};

// Counted, with copies that throw once a budget of them is spent.
struct Throwing : Counted {
    // With 2 left, two copies succeed and the third throws; at 0 the next copy throws.
    static inline int copies_left = -1;  // below zero: no limit
    using Counted::Counted;
    // spend runs before the base constructor, so a failed copy has not been counted in live and no
    // destructor will run for it.
    Throwing(const Throwing& other) : Counted(spend(other)) {}
    // Moves neither throw nor use up the budget, so only copies are points of failure.
    Throwing(Throwing&&) noexcept = default;
    Throwing& operator=(const Throwing& other) {
        // The budget is checked before the value is written, so a failed assignment leaves this
        // element as it was.
        Counted::operator=(spend(other));
        return *this;
    }
    Throwing& operator=(Throwing&&) noexcept = default;

    static const Throwing& spend(const Throwing& other) {
        if (copies_left == 0) throw CopyFailed{};
        if (copies_left > 0) --copies_left;
        return other;
    }
};

int value_of(int e) { return e; }
int value_of(const Counted& e) { return e.value; }

template <class E>
int live() {
    // An int cannot be counted, so it reports 0 and the leak check holds trivially for it.
    if constexpr (__is_same(E, int)) return 0;
    else return Counted::live;
}

// Read without copying an element, which could throw.
template <class Elements>
Vector<int> values(const Elements& elements) {
    Vector<int> out;
    for (const auto& e : elements) out.push_back(value_of(e));
    return out;
}

bool is_prefix(const Vector<int>& part, const Vector<int>& whole) {
    // Also keeps the loop below from reading past the end of whole.
    if (part.size() > whole.size()) return false;
    for (std::size_t i = 0; i < part.size(); ++i)
        if (part[i] != whole[i]) return false;
    return true;
}

// 0 .. 4, full: the next element grows the buffer.
template <class E>
Vector<E> full_vector() {
    Vector<E> v;
    v.reserve(5);
    // Filled from temporaries and not from named elements: this runs with the copy budget already
    // set and outside the try block, so a copy here would throw past the test.
    for (int i = 0; i < 5; ++i) v.push_back(E(i));
    return v;
}

const Vector<int> kStart = {0, 1, 2, 3, 4};

// What a case promises when a copy fails: the old contents exactly, or the old contents followed
// by some of the new elements.
enum class OnFailure { Unchanged, AppendsSome };

template <class E>
struct VectorCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing and reach
    // everything through v or static data.
    void (*change)(Vector<E>& v);
    Vector<int> after;
    OnFailure on_failure;
};

template <class E>
Vector<VectorCase<E>> vector_cases() {
    using V = Vector<E>;
    // Static so that the lambdas can use it without a capture. It is built while the table is
    // made, before the baseline is taken, so its three elements are not mistaken for a leak.
    static const E others[] = {E(7), E(8), E(9)};
    return {
        {"push_back of its own element", [](V& v) { v.push_back(v[1]); }, {0, 1, 2, 3, 4, 1}, OnFailure::Unchanged},
        {"emplace_back of its own element", [](V& v) { v.emplace_back(v.back()); }, {0, 1, 2, 3, 4, 4},
         OnFailure::Unchanged},
        {"insert of its own element", [](V& v) { v.insert(v.begin() + 1, v[3]); }, {0, 3, 1, 2, 3, 4},
         OnFailure::Unchanged},
        {"insert of its own elements", [](V& v) { v.insert(v.begin() + 1, v.begin() + 2, v.end()); },
         {0, 2, 3, 4, 1, 2, 3, 4}, OnFailure::Unchanged},
        {"append of its own elements", [](V& v) { v.insert(v.end(), v.begin(), v.begin() + 3); },
         {0, 1, 2, 3, 4, 0, 1, 2}, OnFailure::Unchanged},
        {"append of another array", [](V& v) { v.insert(v.end(), others, others + 3); }, {0, 1, 2, 3, 4, 7, 8, 9},
         OnFailure::AppendsSome},
        {"insert of another array", [](V& v) { v.insert(v.begin(), others, others + 3); },
         {7, 8, 9, 0, 1, 2, 3, 4}, OnFailure::Unchanged},
        {"copy assignment", [](V& v) { v = V(others, others + 3); }, {7, 8, 9}, OnFailure::Unchanged},
        {"copy assignment of a longer one",
         [](V& v) {
             // This copy can fail as well, while v is still untouched; the later budgets then
             // reach the assignment itself.
             V longer = v;
             longer.push_back(E(5));
             v = longer;
         },
         {0, 1, 2, 3, 4, 5}, OnFailure::Unchanged},
        {"assign from its own elements", [](V& v) { v.assign(v.begin() + 3, v.end()); }, {3, 4},
         OnFailure::Unchanged},
        {"copy of the whole", [](V& v) { v.push_back(V(v).front()); }, {0, 1, 2, 3, 4, 0}, OnFailure::Unchanged},
        {"filled with copies", [](V& v) { v = V(2, v[4]); }, {4, 4}, OnFailure::Unchanged},
    };
}

// Runs `attempt` with the first copy failing, then the second, and so on
// until it succeeds; without failing copies, once. `failed` checks what a
// failure left; every attempt must leave no element alive.
template <class E, class Attempt, class Failed>
void with_each_copy_failing(Attempt attempt, Failed failed) {
    constexpr bool throws = __is_same(E, Throwing);
    // Elements that outlive the attempt, such as the static array or the set's input, are in this
    // number, so just the change is judged.
    int baseline = live<E>();
    // Budget 0 fails the first copy, 1 the second and so on, so each copy the operation makes gets
    // its turn to fail.
    for (int budget = 0;; ++budget) {
        if (throws) Throwing::copies_left = budget;
        bool done = attempt(failed);
        // Lifts the limit again so that copies made outside an attempt cannot throw.
        Throwing::copies_left = -1;
        EXPECT_EQ(live<E>(), baseline) << "after " << budget << " copies";
        if (done || !throws) return;
        // Ends the loop if an operation keeps failing whatever its budget.
        ASSERT_LT(budget, 100);
    }
}

template <class E>
class ContainerFailure : public ::testing::Test {};

using ElementKinds = ::testing::Types<int, Counted, Throwing>;
TYPED_TEST_SUITE(ContainerFailure, ElementKinds);

TYPED_TEST(ContainerFailure, VectorOperations) {
    using E = TypeParam;
    for (const auto& c : vector_cases<E>()) {
        // Adds the case name to any failure, which the shared checks could not otherwise tell
        // apart.
        SCOPED_TRACE(c.name);
        with_each_copy_failing<E>(
            [&](auto failed) {
                // Created inside the attempt so that it is destroyed before the live count is
                // compared.
                Vector<E> v = full_vector<E>();
                try {
                    c.change(v);
                } catch (const CopyFailed&) {
                    // The budget is still spent at this point, so the check must read the
                    // container without copying an element.
                    failed(v);
                    return false;
                }
                EXPECT_EQ(values(v), c.after);
                return true;
            },
            [&](const Vector<E>& v) {
                if (c.on_failure == OnFailure::Unchanged) {
                    EXPECT_EQ(values(v), kStart);
                } else {
                    // Both directions are needed: the old elements must all be there, and whatever
                    // follows must be the right ones in order. So 0 1 2 3 4 7 passes, while 0 1 2
                    // 3 or 0 1 2 3 4 8 fails.
                    EXPECT_TRUE(is_prefix(kStart, values(v)) && is_prefix(values(v), c.after));
                }
            });
    }
}

TYPED_TEST(ContainerFailure, SortedSetInsertsARangeAsFarAsItGets) {
    using E = TypeParam;
    // Out of order and with 1 twice, so the set has to sort and drop the duplicate itself. It is
    // copied in before a budget applies.
    const Vector<E> added = {E(5), E(1), E(3), E(1)};
    with_each_copy_failing<E>(
        [&](auto failed) {
            SortedSet<E> set;
            set.insert(E(2));
            try {
                set.insert(added.begin(), added.end());
            } catch (const CopyFailed&) {
                failed(set);
                return false;
            }
            EXPECT_EQ(values(set), Vector<int>({1, 2, 3, 5}));
            return true;
        },
        [&](const SortedSet<E>& set) {
            // Some of the elements added, in order, and the one there before.
            Vector<int> held = values(set);
            // The element from before the insert must survive, however far the range got.
            EXPECT_TRUE(set.contains(E(2)));
            for (std::size_t i = 0; i < held.size(); ++i) {
                EXPECT_TRUE(held[i] == 1 || held[i] == 2 || held[i] == 3 || held[i] == 5);
                if (i > 0) {
                    // Strictly less, so this rules out duplicates as well as wrong order.
                    EXPECT_LT(held[i - 1], held[i]);
                }
            }
        });
}

// A failed copy assignment leaves the target holding what it held.
template <class E, class Holder, class Read>
void expect_copy_assignment_all_or_nothing(Read read) {
    with_each_copy_failing<E>(
        [&](auto failed) {
            // The target already holds a value, so assigning must replace a live element, where
            // destroying the old one too early would lose it.
            Holder target = E(1);
            const Holder source = E(2);
            try {
                target = source;
            } catch (const CopyFailed&) {
                failed(target);
                return false;
            }
            EXPECT_EQ(read(target), 2);
            return true;
        },
        [&](const Holder& target) { EXPECT_EQ(read(target), 1); });
}

TYPED_TEST(ContainerFailure, OptionalOneOfAndBoxCopyAssignments) {
    using E = TypeParam;
    // The same check for three holders, each with its own way to reach the element; all of them
    // read by reference, since a copy in the failure check would throw.
    expect_copy_assignment_all_or_nothing<E, Optional<E>>([](const Optional<E>& o) { return value_of(o.value()); });
    expect_copy_assignment_all_or_nothing<E, OneOf<Nothing, E>>(
        [](const OneOf<Nothing, E>& o) { return value_of(o.template get<E>()); });
    expect_copy_assignment_all_or_nothing<E, Box<E>>([](const Box<E>& b) { return value_of(*b); });
}

}  // namespace
