#pragma once

#include <cstdint>

namespace peltrano {

/// Starts and stops the object system, which files need in order to find classes by name. Starts
/// are counted, and an instance of this class holds one. Every `Serializer` has such an instance,
/// so tools and tests need not start anything themselves.
class System {
public:
    /// Start-up flags. The same bit in the high half of the word turns a flag off again.
    enum Flag : uint32_t {
        kStrictFieldSizes = 1u << 0, ///< A field whose size changed is an error, not a warning.
        kVerifyClass = 1u << 1,      ///< Libraries must be known and accept the file's version.
        kVerifyCrc = 1u << 2,        ///< A file's checksum must match.
    };

    explicit System(uint32_t flags = 0) { initializeSystem(flags); }
    ~System() { terminateSystem(); }
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    /// The first call sets the flags, installs the handlers "pbo", "pbl", "pbb" and "pbz" and
    /// registers every class of the program; later calls only count.
    static void initializeSystem(uint32_t flags = 0);
    /// The call that matches the first start forgets all classes, libraries and their handlers.
    static void terminateSystem();
    static bool isEnabled(Flag flag);
};

} // namespace peltrano
