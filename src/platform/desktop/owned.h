#pragma once

#include <memory>

namespace tolven {

/// Hands an object back to its C library, whether that wants the pointer or the pointer's address.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* object) const {
        if constexpr (requires { Release(object); }) Release(object);
        else Release(&object);
    }
};

/// An object of a C library with the function that frees it: Owned<SDL_Window, SDL_DestroyWindow>.
template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

}  // namespace tolven
