// What the recipient of an event receives: the event joined to the authority's answer, and the correction letter on
// paper or by mail.
#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitComponente.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/danfe/KitNFeDanfe.h"
#include "componentes/nfe/eventos/RegrasDeEvento.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

#include <QFileInfo>

QString TKitImpressaoCCeSettings::GetParams() const
{
    return JoinLines(
        {"ModeloRTM=" + ModeloRTM, "LogotipoEmitente=" + LogotipoEmitente, "QtdeCopias=" + IntToStr(QtdeCopias)});
}

bool TKitNFeEventos::EventoAutorizado(const QString& xmlOuArquivo) const
{
    const QString retorno = ExtrairElemento("retEvento", LoadLog(xmlOuArquivo));
    return IsOneOf(ExtrairValorTag("cStat", retorno), {"135", "136"});
}

QString TKitNFeEventos::GerarDestinatario(const char* naoAutorizado, const QString& idEvento, const QString& logEvento,
                                          const QString& logRetorno, const QString& salvarComo, const QString& modelo)
{
    if (!EventoAutorizado(logRetorno))
        throw EKitEventoXmlDestinatario(naoAutorizado, DiretorioLogErro);
    return GerarDocumentoDestinatario(idEvento, logEvento, logRetorno, salvarComo, modelo);
}

QString TKitNFeEventos::GerarXMLCCeDestinatario(const QString& idEvento, const QString& logEvento,
                                                const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: A CCe não está autorizada.", idEvento,
                             logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLManifestoDestinatario(const QString& idEvento, const QString& logEvento,
                                                      const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: A Manifestação não está autorizada.", idEvento,
                             logEvento, logRetorno, salvarComo, "manxmlevento_dest.xml");
}

QString TKitNFeEventos::GerarXMLEPECDestinatario(const QString& idEvento, const QString& logEvento,
                                                 const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: O EPEC não está autorizado.", idEvento,
                             logEvento, logRetorno, salvarComo, "manxmlevento_dest.xml");
}

