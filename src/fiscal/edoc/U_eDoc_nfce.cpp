// The coupons of the point of sale through the document server: the connection to the company's server, the send
// as NFC-e or NF-e, the consult that reads the outcome, the coupon's states and its tape.
#include "fiscal/edoc/U_eDoc_nfce.h"
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/Tx2NFCe.sql.h"
#include "fiscal/edoc/U_eDoc.sql.h"
#include "fiscal/edoc/U_eDoc_nfce.sql.h"

#include "fiscal/edoc/Sat.h"
#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "logistics/integracao/CheckoutConexao.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"

#include <QCoreApplication>

using sql = U_eDoc_nfce_sql;
using namespace nfce;

/// The text of the server's XML without its CDATA wrapping.
QString LimparCDATA(QString texto)
{
    // Nine is the length of "<![CDATA[", so the "<" that opens the XML itself stays:
    // "<![CDATA[<a>" becomes "<a>". The cut is made at the start of the text and relies on the
    // wrapping standing there.
    if (texto.toUpper().contains("<![CDATA[<"))
        texto.remove(0, 9);
    // The longer ending goes first. If the bare "]]>" were removed before it, this search would no
    // longer match and the delimiter's text would stay in the XML.
    if (const qsizetype p = texto.indexOf("\\\\linedelimiter]]>"); p >= 0)
        texto.remove(p, QString("\\\\linedelimiter]]>").size());
    if (const qsizetype p = texto.indexOf("]]>"); p >= 0)
        texto.remove(p, 3);
    return texto;
}

// The point of sale's connection is created on first use and then kept by the form, so a console
// that works on the default database does not open it.
TDatabase& TF_eDoc::BancoDe(TTipoConexao tipo)
{
    if (tipo == TTipoConexao::tcBDE)
        return DefaultDatabase();
    if (!conexaoPdv)
        conexaoPdv = std::make_unique<TBrantovaCheckoutConn>();
    return conexaoPdv->FDConnection;
}

// Follows the connection type last set by setarParametrosEDocNFCe. The coupon statements below run
// through it, so that method has to be called before them when the coupons are in the point of
// sale's database.
TDatabase& TF_eDoc::BancoPdv()
{
    return BancoDe(FtipoConexao);
}

void TF_eDoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                      TOrigemEnvio_Log Origem_Envio_log)
{
    // Set before the query is created, because BancoPdv reads it to choose the database.
    FtipoConexao = tipoConexao;
    // The texts read the point of sale's versions and printer from here on both connections.
    auto pdv = std::make_unique<TQuery>(this, SqlText{Tx2NFCe_sql::Q_Parametros_NFCe_DBE}, BancoPdv());
    pdv->Reopen({{"CODIGO_EMPRESA", empresa}, {"SEQUENCIAL_PDV", Sequencial_PDV}});
    // The raw pointer stays valid after the move further down: the move changes the owner, not the
    // query's address. On the default database the server is configured from Q_Parametros instead.
    TQuery* parametros = pdv.get();
    if (tipoConexao == TTipoConexao::tcBDE) {
        Q_Parametros.SetSQL(U_eDoc_sql::Q_Parametros);
        Q_Parametros.Reopen({{"CODIGO_EMPRESA", empresa}});
        parametros = &Q_Parametros;
    }
    Q_Parametros_NFCe_DBE = std::move(pdv);
    // Without a row the server keeps its earlier configuration and the origin of the log does not
    // change, though the point of sale's query has already been replaced.
    if (parametros->IsEmpty())
        return;
    servidor.Configurar(*parametros, {});
    fOrigemEnvioNota = Origem_Envio_log;
}

// Throws both when the parameters were not loaded and when they came back without a row, so
// callers can read fields from the result without testing it.
const TDataSet& TF_eDoc::ParametrosPdv() const
{
    if (!Q_Parametros_NFCe_DBE || Q_Parametros_NFCe_DBE->IsEmpty())
        throw Exception("Atenção! Parâmetros do PDV não configurados!");
    return *Q_Parametros_NFCe_DBE;
}

double TF_eDoc::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio)
{
    // The leading "::" picks the free function; the bare name would find this member.
    return ::GerarNFCeNumeroLote(TipoEnvio, BancoPdv());
}

// Feeds two outputs that are decided separately: the coupon's log in the database and the tape on
// the screen. An idCupom of 0 means tape only, which is how ResolverNFCe writes its lines. A null
// tape means database only.
void TF_eDoc::RegistrarLogNFCe(const QString& Ocorrencia, TLog* mmFita, double idCupom, Color cor, bool negrito)
{
    // "Gravar" is a command, not a message: it forces the write whatever the origin and is not
    // added to the tape. Other lines are not stored when the origin is oeGerenciadoreDOC.
    const bool gravar = Ocorrencia == "Gravar" || fOrigemEnvioNota != TOrigemEnvio_Log::oeGerenciadoreDOC;
    if (gravar && idCupom > 0) {
        try {
            // With a tape, its whole text is stored, not just the line. This happens before the
            // new line is added below, so that line reaches the database with the next call that
            // stores.
            if (mmFita) {
                QString rico = mmFita->RichText();
                // For this origin the log already stored is joined in front of the tape's text;
                // for the others the tape replaces it.
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC) {
                    const Variant anterior = SelectValue(sql::LogCupom, {{"ID_CUPOM", idCupom}}, BancoPdv());
                    rico = TLog::JoinRichText(anterior.AsString(), rico);
                }
                ExecSQL(sql::GravaLogVenda, {{"LOG", rico}, {"ID_CUPOM", idCupom}}, BancoPdv());
            } else {
                ExecSQL(sql::GravaLogEnvio, {{"LOG", Ocorrencia}, {"ID_CUPOM", idCupom}}, BancoPdv());
            }
        } catch (const std::exception& erro) {
            throw Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " + Mensagem(erro));
        }
    }
    if (mmFita && Ocorrencia != "Gravar")
        mmFita->Add("   " + Ocorrencia, cor, negrito);
}

