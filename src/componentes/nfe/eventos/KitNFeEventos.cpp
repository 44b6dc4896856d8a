/*
 * Turns the data of an NF-e event into XML, signs it, sends it, and files a document for the
 * recipient when the reply registers the event. The forms that take fields check them first, set
 * tpEvento, fill a template and sign. Most of the signed text then goes through EnviarAssinado,
 * which a catalogue entry steers, while cancellations and EPEC have send paths of their own.
 * tpEvento is shared state: it has to hold the event's code before the event is built.
 * VersaoManual decides whether templates come from the common loader or from files below the root
 * of the templates folder.
 */
#include "componentes/nfe/eventos/KitNFeEventos.h"

#include "componentes/kit/KitArquivos.h"
#include "componentes/kit/KitComponente.h"
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/NFeXmlDestinatario.h"
#include "componentes/nfe/eventos/RegrasDeEvento.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

using namespace eventos;
using Catalogo = TKitNFeEventos::Catalogo;

namespace {

constexpr char ErroDeMontagem[] = "Um problema foi encontrado durante a geração do XML de envio: \"%s\"";

} // namespace

namespace catalogo {

// An entry gives, in order: the envelope template, the command the check works by, whether
// ValidarXmlEvento runs instead of ValidarEsquemaPorComando, the log names of request and reply,
// the suffix of the recipient's file, the message for an accented batch number, and whether log
// names start with the note's key. The send step recognises this entry by its address, so a copy
// of it would lose the letter's own envelope and its own recipient document.
const Catalogo CCe{"envioCCe.xml", "ENVIOCCE", true, "env-lot", "rec", "-cce.xml"};
const Catalogo ComprovanteEntrega{"evento_envio.xml", "ENVIOCOMPROVANTEENTREGA", false, "cent-env", "cent-ret",
                                  "-cent.xml"};
const Catalogo CancelamentoComprovanteEntrega{
    "evento_envio.xml", "CANCELACOMPROVANTEENTREGA", false, "canccent-env", "canccent-ret", "-canccent.xml"};
const Catalogo InsucessoEntrega{"evento_envio.xml", "ENVIOINSUCESSOENTREGA", false, "ient-env", "ient-ret",
                                "-ient.xml"};
const Catalogo CancelamentoInsucessoEntrega{
    "evento_envio.xml", "CANCELAINSUCESSOENTREGA", false, "cancient-env", "cancient-ret", "-cancient.xml"};
const Catalogo AtorInteressado{"evento_envio.xml", "ENVIOATORINTERESSADO", false,
                               "atorint-env",      "atorint-ret",          "-atorint.xml"};
const Catalogo PedidoProrrogacao{"evento_envio.xml", "ENVIAPEDIDOPRORROGACAO", false, "eppenv-lot", "epprec"};
// The final true makes EnviarAssinado put the key and sequence in front of the log names, so
// reconciliations of different notes sent under one batch number get distinct names.
const Catalogo ConciliacaoFinanceira{
    "evento_envio.xml", "ENVIOCONCILIACAOFINANCEIRA", true, "econf-env", "econf-ret", "-econf.xml", AcentoDaBase, true};
const Catalogo CancelamentoConciliacaoFinanceira{
    "evento_envio.xml", "CANCELACONCILIACAOFINANCEIRA", true, "canceconf-env", "canceconf-ret", "-canceconf.xml",
    AcentoDaBase};
// The null suffix keeps EnviarAssinado from filing anything. ManifestacaoDestinatario files the
// document itself, because its suffix depends on the type of manifestation.
const Catalogo Manifestacao{
    "envio_manifestacaodestinatario.xml", "ENVIOMANDEST", true, "mandest-env", "mandest-ret", nullptr, AcentoDaBase};

} // namespace catalogo

// A value other than tppPrimeiroPrazo gives the code of the second term; nothing is rejected here.
QString TipoPedidoProrrogacaoToStr(TTipoPedidoProrrogacao tipo)
{
    return tipo == tppPrimeiroPrazo ? "111500" : "111501";
}

QString TipoCancelamentoPedidoProrrogacaoToStr(TTipoCancelamentoPedidoProrrogacao tipo)
{
    return tipo == tcpPrimeiroPrazo ? "111502" : "111503";
}

// The codes have gaps, so the enum's position indexes a table instead of being the code: taFisco
// is at position 3 and gives "5". The table must keep the order and length of TTipoAutor, as the
// index is not checked.
QString TipoAutorToStr(TTipoAutor tipo)
{
    constexpr const char* Codigos[] = {"1", "2", "3", "5", "6", "9"};
    return Codigos[tipo];
}

