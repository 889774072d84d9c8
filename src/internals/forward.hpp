// The parsed definition and the input model, declared for headers that only
// name them: the derive entries' headers stay light for the files that call
// the drivers.
#pragma once

namespace zelto::syntax {
struct DeriveInput;
}

namespace zelto::internals {
class ErrorCollector;
struct ContainerModel;
}  // namespace zelto::internals
