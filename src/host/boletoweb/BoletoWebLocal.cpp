/*
 * Answers the boleto service's HTTP calls from maps in memory, so that what one request stores a
 * later one finds. Two peers, production and homologation, lead to Atende, which checks the
 * caller's headers, takes the mutex and picks a handler by verb and path. Registra gives a boleto
 * the id that later calls name. PDFs and returns take two steps: a POST yields a protocol and a
 * GET uses it. A payment reaches its boleto when LeRetorno reads the return file, not when the
 * file is received. One counter numbers boletos, protocols, remittance files, accounts and
 * agreements.
 */
#include "host/boletoweb/BoletoWebLocal.h"

#include "host/loopback/PdfSimples.h"
#include "platform/core/Encoding.h"
#include "platform/core/Secrets.h"
#include "platform/net/Json.h"

#include <QRegularExpression>

namespace {

constexpr char CnpjHomologacao[] = "99888777000166";
constexpr char CnpjCedente[] = "12345678000195";

PeerReply Responde(const Json& json, int status = 200)
{
    return {json.Text().toUtf8(), status};
}

// Refuses a whole request: the HTTP status and the body's "erro" go together. A refusal of one
// item in a batch goes into `_falha` instead, under status 200.
PeerReply Erro(int status, const QString& mensagem)
{
    return Responde(Json::Object({{"_status", "erro"}, {"_mensagem", mensagem}}), status);
}

/// A remittance line: "1", the our-number and the boleto's amount as it was registered, each in its columns.
constexpr int ColunasNossoNumero = 20;
constexpr int ColunasValor = 15;
// 1 + 20 + 15 = 36 characters, line break not counted. GeraRemessa pads to this width and
// RetornoDaRemessa refuses a line of another length, so both must keep to these constants.
constexpr int LarguraRemessa = 1 + ColunasNossoNumero + ColunasValor;

QString NovoToken()
{
    // 16 bytes become 32 hexadecimal digits. Each instance draws its own, so settings taken from
    // one instance are refused by another.
    return QString::fromLatin1(RandomBytes(16).toHex());
}

} // namespace

BoletoWebLocal::BoletoWebLocal() : token(NovoToken()), tokenHomologacao(NovoToken())
{
    // Both peers share the maps and differ in the flag alone. The rule captures `this`, so the
    // object must stay where it was built; its mutex already forbids copying and moving it.
    for (auto [servico, ehHomologacao] : {std::pair{&producao, false}, std::pair{&homologacao, true}})
        servico->On("", "/",
                    [this, ehHomologacao](const PeerRequest& pedido) { return Atende(pedido, ehHomologacao); });
}

std::vector<std::pair<QString, QString>> BoletoWebLocal::Configuracao() const
{
    // Each peer's address stands under two settings, since one handler answers both. The tokens go
    // out protected, while Atende compares them plain, so the client has to unprotect them before
    // it sends them.
    return {
        {"Servico", producao.Url()},
        {"Cobranca", producao.Url()},
        {"ServicoHomologacao", homologacao.Url()},
        {"CobrancaHomologacao", homologacao.Url()},
        {"CnpjSoftwareHouse", CnpjSoftwareHouse()},
        {"TokenSoftwareHouse", ProtectSecret(token)},
        {"CnpjHomologacao", CnpjHomologacao},
        {"TokenHomologacao", ProtectSecret(tokenHomologacao)},
        {"CnpjCedenteHomologacao", CnpjCedente},
    };
}

QMap<QString, BoletoWebLocal::Boleto> BoletoWebLocal::Boletos() const
{
    // The copy is made under the lock, so the caller holds a snapshot that later requests do not
    // change.
    const std::lock_guard lock(mutex);
    return boletos;
}

QMap<qint64, QString> BoletoWebLocal::Contas() const
{
    const std::lock_guard lock(mutex);
    return contas;
}

