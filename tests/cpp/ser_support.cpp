/*
 * Runs a definition through the serialize derive, from lexing and parsing to the model, its
 * parameters and the emitted body, and hands back that body's tokens. The source travels with
 * them, because token positions are looked up in it. A parse or derive error is recorded on the
 * current test and leaves the body empty, and `ser_body_is` still compares that empty body.
 */
#include "ser_support.hpp"

#include <utility>

#include "containers/optional.hpp"
#include "containers/stop.hpp"
#include "fragment.hpp"
#include "internals/ast.hpp"
#include "internals/ctxt.hpp"
#include "internals/receiver.hpp"
#include "private_module.hpp"
#include "ser/params.hpp"
#include "ser/ser.hpp"
#include "syntax/generics_split.hpp"
#include "syntax/parse.hpp"

namespace zelto::test {

SerBody ser_body(syntax::StringView input) {
    SerBody out{lex_source(input), {}, {}};
    auto parsed = syntax::parse_derive_input(out.source.tokens);
    if (!parsed) {
        // `ADD_FAILURE` records and carries on, and googletest's fatal macros don't work in a
        // function that returns a value, so the return is explicit.
        ADD_FAILURE() << "input does not parse: " << parsed.error().messages.front().text;
        return out;
    }
    try {
        internals::rewrite_self_in_input(*parsed);
        internals::ErrorCollector collector;
        auto model = internals::ContainerModel::build(collector, *parsed,
                                                      internals::DeriveKind::Serialize,
                                                      private_module_ident());
        auto error = collector.finish();
        // A model can exist beside an error, so both are checked before it is used.
        if (error || !model) {
            ADD_FAILURE() << "the derive reports: "
                          << (error ? error->messages.front().text : syntax::String("no model"));
            return out;
        }
        ser::SerParams params = ser::SerParams::build(*model);
        ExprOrBlock body = ser::emit_ser_body(*model, params);
        out.body = syntax::tokens_of(StatementsView{body});
        out.where_clause = syntax::where_clause_tokens(params.bounded_generics);
    } catch (const Stop& s) {
        // Emitters stop by throwing; caught here, the stop fails the test with its message.
        ADD_FAILURE() << "the derive stops: " << s.message;
    }
    return out;
}

testing::AssertionResult ser_body_is(syntax::StringView input, syntax::StringView expected) {
    SerBody body = ser_body(input);
    return tokens_match(body.body, expected);
}

// For `u8`, `S` and `&self.a`, the result declares `values: (&'__a u8,)` and fills it with
// `(&self.a,)`.
syntax::String wrapper_of_one(syntax::StringView type, syntax::StringView owner, syntax::StringView value) {
    syntax::String t(type), o(owner), v(value);
    return R"(&{
        #[doc(hidden)]
        struct __SerializeWith<'__a> {
            values: (&'__a )" + t + R"(,),
            phantom: _zelto::__private229::PhantomData<)" + o + R"(>,
        }
        #[automatically_derived]
        impl<'__a> _zelto::Serialize for __SerializeWith<'__a> {
            fn serialize<__S>(&self, __s: __S) -> _zelto::__private229::Result<__S::Ok, __S::Error>
            where __S: _zelto::Serializer,
            { f(self.values.0, __s) }
        }
        __SerializeWith { values: ()" + v + R"(,), phantom: _zelto::__private229::PhantomData::<)" + o + R"(>, }
    })";
}

syntax::String position_of_token(const SerBody& body, syntax::StringView text, std::size_t nth) {
    return position_of_token(body.source, body.body, text, nth);
}

}  // namespace zelto::test
