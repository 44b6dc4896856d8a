/*
 * Finds exported functions by trimmed name and signature through a replaceable hook; without a
 * hook, or without a match, it throws.
 */
#include "frame/Library.h"

void* (*FindExport)(const QString& name, const std::type_info& signature) = nullptr;

void* EnderecoExportado(const QString& name, const std::type_info& signature)
{
    void* address = FindExport ? FindExport(name.trimmed(), signature) : nullptr;
    if (!address)
        throw ErroCarregandoDll();
    return address;
}
