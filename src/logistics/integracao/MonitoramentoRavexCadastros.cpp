// The route service's master data and orders. Before the service takes an order it must know the customer's type,
// the customer with its state and city, and the products; before a load's vehicle, its type and its owner. Each
// record is registered once and keeps the id that the service answers in its own row.
#include "logistics/integracao/PassosRavex.h"

#include "frame/U_TALVO.h"
#include "logistics/integracao/MonitoramentoRavexCadastros.sql.h"

using sql = MonitoramentoRavexCadastros_sql;
using namespace ravex;

namespace {

// Each call builds a new query, so a step sees the ids that earlier steps have stored since. Hold
// the result in a local when several columns must come from the same reading.
TOpenQuery Pedido(const TMonitoramentoViagens& c)
{
    return CriaQuery(sql::Q_Pedido, {{"SEQUENCIAL_PEDIDO", c.vSequencialPedido}});
}

// Looks at vCodigoCliente, not at the order, so the caller must have set that field first; in the
// order send, semId does it.
TOpenQuery ValidaCliente(const TMonitoramentoViagens& c)
{
    return CriaQuery(sql::Q_ValidaClienteRavex, {{"CODIGO_CLIENTE", c.vCodigoCliente}});
}

// Serves both the loops that walk the order and NoItem, which looks for one item in it. Both the
// company and the order must be set.
TOpenQuery ItensPedido(const TMonitoramentoViagens& c)
{
    return CriaQuery(sql::Q_ItemPedido,
                     {{"CODIGO_EMPRESA", c.vCodigoEmpresa}, {"SEQUENCIAL_PEDIDO", c.vSequencialPedido}});
}

/// What `leitura` makes of the order item being handled: that of the product, or the item itself.
template <class Leitura>
auto NoItem(const TMonitoramentoViagens& c, const char* coluna, double valor, Leitura leitura)
{
    // Opens its own query, so a search made inside a loop over the order's items leaves that
    // loop's position alone.
    auto itens = ItensPedido(c);
    // Eof is tested before the column is read. The exact comparison of doubles relies on the key
    // having been taken from the same column with AsFloat. Where two items share a product, a
    // search by SEQUENCIAL_PRODUTO stops at the first of them.
    while (!itens.Eof() && itens[coluna].AsFloat() != valor)
        itens.Next();
    // The reading runs while the query is still alive and its result is returned by value, so a
    // reader must hand back a value such as a QString and nothing that points into the row.
    return leitura(itens);
}

// Needs vSequencialProduto to name a product of the current order, because the code comes from the
// order's items and not from the product table.
QString CodigoProduto(const TMonitoramentoViagens& c)
{
    return NoItem(c, "SEQUENCIAL_PRODUTO", c.vSequencialProduto,
                  [](const TDataSet& item) { return item["CODIGO_PRODUTO"].AsString(); });
}

// Starts from the vehicle and gives the data of its type, along with the CNPJ_CPF that the carrier
// lookup searches by.
TOpenQuery TipoVeiculo(const TMonitoramentoViagens& c)
{
    return CriaQuery(sql::Q_TipoVeiculo, {{"CODIGO_EQUIPAMENTO", c.vCodigoEquipamento}});
}

// Must be read anew after the type and carrier steps, since its row brings the two ids that the
// vehicle's body needs.
TOpenQuery Veiculo(const TMonitoramentoViagens& c)
{
    return CriaQuery(sql::Q_Veiculo, {{"CODIGO_EQUIPAMENTO", c.vCodigoEquipamento}});
}

/// Stores the id that the reply gives under `membro` in the row that `chave` names.
std::function<void(TMonitoramentoViagens&, const Json&)>
Grava(SqlText comando, std::function<Variant(TMonitoramentoViagens&)> chave, const char* membro = "data")
{
    // The captures are copies because the function is kept in a constant long after Grava has
    // returned; membro is copied as a bare pointer, so pass a string literal. The key is worked
    // out when the reply arrives, not when the step is built. With vCodigoCliente at 12 and a
    // reply whose "data" is 57, the statement runs with ID 57 and CHAVE 12.
    return [comando, chave, membro](TMonitoramentoViagens& c, const Json& resposta) {
        ExecSQL(comando, {{"ID", Membro(resposta, membro)}, {"CHAVE", chave(c)}});
    };
}

// Keeps only the pointer to the member's name, so here too the argument must be a literal.
std::function<QString(const Json&)> DaResposta(const char* membro)
{
    return [membro](const Json& resposta) { return Membro(resposta, membro); };
}

// The line is fixed when the step is built; the reply it is given has no influence on it.
std::function<std::pair<QString, Color>(const HttpResponse&)> Linha(const QString& texto, Color cor)
{
    return [texto, cor](const HttpResponse&) { return std::pair{texto, cor}; };
}

QString Texto(const TField& campo)
{
    return campo.AsString();
}

/// A customer as a reference point; the update leaves its city as the service has it.
Json PontoReferencia(const TDataSet& p)
{
    // Shared by the registration and the update so that both send the same fields. "cidadeId" is
    // left out here, and EnviaPontoReferencia adds it to its own body.
    return Json::Object({{"codigo", Texto(p["CODIGO_CLIENTE"])},
                         {"tipoPessoa", "F"},
                         {"cnPjCpf", Texto(p["CGC"])},
                         {"numeroIdentificacao", Texto(p["INSCRICAO_ESTADUAL"])},
                         {"nome", Texto(p["RAZAO_SOCIAL"])},
                         {"telefone", Texto(p["TELEFONE"])},
                         {"email", Texto(p["E_MAIL"])},
                         {"contato", Texto(p["CONTATO"])},
                         {"endereco", Texto(p["ENDERECO"])},
                         {"complemento", QString()},
                         {"bairro", Texto(p["BAIRRO"])},
                         {"cep", Texto(p["CEP"])},
                         {"latitude", Texto(p["LATITUDE"])},
                         {"longitude", Texto(p["LONGITUDE"])},
                         {"grupoReferenciaId", Texto(p["GRUPOREFERENCIAID"])}});
}

// Must stay above the steps: the constants of one source file are initialised from top to bottom,
// and the steps pass this text to Moldura while they are being built.
const QString Verifique = ", verifique no console de integração";

// A reply that is no success is judged a warning here. The id is stored under
// vSequencialTipoCliente, which semId fills just before this step is run.
const PassoRest GrupoReferencia = Abortivo({
    .progresso = "Enviando Tipo de Cliente...",
    .rotulo = "enviarGrupoReferencia",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // A description already held in the field wins, and the query runs only when that
            // field is empty.
            const QString nome = c.vDescricaoTipoCliente.isEmpty()
                                     ? ValidaCliente(c)["DESCRICAO_TIPO_CLIENTE"].AsString()
                                     : c.vDescricaoTipoCliente;
            return Json::Object({{"nome", nome}}).Text();
        },
    .julga = SeSucesso(Desfecho::Aviso),
    .grava = Grava(sql::GravaTipoCliente, [](TMonitoramentoViagens& c) { return Variant(c.vSequencialTipoCliente); }),
    .rotuloSucesso = "Confirmação de Envio do Grupo de Referência Concluído",
    .identificadorPendente = "Envio de Grupo de Referência Pendente",
    .textoSucesso = "Tipo de Cliente enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha({}, CorLog::Aviso),
    .textoFalha = Moldura("Atenção! Falha no Envio do Grupo de Referência - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return ValidaCliente(c)["TIPO_CLIENTE_INTEGRACAO_RAVEX"].AsString(); },
});

// A customer whose city the service does not know cannot be sent.
const PassoRest EnviaPontoReferencia = Abortivo({
    .progresso = "Enviando Ponto de Referencia...",
    .rotulo = "enviarPontoReferencia",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // One reading serves both the check and the body, so the city that was tested is the
            // one that is sent.
            const auto pedido = Pedido(c);
            // The city lookup lets an order go on when it finds nothing, so the id can still be
            // null at this point. The check stands in the body's builder, so the step ends before
            // there is a body to post.
            if (pedido["ID_CIDADE_RAVEX"].IsNull()) {
                c.Mostra("cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na "
                         "plataforma Ravex e envie novamente.",
                         CorLog::Falha);
                Abort();
            }
            // The base object has no city, so this is where the id just checked enters the body.
            return PontoReferencia(pedido).Set("cidadeId", Texto(pedido["ID_CIDADE_RAVEX"])).Text();
        },
    .grava = Grava(sql::GravaCliente, [](TMonitoramentoViagens& c) { return Variant(c.vCodigoCliente); }),
    .rotuloSucesso = "Envio de Ponto de Referência Concluído",
    .identificadorPendente = "Envio de Ponto de Referência Pendente",
    .textoSucesso = "Ponto de Referência enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio do Ponto de Referência - ", Verifique),
    .chaveDaResposta = DaResposta("data"),
});