// Runs one update of a coupon and puts the caller's prefix before any error, so the message says
// which change of state failed.
void TF_eDoc::AtualizaCupom(const QString& comando, const NamedValues& valores, const QString& prefixo)
{
    try {
        ExecSQL(comando, valores, BancoPdv());
    } catch (const std::exception& erro) {
        throw Exception(prefixo + Mensagem(erro));
    }
}

void TF_eDoc::AtualizarCupomAutorizado(const TRetornoManager& retorno)
{
    const QString prefixo = "Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: ";
    // Only a date that the server left out is now; one that cannot be read leaves the coupon as it was, and says so.
    TDateTime data;
    try {
        data = IsBlank(retorno.dataAutorizacao) ? Now() : StrToDateTime(retorno.dataAutorizacao);
    } catch (const std::exception& erro) {
        throw Exception(prefixo + Mensagem(erro));
    }
    // The coupon is found by the id that the caller's consult put in id_documento, not by the key
    // in the reply.
    AtualizaCupom(sql::CupomAutorizado,
                  {{"PROTOCOLO", retorno.protocolo},
                   {"DATA_AUTORIZACAO", data},
                   {"CHAVE", retorno.chaveAcesso},
                   {"ID_CUPOM", retorno.id_documento}},
                  prefixo);
}

// This method and the three after it run the same statement and differ in the letter they write: G
// for denied, D for typing, P for processing and B for not transmitted.
void TF_eDoc::AtualizarCupomDenegado(double id_cupom)
{
    AtualizaCupom(sql::CupomSituacao, {{"SITUACAO", "G"}, {"ID_CUPOM", id_cupom}},
                  "Problemas ao setar a situação da NFCe para Denegada!\r");
}

void TF_eDoc::AtualizarCupomDigitacao(double id_cupom)
{
    AtualizaCupom(sql::CupomSituacao, {{"SITUACAO", "D"}, {"ID_CUPOM", id_cupom}},
                  "Problemas ao setar a situação da NFCe para Digitação\r");
}

void TF_eDoc::AtualizarCupomProcessamento(double id_cupom)
{
    AtualizaCupom(sql::CupomSituacao, {{"SITUACAO", "P"}, {"ID_CUPOM", id_cupom}},
                  "Problemas ao setar a situação da NFCe para Em Processamento!\r");
}

void TF_eDoc::AtualizarCupomNaoTransmitido(double id_cupom)
{
    AtualizaCupom(sql::CupomSituacao, {{"SITUACAO", "B"}, {"ID_CUPOM", id_cupom}},
                  "Problemas ao setar a situação da NFCe para Não Transmitido\r");
}

// Adds no prefix to an error and opens no transaction; ReenviarNFCe wraps the call in one. The
// date goes on as the text that the server sent.
void TF_eDoc::AtualizarCupomCancelado(const QString& data, const QString& motivo, const QString& usuario,
                                      double id_cupom)
{
    ExecSQL(sql::CupomCancelado, {{"DATA", data}, {"MOTIVO", motivo}, {"USUARIO", usuario}, {"ID_CUPOM", id_cupom}},
            BancoPdv());
}

// The XML is stored without its CDATA wrapping, while the server's reply is stored just as it
// came.
void TF_eDoc::GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ,
                                    double id_cupom)
{
    try {
        ExecSQL(sql::GravaXmlRetorno,
                {{"XML", LimparCDATA(XMLEnvio_RetornadoSEFAZ)}, {"RETORNO", RetornoSEFAZ}, {"ID_CUPOM", id_cupom}},
                BancoPdv());
    } catch (const std::exception& erro) {
        throw Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + Mensagem(erro));
    }
}

// Both sides are put in upper case, so the match ignores case. A reply with neither text changes
// nothing.
void TF_eDoc::TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom)
{
    const QString texto = retorno.toUpper();
    if (texto.contains("DATA-HORA DE EMISSAO ATRASADA") || texto.contains(QString(StandBy).toUpper()))
        ExecSQL(sql::ContingenciaResolvida, {{"ID_CUPOM", idCupom}}, BancoPdv());
}

// The checks add up instead of stopping at the first, so one call can warn twice. Sending needs
// situation D and resolving needs P. A form other than 1 also needs a reason when sending: code 9
// with a blank reason is refused, code 1 with a blank reason passes.
bool TF_eDoc::ValidarSituacaoEnvioNFCe(const TDataSet& cupom, const QString& operacao, const TFormaEmissao& forma)
{
    bool valido = true;
    const QString situacao = cupom["SITUACAO"].AsString();
    if (operacao == "E" && situacao != "D") {
        Warn("Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso tenha NFCe em "
             "Processamento.");
        valido = false;
    }
    if (operacao == "R" && situacao != "P") {
        Warn("Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar caso tenha NFCe "
             "em Digitação.");
        valido = false;
    }
    if (operacao == "E" && forma.codigo != 1 && forma.MotivoContingencia.trimmed().isEmpty()) {
        Warn("Atenção! Informe o motivo da Contingência para prosseguir! ");
        valido = false;
    }
    return valido;
}

