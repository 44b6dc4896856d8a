/*
 * Searches the embedded files one by one for a path; Get turns the null that Find returns for a
 * missing file into an exception.
 */
#include "platform/core/Resources.h"

#include "platform/core/Errors.h"
#include "platform/core/Text.h"

const Resource* Resources::Find(const QString& path) const
{
    const auto found = std::ranges::find_if(*this, [&](const Resource& file) { return SameText(file.path, path); });
    return found == end() ? nullptr : &*found;
}

const Resource& Resources::Get(const QString& path) const
{
    if (const Resource* file = Find(path))
        return *file;
    throw EInOutError("Arquivo interno \"" + path + "\" não encontrado.");
}