// Address and body come from the order's row, while the id is stored under vCodigoCliente, so the
// caller must have set both the order and its customer. The reply to this PUT carries the id under
// "id", not under "data" as the registration's does.
const PassoRest AlteraPontoReferencia = Abortivo({
    .progresso = "Alterando Ponto de Referência...",
    .rotulo = "AlterarPontoReferencia",
    .verbo = "PUT",
    .valorMarcador = [](TMonitoramentoViagens& c) { return Pedido(c)["PONTOREFERENCIAID"].AsString(); },
    .corpo = [](TMonitoramentoViagens& c) { return PontoReferencia(Pedido(c)).Text(); },
    .grava = Grava(
        sql::GravaCliente, [](TMonitoramentoViagens& c) { return Variant(c.vCodigoCliente); }, "id"),
    .rotuloSucesso = "Update de Ponto de Referência Concluído",
    .textoSucesso = "Ponto de Referência alterado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha na Alteração do Ponto de Referência - ", {}),
    .rotuloLog = [](TMonitoramentoViagens& c) { return c.Chave(); },
    .chaveDaResposta = DaResposta("id"),
});

const PassoRest EnviaProduto = Passo({
    .rotulo = "enviarProdutos",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // The search goes by product, so the first item that has it supplies the description,
            // unit and weights.
            return NoItem(c, "SEQUENCIAL_PRODUTO", c.vSequencialProduto, [](const TDataSet& item) {
                return Json::Object({{"codigo", Texto(item["CODIGO_PRODUTO"])},
                                     {"descricao", Texto(item["DESCRICAO"])},
                                     {"unidade", Texto(item["UNIDADE_MEDIDA_INDEA"])},
                                     {"pesoLiquido", Texto(item["PESO_LIQUIDO"])},
                                     {"pesoBruto", Texto(item["PESO_BRUTO"])}})
                    .Text();
            });
        },
    .grava =
        [](TMonitoramentoViagens& c, const Json& resposta) {
            // Storing the id is what makes a later item of the same product skip the send. The
            // message is shown here, and not through a fixed success text, because it carries the
            // product's code.
            ExecSQL(sql::GravaProduto, {{"ID", Membro(resposta)}, {"CHAVE", c.vSequencialProduto}});
            c.Mostra("Produto: " + CodigoProduto(c) + " enviado com sucesso!", CorLog::Sucesso);
        },
    .rotuloSucesso = "Envio de Produto Concluído",
    .identificadorPendente = "Envio de Produto Pendente",
    .textoFalha = Moldura("Atenção! Falha no Envio do Produto - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return CodigoProduto(c); },
});