QMap<qint64, QString> BoletoWebLocal::Convenios() const
{
    const std::lock_guard lock(mutex);
    return convenios;
}

void BoletoWebLocal::DefineSituacao(const QString& id, const QString& situacao)
{
    const std::lock_guard lock(mutex);
    // The id should be a registered one: for an unknown id, `[]` inserts a boleto with nothing but
    // this situation.
    boletos[id].situacao = situacao;
}

// The mutex is not recursive and is held while a handler runs. The handlers therefore use the maps
// directly; calling Boletos, Contas, Convenios or DefineSituacao from one of them would deadlock.
PeerReply BoletoWebLocal::Atende(const PeerRequest& pedido, bool ehHomologacao)
{
    const QString cnpj = pedido.headers.Value("cnpj-sh");
    const QString chave = pedido.headers.Value("token-sh");
    // The software house's own pair is accepted by both peers, the test identity by homologation
    // alone: CnpjHomologacao with its token gets 401 from production.
    const bool softwareHouse = cnpj == CnpjSoftwareHouse() && chave == token;
    const bool identidadeDeTeste = ehHomologacao && cnpj == CnpjHomologacao && chave == tokenHomologacao;
    if (!softwareHouse && !identidadeDeTeste)
        return Erro(401, "Software house não autorizada.");
    if (pedido.headers.Value("cnpj-cedente").size() != 14)
        return Erro(401, "Cedente não informado.");

    // The checks above need no lock, as the tokens do not change after construction. From here on
    // the maps are read and written.
    const std::lock_guard lock(mutex);
    const auto e = [&](const char* verbo, const char* caminho) {
        return pedido.verb == verbo && pedido.path == caminho;
    };
    if (e("POST", "/api/v1/boletos/lote"))
        return Registra(pedido);
    if (e("GET", "/api/v1/boletos"))
        return Consulta(pedido);
    if (e("POST", "/api/v1/boletos/impressao/lote"))
        return SolicitaPdf(pedido);
    // Matched by its beginning, because the protocol follows the last slash.
    if (pedido.verb == "GET" && pedido.path.startsWith("/api/v1/boletos/impressao/lote/"))
        return EntregaPdf(pedido);
    if (e("POST", "/api/v1/boletos/descarta/lote"))
        return Descarta(pedido);
    if (e("POST", "/api/v1/remessas/lote"))
        return GeraRemessa(pedido);
    if (e("POST", "/api/v1/retornos"))
        return RecebeRetorno(pedido);
    if (pedido.verb == "GET" && pedido.path.startsWith("/api/v1/retornos/"))
        return LeRetorno(pedido);
    // Must come before the accounts: this path also begins with "/api/v1/cedentes/contas", and in
    // the other order an agreement would be filed as an account. Cadastra checks the verb.
    if (pedido.path.startsWith("/api/v1/cedentes/contas/convenios"))
        return Cadastra(pedido, convenios, "Convênio");
    if (pedido.path.startsWith("/api/v1/cedentes/contas"))
        return Cadastra(pedido, contas, "Conta");
    return Erro(404, "Recurso não encontrado.");
}