// The codes are the enum's positions counted from 1, so taiTransportador, at position 2, gives
// "3". Reordering the enum would change what is sent.
QString TipoAutorAtorInteressadoToStr(TTipoAutorAtorInteressado tipo)
{
    return IntToStr(tipo + 1);
}

// Here the position is the code itself, with no shift: tazNaoPermite gives "0" and tazPermite "1".
QString TipoAutorizacaoToStr(TTipoAutorizacao tipo)
{
    return IntToStr(tipo);
}

// Counted from 1 like the interested party's codes: tmiOutros, at position 3, gives "4".
QString TipoMotivoInsucessoToStr(TTipoMotivoInsucesso tipo)
{
    return IntToStr(tipo + 1);
}

// The last text answers for 210240 and also for a code that is not known here, so callers must
// pass one of the four codes.
QString DescricaoEventoManifestacao(const QString& tpEvento)
{
    if (tpEvento == "210200")
        return "Confirmacao da Operacao";
    if (tpEvento == "210210")
        return "Ciencia da Operacao";
    if (tpEvento == "210220")
        return "Desconhecimento da Operacao";
    return "Operacao nao Realizada";
}

// The send step

QString TKitNFeEventos::EnviarAssinado(const Catalogo& envio, const QString& idLote, const QString& assinado)
{
    // The batch number is refused when removing accents would change it. This comes before the
    // envelope is built, so nothing is logged or sent under such a number.
    if (idLote != TKitGovUtils::RemoveAccents(idLote))
        throw EKitEventoCheckParams(Preencher(envio.loteComAcento, {idLote}), DiretorioLogErro);
    // The limit is applied to the signed events alone, before the envelope adds its own length.
    ValidarTamanhoLote(assinado, 500);
    // Before manual 5.0a the letter's envelope lies in the letter's own folder.
    const QString lote =
        &envio == &catalogo::CCe && VersaoManual < vm50a
            ? RemoveHeaderXml(Preencher(CarregarTemplateCCe(envio.envelope), {XmlEscape(idLote), assinado}))
            : MontarLote(envio.envelope, idLote, assinado);
    // Both checks look at the finished batch, envelope included, as it will be sent.
    if (envio.conferirAssinatura)
        ValidarXmlEvento(lote, envio.comando);
    else
        ValidarEsquemaPorComando(lote, envio.comando);

    Logs logs{envio.logPedido, envio.logResposta, idLote};
    // With sequence 1, the request log "econf-env" becomes "<key>-1-econf-env". Key and sequence
    // are read from the signed event, so they are right for the form that receives ready XML too.
    if (envio.logPorNota) {
        const QString infEvento = ExtrairElemento("infEvento", assinado);
        const QString nota = ExtrairValorTag("chNFe", infEvento) + '-' + ExtrairValorTag("nSeqEvento", infEvento) + '-';
        logs.pedido.prepend(nota);
        logs.resposta.prepend(nota);
    }
    // The returned exchange carries the texts and the log names, both of which the filing needs.
    const Troca troca = EnviarRecepcaoEvento(lote, logs);
    if (envio.sufixo)
        ArquivarDestinatario(envio, assinado, troca);
    return troca.resposta;
}

void TKitNFeEventos::ArquivarDestinatario(const Catalogo& envio, const QString& assinado, const Troca& troca)
{
    // The status is read inside infEvento because the batch has a cStat of its own, which says
    // nothing about the single event.
    const QString retorno = ExtrairElemento("infEvento", troca.resposta);
    const QString pastaDosLogs = ExpandirPasta(DiretorioLog);
    // Only 135 is filed here, and only if the reply's log is on disk or the reply's text holds a
    // retEnvEvento. Otherwise the method ends quietly, and the caller still returns the reply.
    if (ExtrairValorTag("cStat", retorno) != "135" ||
        !(FileExists(pastaDosLogs + troca.logResposta) || troca.resposta.contains("retEnvEvento", Qt::CaseInsensitive)))
        return;
    // An empty name means that the key in the reply cannot serve as a file name; the event stays
    // registered, but no document is written.
    const QString arquivo = ArquivoDestinatario(ExtrairValorTag("chNFe", retorno), envio.sufixo);
    if (arquivo.isEmpty())
        return;
    // The Id comes from what was signed, not from the reply, and ties the document to the event
    // that was sent.
    const QString id = ExtrairAtributo("infEvento", "Id", assinado);
    // Logs that were not kept on disk are taken as the texts that went and came.
    const auto log = [&](const QString& arquivo, const QString& texto) {
        return FileExists(pastaDosLogs + arquivo) ? pastaDosLogs + arquivo : texto;
    };
    // Request and reply are looked up separately, so one may be given as a path and the other as
    // text.
    const QString logPedido = log(troca.logPedido, troca.pedido);
    const QString logResposta = log(troca.logResposta, troca.resposta);
    if (&envio == &catalogo::CCe)
        GerarXMLCCeDestinatario(id, logPedido, logResposta, arquivo);
    else
        GerarDocumentoDestinatario(id, logPedido, logResposta, arquivo);
}

