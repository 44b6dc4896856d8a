// What an entry point does around its form or routine. Definition.h applies it to a library's table.
#pragma once

#include "contract/EntryPoints.h"
#include "frame/Library.h"
#include "platform/ui/FormVar.h"

#include <tuple>

namespace EntryPoint {

/// A line of the table in which a library looks its own routines up by name.
struct Export {
    template <class Function>
    Export(const char* name, Function* function)
        : name(name), address(reinterpret_cast<void*>(function)), signature(&typeid(Function))
    {}

    const char* name;
    void* address;
    const std::type_info* signature;
};

inline void* Find(const std::vector<Export>& table, const QString& name, const std::type_info& signature)
{
    for (const Export& entry : table)
        if (name == entry.name && *entry.signature == signature)
            return entry.address;
    return nullptr;
}

template <class Form>
void OpenScreen(FormVar<Form>& variable, bool modal)
{
    RequireLibrary();
    ExibeFormulario(variable.Create(), modal);
}

/// A routine takes references, and its entry point their addresses.
template <class... Objects>
std::tuple<Objects*...> AddressesFor(void (*)(Objects&...));

template <auto routine, std::size_t index>
using Address = std::tuple_element_t<index, decltype(AddressesFor(routine))>;

template <class... Objects>
void Forward(const char* name, void (*routine)(Objects&...), Objects*... objects)
{
    RequireLibrary();
    if ((!objects || ...))
        Raise(QString(name) + ": um argumento obrigatório não foi informado.");
    routine(*objects...);
}

} // namespace EntryPoint
