// A library, loaded for as long as this lives.
#pragma once

#include "contract/EntryPoints.h"

#include <QString>

class Plugin {
public:
    /// "Varnok" is "libVarnok.so", beside the program.
    explicit Plugin(const QString& name);
    /// Calls LibExit first.
    ~Plugin();

    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    const QString& Name() const { return name; }
    const QString& Path() const { return path; }

    bool Exports(const QString& entryPoint) const { return Find(entryPoint) != nullptr; }

    /// Raises when the library has no such entry point.
    template <class Signature>
    Signature* Entry(const QString& entryPoint) const
    {
        return reinterpret_cast<Signature*>(Require(entryPoint));
    }

    void OpenScreen(const QString& entryPoint, bool modal) const;

    /// A print or bank-file entry point; the objects must have the very types that its routine declares.
    template <class... Objects>
    void Call(const QString& entryPoint, Objects&... objects) const
    {
        Entry<void(Objects * ...)>(entryPoint)(&objects...);
    }

private:
    void* Find(const QString& entryPoint) const;
    void* Require(const QString& entryPoint) const;

    const QString name, path;
    void* handle;
};