QString TKitNFeEventos::GerarXMLDestinatarioComprovanteEntrega(const QString& idEvento, const QString& logEvento,
                                                               const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: O comprovante de entrega não está autorizado.",
                             idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioCancelamentoComprovanteEntrega(const QString& idEvento,
                                                                           const QString& logEvento,
                                                                           const QString& logRetorno,
                                                                           const QString& salvarComo)
{
    return GerarDestinatario(
        "Não foi possível gerar o XML Destinatário: O cancelamento do comprovante de entrega não está autorizado.",
        idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioInsucessoEntrega(const QString& idEvento, const QString& logEvento,
                                                             const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: O insucesso na entrega não está autorizado.",
                             idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioCancelamentoInsucessoEntrega(const QString& idEvento,
                                                                         const QString& logEvento,
                                                                         const QString& logRetorno,
                                                                         const QString& salvarComo)
{
    return GerarDestinatario(
        "Não foi possível gerar o XML Destinatário: O cancelamento do Insucesso na entrega não está autorizado.",
        idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioConciliacaoFinanceira(const QString& idEvento, const QString& logEvento,
                                                                  const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario("Não foi possível gerar o XML Destinatário: A Conciliação Financeira não está autorizada.",
                             idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioCancelamentoConciliacaoFinanceira(const QString& idEvento,
                                                                              const QString& logEvento,
                                                                              const QString& logRetorno,
                                                                              const QString& salvarComo)
{
    return GerarDestinatario(
        "Não foi possível gerar o XML Destinatário: O cancelamento da Conciliação Financeira não está autorizado.",
        idEvento, logEvento, logRetorno, salvarComo);
}

QString TKitNFeEventos::GerarXMLDestinatarioAtorInteressado(const QString& idEvento, const QString& logEvento,
                                                            const QString& logRetorno, const QString& salvarComo)
{
    return GerarDestinatario(
        "Não foi possível gerar o XML Destinatário: O evento Ator Interessado não está autorizado.", idEvento,
        logEvento, logRetorno, salvarComo);
}

// The correction letter's output

QStringList TKitNFeEventos::MontarParametrosImpressaoCCe()
{
    const TKitImpressaoCCeSettings& impressao = ImpressaoCCeSettings;
    const QString modelo = Trim(impressao.ModeloRTM).isEmpty() ? RaizDosTemplates() + "cce\\Impressao\\ModeloCCe.rtm"
                                                               : impressao.ModeloRTM;
    printSettings = {"QtdeCopias=" + IntToStr(impressao.QtdeCopias), "ArquivoRtm=" + modelo,
                     "LogotipoEmitente=" + impressao.LogotipoEmitente, "LineDelimiter=" + impressao.LineDelimiter};
    return printSettings;
}

void TKitNFeEventos::ExigirCCeAutorizada(const QString& xmlCCe)
{
    if (!EventoAutorizado(xmlCCe))
        throw EKitEventoCheckParams("A CCe não está Autorizada.", DiretorioLogErro);
    MontarParametrosImpressaoCCe();
}

void TKitNFeEventos::Renderizar(const QString& xmlCCe, void (TKitNFeDanfe::*operacao)())
{
    if (!DanfeNFe)
        throw EKitCCeReportException("Componente do DANFE não informado para a impressão da CCe.", DiretorioLogErro);
    DanfeNFe->SetXML(xmlCCe);
    DanfeNFe->SetParams(JoinLines(printSettings));
    (DanfeNFe->*operacao)();
}

void TKitNFeEventos::ImprimirCCe(const QString& xmlCCe, const QString& impressora)
{
    ExigirCCeAutorizada(xmlCCe);
    printSettings << "Impressora=" + impressora;
    Renderizar(xmlCCe, &TKitNFeDanfe::Imprimir);
}

void TKitNFeEventos::VisualizarCCe(const QString& xmlCCe)
{
    ExigirCCeAutorizada(xmlCCe);
    Renderizar(xmlCCe, &TKitNFeDanfe::Visualizar);
}

void TKitNFeEventos::EditarModeloCCe(const QString& xmlCCe)
{
    ExigirCCeAutorizada(xmlCCe);
    Renderizar(xmlCCe, &TKitNFeDanfe::Editar);
}

void TKitNFeEventos::ExportarCCe(const QString& xmlCCe, const QString& salvarComo)
{
    ExigirCCeAutorizada(xmlCCe);
    ImpressaoCCeSettings.SalvarComo = salvarComo;
    const auto arquivo = ArquivoPdf(salvarComo);
    if (!arquivo)
        return;
    // The extension is compared as it is written.
    if (arquivo->endsWith(".htm") || arquivo->endsWith(".html"))
        printSettings << "FormatoExportacao=2";
    printSettings << "SalvarComo=" + *arquivo;
    Renderizar(xmlCCe, &TKitNFeDanfe::Exportar);
}

void TKitNFeEventos::EnviarCCeDestinatario(const QString& arquivo)
{
    FalhandoComo<EKitNFeException>("Erro ao enviar CCe ao destinatario: ", DiretorioLogErro, [&] {
        if (arquivo.isEmpty())
            throw EKitEventoCheckParams("É necessário informar o arquivo XML para Anexar no Email.", DiretorioLogErro);
        if (!FileExists(arquivo))
            throw EKitEventoFileNotFoundException(Preencher("Arquivo: [%s] XML da CCe não foi encontrado", {arquivo}),
                                                  DiretorioLogErro);
        QStringList anexos{arquivo};
        if (AnexarDanfePDF) {
            const QString pdf = ExpandirPasta(DiretorioTemporario) + QFileInfo(arquivo).completeBaseName() + ".pdf";
            ExportarCCe(TKitGovUtils::LoadFromFile(arquivo), pdf);
            if (!FileExists(pdf))
                throw EKitFileNotFoundException(Preencher("Arquivo não Encontrado: %s ", {pdf}), DiretorioLogErro);
            anexos << pdf;
        }
        TKitGovX& gov = componente.ObterGov();
        gov.SendEmail(gov.EmailSettings.EmailDestinatario, anexos);
    });
}