// Returns true when the coupon ends authorised or denied, or when the form is a contingency one,
// even if the authority has not answered yet. False covers a failed check, an error reported as an
// exception and a normal send without a final answer.
bool TF_eDoc::EnviarNFCe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                         TTipoEnvioNFCe TipoEnvio)
{
    auto cupom = CriaQuery(Tx2NFCe_sql::Q_NFCe, {{"P_ID_CUPOM", idCupom}}, BancoPdv());
    // The checks come before the coupon is touched: a coupon that the server already holds keeps its emission.
    if (!ValidarSituacaoEnvioNFCe(cupom, "E", FormaEmissaoSelecionada))
        return false;
    if (cupom["TIPO_EMISSAO_NFCE"].AsInteger() != FormaEmissaoSelecionada.codigo)
        ExecSQL(sql::TipoEmissaoCupom, {{"CODIGO", FormaEmissaoSelecionada.codigo}, {"ID_CUPOM", idCupom}}, BancoPdv());
    atualizarDataEmissaoCupom(idCupom);

    TRetornoManager retorno;
    // EnviarCupomManager takes no tape as a parameter and reads it from this member, which is
    // cleared after the call so that it does not outlive the caller's tape.
    fitaAtual = mmFita;
    if (TipoEnvio == TTipoEnvioNFCe::teNFCE || TipoEnvio == TTipoEnvioNFCe::TeNFE)
        EnviarCupomManager(FormaEmissaoSelecionada, retorno, TipoEnvio, idCupom);
    fitaAtual = nullptr;
    if (retorno.descricaoRetorno.contains("Exception"))
        return false;
    // The outcome is read from the database and not from retorno, because a successful NF-e send
    // leaves retorno empty; EnviarCupomManager copies its result there only for an NFC-e.
    const QString situacao = SelectValue(sql::SituacaoCupom, {{"ID_CUPOM", idCupom}}, BancoPdv()).AsString();
    if (situacao == "A" || situacao == "G")
        return true;
    // With code 9 a coupon that is back in typing still counts as sent; with code 1 the same
    // coupon gives false.
    return FormaEmissaoSelecionada.codigo != 1;
}

void TF_eDoc::atualizarDataEmissaoCupom(double id_cupom)
{
    ExecSQL(sql::DataEmissaoCupom, {{"ID_CUPOM", id_cupom}}, BancoPdv());
}

// The console's label is preferred because it costs no request. While it is empty, each call asks
// the server.
QString TF_eDoc::AmbienteNFCe()
{
    if (!lblAmbiente.Caption().isEmpty())
        return lblAmbiente.Caption();
    return LerStatusNFCe(servidor.Get(QString(Raiz) + "nfce/status")).Ambiente;
}

