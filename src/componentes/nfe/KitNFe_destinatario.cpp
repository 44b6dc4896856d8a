// The recipient's documents and their delivery by e-mail.
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeXmlDestinatario.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"

namespace {

constexpr char ErroDeEnvio[] = "Erro ao enviar e-mail ao destinatário: ";

QString PrimeiroQueExiste(const QStringList& arquivos)
{
    const auto arquivo = std::ranges::find_if(arquivos, FileExists);
    return arquivo == arquivos.end() ? QString() : *arquivo;
}

} // namespace

QString TKitNFe::GerarXMLEnvioDestinatario(const QString& chave, const QString& logEnvLote,
                                           const QString& logConsReciboOuChave, const QString& salvarComo)
{
    if (IsBlank(logConsReciboOuChave))
        Falhar(Falha::Parametro, "Log de consulta de Recibo não informado");
    const TKitNFeXmlDestinatario destinatario = Destinatario();
    return destinatario.Salvar(destinatario.GerarXmlDestinatario(chave, destinatario.LoadLog(logEnvLote),
                                                                 destinatario.LoadLog(logConsReciboOuChave)),
                               salvarComo);
}

QString TKitNFe::GerarXMLInutilizacaoDestinatario(const QString& idInut, const QString& logEnvio,
                                                  const QString& logRetorno, const QString& salvarComo)
{
    TKitNFeXmlDestinatario destinatario = Destinatario();
    destinatario.OnXmlDestinatario = nullptr;
    return destinatario.Salvar(destinatario.GerarXmlDestinatarioInutilizacao(idInut, destinatario.LoadLog(logEnvio),
                                                                             destinatario.LoadLog(logRetorno)),
                               salvarComo);
}

QString TKitNFe::GerarXMLCancelamentoDestinatario(const QString& chave, const QString& logPedCanc,
                                                  const QString& logRetCanc, const QString& salvarComo)
{
    TKitNFeXmlDestinatario destinatario = Destinatario();
    destinatario.OnXmlDestinatario = nullptr;
    return destinatario.Salvar(destinatario.GerarXmlDestinatarioCancelamento(chave, destinatario.LoadLog(logPedCanc),
                                                                             destinatario.LoadLog(logRetCanc)),
                               salvarComo);
}

bool TKitNFe::ValidarArquivoXmlDestinatario(const QString& xml, QStringList* erros)
{
    QStringList achados;
    if (!PossuiAssinatura(xml))
        achados << "A nota não possui assinatura";
    try {
        ObterUtils().ValidateSchema(xml, NamespaceNFe, ObterArquivoXsd("XMLDESTINATARIO"));
    } catch (const Exception& erro) {
        achados << erro.Message();
    }
    if (!ComparaDigestValueDigVal(xml, ExtrairValorTag("infProt", xml)))
        achados << "O DigestValue da nota assinada, difere do digVal do protocolo processado";
    if (erros)
        *erros = achados;
    return achados.isEmpty();
}

QString TKitNFe::DescompactarXMLZip(const QString& base64) const
{
    return FalhandoComo<EKitNFeDescompactarXMLException>(
        "Ocorreu um erro ao descompactar o XML: ", DiretorioLogErro(), [&] {
            const QString xml = Trim(base64).isEmpty() ? QString() : TKitGovUtils::DecompressBase64Gz(Trim(base64));
            if (xml.isEmpty())
                Raise("Verifique se o conteúdo informado é um xml compactado válido");
            return xml;
        });
}

void TKitNFe::EnviarNotaDestinatario(const QString& chave, const QString& logEnvio, const QString& logRecibo)
{
    ValidarConfiguracaoEmail();
    const QString nome = SafeFileName(chave);
    const QString xml = DiretorioTemporario() + nome + "-nfe.xml";
    const QString pdf = DiretorioTemporario() + nome + ".pdf";
    const QString pasta = DiretorioXmlDestinatario();
    const QString arquivado = PrimeiroQueExiste({pasta + nome + ".xml", pasta + nome + "-nfe.xml"});
    // When one folder serves for both, the attachment is the filed note itself, and must outlive the message.
    const bool temporario = xml != arquivado;
    const Finally limpar([&] {
        if (temporario)
            DeleteFile(xml);
        DeleteFile(pdf);
    });

    if (!logEnvio.isEmpty() || !logRecibo.isEmpty())
        GerarXMLEnvioDestinatario(chave, logEnvio, logRecibo, xml);
    else if (arquivado.isEmpty())
        Falhar(Falha::Geral, Preencher("Xml da NFe: %s na pasta XMLDestinatário não encontrado.", {chave}));
    else if (temporario)
        CopyFile(arquivado, xml);

    QStringList anexos{xml};
    if (AnexarDanfePDF) {
        ExportarDanfe("0000", TKitGovUtils::LoadFromFile(xml), {}, 1, pdf, false);
        anexos << pdf;
    }
    for (const QString& anexo : anexos)
        if (!FileExists(anexo))
            Falhar(Falha::ArquivoAusente, Preencher("Arquivo não Encontrado: %s ", {anexo}));
    // The failure names the recipient and carries the server's reason after it.
    FalhandoComo<EKitNFeEnviarNotaDestinatarioException>(
        ErroDeEnvio + EmailSettings.EmailDestinatario + CRLF, DiretorioLogErro(),
        [&] { ObterGov().SendEmail(EmailSettings.EmailDestinatario, anexos); });
}

