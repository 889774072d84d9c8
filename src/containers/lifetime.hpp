// Marks owners of memory (strings, arrays) and the views into them, so that
// clang warns where a view is bound to a temporary owner, as it does for the
// standard ones (-Wdangling-gsl). Other compilers do not know the marks.
#pragma once

#if defined(__clang__) && defined(__has_cpp_attribute)
#if __has_cpp_attribute(gsl::Owner) && __has_cpp_attribute(gsl::Pointer)
#define ZELTO_OWNER(T) [[gsl::Owner(T)]]
#define ZELTO_VIEW(T) [[gsl::Pointer(T)]]
#endif
#endif
#ifndef ZELTO_OWNER
#define ZELTO_OWNER(T)
#define ZELTO_VIEW(T)
#endif