QString TKitNFeEventos::ArquivoDestinatario(const QString& chave, const QString& sufixo) const
{
    // The key comes from the reply, and is not to steer the file elsewhere.
    return ServeDeNome(chave) ? ExpandirPasta(DiretorioXmlDestinatario) + chave + sufixo : QString();
}

// Correction letter

QString TKitNFeEventos::MontarXmlCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                                     const QString& orgao, int sequencia, const QString& fuso)
{
    // Set before anything is built, since GerarIdEvento takes the code from it below.
    tpEvento = "110110";
    // The zone is settled once, so that the value checked is the one written into the event's
    // date-time.
    const QString zona = FusoOuPadrao(Trim(fuso));
    const Regras regras{DiretorioLogErro};
    regras.Chave(chave);
    regras.Orgao(orgao, Orgaos::Estados);
    regras.Emissor(CNPJ);
    // A blank text is caught first to get a message of its own. The minimum of 15 then counts the
    // characters as given, spaces at the ends included.
    regras.Exigir(!IsBlank(textoCorrecao), "Favor preencher o Texto de Correção");
    regras.Exigir(textoCorrecao.size() >= 15, "O Texto de Correção deve ter no mínimo 15 Caracteres");
    regras.Sequencia(sequencia, 20);
    regras.DataHora(dataHora);
    regras.Fuso(zona);

    // A failure while loading or filling the template is reported within ErroDeMontagem; the
    // checks above raise their own messages.
    return Montando(ErroDeMontagem, DiretorioLogErro, [&] {
        const QString modelo =
            VersaoManual >= vm50a ? Templates().LoadTemplate("eventoCCe.xml") : CarregarTemplateCCe("eventoCCe.xml");
        // The en dash is replaced by a character reference, and each CR LF pair by one space. A
        // line feed without a carriage return is not touched by this replacement.
        const QString texto =
            TratarCaracteresEspeciaisXml(QString(textoCorrecao).replace(u'–', "&#8208;")).replace("\r\n", " ");
        // The values go into the template's "%s" marks by position, so their order has to follow
        // the template's.
        return Preencher(modelo, {GerarIdEvento(tpEvento, chave, sequencia), orgao, AmbienteToStr(Ambiente),
                                  MontarTagCNPJCPF(true, CNPJ), chave, DataHoraXml(dataHora, zona), IntToStr(sequencia),
                                  texto});
    });
}

QString TKitNFeEventos::AssinarCCe(const QString& xmlCCe)
{
    return AssinarEventos(xmlCCe);
}

QString TKitNFeEventos::EnviarCCe(const QString& chave, const QString& textoCorrecao, const QString& dataHora,
                                  const QString& orgao, const QString& idLote, int sequencia, const QString& fuso)
{
    return EnviarCCe(idLote, AssinarCCe(MontarXmlCCe(chave, textoCorrecao, dataHora, orgao, sequencia, fuso)));
}

// The code is set again because a caller may come straight here with a signed letter, after an
// event of another kind left its own code in tpEvento.
QString TKitNFeEventos::EnviarCCe(const QString& idLote, const QString& xmlCCe)
{
    tpEvento = "110110";
    return EnviarAssinado(catalogo::CCe, idLote, xmlCCe);
}

// The letter's older templates are kept by state: for UF "SP", "envioCCe.xml" is looked up as
// "cce/SP/envioCCe.xml" below the templates root. Accents are stripped from the text read, and a
// missing file raises instead of giving an empty template.
QString TKitNFeEventos::CarregarTemplateCCe(const QString& nome) const
{
    const QString arquivo = ExpandirCaminho(RaizDosTemplates() + "cce/" + UF + '/' + nome);
    if (!FileExists(arquivo))
        throw EKitEventoFileNotFoundException(Preencher("Arquivo de template não encontrado: %s", {arquivo}),
                                              DiretorioLogErro);
    return TKitGovUtils::RemoveAccents(TKitGovUtils::LoadFromFile(arquivo));
}