// Refuses at two levels. A missing account field or a bad bank code ends the request with 400 or
// 403; a repeated boleto or a missing payer fails alone, in `_falha`, and the rest of the batch
// goes on.
PeerReply BoletoWebLocal::Registra(const PeerRequest& pedido)
{
    const Json lote = Json::Parse(pedido.Text());
    Json sucesso = Json::Array(), falha = Json::Array();
    for (const Json& boleto : lote.Items()) {
        for (const char* campo : {"CedenteContaNumero", "CedenteContaCodigoBanco", "CedenteConvenioNumero"})
            if (boleto[campo].AsString().trimmed().isEmpty())
                return Erro(400, QString("O campo %1 é obrigatório.").arg(campo));
        bool banco = false;
        // toInt runs first and sets `banco`, which the right side then reads. "001" gives 1 and
        // passes, "1000" is too large, and "abc" gives 0 but leaves `banco` false, so it is
        // refused.
        if (boleto["CedenteContaCodigoBanco"].AsString().toInt(&banco) > 999 || !banco)
            return Erro(403, "Conta do cedente inválida.");

        const QString nossoNumero = boleto["TituloNossoNumero"].AsString();
        const QString conta = boleto["CedenteContaNumero"].AsString();
        // A boleto repeats another when our-number and account both agree. An empty our-number
        // matches nothing, so several boletos may come without one, and a discarded boleto frees
        // its number for use again.
        const auto existente = std::ranges::find_if(boletos, [&](const Boleto& b) {
            return !nossoNumero.isEmpty() && b.nossoNumero == nossoNumero && b.conta == conta &&
                   b.situacao != "DESCARTADO";
        });
        if (existente != boletos.end()) {
            // Carries the id of the boleto already there, so that the caller can go on with it.
            falha.Add(Json::Object(
                {{"_dados", Json::Object({{"idintegracao", existente->idintegracao}})},
                 {"_erro",
                  Json::Object({{"erros", Json::Object({{"TituloNossoNumero", "Boleto já cadastrado."}})}})}}));
        } else if (boleto["SacadoCPFCNPJ"].AsString().trimmed().isEmpty()) {
            falha.Add(Json::Object(
                {{"_dados", Json::Object({{"idintegracao", ""}})},
                 {"_erro", Json::Object({{"erros", Json::Object({{"SacadoCPFCNPJ", "Informe o CPF ou CNPJ do "
                                                                                   "sacado."}})}})}}));
        } else {
            // Padded to eight digits. As the counter is shared, a first boleto is "Bw00000001" and
            // a PDF request right after it gets "Pr00000002".
            const QString id = QString("Bw%1").arg(++sequencia, 8, 10, QChar('0'));
            // The values follow the order of Boleto's fields. The two empty ones are `pago` and
            // `dataPagamento`; an empty `pago` is what marks the boleto as unpaid.
            boletos[id] = {id,
                           "EMITIDO",
                           nossoNumero,
                           boleto["TituloValor"].AsString(),
                           {},
                           {},
                           pedido.headers.Value("cnpj-cedente"),
                           boleto["SacadoNome"].AsString(),
                           boleto["TituloDataVencimento"].AsString().replace('-', '/'),
                           conta};
            sucesso.Add(
                Json::Object({{"idintegracao", id}, {"situacao", "SALVO"}, {"TituloNossoNumero", nossoNumero}}));
        }
    }
    return Responde(
        Json::Object({{"_status", "sucesso"}, {"_dados", Json::Object({{"_sucesso", sucesso}, {"_falha", falha}})}}));
}

// Expects the mutex to be held by Atende. An unknown id and another beneficiary's id give the same
// false, so the caller cannot tell them apart.
bool BoletoWebLocal::DoCedente(const QString& id, const PeerRequest& pedido) const
{
    if (!boletos.contains(id))
        return false;
    // The homologation's own identity, which sends the agreements' test remittances and reads their returns, reads
    // the boletos that each beneficiary registered for its homologation.
    const bool identidadeDeTeste =
        pedido.headers.Value("cnpj-sh") == CnpjHomologacao && pedido.headers.Value("token-sh") == tokenHomologacao;
    return identidadeDeTeste || boletos[id].cedente == pedido.headers.Value("cnpj-cedente");
}

