/*
 * Asks the state taxpayer register about a CNPJ and reduces its XML answer to 0, 1 or -1.
 * ConsultaCNPJ sets up the NF-e engine for the issuing company, keeps the raw answer in
 * XMLCadastro and passes it, with the customer's state registration, to SituacaoCadastro, which
 * only reads text and needs no form.
 */
#include "sales/invoicing/U_SEFAZ.h"

#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "sales/invoicing/U_SEFAZ.sql.h"

#include "platform/core/Secrets.h"

using sql = U_SEFAZ_sql;

int SituacaoCadastro(const QString& resposta, const QString& inscricaoEstadual)
{
    const QString status = ExtrairValorTag("cStat", resposta);
    if (status != "111" && status != "112")
        return -1;
    const QStringList cadastros = ExtrairElementos("infCad", resposta);
    for (const QString& cadastro : cadastros) {
        // With several registrations, only the customer's own state registration tells.
        if (status == "112" && SomenteNumeros(ExtrairValorTag("IE", cadastro)) != SomenteNumeros(inscricaoEstadual))
            continue;
        // The first registration that gets this far decides: cSit "1" gives 0, another value or a
        // missing tag gives 1.
        return ExtrairValorTag("cSit", cadastro) == "1" ? 0 : 1;
    }
    // Reached when the answer holds no infCad, or when status 112 lists none with the customer's
    // number.
    return -1;
}

TF_SEFAZ::TF_SEFAZ() : TF_Single_Form5("Consulta SEFAZ") {}

int TF_SEFAZ::ConsultaCNPJ(const QString& cnpj, const QString& uf, const Variant& empresa)
{
    // Emptied first, so a failed query does not leave the previous customer's answer behind.
    XMLCadastro.XML.clear();
    try {
        TKitNFe nfe;
        nfe.LoadConfig(ArquivoConfiguracao);
        const auto emitente = CriaQuery(sql::Emitente, {{"CODIGO_EMPRESA", empresa}});
        if (!emitente.IsEmpty()) {
            // The company's data replace the settings file's values only where they are filled in.
            if (const QString cgc = SomenteNumeros(emitente["CGC"].AsString()); !cgc.isEmpty())
                nfe.CNPJ = cgc;
            if (!emitente["UF"].AsString().isEmpty())
                nfe.SetUF(emitente["UF"].AsString());
            if (const QString certificado = emitente["CAMINHO_CERTIFICADO"].AsString(); !certificado.isEmpty()) {
                const QString senha = emitente["SENHA_CERTIFICADO"].AsString();
                nfe.CaminhoCertificado = certificado;
                nfe.SenhaCertificado = RevealSecret(senha).value_or(senha);
            }
        }
        XMLCadastro.XML = nfe.ConsultarCadastro(SomenteNumeros(cnpj), "CNPJ", uf);
    } catch (const EAbort&) {
        // An abort goes on to the caller instead of being turned into -1.
        throw;
    } catch (const Exception&) {
        // The register could not be reached: no usable answer.
        return -1;
    }
    // Outside the try block, so a database error here reaches the caller and is not taken for a
    // silent register.
    const Variant inscricao = SelectValue(sql::InscricaoCliente, {{"CGC", cnpj}, {"UF", uf}});
    return SituacaoCadastro(XMLCadastro.XML, inscricao.AsString());
}
