// Signing a batch, sending it and asking for its result.
#include "componentes/kit/KitTexto.h"
#include "componentes/nfe/KitNFe.h"
#include "componentes/nfe/NFeException.h"
#include "componentes/nfe/NFeUtils.h"
#include "componentes/nfe/NFeXmlDestinatario.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

// Takes invoice XML through its life up to the answer: AssinarNota splits it into notes and signs
// each one, EnviarNF and EnviarNFSincrono send signed notes, and ConsultarRecibo asks for the
// result of a batch by its receipt number. Signing has to come first, because ValidarLoteParaEnvio
// refuses a batch without a signature. Both ways of sending share that check and RegistrarLote,
// which logs the request before Chamar, so the log call does not depend on the service answering.
// Settings of the component, such as VersaoManual, ModoOperacao and SalvarLogsEmDisco, decide
// which checks run and what is filed.
constexpr int MaximoDeNotas = 50;

/// Replaces the group's element of that name, or adds one at its end.
void DefinirNoGrupo(QString& conteudo, const QString& tag, const QString& valor)
{
    // The match is on the whole element text, so the old value goes together with its tags. An
    // appended element lands last, which makes the order of the calls the order of new elements.
    if (const QString atual = ExtrairElemento(tag, conteudo); !atual.isEmpty())
        conteudo.replace(atual, MontarTag(tag, valor));
    else
        conteudo += MontarTag(tag, valor);
}

} // namespace

// The result is the signed notes joined one after another with no enclosing element. An exception
// on one note discards those already signed, so the caller gets the whole batch or nothing.
QString TKitNFe::AssinarNota(const QString& xml)
{
    const QString logErro = DiretorioLogErro();
    if (IsBlank(xml))
        throw EKitSignatureException("XML informado está vazio ou inválido", logErro);
    // Accents and special characters are treated before the notes are cut out and signed. Done
    // after signing, the same change would alter the signed content and invalidate the signature.
    const QStringList notas = ExtrairElementos(
        "infNFe", TKitGovUtils::Escape(TKitGovUtils::DynamicRemoveAccents(xml, CaracteresRemoverAcentos)));
    if (notas.isEmpty())
        throw EKitNFeException("Não foi possível encontrar notas fiscais no arquivo", logErro);
    // Exactly 50 notes pass; 51 throw before the certificate is looked at.
    if (notas.size() > MaximoDeNotas)
        throw EKitNFeMaxSizeException("O Lote não pode possuir mais de 50 notas.", logErro);
    VerificarCertificado();

    const QString modelo = LoadTemplate("assinar_nota.xml");
    QString assinadas;
    for (const QString& nota : notas) {
        // The first three characters of the Id are its "NFe" prefix, so an Id of 47 characters
        // leaves the 44 of the key for EhChaveNFe. A note with no Id is let through here and meets
        // ObterIdNota later, in Assinar.
        if (const QString id = ExtrairAtributo("infNFe", "Id", nota); !id.isEmpty() && !EhChaveNFe(id.mid(3)))
            throw EKitSignatureException("Chave inválida, a chave deve conter apenas números, e conter 44 caracteres",
                                         logErro);
        // The hash belongs to the signed part of the note, so it must be in place before Assinar.
        const QString documento = Preencher(modelo, {ComHashCSRT(nota).replace(u'º', u'o')});
        ValidarTipoEmissao(documento);
        assinadas += Assinar(documento);
    }
    return assinadas;
}

// The Id is read inside the lambda, so a failure to find it takes the same route as a failure to
// sign.
QString TKitNFe::Assinar(const QString& documento)
{
    const QString logErro = DiretorioLogErro();
    return FalhandoComo<EKitSignatureException>({}, logErro, [&] {
        return LimparXmlAssinado(ObterGov().SignXmlById(documento, ObterIdNota(documento, logErro)));
    });
}

// The CSRT comes before the key in the hashed text; the other order gives a different hash. Its
// length must be exactly 36.
QString TKitNFe::GerarHashCSRT(const QString& chave, const QString& csrt) const
{
    if (csrt.size() != 36)
        throw EKitNFeCheckParams("aCSRT inválida para gerar a HashCSRT.", DiretorioLogErro());
    return TKitGovUtils::HashSha1Base64(csrt + chave);
}