PeerReply BoletoWebLocal::Consulta(const PeerRequest& pedido) const
{
    Json encontrados = Json::Array();
    // "IdIntegracao=Bw00000001,Bw00000002&x=1" is cut after the name and then at "&", which leaves
    // the two ids. Without the parameter the text is empty and so is the list in the reply.
    const QString ids = pedido.query.section("IdIntegracao=", 1).section('&', 0, 0);
    for (const QString& id : ids.split(',', Qt::SkipEmptyParts)) {
        // Left out without an error: the reply is still a success, with fewer boletos than were
        // asked for.
        if (!DoCedente(id, pedido))
            continue;
        const Boleto& boleto = boletos[id];
        // `pago` alone decides the payment fields and the movement, so they cannot disagree.
        // "true", "false" and "null" are sent as texts, not as JSON values.
        encontrados.Add(Json::Object(
            {{"IdIntegracao", boleto.idintegracao},
             {"idintegracao", boleto.idintegracao},
             {"situacao", boleto.situacao},
             {"TituloNossoNumero", boleto.nossoNumero},
             {"TituloValor", boleto.valor},
             {"PagamentoRealizado", boleto.pago.isEmpty() ? "false" : "true"},
             {"PagamentoValorPago", boleto.pago.isEmpty() ? "0,00" : boleto.pago},
             {"PagamentoData", boleto.pago.isEmpty() ? "null" : boleto.dataPagamento},
             {"PagamentoDataCredito", "null"},
             {"PagamentoValorOutrasDespesas", "2,50"},
             {"TituloNumeroDocumento", boleto.nossoNumero},
             {"CedenteCarteira", "17"},
             {"TituloMovimentos", boleto.pago.isEmpty() ? Json::Array()
                                                        : Json::Array({Json::Object({{"codigo", "6"},
                                                                                     {"mensagem", "Liquidação"},
                                                                                     {"data", boleto.dataPagamento},
                                                                                     {"taxa", "2,50"}})})}}));
    }
    return Responde(Json::Object({{"_status", "sucesso"}, {"_dados", encontrados}}));
}

PeerReply BoletoWebLocal::SolicitaPdf(const PeerRequest& pedido)
{
    QStringList ids;
    bool falha = false;
    const Json solicitados = Json::Parse(pedido.Text())["Boletos"];
    for (const Json& id : solicitados.Items()) {
        ids << id.AsString();
        // `value` gives an empty boleto for an unknown id and does not insert it, so only a known
        // boleto in "FALHA" fails the request. One is enough, and a protocol is issued even then.
        falha = falha || boletos.value(id.AsString()).situacao == "FALHA";
    }
    const QString protocolo = QString("Pr%1").arg(++sequencia, 8, 10, QChar('0'));
    // Just the ids are kept. EntregaPdf reads the boletos when it is called, so the PDF shows them
    // as they are by then.
    protocolos[protocolo] = ids;
    return Responde(Json::Object(
        {{"_status", "sucesso"},
         {"_dados", Json::Object({{"situacao", falha ? "FALHA" : "PROCESSANDO"}, {"protocolo", protocolo}})}}));
}

PeerReply BoletoWebLocal::EntregaPdf(const PeerRequest& pedido) const
{
    // The piece after the last slash: ".../lote/Pr00000002" gives "Pr00000002". A path that ends
    // in a slash gives an empty text, which is answered with 404.
    const QString protocolo = pedido.path.section('/', -1);
    if (!protocolos.contains(protocolo))
        return Erro(404, "Protocolo não encontrado.");
    QStringList linhas;
    // What a user checks against the title: whom it charges, when and how much.
    for (const QString& id : protocolos[protocolo]) {
        const Boleto boleto = boletos.value(id);
        linhas << "Boleto " + id + " nosso numero " + boleto.nossoNumero << "Pagador: " + boleto.sacado
               << "Vencimento: " + boleto.vencimento << "Valor: R$ " + boleto.valor << QString();
    }
    return {PdfSimples(linhas), 200, "application/pdf"};
}

