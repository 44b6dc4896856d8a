#include "prints/certificados/tests/Folha.h"

namespace {

// As the library's export table names them.
const std::map<QString, FolhaTest::Rotina> Rotinas{
    {"ex_impressao_certificado_sanitario_tiller", ImprimeCertificadoSanitarioTiller},
    {"ex_impressao_certificado_sanitario_tillernorte", ImprimeCertificadoSanitarioTillerNorte},
    {"ex_impressao_certificado_sanitario_halvern", ImprimeCertificadoSanitarioHalvern},
    {"ex_impressao_certificado_sanitario_dunmere", ImprimeCertificadoSanitarioDunmere},
};

} // namespace

void* FolhaTest::Exportado(const QString& name, const std::type_info& signature)
{
    using Exportacao = void(FormCertificado*);
    if (signature != typeid(Exportacao) || !Rotinas.count(name))
        return nullptr;
    // One forwarder for each routine, as the export table makes them.
    static Rotina atual;
    atual = Rotinas.at(name);
    return reinterpret_cast<void*>(static_cast<Exportacao*>([](FormCertificado* form) { atual(*form); }));
}