// Builds the coupon's text, marks the coupon as in processing, posts the text and then consults
// the server by key. That consult, not the reply to the post, decides the new situation, what is
// stored and whether the coupon is printed. Failures inside the try end on the tape and are not
// passed to the caller, who learns of them from retorno or from the coupon's situation.
void TF_eDoc::EnviarCupomManager(const TFormaEmissao& forma, TRetornoManager& retorno, TTipoEnvioNFCe tipo, double id)
{
    const bool nfce = EhNFCe(tipo);
    const QString palavra = Palavra(tipo);
    const auto fita = [&](const QString& linha, Color cor = Color::Black, bool negrito = false) {
        RegistrarLogNFCe(linha, fitaAtual, id, cor, negrito);
    };
    if (!nfce)
        RichProgresso.Clear();
    TRetornoManager resultado;
    try {
        // Thrown before the coupon is marked, so a refusal here leaves its situation as it was.
        if (servidor.numeracaoAutomaticaAtiva(nfce ? "NFCE" : "NFE") == "1")
            throw Exception("Atenção! Operação não permitida!\r    O ducumento " + QString(nfce ? "NFC-e" : "NF-e") +
                            " está com numeração\r      automática ativa no ServidorEdoc.");
        TNFCe cupom;
        cupom.id_NFCe = id;
        cupom.TipoEnvio = tipo;
        // These two lines head the text that is posted; the coupon's own lines are appended to
        // them below.
        TStringList envio{"Formato=tx2", "NumLote=" + FloatToStr(GerarNFCeNumeroLote(tipo))};
        fita("");
        fita(Tracos);
        fita("Início do Envio da " + palavra + " a SEFAZ");
        fita(" ");
        // Before the coupon is marked as sent: without them it stays in typing, and the tape says why.
        const TDataSet& parametros = ParametrosPdv();
        // Marked before the post. If the connection falls after it, the coupon stays in P, where
        // ValidarSituacaoEnvioNFCe refuses a second send and admits a resolve.
        AtualizarCupomProcessamento(id);

        // The designated initialisers have to follow the order in which the structure declares its
        // fields. The two environment fields differ when the label is empty: ambiente then comes
        // from the server, while ambienteConsole stays empty.
        const ContextoTx2NFCe contexto{.banco = &BancoPdv(),
                                       .ambiente = AmbienteNFCe(),
                                       .ambienteConsole = lblAmbiente.Caption(),
                                       .versaoNFCe = parametros["VERSAO_XML_NFCE"].AsString(),
                                       .versaoNFe = parametros["VERSAO_XML"].AsString(),
                                       .formaImpressao = parametros["FORMA_IMPRESSAO"].AsString(),
                                       .impressora = parametros["NFCE_IMPRESSORA"].AsString(),
                                       // A refusal goes on the coupon's tape, which is the console's log when
                                       // the console sends: a point of sale's operator sees it on its own tape.
                                       .logErro = [&](const QString& texto) { fita(texto, Color::Red, true); }};
        ::GerarTX2NFCe(cupom, contexto);
        envio << cupom.NFCe;
        // A key issued offline still says so in its emission digit when it goes out in the normal form.
        const QString digito = cupom.chave_acesso.size() >= 35 ? cupom.chave_acesso.mid(34, 1) : QString("0");
        // Index 34 is the 35th character of the key, its emission form. A key with "9" there sent
        // with form 1 gets the extra line; the same key sent with form 9 does not, and an NF-e
        // does not either.
        if (nfce && !cupom.chave_acesso.isEmpty() && digito == "9" && QString::number(forma.codigo) != "9")
            envio << "ignorarmodo=true";
        // The text is saved with its header lines and before the post, so the coupon holds what
        // was sent even if no answer comes.
        cupom.NFCe = envio;
        ::GravarTX2Cupom(cupom, BancoPdv());

        fita("   Enviando arquivo...");
        fita("   Aguardando retorno da SEFAZ...");
        const QString caminho = QString(Raiz) + Caminho(tipo);
        // The reply is only kept at this point. It is checked further down, and only if the
        // consult does not show the coupon as authorised.
        const QString respostaEnvio = servidor.Post(caminho + "/envia", {{"arquivo", envio.Text()}});
        // The order's blank goes encoded: the transfer refuses a URL that holds a space.
        const QString consulta =
            servidor.Get(caminho + "/consulta?&" + CamposConsulta + "&Visao=" + (nfce ? "TKitNFCe" : "TKitNFe") +
                         "&Filtro=chave=" + cupom.chave_acesso + "&Ordem=handle%20desc");
        fita("   Processando retorno da SEFAZ...");
        InterpretarRetornoEnvio(cupom.chave_acesso, consulta, resultado, forma.descricao, tipo, id);
        // Stored before the situation is updated, so the server's answer is kept even when that
        // update fails or the proof is refused.
        GravarXMLRetornoSefaz(resultado.xmlDestinatario, consulta, id);
        AtualizarSituacaoCupom(resultado, fitaAtual, tipo);
        // By now the coupon's situation is already saved, so an error raised here changes the tape
        // and not the coupon. For an NF-e the description from the consult is checked together
        // with the reply.
        if (resultado.situacao != "A") {
            if (nfce)
                servidor.validaException(respostaEnvio);
            else
                servidor.validaException(resultado.descricaoRetorno + respostaEnvio);
        }
        // In contingency, a document that is only registered or sent is good enough to print. An
        // OFFLINE send that InterpretarRetornoEnvio turned into "R" goes this way.
        const bool aceitaContingencia =
            forma.codigo != 1 && IsOneOf(resultado.situacao, {"R", "ENVIADA", "REGISTRADA"});
        // Tested first because a refused proof leaves the situation as the server gave it, so it
        // can still be "A" here and would otherwise be printed as authorised.
        if (!resultado.recusa.isEmpty()) {
            fita("   " + resultado.recusa, Color::Red, true);
        } else if (resultado.situacao == "A") {
            fita("   Autorizado o uso da " + palavra, Color::Green, true);
            ImprimirNFe_NFCeServidorEdoc(0, cupom.chave_acesso, tipo, "I");
        } else if (aceitaContingencia) {
            fita("   " + resultado.descricaoRetorno, Color::Green, true);
            ImprimirNFe_NFCeServidorEdoc(0, cupom.chave_acesso, tipo, "I");
        } else {
            fita("   " + resultado.descricaoRetorno, Color::Red, true);
        }
        if (nfce)
            retorno = resultado;
    } catch (const std::exception& erro) {
        // A failed print also lands here. The coupon has been updated by then and keeps its
        // situation; only the tape shows the error.
        const QString mensagem = Mensagem(erro);
        fita("   " + mensagem, Color::Red, true);
        if (nfce) {
            exceptionStandBy = mensagem.toUpper().contains(QString(StandBy).toUpper());
            retorno = resultado;
        } else {
            // EnviarNFCe searches this text for "Exception" to tell a failed NF-e send.
            retorno.descricaoRetorno = mensagem;
        }
    }
    fita(" ");
    fita("Término do Envio da " + palavra + " a SEFAZ");
    fita(Tracos);
}