PeerReply BoletoWebLocal::Descarta(const PeerRequest& pedido)
{
    Json descartados = Json::Array();
    const Json ids = Json::Parse(pedido.Text());
    for (const Json& id : ids.Items())
        if (boletos.contains(id.AsString())) {
            // The boleto stays in the map, so Consulta still finds it, but Registra no longer
            // counts it as a duplicate. The test above keeps `[]` from inserting an unknown id.
            boletos[id.AsString()].situacao = "DESCARTADO";
            descartados.Add(Json::Object({{"idintegracao", id.AsString()}}));
        }
    return Responde(Json::Object(
        {{"_status", "sucesso"}, {"_dados", Json::Object({{"_sucesso", descartados}, {"_falha", Json::Array()}})}}));
}

QString BoletoWebLocal::LinhaRetorno(const QString& nossoNumero, const QString& pago, const QString& data)
{
    // LeRetorno splits on the same ";" and line break, so the three must change together. An
    // amount of "0,00" makes a line that confirms the boleto without paying it.
    return nossoNumero + ';' + pago + ';' + data + "\r\n";
}

std::optional<QString> BoletoWebLocal::RetornoDaRemessa(const QString& remessa, const QString& data)
{
    const QStringList linhas = remessa.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts);
    // The test for emptiness is needed because all_of is true for an empty list. One line of the
    // wrong length or beginning refuses the whole text.
    if (linhas.isEmpty() || !std::ranges::all_of(linhas, [](const QString& linha) {
            return linha.size() == LarguraRemessa && linha.startsWith('1');
        }))
        return {};
    QString retorno;
    // Undoes the padding of GeraRemessa. Our-number "123" and value "150,00" were written as "1",
    // 17 spaces, "123", 9 spaces, "150,00"; columns 1 to 20 and the rest, trimmed, give
    // "123;150,00;" and the date.
    for (const QString& linha : linhas)
        retorno +=
            LinhaRetorno(linha.mid(1, ColunasNossoNumero).trimmed(), linha.mid(1 + ColunasNossoNumero).trimmed(), data);
    return retorno;
}

PeerReply BoletoWebLocal::GeraRemessa(const PeerRequest& pedido)
{
    Json sucesso = Json::Array(), falha = Json::Array();
    QString conteudo;
    const Json ids = Json::Parse(pedido.Text());
    for (const Json& id : ids.Items()) {
        // The last argument of rightJustified cuts a text that is too long, so the line keeps its
        // width whatever was registered.
        if (boletos.contains(id.AsString()))
            conteudo += "1" + boletos[id.AsString()].nossoNumero.rightJustified(ColunasNossoNumero, ' ', true) +
                        boletos[id.AsString()].valor.rightJustified(ColunasValor, ' ', true) + "\r\n";
        else
            falha.Add(Json::Object(
                {{"idintegracao", id.AsString()},
                 {"_erro", Json::Object({{"erros", Json::Object({{"idintegracao", "Boleto não encontrado."}})}})}}));
    }
    // When none of the ids is known there is no file, and no number is spent on its name.
    if (!conteudo.isEmpty())
        sucesso.Add(Json::Object({{"arquivo", QString("CB%1.REM").arg(++sequencia, 6, 10, QChar('0'))},
                                  {"remessa", ToBase64(conteudo.toLatin1())},
                                  {"situacao", "GERADA"},
                                  {"mensagem", "Remessa gerada"}}));
    return Responde(
        Json::Object({{"_status", "sucesso"}, {"_dados", Json::Object({{"_sucesso", sucesso}, {"_falha", falha}})}}));
}

PeerReply BoletoWebLocal::RecebeRetorno(const PeerRequest& pedido)
{
    const QString arquivo = Decode(FromBase64(Json::Parse(pedido.Text())["Arquivo"].AsString()));
    const QString protocolo = QString("Rt%1").arg(++sequencia, 8, 10, QChar('0'));
    // Stored unread: a file without usable lines is accepted here too, and gets its answer from
    // LeRetorno.
    retornos[protocolo] = arquivo;
    return Responde(Json::Object({{"_status", "sucesso"}, {"_dados", Json::Object({{"protocolo", protocolo}})}}));
}

