#include "de/variant_names.hpp"

#include "syntax/stop.hpp"

namespace zelto::de {

VariantNameTable gen_variant_name_table_and_identifier(std::span<const internals::VariantModel>) { unreachable("not built yet"); }

}  // namespace zelto::de