// The id is stored under the type's code, read from the query at that moment, and not under the
// vehicle's.
const PassoRest EnviaTipoVeiculo = Abortivo({
    .progresso = "Enviando Tipo Veículo...",
    .rotulo = "enviarTipoVeiculo",
    .corpo =
        [](TMonitoramentoViagens& c) {
            const auto tipo = TipoVeiculo(c);
            return Json::Object({{"nome", Texto(tipo["NOME"])},
                                 {"peso", Texto(tipo["PESO"])},
                                 {"cubagem", Texto(tipo["CUBAGEM"])},
                                 {"tara", Texto(tipo["TARA"])},
                                 {"descricao", QString()},
                                 {"ehCavalo", false}})
                .Text();
        },
    .grava = Grava(sql::GravaTipoFrota, [](TMonitoramentoViagens& c) { return TipoVeiculo(c)["CODIGO_TIPO"].Value(); }),
    .rotuloSucesso = "Envio de Tipo Veículo Concluído",
    .identificadorPendente = "Envio de Tipo Veículo Pendente",
    .textoSucesso = "Tipo Veículo enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio do Tipo Veículo - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return TipoVeiculo(c)["CODIGO_TIPO"].AsString(); },
});

// Searches by the CNPJ_CPF in the type query but stores the id under the owner's code from the
// vehicle query, so vCodigoEquipamento must stay the same throughout the step. The verdict looks
// at the HTTP response alone: whatever is not a success becomes a warning, so an unknown carrier
// does not count as a failure.
const PassoRest LocalizaTransportadora = Abortivo({
    .progresso = "Localizando Transportadora...",
    .rotulo = "localizarTransportadora",
    .verbo = "GET",
    .valorMarcador = [](TMonitoramentoViagens& c) { return TipoVeiculo(c)["CNPJ_CPF"].AsString(); },
    .julga = [](const HttpResponse& resposta,
                const Json&) { return Sucesso(resposta) ? Desfecho::Sucesso : Desfecho::Aviso; },
    .grava =
        [](TMonitoramentoViagens& c, const Json& resposta) {
            // A warning does not end the load, so the step's result cannot tell found from not
            // found. This flag does, and it is raised only here, when there is an id to store.
            c.vExisteTransportadora = true;
            ExecSQL(sql::GravaProprietario,
                    {{"ID", Membro(resposta, "id")}, {"CHAVE", Veiculo(c)["CODIGO_PROPRIETARIO"].Value()}});
        },
    .identificadorPendente = "Consulta de Transportadora Pendente",
    .textoSucesso = "Atualização Transportadora enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha({}, CorLog::Aviso),
    .textoFalha = Moldura("Atenção! Falha na Consulta da Transportadora - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return Veiculo(c)["CODIGO_PROPRIETARIO"].AsString(); },
    .rotuloDaResposta = DaResposta("id"),
});

// Must stay above AlteraVeiculo, which copies its store function, success text, log key and reply
// label from this constant during initialisation.
const PassoRest EnviaVeiculo = Abortivo({
    .progresso = "Enviando Veículo",
    .rotulo = "enviarVeiculo",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // Read when the body is built, so the carrier and type ids are those that the
            // preceding steps have stored.
            const auto v = Veiculo(c);
            return Json::Object({{"transportadoraId", Texto(v["TRANSPORTADORID"])},
                                 {"tipoVeiculoId", Texto(v["TIPOVEICULOID"])},
                                 {"frota", Texto(v["FROTA"])},
                                 {"placa", Texto(v["PLACA"])},
                                 {"peso", Ponto(v["PESO"])},
                                 {"cubagem", Texto(v["CUBAGEM"])},
                                 {"tara", Ponto(v["TARA"])},
                                 {"eixos", Texto(v["TIPO_RODADO"])},
                                 {"spot", false},
                                 {"estrangeiro", false}})
                .Text();
        },
    .grava = Grava(sql::GravaEquipamento, [](TMonitoramentoViagens& c) { return Variant(c.vCodigoEquipamento); }),
    .identificadorPendente = "Envio de Veículo Pendente",
    .textoSucesso = "Veículo enviado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha no Envio do Veículo - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return FloatToStr(c.vCodigoEquipamento); },
    .rotuloDaResposta = DaResposta("data"),
});

