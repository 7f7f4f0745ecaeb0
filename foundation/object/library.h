#pragma once

#include "foundation/stream/byte_order.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace peltrano {

class SerializeHandler;

/// A file extension (without the dot) that a library binds to object files.
struct Extension {
    enum Packing { Plain, Lzw };

    const char* name;
    Packing packing = Plain;
    ByteOrder order = ByteOrder::Native;
};

/// A named, versioned group of classes. Files record the libraries that their classes come from.
class LibraryBase {
public:
    virtual ~LibraryBase();

    const char* getLibraryName() const { return name_; }
    int getVersion() const { return version_; }
    /// Whether files of that version can be read; asked only while class verification is on.
    virtual bool testVersion(int version) const { return version == version_; }

    static constexpr int getSystemVersion() { return 0x10000; }

protected:
    LibraryBase(const char* name, int32_t version,
                std::initializer_list<Extension> extensions = {});

    /// Enters or leaves the running object system; nothing happens when none runs.
    void setRegistered(bool registered);
    /// Installs or removes the handlers of the library's extensions, unless that is done already.
    void setExtensionsRegistered(bool registered);

private:
    friend class ObjectSystem;

    const char* name_;
    int32_t version_;
    std::vector<Extension> extensions_;
    std::vector<std::unique_ptr<SerializeHandler>> handlers_;
};

/// Gives a library its one instance. It is registered with the first of its classes.
///
///     class LibProps : public peltrano::Library<LibProps> {
///     public:
///         LibProps() : Library("props", 1000, {{"pro"}, {"prz", peltrano::Extension::Lzw}}) {}
///     };
template <class Derived>
class Library : public LibraryBase {
public:
    /// The instance, registered first if the object system runs and lacks it.
    static LibraryBase* getLibrary() {
        registerLibrary();
        return &instance();
    }
    static void registerLibrary() { instance().setRegistered(true); }
    static void unregisterLibrary() { instance().setRegistered(false); }
    static void registerExtensions(bool remove) { instance().setExtensionsRegistered(!remove); }

protected:
    using LibraryBase::LibraryBase;

private:
    static Library& instance() {
        // Never destroyed: static objects may still stop the object system while the program ends.
        static Library* const library = new Derived;
        return *library;
    }
};

/// The library of the object system's own classes, with the extensions "pbo" (the machine's byte
/// order), "pbl" (little-endian), "pbb" (big-endian) and "pbz" (LZW).
class Libpeltrano : public Library<Libpeltrano> {
public:
    Libpeltrano();
};

} // namespace peltrano
