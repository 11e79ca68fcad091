#pragma once

namespace tolven {

/// The base of every abstract interface: used through pointers, never copied.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

}  // namespace tolven