void TKitNFe::EnviarNotaDestinatarioAnexos(const QString& arquivoPDF, const QString& arquivoXML, const QString& outros)
{
    const QStringList demais = TKitGovUtils::ParseString(outros, ",");
    for (const QString& arquivo : demais)
        if (!FileExists(arquivo))
            throw EKitNFeCheckParams(Preencher("Arquivo %s não encontrado para anexar ao email.", {arquivo}),
                                     DiretorioLogErro());
    if (IsBlank(arquivoPDF) && IsBlank(arquivoXML))
        Falhar(Falha::Parametro, "É necessário informar pelo menos um arquivo para Anexar no Email");

    QStringList anexos;
    for (const auto& [arquivo, ausente] : {std::pair{arquivoPDF, "Arquivo: [%s] PDF da danfe não foi encontrado"},
                                           std::pair{arquivoXML, "Arquivo: [%s] XML da NFe não foi encontrado"}}) {
        if (IsBlank(arquivo))
            continue;
        if (!FileExists(arquivo))
            Falhar(Falha::ArquivoAusente, Preencher(ausente, {arquivo}));
        anexos << arquivo;
    }
    FalhandoComo<EKitNFeEnviarNotaDestinatarioException>(ErroDeEnvio, DiretorioLogErro(), [&] {
        ObterGov().SendEmail(EmailSettings.EmailDestinatario, anexos + demais);
    });
}

void TKitNFe::EnviarNotaCanceladaDestinatario(const QString& chave, const QString& logPedCanc,
                                              const QString& logRetCanc, const QString& emailDestinatario)
{
    using Erro = EKitNFeEnviarNotaCanceladaDestinatario;
    const QString base = DiretorioXmlDestinatario() + SafeFileName(chave);
    if (!logPedCanc.isEmpty() || !logRetCanc.isEmpty()) {
        if (!FileExists(logPedCanc) || !FileExists(logRetCanc))
            throw Erro("O Log informado está errado ou inválido.", DiretorioLogErro());
        const QString documento = GerarXMLCancelamentoDestinatario(chave, TKitGovUtils::LoadFromFile(logPedCanc),
                                                                   TKitGovUtils::LoadFromFile(logRetCanc));
        const QString arquivo = base + (ExtrairElemento("evento", documento).isEmpty() ? "-can.xml" : "-caneve.xml");
        if (!FileExists(arquivo))
            TKitGovUtils::SaveToFileUtf8(documento, arquivo);
    }
    // A note has one cancellation, so the document filed for its key is the one mailed, and no temporary copy is
    // made to be removed afterwards.
    const QString anexo = PrimeiroQueExiste({base + "-can.xml", base + "-caneve.xml"});
    if (anexo.isEmpty())
        Falhar(Falha::Geral,
               Preencher("Xml de Cancelamento da NFe: %s não foi encontrado na pasta XMLDestinatário.", {chave}));

    const QString endereco = emailDestinatario.isEmpty() ? EmailSettings.EmailDestinatario : emailDestinatario;
    if (endereco.isEmpty())
        throw Erro("O endereço de email do destinatário deve ser preenchido antes de executar o envio.",
                   DiretorioLogErro());
    // The failure names the address the mail went to, which the caller may have given in place of the settings' one,
    // and keeps the server's reason after it: the settings' address alone would name a mailbox nobody wrote to.
    FalhandoComo<Erro>(ErroDeEnvio + endereco + CRLF, DiretorioLogErro(),
                       [&] { ObterGov().SendEmail(endereco, {anexo}); });
}

QString TKitNFe::TestarEmailConfig()
{
    try {
        ValidarConfiguracaoEmail();
        const Temporarily assunto{EmailSettings.Assunto, "Teste de configuração de e-mail do Componente NFe"};
        const Temporarily mensagem{EmailSettings.Mensagem,
                                   "Se você recebeu este email é porque suas configurações estão corretas!"};
        ObterGov().SendEmail(EmailSettings.EmailDestinatario, {});
        return {};
    } catch (const Exception& erro) {
        return "Erro ao testar configurações de email: " + erro.Message();
    }
}