QString TKitNFeEventos::RaizDosTemplates() const
{
    return RemoverPastaVersaoManual(DiretorioTemplates);
}

// Unlike the letter's templates, these lie directly in the root, with no folder per state, and a
// missing one raises a different exception type, which matters to callers that catch by type.
QString TKitNFeEventos::ModeloEPEC(const QString& nome) const
{
    if (VersaoManual >= vm50a)
        return Templates().LoadTemplate(nome);
    const QString arquivo = ExpandirCaminho(RaizDosTemplates() + nome);
    if (!FileExists(arquivo))
        throw EKitTemplateNotFoundException(Preencher("Arquivo de template não encontrado: %s", {arquivo}),
                                            DiretorioLogErro);
    return TKitGovUtils::RemoveAccents(TKitGovUtils::LoadFromFile(arquivo));
}

// The flag is on for vm60 alone, whereas the correction letter and the EPEC pass true whatever the
// version.
QString TKitNFeEventos::Autor() const
{
    return MontarTagCNPJCPF(VersaoManual == vm60, CNPJ);
}

// Cancellation by event

QString TKitNFeEventos::ConferirCancelamento(const QString& idLote, const QString& chave, const QString& protocolo,
                                             const QString& dataHora, const QString& fuso) const
{
    const Regras regras{DiretorioLogErro};
    regras.Comum(fuso, dataHora, chave);
    // The protocol is only checked for being filled in; its format is not looked at here.
    regras.Exigir<EKitNFeEventosNumeroProtException>(!IsBlank(protocolo), "Código do Protocolo não pode ser vazio.");
    GarantirPasta(DiretorioLogErro);
    // A blank batch number becomes "1". Any other is returned as given, with its outer spaces, so
    // callers must go on with the returned value and not with their own argument.
    return Trim(idLote).isEmpty() ? "1" : idLote;
}

QString TKitNFeEventos::CancelarNFeEvento(const QString& idLote, const QString& chave, const QString& protocolo,
                                          const QString& justificativa, const QString& dataHora, int sequencia,
                                          QString fuso)
{
    // The default zone has to be in place before the checks, which see the zone that will be sent.
    fuso = FusoOuPadrao(fuso);
    const QString lote = ConferirCancelamento(idLote, chave, protocolo, dataHora, fuso);

    tpEvento = "110111";
    const QString evento = MontarEvento(ErroDeMontagem, "evento_cancelar.xml",
                                        {chave, CodigoIbgeUF(UF), Orgaos::Livre, nullptr, sequencia, 0, dataHora, fuso},
                                        {protocolo, justificativa});
    // Signature whitespace is removed after signing and before the size check, so the length
    // measured is that of the text sent.
    const QString assinado = RemoverEspacosAssinatura(AssinarEventos(evento));
    ValidarTamanhoLote(assinado, 500);
    // The cancellation has its own send call and no catalogue entry, so the filing below is done
    // here and not by ArquivarDestinatario.
    const Troca troca = EnviarCancelamentoPorEvento(lote, chave, assinado);

    // The path goes through retEvento so that the status of the batch, which stands outside it, is
    // not taken for the event's.
    const auto cStat = TKitGovUtils::XPathSelectSingleNode(
        troca.resposta, R"(//*[local-name()="retEvento"]//*[local-name()="cStat"])", true);
    // Filing needs a status of 135 or 155 and logging to file switched on. A missing cStat counts
    // as not registered.
    if (cStat && IsOneOf(*cStat, {"135", "155"}) && componente.ObterUtils().SaveLogToFile) {
        const TKitNFeXmlDestinatario destinatario{Templates(), DiretorioXmlDestinatario, DiretorioLog};
        // The document is made from the texts of the exchange, not from log files.
        const QString documento = destinatario.GerarXmlDestinatarioCancelamento(chave, troca.pedido, troca.resposta);
        // An empty document leaves no file behind and raises no notification.
        if (!Trim(documento).isEmpty()) {
            const QString arquivo = ExpandirPasta(DiretorioXmlDestinatario) + chave + "-caneve.xml";
            TKitGovUtils::SaveToFileUtf8(documento, arquivo);
            // Fired after the save, since listeners get the name of a file that has been written.
            OnXmlCanDestinatario(arquivo);
        }
    }
    return troca.resposta;
}