// The note comes by value because it is edited here. It returns unchanged unless both settings are
// filled and the note already has an infRespTec group; the group is never created.
QString TKitNFe::ComHashCSRT(QString nota) const
{
    if (IdCSRT.isEmpty() || CSRT.isEmpty())
        return nota;
    const QString grupo = ExtrairElemento("infRespTec", nota);
    if (grupo.isEmpty())
        return nota;
    QString conteudo = ExtrairValorTag("infRespTec", grupo);
    DefinirNoGrupo(conteudo, "idCSRT", XmlEscape(IdCSRT));
    // The hash mixes in the key of this very note, so it has to be worked out again for each note
    // of a batch.
    DefinirNoGrupo(conteudo, "hashCSRT", GerarHashCSRT(ExtrairChaveNFe(nota), CSRT));
    return nota.replace(grupo, MontarTag("infRespTec", conteudo));
}

// The first block applies from vm40 on; the comparison with the operation mode below applies to
// every version.
void TKitNFe::ValidarTipoEmissao(const QString& nota) const
{
    const QString tpEmis = ExtrairValorTag("tpEmis", nota);
    if (VersaoManual >= vm40) {
        // This is a plain text search, and either name is enough. A contingency note with dhCon
        // but no xJust therefore gets past the 557 test and is left to the length test.
        const bool justificada = nota.contains("xJust") || nota.contains("dhCon");
        if (!IsOneOf(tpEmis, {"1", "2", "3", "4", "5", "6", "7"}))
            Falhar(Falha::Geral, Preencher("O tipo de emissão (tpEmis) \"%s\" é inválido.", {tpEmis}));
        if (tpEmis == "1" && justificada)
            Falhar(
                Falha::Geral,
                "556 - Rejeição: Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal");
        if (tpEmis != "1" && !justificada)
            Falhar(Falha::Geral, "557 - Rejeição: A Justificativa de entrada em contingência deve ser informada");
        if (tpEmis != "1" && ExtrairValorTag("xJust", nota).size() < 15)
            Falhar(Falha::Geral, "A justificativa para entrada em contingência deve ter no mínimo 15 dígitos.");
    }

    constexpr struct {
        TModoOperacao modo;
        const char* tpEmis;
        const char* mensagem;
    } Contingencias[] = {
        {moSVCAN, "6", "No Modo Operação SVCAN (SVC-AN), o tipo emissão (tpEmis) deve ser igual a 6."},
        {moSVCRS, "7", "No Modo Operação SVCRS (SVC-RS), o tipo emissão (tpEmis) deve ser igual a 7."},
        {moEPEC, "4", "No Modo Operação EPEC, o tipo emissão (tpEmis) deve ser igual a 4."},
    };
    // Modes outside the table accept what the earlier checks accepted. With moSVCAN, "6" passes
    // and "7" throws.
    for (const auto& contingencia : Contingencias)
        if (ModoOperacao == contingencia.modo && tpEmis != contingencia.tpEmis)
            throw EKitNFeModoOperacaoException(contingencia.mensagem, DiretorioLogErro());
}

void TKitNFe::ValidarTamanhoArquivoEnvio(const QString& loteNotas) const
{
    if (IsBlank(loteNotas))
        throw EKitNFeMaxSizeException("O Lote de NFes informado está vazio", DiretorioLogErro());
    // Size is counted in QString characters and a KB is 1000 of them. With a limit of 500, a batch
    // of 500000 passes, while 500001 gives 500.001 and throws.
    if (const double tamanho = loteNotas.size() / 1000.0; tamanho > MaxSizeLoteEnvio)
        throw EKitNFeMaxSizeException(Preencher("O Lote de NFes possui %s KB ultrapassando o limite de %s KB.",
                                                {FloatToStr(tamanho), IntToStr(MaxSizeLoteEnvio)}),
                                      DiretorioLogErro());
}

// The request is built first but handed back only after every check has passed.
QString TKitNFe::ValidarLoteParaEnvio(const QString& numLote, const QString& loteNotas)
{
    // The batch number is plain text and is escaped; the notes are already XML, and escaping them
    // would destroy their tags.
    const QString pedido =
        Templates().Preenchido("pedido_enviarnota.xml", {XmlEscape(numLote), RemoverQuebrasDeLinha(loteNotas)});
    VerificarCertificado();
    ExigirSemAcentos(numLote, "Numero do Lote não pode conter acento: %s");
    ValidarTamanhoArquivoEnvio(loteNotas);
    if (!PossuiAssinatura(loteNotas))
        throw EKitSignatureException("A nota não possui assinatura", DiretorioLogErro());
    if (ValidarEsquemaAntesEnvio)
        ValidarEsquemaXml(pedido, "ENVIO");
    return pedido;
}

