// A check shared by the core's two-state value types (Result, Optional).
#pragma once

#include <gtest/gtest.h>

#include "support/string_print.hpp"

#include <utility>

// Every pairing of the two states through copies, moves and both
// assignments: what the value owns must survive intact (and be freed once,
// which the sanitizer build checks). `make(first_state, tag)` builds a value
// in one state or the other, owning a long text ending in `tag`; `describe`
// tells values apart.
template <class Make, class Describe>
void expect_states_survive_copies_and_moves(Make make, Describe describe) {
    for (int from = 0; from < 2; ++from) {
        for (int onto = 0; onto < 2; ++onto) {
            using Value = decltype(make(true, "a"));
            zelto::syntax::String expected = describe(make(from, "a"));

            Value copy_assigned = make(onto, "b");
            const Value source = make(from, "a");
            copy_assigned = source;
            EXPECT_EQ(describe(copy_assigned), expected);
            EXPECT_EQ(describe(source), expected);

            Value move_assigned = make(onto, "b");
            Value moved_from = make(from, "a");
            move_assigned = std::move(moved_from);
            EXPECT_EQ(describe(move_assigned), expected);

            Value constructed(std::move(move_assigned));
            EXPECT_EQ(describe(constructed), expected);
            constructed = constructed;  // self-assignment keeps the state
            EXPECT_EQ(describe(constructed), expected);
        }
    }
}