// Recipient's manifestation

QString TKitNFeEventos::ManifestacaoDestinatario(int tipo, const QString& chave, const QString& cnpjCpf,
                                                 const QString& justificativa, const QString& dataHora, QString fuso,
                                                 int sequencia)
{
    // Codes and suffixes are parallel and both are read at tipo - 1: type 4 gives "210240" and
    // "-or-mde.xml". A new type needs an entry in both, in the same place, and a wider range
    // check.
    const char* const Codigos[] = {"210200", "210210", "210220", "210240"};
    const char* const Sufixos[] = {"-co-mde.xml", "-ci-mde.xml", "-do-mde.xml", "-or-mde.xml"};
    // Has to come before the tables are read, as it is what keeps the index within them.
    if (tipo < 1 || tipo > 4)
        throw EKitNFeEventosTipoEventoException("Tipo do evento inválido.Apenas 1,2,3 e 4 são aceitos",
                                                DiretorioLogErro);
    const QString codigo = Codigos[tipo - 1];
    fuso = FusoOuPadrao(fuso);
    const Regras regras{DiretorioLogErro};
    regras.Comum(fuso, dataHora, chave);
    // Only "operation not performed" needs a justification. Its length is taken without outer
    // spaces, so padding does not help to reach 15.
    if (codigo == "210240")
        regras.Exigir<EKitNFeEventosJustificativaInvalidException>(
            Trim(justificativa).size() >= 15, "Justificativa deve possuir no mínimo 15 caracteres.");

    // What fails from here on goes through the wrapper for EKitNFeEventosException; the checks
    // above are outside it and raise their own types.
    return FalhandoComo<EKitNFeEventosException>(
        "Um problema foi encontrado durante o Envio de Manifestação do Destinatário: \"", "\"", DiretorioLogErro, [&] {
            tpEvento = codigo;
            QString modelo;
            // The length together with the digits tells the document's kind and picks the
            // template: 14 digits for a CNPJ, 11 for a CPF. A formatted number, with dots or
            // dashes, matches neither.
            if (cnpjCpf.size() == 14 && IsDigits(cnpjCpf)) {
                regras.Exigir<EKitNFeEventosCNPJInvalidException>(TKitGovUtils::ValidateCNPJ(cnpjCpf),
                                                                  "CNPJ é inválido.");
                modelo = Templates().LoadTemplate("evento_manifestacaodestinatariocnpj.xml");
            } else if (cnpjCpf.size() == 11 && IsDigits(cnpjCpf)) {
                regras.Exigir<EKitNFeEventosCPFInvalidException>(TKitGovUtils::ValidateCPF(cnpjCpf), "CPF é inválido.");
                modelo = Templates().LoadTemplate("evento_manifestacaodestinatariocpf.xml");
            } else {
                // The condition is a plain false, so this branch always raises and an empty
                // template never reaches the filling below.
                regras.Exigir<EKitNFeEventosCNPJCPFInvalidException>(false, "Campo CNPJ/CPF é inválido.");
            }
            QStringList valores{GerarIdEvento(codigo, chave, sequencia),
                                CodigoIbgeUF(UF),
                                AmbienteToStr(Ambiente),
                                cnpjCpf,
                                chave,
                                DataHoraXml(dataHora, fuso),
                                codigo,
                                IntToStr(sequencia),
                                DescricaoEventoManifestacao(codigo)};
            // The template has ten marks and the list above nine values. Type 4 adds the tenth;
            // the others remove the xJust element, mark included. The removal matches the literal
            // text, so the template must keep that element written exactly so.
            if (codigo == "210240")
                valores << justificativa;
            else
                modelo.remove("<xJust>%s</xJust>");

            const QString assinado = RemoverEspacosAssinatura(AssinarEventos(Preencher(modelo, valores)));
            const QString resposta = EnviarAssinado(catalogo::Manifestacao, "1", assinado);
            const auto cStat = TKitGovUtils::XPathSelectSingleNode(
                resposta, R"(//*[local-name()="retEvento"]//*[local-name()="cStat"])", true);
            // Status 136 is accepted here besides 135, which is wider than the shared filing step.
            if (cStat && IsOneOf(*cStat, {"135", "136"})) {
                const QString pasta = ExpandirPasta(DiretorioXmlDestinatario);
                // The folder is only created when logs are to be saved, because the second operand
                // is not evaluated otherwise.
                const bool salvar = componente.ObterUtils().SaveLogToFile && GarantirPasta(pasta);
                // The Id without its first two characters, the "ID" prefix, is passed on. The
                // document is generated even when it is not to be saved; the name is then empty.
                GerarXmlManifestacaoDestinatario(codigo, GerarIdEvento(codigo, chave, sequencia).mid(2), assinado,
                                                 resposta, salvar ? pasta + chave + Sufixos[tipo - 1] : QString());
            }
            return resposta;
        });
}

