#include "de/tuple.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

ExprOrBlock gen_tuple_deserializer(const DeParams&, const std::vector<internals::FieldModel>&, const internals::ContainerAttrs&, TupleDeTarget) { unreachable("not built yet"); }
ExprOrBlock gen_visit_seq_body(const syntax::TokenStream&, const DeParams&, const std::vector<internals::FieldModel>&, SeqResult, const internals::ContainerAttrs&, std::string_view) { unreachable("not built yet"); }
bool has_unskipped_flatten(const std::vector<internals::FieldModel>&) { unreachable("not built yet"); }

}  // namespace zelto::de
