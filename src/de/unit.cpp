#include "de/unit.hpp"

#include <utility>

#include "containers/string.hpp"
#include "de/params.hpp"
#include "de/visitor.hpp"
#include "internals/ast.hpp"
#include "syntax/quote.hpp"

namespace zelto::de {

using syntax::TokenStream;
using syntax::quote;

ExprOrBlock gen_unit_struct_deserializer(const DeParams& params, const internals::ContainerModel& model) {
    const internals::ContainerAttrs& attrs = model.attrs;
    syntax::String expecting = expecting_text(attrs.expecting(), "unit struct " + params.type_name_text());
    TokenStream visit_unit = quote(R"(
        #[inline]
        fn visit_unit<__E>(self) -> _zelto::__private229::Result<Self::Value, __E>
        where
            __E: _zelto::de::Error,
        {
            _zelto::__private229::Ok(#value_path)
        }
    )",
                                   {{"value_path", params.value_path}});
    return ExprOrBlock::block(quote(R"(
        #visitor_declaration
        _zelto::Deserializer::deserialize_unit_struct(__deserializer, #de_name, #visitor,)
    )",
                                    {{"visitor_declaration", visitor_declaration(params, expecting, std::move(visit_unit))},
                                     {"de_name", attrs.wire_names().de_name()},
                                     {"visitor", visitor_value(params)}}));
}

}  // namespace zelto::de
