#include "componentes/cte/CTeTomador.h"

#include "componentes/cte/CTeException.h"
#include "componentes/cte/CTeUtils.h"
#include "componentes/kit/KitGovUtils.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/kit/KitVinculoLote.h"
#include "platform/core/Files.h"

namespace cte {

namespace {

const QString NamespaceCTe = "http://www.portalfiscal.inf.br/cte";

QString Barra(QString pasta)
{
    IncluirBarraFinal(pasta);
    return pasta;
}

QString NaoEncontrada(const QString& chave, const QString& log)
{
    return Preencher("CTe Id: %s não encontrada no Log : %s ", {chave, log});
}

} // namespace

QString TKitCTeXmlTomadorServico::ObterLogEnvio(const QString& nome) const
{
    return TKitVinculoLote{Barra(DiretorioXmlTomadorServico), Barra(DiretorioLog)}.LogEnvio(nome);
}

void TKitCTeXmlTomadorServico::ApagarRegistroEnvio(const QString& nome) const
{
    TKitVinculoLote{Barra(DiretorioXmlTomadorServico), Barra(DiretorioLog)}.Apagar(nome);
}

QString TKitCTeXmlTomadorServico::GerarXmlTomadorServico(const QString& aNumDoc)
{
    if (aNumDoc.size() != 15 && aNumDoc.size() != 44)
        throw EKitCTeXmlTomadorServico(
            Preencher("O Número informado: %s não se refere nem a um Recibo e nem a uma Chave de CTe", {aNumDoc}),
            DiretorioLogErro);
    LogEnvio = ObterLogEnvio(aNumDoc);
    if (LogEnvio.isEmpty())
        return {};
    const QString pasta = Barra(DiretorioXmlTomadorServico);
    if (aNumDoc.size() == 44) {
        ChaveCTe = aNumDoc;
        SalvarComo = pasta + aNumDoc + "-cte.xml";
        return GerarXmlTomadorServico();
    }
    QStringList chaves;
    fXmlLog.ListaChavesLogRecibo(LogConsRec, 100, chaves);
    QString texto;
    for (const QString& chave : chaves) {
        ChaveCTe = chave;
        SalvarComo = pasta + chave + "-cte.xml";
        texto = GerarXmlTomadorServico();
    }
    if (!chaves.isEmpty())
        ApagarRegistroEnvio(aNumDoc);
    return texto;
}

QString TKitCTeXmlTomadorServico::GerarXmlTomadorServico()
{
    const QString texto = MontarCteProc(ChaveCTe);
    // A CT-e that the query did not authorise keeps its link, for a later query.
    if (texto.isEmpty())
        return {};
    SalvarXmlTomador(texto);
    ApagarRegistroEnvio(ChaveCTe);
    return texto;
}

QString TKitCTeXmlTomadorServico::ObterCteAssinada(const QString& chave) const
{
    const QString assinado = fXmlLog.AchaCTeAssinadaLogEnvio(chave, LogEnvio, VersaoManual);
    if (assinado.isEmpty())
        throw EKitCTeXmlTomadorServico(NaoEncontrada(chave, LogEnvio), DiretorioLogErro);
    return TKitCTeXmlUtils::Cte_DesenveloparSOAP(assinado);
}

QString TKitCTeXmlTomadorServico::ObterProtocolo(const QString& chave) const
{
    if (!LogConsRec.isEmpty()) {
        const QString protocolo = fXmlLog.AchaInfProtLogConsRec(chave, LogConsRec);
        if (protocolo.isEmpty())
            throw EKitCTeXmlTomadorServico(NaoEncontrada(chave, LogConsRec), DiretorioLogErro);
        return protocolo;
    }
    const QString protocolo = fXmlLog.AchaInfProtLogConsCT(chave, LogConsChave);
    if (protocolo.isEmpty())
        throw EKitCTeXmlTomadorServico(NaoEncontrada(chave, LogConsChave), DiretorioLogErro);
    if (ExtrairValorTag("cStat", protocolo) != "100")
        return {};
    // Rebuilt from its values, in the order of the authority's schema.
    QString campos;
    for (const char* tag : {"tpAmb", "verAplic", "chCTe", "dhRecbto", "nProt", "digVal", "cStat", "xMotivo"})
        campos += MontarTag(tag, ExtrairValorTag(tag, protocolo));
    const QString versao = ExtrairAtributo("protCTe", "versao", protocolo);
    return QString("<protCTe versao=\"%1\"><infProt Id=\"CTe%2\">%3</infProt></protCTe>")
        .arg(versao.isEmpty() ? "4.00" : versao, ExtrairValorTag("nProt", protocolo), campos);
}

QString TKitCTeXmlTomadorServico::MontarCteProc(const QString& chave)
{
    const QString assinado = ObterCteAssinada(chave);
    const QString protocolo = ObterProtocolo(chave);
    if (protocolo.isEmpty())
        return {};
    if (TKitCTEUtils::CompareDigValLogsCTe(assinado, protocolo))
        return Preencher(Template, {assinado, protocolo});
    SalvarComo = Barra(TKitGovUtils::ExpandPath(DiretorioXmlTomadorServico)) + "Erro-" + chave;
    return Preencher("O digVal encontrado no Xml de Envio %s difere do digVal de processamento %s ",
                     {ExtrairValorTag("DigestValue", assinado), ExtrairValorTag("digVal", protocolo)});
}

void TKitCTeXmlTomadorServico::SalvarXmlTomador(const QString& texto)
{
    if (SalvarComo.isEmpty())
        return;
    TKitGovUtils::SaveToFileUtf8(texto, SalvarComo);
    OnGenerateXMLTomadorServico(SalvarComo, texto);
}

void TKitCTeXmlCancelamentoDestinatario::Recusar(const QString& mensagem) const
{
    throw EKitCTeNotaCanceladaDestinatario(mensagem, DiretorioLogErro);
}

void TKitCTeXmlCancelamentoDestinatario::SetLogPedCanc(const QString& log)
{
    if (!log.contains("infCanc") && !log.contains("infEvento"))
        Recusar("O conteúdo do Log de pedido de Cancelamento é inválido.");
    logPedCanc = log;
}

void TKitCTeXmlCancelamentoDestinatario::SetLogRetCanc(const QString& log)
{
    if (!log.contains("retCancCTe") && !log.contains("retEventoCTe"))
        Recusar("O conteúdo fo Log de Retorno de Cancelamento é inválido");
    logRetCanc = log;
}

bool TKitCTeXmlCancelamentoDestinatario::ConferirIdCancelamento(QString id) const
{
    if (id.startsWith('N'))
        Recusar("A Chave deve ser composta apenas por Números");
    const QString tec = QString("xmlns:tec=\"%1\"").arg(NamespaceCTe);
    std::optional<QString> pedido;
    if (TKitGovUtils::IsValidXml(logPedCanc)) {
        pedido = TKitGovUtils::XPathSelectSingleNode(logPedCanc, "//tec:infCanc", false, tec);
        if (!pedido)
            pedido = TKitGovUtils::XPathSelectSingleNode(logPedCanc, "//tec:infEvento", false, tec);
    }
    if (!pedido)
        return false;
    if (!id.contains("ID"))
        id.prepend("ID");
    return TKitGovUtils::XPathSelectSingleNode(*pedido, "/*/@Id", true) == id;
}

QString TKitCTeXmlCancelamentoDestinatario::MontarXmlCancelamento() const
{
    if (Template.isEmpty())
        Recusar("O arquivo de template não foi configurado.");
    return Preencher(Template, {logPedCanc, logRetCanc});
}

QString TKitCTeXmlCancelamentoDestinatario::GerarXmlCancelamentoDestinatario()
{
    const QString evento = "ID110111" + IdCTe + (versaoManual == vm400 ? "001" : "01");
    if (!ConferirIdCancelamento(IdCTe) && !ConferirIdCancelamento(evento))
        Recusar("ID informado não confere com a chave do log de pedido de cancelamento.");
    if (ExtrairValorTag("chCTe", logPedCanc) != ExtrairValorTag("chCTe", logRetCanc))
        Recusar("A chave do log de pedido de cancelamento não confere com a chave do log de retorno de cancelamento.");
    if (const QString cStat = ExtrairValorTag("cStat", logRetCanc); cStat != "101" && cStat != "135")
        Recusar("Não se trata de cancelamento de NF-e homologado.");
    const auto semCabecalho = [](QString log) {
        for (const char* declaracao : {"<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                       "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"})
            if (const qsizetype onde = log.indexOf(declaracao); onde >= 0)
                log.remove(onde, qsizetype(strlen(declaracao)));
        return log.remove("\r\n");
    };
    SetLogPedCanc(semCabecalho(logPedCanc));
    SetLogRetCanc(semCabecalho(logRetCanc));
    return MontarXmlCancelamento();
}

} // namespace cte