// The update names the vehicle by its own id at the service.
const PassoRest AlteraVeiculo = Abortivo({
    .progresso = "Enviando Atualização Veículo...",
    .rotulo = "alterarVeiculo",
    .verbo = "PUT",
    .valorMarcador = [](TMonitoramentoViagens& c) { return Veiculo(c)["EQUIPAMENTOID"].AsString(); },
    .corpo =
        [](TMonitoramentoViagens& c) {
            // The update sends fewer fields than the registration: no plate, carrier, axles or
            // foreign flag. A new owner therefore does not reach the service by this step.
            const auto v = Veiculo(c);
            return Json::Object({{"tipoVeiculoId", Texto(v["TIPOVEICULOID"])},
                                 {"frota", Texto(v["FROTA"])},
                                 {"peso", Texto(v["PESO"])},
                                 {"cubagem", Texto(v["CUBAGEM"])},
                                 {"tara", Texto(v["TARA"])},
                                 {"spot", true}})
                .Text();
        },
    .grava = EnviaVeiculo.grava,
    .identificadorPendente = "Atualização de Veículo Pendente",
    .textoSucesso = EnviaVeiculo.textoSucesso,
    .corSucesso = CorLog::Sucesso,
    .textoFalha = Moldura("Atenção! Falha na Atualização do Veículo - ", Verifique),
    .chaveLog = EnviaVeiculo.chaveLog,
    .rotuloDaResposta = EnviaVeiculo.rotuloDaResposta,
});