// Asks for one record by key and fills retorno without changing the coupon; the caller decides
// whether to apply it with AtualizarSituacaoCupom.
void TF_eDoc::ConsultarRetornoManager(const QString& chave, TTipoEnvioNFCe tipo, TRetornoManager& retorno, double id)
{
    const bool nfce = EhNFCe(tipo);
    const QString resposta = servidor.Get(QString(Raiz) + Caminho(tipo) + "/consulta?limite=1&" + CamposConsulta +
                                          "&Visao=" + (nfce ? "TKitNFCe" : "TKitNFe") + "&Filtro=chave=" + chave);
    InterpretarRetornoConsulta(resposta, retorno, id);
    // Leaves here so that the texts of authorisation below do not replace the reason of the
    // refusal.
    if (!retorno.recusa.isEmpty())
        return;
    // Code 100 is also accepted in the description field. For an NFC-e, 150 gets the text of an
    // authorisation out of time; for an NF-e both codes give the same text.
    if (retorno.descricaoRetorno == "100" || retorno.codigoRetorno == "100" || retorno.codigoRetorno == "150") {
        if (!nfce)
            retorno.descricaoRetorno = "Autorizado o uso da NFe";
        else if (retorno.codigoRetorno == "150")
            retorno.descricaoRetorno = "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
        else
            retorno.descricaoRetorno = "Autorizado o uso da NFCe";
    }
}