PeerReply BoletoWebLocal::LeRetorno(const PeerRequest& pedido)
{
    const QString protocolo = pedido.path.section('/', -1);
    if (!retornos.contains(protocolo))
        return Erro(404, "Protocolo não encontrado.");
    Json conciliados = Json::Array(), naoConciliados = Json::Array();
    for (const QString& linha : retornos[protocolo].split("\r\n", Qt::SkipEmptyParts)) {
        // `value` is used on the fields below because it gives an empty text where a line has
        // fewer than three.
        const QStringList campos = linha.split(';');
        const QString nossoNumero = campos.value(0);
        const auto boleto =
            std::ranges::find_if(boletos, [&](const Boleto& b) { return b.nossoNumero == nossoNumero; });
        if (boleto != boletos.end()) {
            // A line without payment only confirms that the bank has the boleto.
            if (campos.value(1) != "0,00") {
                // Once filled, `pago` makes Consulta report the boleto as paid. Reading the same
                // protocol again sets the same values.
                boleto->pago = campos.value(1);
                boleto->dataPagamento = campos.value(2);
                boleto->situacao = "LIQUIDADO";
            }
            conciliados.Add(Json::Object({{"idIntegracao", boleto->idintegracao}}));
            continue;
        }
        naoConciliados.Add(Json::Object({{"Ocorrencias", Json::Array({"Título não encontrado no BoletoWeb"})},
                                         {"CodigoMovimento", "6"},
                                         {"TituloNossoNumero", nossoNumero},
                                         {"PagamentoValorPago", campos.value(1)},
                                         {"PagamentoData", campos.value(2)},
                                         {"PagamentoRealizado", "true"},
                                         {"PagamentoDataCredito", "null"},
                                         {"TituloNumeroDocumento", nossoNumero},
                                         {"PagamentoValorTaxaCobranca", "1,90"},
                                         {"TituloIdentificacaoEmpresa", nossoNumero}}));
    }
    // The sum is zero when the file had no line to read, and that chooses the second message.
    const QString mensagem = conciliados.Count() + naoConciliados.Count() ? "Retorno lido" : "Arquivo sem títulos";
    return Responde(Json::Object({{"_status", "sucesso"},
                                  {"_dados", Json::Object({{"titulos", conciliados},
                                                           {"titulosNaoConciliados", naoConciliados},
                                                           {"mensagem", mensagem}})}}));
}

// Serves both registers and tells them apart by the address of `cadastro`, so it must be given the
// member map itself, not a copy.
PeerReply BoletoWebLocal::Cadastra(const PeerRequest& pedido, QMap<qint64, QString>& cadastro, const QString& nome)
{
    const Json dados = Json::Parse(pedido.Text());
    if (&cadastro == &contas && dados["ContaCodigoBanco"].AsString().size() != 3)
        return Erro(400, "O campo ContaCodigoBanco é obrigatório.");
    // An agreement names its account by the id that this service gave it, so the account has to be
    // registered first.
    if (&cadastro == &convenios && !contas.contains(dados["Conta"].AsInteger()))
        return Erro(400, "Conta não encontrada para o convênio.");
    qint64 id = 0;
    if (pedido.verb == "POST" && !pedido.path.endsWith('/')) {
        id = ++sequencia;
    } else if (pedido.verb == "PUT") {
        // toLongLong gives 0 for a piece that is no number. The counter's first id is 1, so 0 is
        // not found and gets 404.
        id = pedido.path.section('/', -1).toLongLong();
        if (!cadastro.contains(id))
            return Erro(404, nome + " não encontrado.");
    } else {
        return Erro(404, "Recurso não encontrado.");
    }
    // Keeps the body as it was sent. A PUT replaces the earlier text whole, without merging
    // fields.
    cadastro[id] = pedido.Text();
    return Responde(Json::Object(
        {{"_status", "sucesso"}, {"_mensagem", nome + " salvo."}, {"_dados", Json::Object({{"id", id}})}}));
}