/// The delivery place's ids when the order goes to one that has its own state, else the customer's.
std::function<void(TMonitoramentoViagens&, const Json&)> GravaLugar(SqlText local, SqlText cliente)
{
    return [local, cliente](TMonitoramentoViagens& c, const Json& resposta) {
        const auto pedido = Pedido(c);
        // Both conditions are needed, since the mark alone gives no row to write to. With
        // "localEntrega" and delivery place 8, the id goes to place 8; with another mark, or with
        // no delivery place, it goes to the order's customer.
        const bool noLocal =
            pedido["IDENTIFICAUF"].AsString() == "localEntrega" && !pedido["SEQUENCIAL_LOCAL_ENTREGA"].IsNull();
        // The same flag picks the statement and its key. Keep the two choices together, or an id
        // could be written to a customer under a delivery place's number.
        ExecSQL(noLocal ? local.Text() : cliente.Text(),
                {{"ID", Membro(resposta, "id")},
                 {"CHAVE", noLocal ? pedido["SEQUENCIAL_LOCAL_ENTREGA"].Value() : pedido["CODIGO_CLIENTE"].Value()}});
    };
}

QString ChavePedido(TMonitoramentoViagens& c)
{
    return FloatToStr(c.vSequencialPedido);
}

/// A lookup that finds nothing is no failure: the order goes on without the id. A reply that is JSON but no object
/// is one, and stores nothing.
Desfecho JulgaBusca(const HttpResponse& resposta, const Json& objeto)
{
    // Has to come before the verdict: a success status would otherwise let a reply of the wrong
    // shape through to GravaLugar, which reads "id" from it.
    ExigeObjetoOuNada(resposta, objeto);
    return SeSucesso(Desfecho::Aviso)(resposta, objeto);
}

const PassoRest BuscaEstado = Passo({
    .progresso = "Buscando Estado...",
    .rotulo = "ObterEstado",
    .verbo = "GET",
    .julga = JulgaBusca,
    .grava = GravaLugar(sql::GravaEstadoLocal, sql::GravaEstadoCliente),
    .rotuloSucesso = "ObterEstado",
    .identificadorPendente = "Localiza ObterEstado Pendente",
    .textoSucesso = "Estado encontrado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha("Estado não encontrada", CorLog::Destaque),
    .textoFalha = Moldura("Atenção! Falha no ObterEstado - ", Verifique),
    .chaveLog = ChavePedido,
    .recursoSinaliza = true,
    .falhaMarcaErro = true,
    .endereco =
        [](TMonitoramentoViagens& c, QString url) {
            // Fills both placeholders of the configured address: with UF "SP", ":sigla" becomes SP
            // and ":pais" becomes Brasil. A placeholder that the address lacks is simply passed
            // over.
            return url.replace(":sigla", UrlEncode(Pedido(c)["UF"].AsString())).replace(":pais", "Brasil");
        },
    .verificaTudo = true,
});

const PassoRest BuscaCidade = Passo({
    .progresso = "Buscando Cidade...",
    .rotulo = "obterCidade",
    .verbo = "GET",
    .julga = JulgaBusca,
    .grava = GravaLugar(sql::GravaCidadeLocal, sql::GravaCidadeCliente),
    .rotuloSucesso = "ObterCidade",
    .identificadorPendente = "Localiza Entrega Pendente",
    .textoSucesso = "Cidade encontrado com sucesso...",
    .corSucesso = CorLog::Sucesso,
    .aviso = Linha("Cidade não encontrada", CorLog::Destaque),
    .textoFalha = Moldura("Atenção! Falha no Localiza Entrega - ", Verifique),
    .chaveLog = ChavePedido,
    .recursoFalha = "BuscarEstado",
    .recursoSinaliza = true,
    .falhaMarcaErro = true,
    // The state is read again, as the state lookup may just have stored it.
    .endereco =
        [](TMonitoramentoViagens& c, QString url) {
            const auto pedido = Pedido(c);
            // City names hold spaces and accents, as in "São Paulo", so the name must be encoded
            // before it enters the address.
            return url.replace(":estadoId", UrlEncode(pedido["ID_UF_RAVEX"].AsString()))
                .replace(":nome", UrlEncode(pedido["CIDADE"].AsString()));
        },
    .verificaTudo = true,
    .progressoAposVerificacao = true,
});

/// The order's weight is that of all its products; its first product's alone would give the provider a lighter order.
QString PesoPedido(const TMonitoramentoViagens& c)
{
    // The sum is kept unrounded and formatted once at the end: products of 10.5 and 4.25 give
    // 14.75. With no rows the total stays 0.
    double total = 0;
    for (TDataSet& produto :
         CriaQuery(sql::Q_Peso, {{"CODIGO_EMPRESA", c.vCodigoEmpresa}, {"SEQUENCIAL_PEDIDO", c.vSequencialPedido}}))
        total += produto["PESO_BRUTO"].AsFloat();
    return FormatPlain(total, 2);
}