// Splits the reply by position, turns the server's words into the coupon's letters, lets texts
// that mean "not finished" override them, and then has the proof judged. The order of these steps
// matters, because each one works on the situation that the one before it left.
void TF_eDoc::InterpretarRetornoConsulta(const QString& retorno, TRetornoManager& resultado, double id)
{
    const QString& d = servidor.Delimitador();
    QString resto = retorno;
    // Cuts the next field off the front of the reply. Without a delimiter, false gives an empty
    // field and leaves the rest alone, while true takes all that remains. With "|" as the
    // delimiter, "123|KEY" gives "123" first, then empty fields, and "KEY" goes to the first call
    // with true. An empty delimiter is treated as not found, since searching for it would match at
    // position 0 each time.
    const auto proximo = [&](bool ateOFim) {
        const qsizetype p = d.isEmpty() ? -1 : resto.indexOf(d);
        if (p < 0) {
            const QString tudo = ateOFim ? resto : QString();
            if (ateOFim)
                resto.clear();
            return tudo;
        }
        const QString campo = resto.left(p);
        resto.remove(0, p + d.size());
        return campo;
    };
    // The order here is the order of the fields in the reply. A field added to the query has to be
    // added at the same position here, or the ones after it shift.
    QString* campos[] = {&resultado.protocolo,          &resultado.chaveAcesso,      &resultado.codigoRetorno,
                         &resultado.descricaoRetorno,   &resultado.situacao,         &resultado.eMailEnviado,
                         &resultado.destinatariosEmail, &resultado.dataCancelamento, &resultado.dataAutorizacao,
                         &resultado.numero_documento};
    for (QString* campo : campos)
        *campo = proximo(false);
    resultado.serie_documento = proximo(true);
    resultado.protocoloCancelamento = proximo(true);
    // What is left after the twelve fields is the XML. If it is blank, the XML already in the
    // result is kept.
    if (!resto.trimmed().isEmpty())
        resultado.xmlDestinatario = resto;
    resultado.digitoChaveAcesso = resultado.chaveAcesso.right(1);
    // Comes from the caller and not from the reply. It has to be set before JulgarProvaDoCupom,
    // which finds the coupon by it.
    resultado.id_documento = id;

    const QString palavra = MaiusculasAscii(resultado.situacao);
    // Rejected and voided numbers both go back to typing. A word that is not listed, such as
    // "ENVIADA", stays as it is and is handled by the callers.
    static const QMap<QString, QString> letras = {
        {"AUTORIZADA", "A"}, {"CANCELADA", "C"}, {"DENEGADA", "G"}, {"REJEITADA", "D"}, {"INUTILIZADA", "D"}};
    if (letras.contains(palavra))
        resultado.situacao = letras.value(palavra);

    const QString texto = MaiusculasAscii(resultado.descricaoRetorno);
    static const char* const pendentes[] = {"INDEVIDO",
                                            "LOTE EM PROCESSAMENTO",
                                            "DUPLICIDADE",
                                            "INVALIDCONTENTTYPE",
                                            "OPERATION TIMED OUT",
                                            "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
                                            "NÃO CONSTA NA BASE DE DADOS DA SEFAZ",
                                            "ENVIADA",
                                            "ENVIADO"};
    bool pendente = texto.contains("EXISTE NFE JA AUTORIZADO", Qt::CaseInsensitive);
    for (const char* p : pendentes)
        pendente = pendente || texto.contains(QString::fromUtf8(p));
    // Runs after the letters are set because it compares them. A reply with "DUPLICIDADE" becomes
    // P even if it came as authorised, but "NULL" in the text does so only when the situation is
    // not A, C or G.
    if (pendente || (texto.contains("NULL") && !IsOneOf(resultado.situacao, {"A", "C", "G"})))
        resultado.situacao = "P";

    // Comes after the override, so a reply that has become P is not judged as a proof.
    JulgarProvaDoCupom(resultado);

    if (!resultado.situacao.isEmpty()) {
        // The description is only for display: if it cannot be read the user is warned, the text
        // stays blank and the result remains valid.
        try {
            resultado.descricaoSituacao =
                SelectValue(sql::DescricaoSituacaoCupom, {{"SITUACAO", resultado.situacao}}, BancoPdv()).AsString();
        } catch (const std::exception& erro) {
            Warn("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + Mensagem(erro));
            resultado.descricaoSituacao.clear();
        }
    }
}

void TF_eDoc::JulgarProvaDoCupom(TRetornoManager& resultado)
{
    // Cleared first because callers use the same object for a second consult, and an old refusal
    // would block the new answer.
    resultado.recusa.clear();
    if (!IsOneOf(resultado.situacao, {"A", "G", "C"}))
        return;
    // The reply marks the coupon only as a proof of its own key; the consult was asked by that key.
    auto cupom = CriaQuery(sql::ProvaCupom, {{"ID_CUPOM", resultado.id_documento}}, BancoPdv());
    const ProvaPedida pedida{.chave = cupom["CHAVE_ACESSO"].AsString(), .emissao = cupom["DATA_EMISSAO"].AsDateTime()};
    // A cancellation is compared by key alone; an authorisation or a denial is also judged by
    // protocol and authorisation date against the coupon's emission.
    resultado.recusa = resultado.situacao == "C" ? RecusaDaChave(pedida.chave, resultado.chaveAcesso)
                                                 : RecusaDoRetorno(pedida, resultado.chaveAcesso, resultado.protocolo,
                                                                   resultado.dataAutorizacao);
    // The situation itself is not changed, so whoever uses the result has to test recusa before
    // trusting an "A".
    if (!resultado.recusa.isEmpty())
        resultado.descricaoRetorno = resultado.recusa;
}

// Reads the reply as a consult and then, if the form's contingency is confirmed, adjusts the
// result. FS-DA, DPEC and OFFLINE need certain words in the reply; "FSDA" and "Contingencia
// Offline" are taken as contingency whatever it says.
void TF_eDoc::InterpretarRetornoEnvio(const QString& chave, const QString& retorno, TRetornoManager& resultado,
                                      const QString& formaEmissao, TTipoEnvioNFCe tipo, double id)
{
    Q_UNUSED(chave);
    try {
        const QString texto = retorno.toUpper();
        bool contingencia = false;
        if (formaEmissao == "FS-DA")
            contingencia = texto.contains("REGISTRADA") && texto.contains("999");
        else if (formaEmissao == "DPEC")
            contingencia = texto.contains("DPEC") && texto.contains("124") && texto.contains("RECEBIDO");
        else if (formaEmissao == "OFFLINE")
            contingencia = texto.contains("REGISTRADA");
        else if (formaEmissao == "FSDA" || formaEmissao == "Contingencia Offline")
            contingencia = true;

        InterpretarRetornoConsulta(retorno, resultado, id);
        resultado.id_documento = id;
        // Without a confirmed contingency the plain reading of the consult stands, also for a send
        // in one of these forms.
        if (!contingencia)
            return;
        // FS-DA and DPEC change only the code and leave the situation as read. OFFLINE becomes R,
        // which AtualizarSituacaoCupom writes as typing, hence its description. The remaining
        // forms become P unless the server says REGISTRADA.
        if (formaEmissao == "FS-DA") {
            resultado.codigoRetorno = "999";
        } else if (formaEmissao == "DPEC") {
            resultado.codigoRetorno = "124";
        } else if (formaEmissao == "OFFLINE") {
            resultado.situacao = "R";
            resultado.descricaoSituacao = "Em Digitação";
        } else if (resultado.situacao != "REGISTRADA") {
            resultado.situacao = "P";
            resultado.descricaoSituacao = "Processamento";
        }
        resultado.descricaoRetorno =
            (tipo == TTipoEnvioNFCe::TeNFE ? "NFe emitida em Contingência " : "NFCe emitida em Contingência ") +
            formaEmissao;
        resultado.descricaoFormaEmissao = formaEmissao;
    } catch (const std::exception& erro) {
        throw Exception("Atenção! O Vevedad eZez encontrou problemas com esta NFCe! Verifique! \r" + Mensagem(erro));
    }
}

// Applies a consult's result to the coupon. "C" and words not listed here change nothing; a
// cancellation is recorded by ReenviarNFCe, which knows the user.
void TF_eDoc::AtualizarSituacaoCupom(const TRetornoManager& retorno, TLog* mmFita, TTipoEnvioNFCe tipo)
{
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    // A reply that does not prove this coupon leaves it exactly as it was.
    if (!retorno.recusa.isEmpty())
        return;
    if (s == "A") {
        AtualizarCupomAutorizado(retorno);
    } else if (s == "G") {
        // The protocol, date and key are recorded first, and the G is written last because it is
        // the situation that has to remain.
        AtualizarCupomAutorizado(retorno);
        AtualizarCupomDenegado(id);
    } else if (s == "P") {
        AtualizarCupomProcessamento(id);
    } else if (s == "D") {
        // Discarded on the server before it is reopened: if the discard throws, the coupon does
        // not go back to typing.
        DescartarNFCe(id, retorno.chaveAcesso, mmFita, tipo);
        AtualizarCupomDigitacao(id);
    } else if (s.isEmpty() || IsOneOf(s, {"R", "ENVIADA", "RECEBIDA", "REGISTRADA"})) {
        AtualizarCupomDigitacao(id);
    }
}

QString TF_eDoc::ResolverManager(const QString& chave, TTipoEnvioNFCe tipo)
{
    // The authority's processing time is not timed here: no tape, log or caller ever showed it.
    return servidor.Post(QString(Raiz) + Caminho(tipo) + "/resolve", {{"chaveNota", chave}});
}

// Consults, asks the server to resolve the document if it is still pending, and consults again for
// the outcome. If the first consult fails, the error goes to the caller and the coupon is
// untouched. Later failures are written on the tape and send the coupon back to typing. The result
// is empty when there was nothing to resolve or the request itself failed.
QString TF_eDoc::ResolverNFCe(double id_cupom, const QString& chave_Acesso, TLog* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    QString resultado;
    RegistrarLogNFCe(Tracos, mmFita, 0);
    RegistrarLogNFCe("Consultando a " + Palavra(TipoEnvio) + "...", mmFita, 0);
    TRetornoManager retorno;
    try {
        ConsultarRetornoManager(chave_Acesso, TipoEnvio, retorno, id_cupom);
    } catch (const std::exception&) {
        // From the consult on the block closes on the tape, also when the consult itself fails.
        RegistrarLogNFCe(Tracos, mmFita, 0);
        throw;
    }
    try {
        if (!IsOneOf(retorno.situacao, {"P", "REGISTRADA", "ENVIADA", "RECEBIDA", "REJEITADA"})) {
            RegistrarLogNFCe("Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido "
                             "podem ser resolvidos!",
                             mmFita, 0);
        } else {
            RegistrarLogNFCe("Resolvendo...", mmFita, 0);
            // Lets the tape show the line above before the request holds the thread.
            QCoreApplication::processEvents();
            const QString resposta = ResolverManager(chave_Acesso, TipoEnvio);
            // Assigned before the check below, so that a reply refused by it is still returned;
            // ReenviarNFCe passes it to TratarRejeicaoManagerNFCe, which looks for the reason in
            // it.
            resultado = TF_SAT::ReplaceCaracteres(resposta);
            servidor.validaException(resposta);
            // The new situation comes from this second consult, not from the reply to the resolve.
            ConsultarRetornoManager(chave_Acesso, TipoEnvio, retorno, id_cupom);
            AtualizarSituacaoCupom(retorno, mmFita, TipoEnvio);
            RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, 0);
        }
    } catch (const std::exception& erro) {
        const QString mensagem = Mensagem(erro);
        try {
            RegistrarLogNFCe("   " + mensagem, mmFita, 0);
            exceptionStandBy = mensagem.toUpper().contains(QString(StandBy).toUpper());
            // With these messages the document is not discarded on the server; any other failure
            // discards it.
            if (!mensagem.contains("EKitManNFCeHandleNotFoundException") &&
                !mensagem.contains("O ServidorEdoc está em modo de contingência") && !mensagem.contains(StandBy))
                DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
        } catch (const std::exception& outro) {
            RegistrarLogNFCe("   " + Mensagem(outro), mmFita, 0);
        }
        // Outside the inner try, so the coupon returns to typing even when the discard has failed.
        AtualizarCupomDigitacao(id_cupom);
    }
    RegistrarLogNFCe(Tracos, mmFita, 0);
    return resultado;
}

