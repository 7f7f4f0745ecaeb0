#pragma once

namespace peltrano {

/// A static object that has something to register whenever the object system starts, or at once if
/// it runs already. Libraries are linked whole so that the linker keeps these.
class SelfRegister {
public:
    explicit SelfRegister(void (*registration)());
    ~SelfRegister();
    SelfRegister(const SelfRegister&) = delete;
    SelfRegister& operator=(const SelfRegister&) = delete;

    void doRegister() const { registration_(); }
    /// Runs every registrar, newest first.
    static void registerAll();

private:
    static SelfRegister* _pRoot;

    void (*registration_)();
    mutable SelfRegister* next_; ///< Changes when the next registrar leaves the list.
};

} // namespace peltrano