// An order or an item that fails is shown and ends the send there, without ending the command: only its resource
// checks do.
const PassoRest EnviaPedido = Passo({
    .progresso = "Enviando Pedido",
    .rotulo = "enviarPedido",
    .corpo =
        [](TMonitoramentoViagens& c) {
            // PONTOREFERENCIAID is there only once the customer is registered, so this step has to
            // follow the customer's.
            const auto pedido = Pedido(c);
            const QString peso = PesoPedido(c);
            return Json::Object({{"numero", Texto(pedido["SEQUENCIAL_PEDIDO"])},
                                 {"estimativaEntrega", Data(pedido["DATA_ENTREGA"].AsDateTime())},
                                 {"dataPedido", Data(pedido["DATA_EMISSAO"].AsDateTime())},
                                 {"pesoBruto", peso},
                                 {"pesoLiquido", peso},
                                 {"valorPedido", Ponto(pedido["VALOR"])},
                                 {"observacoes", Texto(pedido["OBSERVACAO"])},
                                 {"unidadeId", c.ParametroRavex("ID_EMPRESA_RAVEX")},
                                 {"pontoReferenciaId", Texto(pedido["PONTOREFERENCIAID"])}})
                .Text();
        },
    .grava = Grava(sql::GravaPedido, [](TMonitoramentoViagens& c) { return Variant(c.vSequencialPedido); }),
    .rotuloSucesso = "Confirmação de Envio do Pedido Concluído",
    .identificadorPendente = "Envio de Pedido Pendente",
    .textoFalha = Moldura("Atenção! Falha no Envio do Pedido - ", ", verique no console de integração"),
    .chaveDaResposta = DaResposta("data"),
});

// Posts to an address that contains the order's id at the service, so the order must have been
// accepted and its id stored first.
const PassoRest EnviaItemPedido = Passo({
    .rotulo = "enviarItensPedido",
    .marcador = ":id_pedido",
    .valorMarcador =
        [](TMonitoramentoViagens& c) {
            // Finds the item by its own key; the column it then reads belongs to the whole order
            // and would be the same from another of its items.
            return NoItem(c, "SEQUENCIAL_ITEM_PEDIDO", c.vSequencialItemPedido,
                          [](const TDataSet& item) { return item["PED_INTEGRACAO_RAVEX"].AsString(); });
        },
    .corpo =
        [](TMonitoramentoViagens& c) {
            // The search goes by item, not by product: two items of one product may differ in
            // quantity and price, and a search by product would send the first one twice.
            return NoItem(c, "SEQUENCIAL_ITEM_PEDIDO", c.vSequencialItemPedido, [](const TDataSet& item) {
                return Json::Object({{"quantidade", Texto(item["QUANTIDADE"])},
                                     {"valorUnitario", Ponto(item["VALOR_UNITARIO"])},
                                     {"produtoId", Texto(item["PROD_INTEGRACAO_RAVEX"])}})
                    .Text();
            });
        },
    .julga = SeSucesso(Desfecho::Negado),
    .grava =
        [](TMonitoramentoViagens& c, const Json& resposta) {
            // The id is stored item by item, so a send that breaks off half-way can be resumed
            // without repeating the items already taken.
            ExecSQL(sql::GravaItemPedido, {{"ID", Membro(resposta)}, {"CHAVE", c.vSequencialItemPedido}});
            c.Mostra("Itens do Pedido: " + FloatToStr(c.vSequencialItemPedido) + " enviado com sucesso...",
                     CorLog::Sucesso);
        },
    .rotuloSucesso = "Confirmação de Envio de Itens do Pedido Concluído",
    .identificadorPendente = "Envio de Itens do Pedido Pendente",
    .textoFalha = Moldura("Atenção! Falha no Envio de Itens do Pedido - ", Verifique),
    .chaveLog = [](TMonitoramentoViagens& c) { return FloatToStr(c.vSequencialItemPedido); },
    .negativa = {.registro = Negativa::Registro::Nenhum, .marcaErro = false, .resposta = false},
});

} // namespace

// Reads the row of the company in vCodigoEmpresa, with a query on each call.
QString TMonitoramentoViagens::ParametroRavex(const char* coluna) const
{
    return BuscaCampo("TALVO_VEN.PARAMETROS", coluna, "CODIGO_EMPRESA", vCodigoEmpresa).AsString();
}

