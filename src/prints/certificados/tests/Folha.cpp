/*
 * Stands in for the library's export table, so that a test reaches a layout by the name written in
 * the configuration. The fixture installs Exportado as the export finder while a test lives; a
 * lookup takes the routine from the table, keeps it in a static variable and hands back a plain
 * function that calls it. The list of names comes from the same table, so tests that loop over the
 * exports follow what is entered there.
 */
#include "prints/certificados/tests/Folha.h"

namespace {

// As the library's export table names them.
const std::map<QString, FolhaTest::Rotina> Rotinas{
    {"ex_impressao_certificado_sanitario_tiller", ImprimeCertificadoSanitarioTiller},
    {"ex_impressao_certificado_sanitario_tillernorte", ImprimeCertificadoSanitarioTillerNorte},
    {"ex_impressao_certificado_sanitario_halvern", ImprimeCertificadoSanitarioHalvern},
    {"ex_impressao_certificado_sanitario_dunmere", ImprimeCertificadoSanitarioDunmere},
    {"ex_impressao_certificado_sanitario_ansbrook", ImprimeCertificadoSanitarioAnsbrook},
    {"ex_impressao_certificado_sanitario_carrow", ImprimeCertificadoSanitarioCarrow},
    {"ex_impressao_certificado_sanitario_northam", ImprimeCertificadoSanitarioNortham},
    {"ex_impressao_certificado_sanitario_mirbach", ImprimeCertificadoSanitarioMirbach},
    {"ex_impressao_certificado_sanitario_vespra", ImprimeCertificadoSanitarioVespra},
    {"ex_impressao_certificado_sanitario_vespra_calder", ImprimeCertificadoSanitarioVespraCalder},
    {"ex_impressao_certificado_sanitario_vespra_tuvell", ImprimeCertificadoSanitarioVespraTuvell},
    {"ex_ImpressaoCertificadoSanitarioVespraTamsin", ImprimeCertificadoSanitarioVespraTamsin},
    {"ex_impressao_certificado_sanitario_pirrel", ImprimeCertificadoSanitarioPirrel},
    {"ex_impressao_guia_transito_vespra", ImprimeGuiaTransitoVespra},
    {"ex_impressao_guia_transito_vespra_calder", ImprimeGuiaTransitoVespraCalder},
    {"ex_ImpressaoGuiaTransitoVespraTamsin", ImprimeGuiaTransitoVespraTamsin},
    {"ex_impressao_guia_transito_dellow", ImprimeGuiaTransitoDellow},
    {"ex_impressao_guia_transito_tamsin", ImprimeGuiaTransitoTamsin},
    {"ex_impressao_guia_transito_tiller", ImprimeGuiaTransitoTiller},
    {"ex_ImpressaoGuiaTransitoCarrow", ImprimeGuiaTransitoCarrow},
    {"ex_impressao_guia_transito_ambrel", ImprimeGuiaTransitoAmbrel},
    {"ex_impressaoGuiaTransitoKestrel", ImprimeGuiaTransitoKestrel},
    {"ex_impressao_guia_transito_kestrel_wendover", ImprimeGuiaTransitoKestrelWendover},
    {"ex_impressao_guia_transito_northam", ImprimeGuiaTransitoNortham},
    {"ex_impressao_certificado_sanitario_gansel", ImprimeCertificadoSanitarioGansel},
    {"ex_impressao_guia_transito_gansel", ImprimeGuiaTransitoGansel},
    {"ex_impressao_certificado_sanitario_avulso_zvqbeef", ImprimeCertificadoSanitarioZVQBeef},
    {"ex_impressao_guia_transito_avulso_zvqbeef", ImprimeGuiaTransitoZVQBeef},
    {"ex_impressao_certificado_sanitario_xkw_alimentos", ImprimeCertificadoSanitarioXKWAlimentos},
    {"ex_impressao_guia_transito_xkw_alimentos", ImprimeGuiaTransitoXKWAlimentos},
};

} // namespace

// Gives null for an unknown name and for a signature other than the one the routines are called
// by.
void* FolhaTest::Exportado(const QString& name, const std::type_info& signature)
{
    using Exportacao = void(FormCertificado*);
    // The pointer leaves here as void*, which carries no type, so the signature is compared while
    // it is still known; a caller casting to another type would call the routine wrongly.
    if (signature != typeid(Exportacao) || !Rotinas.count(name))
        return nullptr;
    // One forwarder for each routine, as the export table makes them.
    static Rotina atual;
    // The variable is shared by all lookups: a pointer returned earlier calls the routine looked
    // up last. Look up a name and call it before asking for the next.
    atual = Rotinas.at(name);
    // The lambda captures nothing, which is what lets it become a plain function pointer; that is
    // why the routine travels in the static. It also turns the form's pointer into the reference
    // the routines take.
    return reinterpret_cast<void*>(static_cast<Exportacao*>([](FormCertificado* form) { atual(*form); }));
}

// The names come in the map's order, which is by character code: ex_I... stands before ex_i...
QStringList FolhaTest::NomesExportados()
{
    QStringList nomes;
    for (const auto& [nome, rotina] : Rotinas)
        nomes << nome;
    return nomes;
}