// Extension of an ICMS suspension

QString TKitNFeEventos::EnviarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                                const QString& dataHora, const QString& orgao, const QString& tipo,
                                                int sequencia, const QString& fuso)
{
    // The event code is the caller's. It is stored first and checked further down, so a rejected
    // call still leaves it in tpEvento.
    tpEvento = tipo;
    const QString zona = FusoOuPadrao(Trim(fuso));
    const Regras regras{DiretorioLogErro};
    regras.Chave(chave);
    regras.Orgao(orgao, Orgaos::Estados);
    const QString dica = "favor adicione utilizando o método: AdicionarItens.";
    // The items are not parameters: the caller adds them to ItensQuantidade beforehand. This
    // method does not empty the list, so without LimparLista the next request would carry the same
    // items again.
    const TKitAdicionaPedidoProrrogacao& lista = ItensQuantidade;
    regras.Exigir(!lista.itens.isEmpty(), "Nenhum item encontrado," + dica);
    const auto algumVazio = [](const QStringList& valores) {
        return std::ranges::any_of(valores, [](const QString& valor) { return IsBlank(valor); });
    };
    // An empty list and a blank entry have separate messages. The two lists are not compared in
    // length.
    regras.Exigir(!algumVazio(lista.itens), "Item não pode ser vazio, " + dica);
    regras.Exigir(!lista.quantidade.isEmpty(), "Não foi preenchido a quantidade, " + dica);
    regras.Exigir(!algumVazio(lista.quantidade), "quantidade não pode ser vazio, " + dica);
    regras.Sequencia(sequencia, 20);
    regras.DataHora(dataHora);
    regras.Fuso(zona);
    regras.Exigir(!Trim(tipo).isEmpty(), "Favor preencher tpEvento.");
    regras.Exigir(IsDigits(tipo), "tpEvento deve conter apenas números.");

    QString itens;
    // Items and quantities are paired by position; an item without a quantity is sent with none.
    for (qsizetype i = 0; i < lista.itens.size(); ++i)
        itens += Preencher("<itemPedido numItem=\"%s\"><qtdeItem>%s</qtdeItem></itemPedido>",
                           {lista.itens[i], lista.quantidade.value(i)});
    const QString evento =
        MontarEvento(ErroDeMontagem, "evento_pedidoprorrogacao.xml",
                     {chave, orgao, Orgaos::Estados, nullptr, sequencia, 20, dataHora, zona}, {protocolo, itens});
    return EnviarPedidoProrrogacao(idLote, AssinarEventos(evento));
}

// The items are already part of the signed XML, so ItensQuantidade plays no role in this form.
QString TKitNFeEventos::EnviarPedidoProrrogacao(const QString& idLote, const QString& xml)
{
    return EnviarAssinado(catalogo::PedidoProrrogacao, idLote, xml);
}

QString TKitNFeEventos::CancelarPedidoProrrogacao(const QString& idLote, const QString& chave, const QString& protocolo,
                                                  const QString& dataHora, const QString& tipo, int sequencia,
                                                  QString fuso)
{
    fuso = FusoOuPadrao(fuso);
    const QString lote = ConferirCancelamento(idLote, chave, protocolo, dataHora, fuso);

    tpEvento = tipo;
    // The Id of the request being cancelled is rebuilt, not asked for: type "111502" points to a
    // request "111500", any other to "111501". The same sequence serves the cancellation and the
    // request, so it must be the one that the request was sent with.
    const QString pedido = GerarIdEvento(tipo == "111502" ? "111500" : "111501", chave, sequencia);
    const QString evento = MontarEvento(ErroDeMontagem, "evento_cancelarpedidoprorrogacao.xml",
                                        {chave, CodigoIbgeUF(UF), Orgaos::Livre, nullptr, sequencia, 0, dataHora, fuso},
                                        {pedido, protocolo});
    return CancelarPedidoProrrogacao(lote, RemoverEspacosAssinatura(AssinarEventos(evento)));
}

