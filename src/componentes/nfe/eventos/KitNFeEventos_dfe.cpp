// The documents that the authority holds for the company: the distribution, the older destined-notes query and the
// download of notes.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitComponente.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/eventos/RegrasDeEvento.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

using namespace eventos;

namespace {

/// The issuer's document for the older queries, which take a CPF too.
void ValidarEmissor(const QString& cnpj, const QString& logErro)
{
    if (cnpj.size() == 11) {
        if (!TKitGovUtils::ValidateCPF(cnpj))
            throw EKitNFeEventosCNPJInvalidException("CPF é inválido.", logErro);
    } else if (!TKitGovUtils::ValidateCNPJ(cnpj)) {
        throw EKitNFeEventosCNPJInvalidException("CNPJ é inválido.", logErro);
    }
}

} // namespace

QString TKitNFeEventos::PastaDeDownloads() const
{
    QString pasta = ExpandirPasta(DiretorioDownloads);
    if (!GarantirPasta(pasta)) {
        pasta = ObterDiretorioAtual() + QString(DiretorioDownloads).remove(':');
        GarantirPasta(pasta);
    }
    return pasta.endsWith('/') ? pasta : pasta + '/';
}

QString TKitNFeEventos::ConsultarDistribuicaoDFe(const QString& codigoUF, const QString& cnpjCpf, const QString& nsu,
                                                 TNSUKind tipo, const QString& chaveConsultada)
{
    const Regras regras{DiretorioLogErro};
    regras.Exigir<EKitNFeDFeUFInvalidaException>(Trim(codigoUF).size() == 2, "Código da UF deve ter dois digitos.");
    regras.Exigir<EKitNFeDFeUFInvalidaException>(IsDigits(Trim(codigoUF)), "Código da UF deve conter somente números.");
    if (nsu != "0") {
        regras.Exigir<EKitNFeDFeNSUInvalidaException>(nsu.size() == 15, "NSU deve conter 15 dígitos.");
        regras.Exigir<EKitNFeDFeNSUInvalidaException>(IsDigits(nsu), "NSU deve conter somente números.");
    }
    regras.Exigir<EKitNFeDFeCNPJInvalidoException>(cnpjCpf.size() == 11 || cnpjCpf.size() == 14,
                                                   "Para CNPJ utilize 14 dígitos, para CPF utilize 11 dígitos.");
    if (cnpjCpf.size() == 11)
        regras.Exigir<EKitNFeDFeCPFInvalidoException>(TKitGovUtils::ValidateCPF(cnpjCpf), "CPF é inválido.");
    else
        regras.Exigir<EKitNFeDFeCNPJInvalidoException>(TKitGovUtils::ValidateCNPJ(cnpjCpf), "CNPJ é inválido.");
    regras.Exigir<EKitNFeDFeChaveInvalidaException>(chaveConsultada.isEmpty() || chaveConsultada.size() == 44,
                                                    "Chave da consulta precisa ter 44 digitos");

    return FalhandoComo<EKitNFeEventosException>(
        "Um problema foi encontrado durante a Consulta de Distribuição DF-e: \"", "\"", DiretorioLogErro, [&] {
            const QString grupo = tipo == nkUltimo ? "<distNSU><ultNSU>" + nsu + "</ultNSU></distNSU>"
                                  : tipo == nkEspecifico
                                      ? "<consNSU><NSU>" + nsu + "</NSU></consNSU>"
                                      : "<consChNFe><chNFe>" + chaveConsultada + "</chNFe></consChNFe>";
            const QString pedido =
                Templates().Preenchido("consulta_distribuicaodfe.xml", {AmbienteToStr(Ambiente), Trim(codigoUF),
                                                                        MontarTagCNPJCPF(true, cnpjCpf), grupo});
            const QString resposta = EnviarConsultaDFe(Trim(pedido));
            if (tipo == nkConsChNFe && resposta.contains("docZip", Qt::CaseInsensitive)) {
                const QString lote = ExtrairElemento("loteDistDFeInt", resposta);
                const QString nota = TKitGovUtils::DecompressBase64Gz(ExtrairValorTag("docZip", lote));
                TKitGovUtils::SaveToFileUtf8(nota, PastaDeDownloads() + chaveConsultada + "-nfe.xml");
            }
            return resposta;
        });
}

