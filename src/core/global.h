#pragma once

namespace tolven {

/// The name by which everyone reaches a manager: `world->currentBlock()`. The name is always there;
/// the manager behind it only while a Lifetime or a Binding stands.
template <class T>
class Global {
public:
    T* operator->() const { return instance_; }
    T& operator*() const { return *instance_; }

    /// Puts an object that someone else owns behind the name.
    class Binding {
    public:
        Binding(Global& name, T& instance) : name_(name) { name_.instance_ = &instance; }
        ~Binding() { name_.instance_ = nullptr; }
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        Global& name_;
    };

    /// Makes the object, and owns it.
    class Lifetime {
    public:
        explicit Lifetime(Global& name) : binding_(name, instance_) {}

    private:
        T instance_{};
        Binding binding_;
    };

private:
    T* instance_ = nullptr;
};

}  // namespace tolven
