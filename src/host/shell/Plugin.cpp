/*
 * Loads a library and looks up its exports by name. Calls from the host pass through Entry and
 * Require, so a missing routine raises before anything is called.
 */
#include "host/shell/Plugin.h"

#include "platform/core/Errors.h"
#include "platform/core/Guard.h"

#include <QCoreApplication>
#include <QFile>

#include <dlfcn.h>

Plugin::Plugin(const QString& name)
    : name(name),
      path(QCoreApplication::applicationDirPath() + "/lib" + name + ".so"),
      handle(dlopen(QFile::encodeName(path), RTLD_NOW | RTLD_LOCAL))
{
    // A constructor that raises gets no destructor call, so neither LibExit nor dlclose ever meets
    // a null handle.
    if (!handle)
        Raise("Não foi possível carregar a biblioteca " + name + ": " + QString::fromLocal8Bit(dlerror()));
}

Plugin::~Plugin()
{
    Guarded([this] { Entry<EntryPoint::LibExit>("LibExit")(); });
    dlclose(handle);
}

void Plugin::OpenScreen(const QString& entryPoint, bool modal) const
{
    Entry<EntryPoint::Screen>(entryPoint)(nullptr, modal);
}

// Names come from tables that users edit, and dlsym also finds whatever the library links, such as system().
void* Plugin::Find(const QString& entryPoint) const
{
    // The owner's file name is compared as text with `path`, which must therefore remain the very
    // string that dlopen was given.
    void* address = dlsym(handle, qUtf8Printable(entryPoint));
    Dl_info owner;
    return address && dladdr(address, &owner) && QFile::decodeName(owner.dli_fname) == path ? address : nullptr;
}

void* Plugin::Require(const QString& entryPoint) const
{
    void* address = Find(entryPoint);
    if (!address)
        Raise("A biblioteca " + name + " não exporta a rotina \"" + entryPoint + "\".");
    return address;
}