QString TKitNFeEventos::ConsultarNFeDestinadas(int indNFe, int indEmi, const QString& ultNSU)
{
    const QString nsu = Trim(ultNSU).isEmpty() ? "0" : ultNSU;
    ValidarEmissor(CNPJ, DiretorioLogErro);
    const Regras regras{DiretorioLogErro};
    regras.Exigir<EKitNFeEventosIndNFeInvalidException>(indNFe >= 0 && indNFe <= 2,
                                                        "Indicador de NF-e (indNFe) da Consulta é inválido.");
    regras.Exigir<EKitNFeEventosIndEmiInvalidException>(indEmi == 0 || indEmi == 1,
                                                        "Indicador do Emissor (indEmi) da NF-e é inválido.");
    regras.Exigir<EKitNFeEventosUltNSUInvalidException>(IsDigits(nsu),
                                                        "Último NSU (ultNSU) deve conter apenas números.");
    regras.Exigir<EKitNFeEventosUltNSUInvalidException>(nsu.size() <= 15,
                                                        "Último NSU (ultNSU) deve conter apenas no máximo 15 dígitos.");

    return FalhandoComo<EKitNFeEventosException>(
        "Um problema foi encontrado durante a Consulta de NF Destinadas: \"", "\"", DiretorioLogErro, [&] {
            return EnviarConsultaEvento(
                Templates().Preenchido("consulta_nfdestinadas.xml",
                                       {AmbienteToStr(Ambiente), Autor(), IntToStr(indNFe), IntToStr(indEmi), nsu}));
        });
}

QString TKitNFeEventos::DownloadNFe(const QString& chaves)
{
    ValidarEmissor(CNPJ, DiretorioLogErro);
    const Regras regras{DiretorioLogErro};
    regras.Exigir<EKitNFeEventosChaveInvalidException>(!Trim(chaves).isEmpty(), "Nenhuma Chave de NF-e foi informada.");
    // Commas and blanks part the keys, as in a comma text; a blank after a comma parts nothing more.
    QStringList lista = SepararTexto(QString(chaves).remove('"'), ", ");
    lista.removeAll(QString());
    regras.Exigir<EKitNFeEventoDownloadLimitNotasException>(
        lista.size() <= 10, "São permitidas no máximo 10 notas por solicitação de download.");
    QString elementos;
    for (const QString& chave : lista) {
        regras.Exigir<EKitNFeEventosChaveInvalidException>(
            chave.size() == 44, "A Chave \"" + chave + "\" é inválida. Deve conter exatamente 44 dígitos");
        regras.Exigir<EKitNFeEventosChaveInvalidException>(
            IsDigits(chave), "A Chave \"" + chave + "\" é inválida. Deve conter apenas números");
        elementos += MontarTag("chNFe", chave);
    }

    return FalhandoComo<EKitNFeEventoDownloadNFeException>(
        "Um problema foi encontrado durante o Download da NFe: \"", "\"", DiretorioLogErro, [&] {
            const QString resposta = EnviarDownloadNFe(
                Templates().Preenchido("evento_downloadNFe.xml", {AmbienteToStr(Ambiente), Autor(), elementos}));
            if (ExtrairValorTag("cStat", resposta) == "139")
                ArquivarDownload(resposta);
            return resposta;
        });
}

void TKitNFeEventos::ArquivarDownload(const QString& resposta)
{
    return FalhandoComo<EKitNFeEventoDownloadNFeException>(
        "Um problema foi encontrado durante da descompactação das NFe: \"", "\"", DiretorioLogErro, [&] {
            const QString pasta = PastaDeDownloads();
            for (const QString& no : TKitGovUtils::XPathSelectNodes(resposta, R"(//*[local-name()="retNFe"])", false)) {
                if (ExtrairValorTag("cStat", no) != "140")
                    continue;
                QString nota, protocolo;
                if (no.contains("NFeZip", Qt::CaseInsensitive)) {
                    nota = TKitGovUtils::DecompressBase64Gz(ExtrairValorTag("NFeZip", no));
                    protocolo = TKitGovUtils::DecompressBase64Gz(ExtrairValorTag("protNFeZip", no));
                    if (const int fim = protocolo.indexOf("?>"); fim >= 0)
                        protocolo = protocolo.mid(fim + 2);
                } else if (no.contains("procNFe")) {
                    nota = TKitGovUtils::XPathSelectSingleNode(no, R"(//*[local-name()="NFe"])", false).value_or("");
                    protocolo =
                        TKitGovUtils::XPathSelectSingleNode(no, R"(//*[local-name()="protNFe"])", false).value_or("");
                }
                // The key comes from the reply, and is not to steer the file elsewhere.
                const QString chave = ExtrairValorTag("chNFe", no);
                if (!ServeDeNome(chave))
                    continue;
                const QString arquivo = pasta + chave + "-NFe.xml";
                TKitGovUtils::SaveToFileUtf8(
                    Templates().Preenchido("resposta_eventoDownloadNFe.xml", {RemoveHeaderXml(nota), protocolo}),
                    arquivo);
                OnDownloadNFe(arquivo);
            }
        });
}