QString TKitNFeEventos::CancelarPedidoProrrogacao(const QString& idLote, const QString& xml)
{
    // This form does not pass through EnviarAssinado: it wraps the events in its own envelope, and
    // failures, the accented batch number included, are reported as EKitNFeException.
    return FalhandoComo<EKitNFeException>("Erro ao cancelar Pedido de prorrogação: ", DiretorioLogErro, [&] {
        if (idLote != TKitGovUtils::RemoveAccents(idLote))
            throw EKitEventoCheckParams(Preencher(AcentoDaBase, {idLote}), DiretorioLogErro);
        const QString lote = MontarLote("evento_enviocancelar.xml", idLote, xml);
        return EnviarRecepcaoEvento(lote, {"canepp-env", "canepp-ret", idLote}, false).resposta;
    });
}

// EPEC

QString TKitNFeEventos::MontarXmlEPEC(const QString& idLote, const QString& xmlEnvio, const QString& dataHora,
                                      const QString& fuso)
{
    const Regras regras{DiretorioLogErro};
    regras.Exigir(IsDigits(idLote), "idLote deve conter apenas números.");
    regras.Emissor(CNPJ);
    regras.DataHora(dataHora);
    // No default is filled in for the zone, unlike in the other events. It is appended as it is to
    // the date-times below.
    regras.Fuso(fuso);
    regras.Exigir(!Trim(xmlEnvio).isEmpty(), "Favor preencher XmlEnvio.");

    tpEvento = "110140";
    QString envelope, modelo;
    // Both templates are loaded once, before the notes are gone through. The lambda hands them
    // over through its captures; the empty string only satisfies Montando, whose result is
    // dropped.
    Montando("Um problema foi encontrado durante a geração do XML de evento EPEC: \"%s\"", DiretorioLogErro, [&] {
        envelope = ModeloEPEC("evento_envio.xml");
        modelo = ModeloEPEC("evento_epec.xml");
        return QString();
    });

    // Prefers the CNPJ and falls back to the CPF. Only the length is checked, 14 or 11, and a
    // failure is raised inside the loop's try, so it comes out with the EPEC's message.
    const auto documento = [](const QString& grupo, const char* erro) {
        const QString numero = TKitGovUtils::GetValueTag("CNPJ", grupo).isEmpty()
                                   ? TKitGovUtils::GetValueTag("CPF", grupo)
                                   : TKitGovUtils::GetValueTag("CNPJ", grupo);
        if (numero.size() != 11 && numero.size() != 14)
            Raise(erro);
        return MontarTagCNPJCPF(true, numero);
    };
    QString eventos, ultimaChave;
    // One event is added for each infNFe found, and a single bad note makes the whole batch fail.
    for (const QString& nota : TKitGovUtils::XPathSelectNodes(xmlEnvio, R"(//*[local-name()="infNFe"])", false)) {
        try {
            const auto valor = [&](const char* tag, const char* pai = "") {
                return TKitGovUtils::GetValueTag(tag, nota, 0, pai);
            };
            // The Id attribute is the key with "NFe" in front, which has to go before the key is
            // checked.
            const QString chave = ExtrairAtributo("infNFe", "Id", nota).remove("NFe");
            regras.Chave(chave);
            const QString emitente = ExtrairElemento("emit", nota);
            const QString destinatario = ExtrairElemento("dest", nota);
            // Notes without dhEmi only have the day, in dEmi. The time is borrowed from the event:
            // with a dataHora ending in "T09:30:00" and zone "-03:00", the result is dEmi followed
            // by "T09:30:00-03:00".
            QString dhEmi = valor("dhEmi");
            if (dhEmi.isEmpty())
                dhEmi = valor("dEmi") + 'T' + dataHora.mid(11, 8) + fuso;
            const QString ufDestino = valor("UF", "enderDest");
            QString documentoDestino, ieDestino;
            // A recipient abroad is identified by idEstrangeiro and gets no IE. For the others,
            // the IE is left out when it is empty or "ISENTO", and the template's mark is filled
            // with nothing.
            if (SameText(ufDestino, "EX")) {
                documentoDestino = MontarTag("idEstrangeiro", valor("idEstrangeiro", "dest"));
            } else {
                documentoDestino = documento(destinatario, "CNPJ/CPF do destinatário é inválido");
                const QString ie = TKitGovUtils::GetValueTag("IE", destinatario);
                if (!ie.isEmpty() && !SameText(ie, "ISENTO"))
                    ieDestino = MontarTag("IE", ie);
            }
            // The sequence is fixed at 1. EnviarEPEC rebuilds the Id with the same 1 when it files
            // the document, so the two must change together.
            eventos +=
                Preencher(modelo, {GerarIdEvento(tpEvento, chave, 1), AmbienteToStr(Ambiente),
                                   documento(emitente, "CNPJ/CPF do emitente é inválido"), chave, dataHora + fuso,
                                   CodigoIbgeUF(valor("UF", "enderEmit")), dhEmi, valor("tpNF"),
                                   TKitGovUtils::GetValueTag("IE", emitente), ufDestino, documentoDestino, ieDestino,
                                   valor("vNF", "ICMSTot"), valor("vICMS", "ICMSTot"), valor("vST", "ICMSTot")});
            ultimaChave = chave;
        } catch (const EAbort&) {
            // An abort is passed on unchanged, so that it is not reported as an invalid input.
            throw;
        } catch (const Exception& erro) {
            throw EKitEventoCheckParams(
                "Não foi possível montar o EPEC da nota porque o xml de entrada é inválido. Erro: " + erro.Message(),
                DiretorioLogErro);
        }
    }
    // The input is logged under the key of the last note that went through, which stands for the
    // whole batch.
    componente.SalvarLog(xmlEnvio, "epec-lot", idLote, TKitGovUtils::GetLogFileName("epec-lot", ultimaChave));
    return Preencher(envelope, {XmlEscape(idLote), eventos});
}