bool TMonitoramentoViagens::enviarGrupoReferencia(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(GrupoReferencia, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarPontoReferencia(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaPontoReferencia, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::alterarPontoReferencia(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(AlteraPontoReferencia, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarProdutos(qint64 AIdAPI, const QString& ARecurso)
{
    // Shown here because the text depends on the product, whereas a step's progress text is fixed.
    Mostra("Enviando Produto: " + CodigoProduto(*this), CorLog::Progresso);
    return ExecutaPasso(EnviaProduto, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarTipoVeiculo(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaTipoVeiculo, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::localizarTransportadora(qint64 AIdAPI, const QString& ARecurso)
{
    // Cleared before the lookup, which only ever raises it; otherwise a carrier found for an
    // earlier vehicle would count for this one.
    vExisteTransportadora = false;
    return ExecutaPasso(LocalizaTransportadora, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarVeiculoRavex(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaVeiculo, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::alterarVeiculoRavex(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(AlteraVeiculo, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::ObterEstado(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(BuscaEstado, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::ObterCidade(qint64 AIdAPI, const QString& ARecurso)
{
    // Once an error is marked, the city is not looked up and the false result ends the order's
    // send.
    return !vErro && ExecutaPasso(BuscaCidade, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarPedido(qint64 AIdAPI, const QString& ARecurso)
{
    return ExecutaPasso(EnviaPedido, AIdAPI, ARecurso);
}

bool TMonitoramentoViagens::enviarItensPedido(qint64 AIdAPI, const QString& ARecurso)
{
    Mostra("Enviando Item: " + FloatToStr(vSequencialItemPedido), CorLog::Progresso);
    return ExecutaPasso(EnviaItemPedido, AIdAPI, ARecurso);
}

// Each step runs only while its id is missing, so a repeated send picks up where the last one
// stopped. If the third of five items fails, the next run finds the customer, products, order and
// first two items registered and begins at the third. The sequence matters: the customer needs the
// city, the order needs the customer, and the items need the order and the products.
bool TMonitoramentoViagens::EnviaPedidoRavex(qint64 AIdAPI)
{
    const QString numero = FloatToStr(vSequencialPedido);
    Mostra("Integrando Pedido " + numero + "...", CorLog::Progresso);
    // The customer and its type, read again before each step that may register them.
    const auto semId = [this](const char* coluna) {
        // Besides answering whether the column is null, this sets the customer and type keys that
        // the steps store their ids under. It must therefore run before the step, which the order
        // of the && operands ensures.
        vCodigoCliente = Pedido(*this)["CODIGO_CLIENTE"].AsFloat();
        const auto valida = ValidaCliente(*this);
        vSequencialTipoCliente = valida["SEQUENCIAL_TIPO_CLIENTE"].AsFloat();
        return valida[coluna].IsNull();
    };
    if (semId("TIPO_CLIENTE_INTEGRACAO_RAVEX") && !enviarGrupoReferencia(AIdAPI, "enviarGrupoReferencia"))
        return false;

    // One reading decides which lookups are needed. It is not refreshed after the state lookup,
    // because the city step reads the order again for itself.
    const auto lugar = Pedido(*this);
    if (lugar["ID_CIDADE_RAVEX"].IsNull()) {
        // The city's address needs the state's id, so a missing state is looked up first; a known
        // one leads straight to the city.
        if (lugar["ID_UF_RAVEX"].IsNull() && !ObterEstado(AIdAPI, "obterEstado"))
            return false;
        if (!ObterCidade(AIdAPI, "obterCidade"))
            return false;
    } else
        Mostra("Cidade e Estado já parametrizados...", CorLog::Progresso);

    // Comes after the place lookups because the customer's body needs the city id they may have
    // stored.
    if (semId("CLIENTE_INTEGRACAO_RAVEX") && !enviarPontoReferencia(AIdAPI, "enviarPontoReferencia"))
        return false;

    for (TDataSet& item : ItensPedido(*this)) {
        // Tells the product step and its messages which item of the order is meant.
        vSequencialProduto = item["SEQUENCIAL_PRODUTO"].AsFloat();
        // Two items of one product register it once.
        const bool registrado =
            !BuscaCampo("TALVO_VEN.PRODUTO", "ID_INTEGRACAO_RAVEX", "SEQUENCIAL_PRODUTO", vSequencialProduto).IsNull();
        // The answer comes from the product table and not from the item's row, since the items
        // were queried before this loop began storing ids.
        if (!registrado && !enviarProdutos(AIdAPI, "enviarProdutos"))
            return false;
    }

    // An order that already has its id is not sent again, only its remaining items are.
    if (Pedido(*this)["PED_INTEGRACAO_RAVEX"].IsNull() && !enviarPedido(AIdAPI, "enviarPedido"))
        return false;

    int itens = 0, total = 0;
    // Queried again and not reused from the product loop, so the rows are read after the products
    // and the order were registered.
    for (TDataSet& item : ItensPedido(*this)) {
        vSequencialItemPedido = item["SEQUENCIAL_ITEM_PEDIDO"].AsFloat();
        // The expected count comes with each row, so it is known only once a row has been read.
        total = item["TOTAL_REGISTRO"].AsInteger();
        if (item["ITEM_INTEGRACAO_RAVEX"].IsNull() && !enviarItensPedido(AIdAPI, "enviarItensPedido"))
            return false;
        // Counts items registered earlier as well as those sent now: of three items with one
        // already registered, two are sent and the count still reaches 3.
        ++itens;
    }
    if (itens == total) {
        const auto integracao = CriaQuery(sql::Q_PedidoIntegracao, {{"SEQUENCIAL_PEDIDO", vSequencialPedido}});
        // An order without an integration row gets one with a new sequence number. An existing row
        // is updated unless its status is already "E", in which case it is left as it is.
        if (integracao.IsEmpty())
            ExecSQL(sql::InserePedidoIntegracao, {{"ID_PEDIDO_INTEGRACAO", Sequence("talvo_ven.sq_pedido_integracao")},
                                                  {"SEQUENCIAL_PEDIDO", vSequencialPedido}});
        else if (integracao["SITUACAO_INTEGRACAO"].AsString() != "E")
            ExecSQL(sql::MarcaPedidoIntegrado, {{"SEQUENCIAL_PEDIDO", vSequencialPedido}});
        Mostra("Pedido " + numero + " integrado com sucesso...", CorLog::Sucesso);
    }
    Mostra("....................................", CorLog::Progresso);
    return true;
}

QString TMonitoramentoViagens::OperacaoEnviaPedido(qint64 AIdAPI, const QString& AIntegracao)
{
    // The flag belongs to the object and outlives a command, so an error from an earlier one would
    // otherwise stop this one at once.
    vErro = false;
    // Parameters are checked before authentication is tried. vErro is tested last, so that an
    // error marked during either call stops the command even when both returned true.
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate") || vErro)
        return {};
    for (const Variant& pedido : SelectColumn(sql::PedidosDaChave)) {
        vSequencialPedido = pedido.AsFloat();
        // A false result ends the whole list: with orders 1, 2 and 3 and a failure in 2, order 3
        // is not tried, while order 1 keeps the ids it has stored.
        if (!EnviaPedidoRavex(AIdAPI))
            break;
    }
    // The text is empty on every path; what happened is told through the messages that the steps
    // show.
    return {};
}

// The vehicle must already be in vCodigoEquipamento. Type, carrier and vehicle go in that
// sequence, because the vehicle's body names the ids of the other two.
QString TMonitoramentoViagens::OperacaoEnviaCarga(qint64 AIdAPI, const QString& AIntegracao)
{
    vErro = false;
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, "Authenticate") || vErro)
        return {};
    // Read before the type is sent, so its id column may be out of date afterwards; past that
    // check only CNPJ_CPF is used.
    const auto tipo = TipoVeiculo(*this);
    if (tipo["ID_INTEGRACAO_RAVEX"].IsNull() && !enviarTipoVeiculo(AIdAPI, "enviarTipoVeiculo"))
        return {};
    veiculoCarga = FloatToStr(vCodigoEquipamento);
    // Needed although the lookup clears the flag too, because a vehicle without a CNPJ_CPF skips
    // the lookup altogether.
    vExisteTransportadora = false;
    // Without a document there is nothing to search by, so the vehicle goes on without a lookup. A
    // carrier that is not found only brings a warning, while a lookup that returns false ends the
    // load here.
    if (!tipo["CNPJ_CPF"].IsNull()) {
        if (!localizarTransportadora(AIdAPI, "localizarTransportadora"))
            return {};
        if (!vExisteTransportadora)
            Mostra("Transportadora não localizada", CorLog::Aviso);
    }
    // The vehicle goes with its owner's id as the lookup has just stored it.
    if (Veiculo(*this)["EQUIPAMENTOID"].IsNull())
        enviarVeiculoRavex(AIdAPI, "enviarVeiculo");
    // The result of the vehicle's send is not looked at, since no later step depends on it.
    return {};
}