// Returns the log of the request so that EnviarNF can later tie the receipt number to the same log
// as the notes.
QString TKitNFe::RegistrarLote(const QString& pedido, const QString& tipo, const QString& id)
{
    const QString log = SalvarLog(pedido, tipo, id);
    if (SalvarLogsEmDisco) {
        const TKitNFeXmlDestinatario destinatario = Destinatario();
        for (const QString& nota : ExtrairElementos("infNFe", pedido))
            destinatario.SalvarVinculoLote(ExtrairChaveNFe(nota), log);
    }
    return log;
}

QString TKitNFe::EnviarNF(const QString& numLote, const QString& loteNotas, bool compactado)
{
    if (IsBlank(loteNotas))
        throw EKitNFeCheckParams("Favor preencher o parâmetro aLoteNotas", DiretorioLogErro());
    AtualizarArquivosServidores();
    const QString pedido = ValidarLoteParaEnvio(numLote, loteNotas);
    const QString log = RegistrarLote(pedido, "env-lot", numLote);

    const QString resposta =
        Chamar(compactado ? Servico::EnviarNFCompactado : Servico::EnviarNF, pedido, "Erro ao enviar NF-e: ");
    SalvarLog(resposta, "rec", numLote);
    // The receipt number is known only from the answer, so this link cannot be made in
    // RegistrarLote.
    if (SalvarLogsEmDisco)
        Destinatario().SalvarVinculoLote(ExtrairNumeroRecibo(resposta), log);
    return resposta;
}

QString TKitNFe::EnviarNFSincrono(const QString& numLote, const QString& loteNota, bool compactado)
{
    // Logged in the configured error-log folder, as every other refusal of the component is.
    if (VersaoManual < vm50a)
        Falhar(Falha::Geral, "Só é possível fazer o envio síncrono de NF-e com versão manual 5.0a ou superior.");
    if (IsBlank(loteNota))
        throw EKitNFeCheckParams("Favor preencher o parâmetro aLoteNota", DiretorioLogErro());
    // Only a second note is refused here; a text with none goes on to the checks of
    // ValidarLoteParaEnvio.
    if (ExtrairElementos("infNFe", loteNota).size() > 1)
        throw EKitNFeCheckParams("O lote de notas para envio síncrono deve conter somente uma NF-e",
                                 DiretorioLogErro());
    AtualizarArquivosServidores();
    // The shared template asks for asynchronous processing, and the flag is switched after
    // validation. A change in how the template writes indSinc must be repeated here, or the
    // replacement finds nothing.
    const QString pedido =
        ValidarLoteParaEnvio(numLote, loteNota).replace("<indSinc>0</indSinc>", "<indSinc>1</indSinc>");
    const QString chave = ExtrairChaveNFe(loteNota);
    RegistrarLote(pedido, "env-sinc-lot", chave);

    const QString resposta = Chamar(compactado ? Servico::EnviarNFSincronoCompactado : Servico::EnviarNFSincrono,
                                    pedido, "Erro ao enviar NF-e (síncrono): ");
    SalvarLog(resposta, "rec-sinc", chave, TKitGovUtils::GetLogFileName("env-sinc-ret", chave));
    // The key names the archived files here, so it must be a valid one; the answer is returned
    // either way.
    if (SalvarLogsEmDisco && EhChaveNFe(chave))
        Destinatario().ArquivarNotas(chave, resposta);
    return resposta;
}

QString TKitNFe::ConsultarRecibo(const QString& numRecibo)
{
    AtualizarArquivosServidores();
    VerificarCertificado();
    if (numRecibo.size() != 15)
        throw EKitNFeCheckParams(Preencher("Número do Recibo deve ter exatamente 15 dígitos: %s", {numRecibo}),
                                 DiretorioLogErro());
    ExigirSemAcentos(numRecibo, "Número do Recibo não pode conter acentos: %s");
    const QString pedido = GetInterfaceSefaz().GetPedido_ConsultaRecibo(numRecibo);
    // The schema check is unconditional here, unlike in sending, where ValidarEsquemaAntesEnvio
    // governs it.
    ValidarEsquemaXml(pedido, "CONSULTARECIBO");
    SalvarLog(pedido, "ped-rec", numRecibo);

    const QString resposta = Chamar(Servico::ConsultarRecibo, pedido, "Erro ao consultar recibo: ");
    SalvarLog(resposta, "pro-rec", numRecibo);
    // Only a processed batch or a denied status is archived. Any other status is simply returned,
    // so the caller can ask again later with the same receipt.
    if (const QString cStat = ExtrairValorTag("cStat", resposta);
        SalvarLogsEmDisco && (cStat == "104" || StatusDenegado(cStat))) {
        CheckConfig();
        Destinatario().ArquivarNotas(numRecibo, resposta);
    }
    return resposta;
}
