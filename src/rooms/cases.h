#pragma once

namespace tolven {

/// How a reaction came out: its conditions held, or they did not.
enum class Case { Not, Ok };

/// Something that a reaction has once for each case.
template <class T>
struct Cases {
    T ok{};
    T notOk{};

    T& operator[](Case which) { return which == Case::Ok ? ok : notOk; }
    const T& operator[](Case which) const { return which == Case::Ok ? ok : notOk; }
};

}  // namespace tolven