QString TKitNFeEventos::AssinarEPEC(const QString& xmlEPEC)
{
    tpEvento = "110140";
    const QString assinados = AssinarEventos(xmlEPEC);
    // Signing gives back the events, which are put into a fresh envelope. The batch number is
    // taken from the unsigned text, with "1" when it has none.
    return Montando("Um problema foi encontrado durante a geração do XML de evento EPEC: \"%s\"", DiretorioLogErro,
                    [&] {
                        const QString lote = ExtrairValorTag("idLote", xmlEPEC);
                        return Preencher(ModeloEPEC("evento_envio.xml"), {lote.isEmpty() ? "1" : lote, assinados});
                    });
}

// Expects the whole signed batch as AssinarEPEC returns it, envelope included, since no envelope
// is added here.
QString TKitNFeEventos::EnviarEPEC(const QString& xmlEPECAssinado)
{
    tpEvento = "110140";
    ValidarTamanhoLote(xmlEPECAssinado, 500);
    // Checked even when schema validation is switched off, so an unsigned batch is stopped before
    // it is sent.
    if (!PossuiAssinatura(xmlEPECAssinado))
        throw EKitEventoInvalidSigner("A nota não possui assinatura", DiretorioLogErro);
    if (ValidarEsquemaAntesEnvio)
        FalhandoComo<EKitSchemaValidationException>({}, DiretorioLogErro, [&] {
            componente.ObterUtils().ValidateSchema(
                xmlEPECAssinado, NamespaceNFe,
                ExpandirCaminho(RemoverPastaVersaoManual(DiretorioEsquemas) + "epec\\envEPEC_v1.00.xsd"));
        });
    const QString lote = ExtrairValorTag("idLote", xmlEPECAssinado);
    const Troca troca = EnviarRecepcaoEvento(RemoveHeaderXml(xmlEPECAssinado), {"epec-env", "epec-ret", lote}, false);

    const auto cStat = TKitGovUtils::XPathSelectSingleNode(
        troca.resposta, R"(//*[local-name()="retEvento"]/*[local-name()="infEvento"]/*[local-name()="cStat"])", true);
    // Only 136 leads to filing here. Logs on disk are required because the document is built from
    // the two log files by path, with no fallback to the texts.
    if (cStat == "136" && SalvarLogsEmDisco) {
        // The key is taken from the reply and used for both the file's name and the Id, so one
        // document is filed per reply.
        const QString chave = ExtrairValorTag("chNFe", troca.resposta);
        const QString arquivo = ArquivoDestinatario(chave, "-epec.xml");
        if (!arquivo.isEmpty()) {
            const QString pasta = ExpandirPasta(DiretorioLog);
            GerarXMLEPECDestinatario(GerarIdEvento(tpEvento, chave, 1), pasta + troca.logPedido,
                                     pasta + troca.logResposta, arquivo);
        }
    }
    return troca.resposta;
}
