/*
 * Demangles the type's name and keeps what follows the last "::"; a failed demangling leaves the
 * raw name.
 */
#include "platform/ui/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>

QString ClassNameOf(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return QString(readable ? readable.get() : type.name()).section("::", -1);
}