// Asks the server about the key before sending anything, so that a coupon already authorised or
// cancelled there is brought up to date instead of being sent twice. EnviarNFCe is called only
// when the server returns no situation for it. Returns false for a coupon without a key.
bool TF_eDoc::ReenviarNFCe(double idCupom, TLog* mmFita, const TFormaEmissao& FormaEmissaoSelecionada,
                           const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente)
{
    auto cupom = CriaQuery(Tx2NFCe_sql::Q_NFCe, {{"P_ID_CUPOM", idCupom}}, BancoPdv());
    const QString chave = cupom["CHAVE_ACESSO"].AsString();
    if (chave.isEmpty())
        return false;
    const QString situacaoCupom = cupom["SITUACAO"].AsString();
    TRetornoManager retorno;
    ConsultarRetornoManager(chave, TipoEnvio, retorno, idCupom);
    const QString servidorDiz = retorno.situacao;
    // Comes before the situations are compared, since a refused proof can still carry an "A" or a
    // "C".
    if (!retorno.recusa.isEmpty()) {
        RegistrarLogNFCe(retorno.recusa, mmFita, idCupom, Color::Red, true);
        return false;
    }
    if (servidorDiz == "A") {
        if (situacaoCupom != "A") {
            RegistrarLogNFCe("O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da "
                             "situação no sistema.",
                             mmFita, idCupom);
            AtualizarCupomAutorizado(retorno);
            RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
            RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        }
        // Also true, without a word on the tape, when both sides already agreed.
        return true;
    }
    if (servidorDiz == "C") {
        RegistrarLogNFCe("O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no "
                         "sistema.",
                         mmFita, idCupom);
        if (situacaoCupom != "C") {
            EmTransacao(
                [&] { AtualizarCupomCancelado(retorno.dataCancelamento, "Cancelamento da NFCe", UserName, idCupom); },
                BancoPdv());
            RegistrarLogNFCe("Atualização realizada!", mmFita, idCupom);
            RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        }
        // False because a cancelled coupon is not a valid sale document, even though the update
        // itself worked.
        return false;
    }
    if (IsOneOf(servidorDiz, {"RECEBIDA", "ENVIADA", "REGISTRADA", "P"})) {
        const QString resolvido = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
        if (docPendente == 1)
            TratarRejeicaoManagerNFCe(resolvido, idCupom);
        // ResolverNFCe may have ended in an error and put the coupon in typing, so the server is
        // asked once more and its answer is what remains.
        ConsultarRetornoManager(chave, TipoEnvio, retorno, idCupom);
        AtualizarSituacaoCupom(retorno, mmFita, TipoEnvio);
        return retorno.situacao == "A";
    }
    // Any other situation, such as G or D, is only reported on the tape; the coupon is not changed
    // here.
    if (!servidorDiz.isEmpty()) {
        ConsultarRetornoManager(chave, TipoEnvio, retorno, idCupom);
        RegistrarLogNFCe(retorno.descricaoRetorno, mmFita, idCupom);
        return !retorno.descricaoRetorno.contains("EXCEPTION", Qt::CaseInsensitive);
    }
    // EnviarNFCe accepts only coupons in typing. It reads the coupon again, so it sees this
    // change, while situacaoCupom keeps the value read at the start.
    if (situacaoCupom == "P")
        AtualizarCupomDigitacao(idCupom);
    if (cupom["SITUACAO_CUPOM_IGNORADO"].AsString() != "N" || situacaoCupom != "I")
        return EnviarNFCe(idCupom, mmFita, FormaEmissaoSelecionada, TipoEnvio);
    AtualizarCupomNaoTransmitido(idCupom);
    RegistrarLogNFCe("Documento Não encontrado. Cupom foi ANULADA", mmFita, idCupom);
    return false;
}

