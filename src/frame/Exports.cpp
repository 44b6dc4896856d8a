#include "frame/Library.h"

void* (*FindExport)(const QString& name) = nullptr;

void* EnderecoExportado(const QString& name)
{
    void* address = FindExport ? FindExport(name.trimmed()) : nullptr;
    if (!address)
        throw ErroCarregandoDll();
    return address;
}