// Throws when the request or its reply fails, which callers rely on: AtualizarSituacaoCupom then
// skips the return to typing, while ResolverNFCe writes the error on the tape and goes on.
void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, TLog* mmFita, TTipoEnvioNFCe TipoEnvio)
{
    RegistrarLogNFCe(Tracos, mmFita, id_cupom);
    RegistrarLogNFCe("   Descartando " + Palavra(TipoEnvio) + "...", mmFita, id_cupom);
    QString resposta;
    try {
        resposta = servidor.Post(QString(Raiz) + Caminho(TipoEnvio) + "/descarta", {{"chaveNota", chave_Acesso}});
        servidor.validaException(resposta);
    } catch (const std::exception& erro) {
        throw Exception("Problemas ao descartar no Vevedad e-Zez! " + Mensagem(erro));
    }
    RegistrarLogNFCe("   " + resposta, mmFita, id_cupom);
    servidor.validaException(resposta);
    RegistrarLogNFCe(Tracos, mmFita, id_cupom);
}

QString TF_eDoc::ImprimirNFe_NFCeServidorEdoc(double ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                              const QString& TipoImpressao)
{
    Q_UNUSED(ID_CUPOM);
    // The key names both the document on the server and the local file, so without it there is
    // nothing to ask for.
    if (IsBlank(chave_acesso))
        return {};
    try {
        const QString arquivo = GetNomeDiretorioTemp() + chave_acesso + ".pdf";
        // An NF-e is opened on the screen whatever TipoImpressao says. This branch comes before
        // the parameters are read, so it works without those of the point of sale.
        if (!EhNFCe(TipoEnvio)) {
            const QString url =
                servidor.Get(QString(Raiz) + "nfe/imprime?chavenota=" + chave_acesso + "&url=1&ModoImpressao=PDF");
            servidor.validaException(url);
            HttpClient().Download(url.trimmed(), arquivo);
            AbreArquivo(arquivo);
            return url;
        }
        const TDataSet& parametros = ParametrosPdv();
        const QString forma = parametros["FORMA_IMPRESSAO"].AsString();
        const QString impressora = parametros["NFCE_IMPRESSORA"].AsString();
        // "R" is the second copy and "I" the print after a send. Forms E and P act only on "R":
        // here the server prints by itself, and the printer is left out of the request when none
        // is set.
        if (forma == "E" && TipoImpressao == "R")
            return servidor.Get(QString(Raiz) + "nfce/imprime?ChaveNota=" + chave_acesso +
                                "&Url=0&ModoImpressao=impressora" +
                                (IsBlank(impressora) ? QString() : "&Impressora=" + CodificaURL(impressora)) +
                                "&quantidade=1&TextoLivre=SEGUNDA%20VIA");
        if (forma == "P" && TipoImpressao == "R")
            return servidor.Post(QString(Raiz) + "printmanager", {{"chave", chave_acesso},
                                                                  {"Visao", "TKitNFCe"},
                                                                  {"sincronizadopm", "0"},
                                                                  {"cnpj", parametros["CNPJ"].AsString()},
                                                                  {"grupo", parametros["EDOC_GRUPO"].AsString()}});
        // Form L prints from this machine for both kinds, so the file is downloaded first; only
        // the second copy carries the extra text.
        if (forma == "L") {
            const QString url = servidor.Get(QString(Raiz) + "nfce/imprime?chavenota=" + chave_acesso + "&url=1" +
                                             (TipoImpressao == "R" ? "&TextoLivre=SEGUNDA%20VIA" : ""));
            servidor.validaException(url);
            HttpClient().Download(url.trimmed(), arquivo);
            ImprimeArquivo(arquivo);
            return url;
        }
        // Reached, for example, with form E and "I": nothing is printed from here and the empty
        // result says so.
        return {};
    } catch (const std::exception& erro) {
        throw Exception(Mensagem(erro));
    }
}
