// The send of a load list to the freight platform, judged against the request written by hand for an invoice of the
// sample company and compared as canonical XML by xmllint; which invoice closes the load; and the refusals.
#include "logistics/fretes/tests/MultiCTe.h"

#include "services/cargo/tests/Plataforma.h"

namespace {

using namespace plataforma;

/// Load list 60 goes out on the fleet's tractor FRI4A21 with its trailer FRG2B34, driven by Helena Prado Martins
/// (employee 11), 185 km; the parties' addresses are those of the postal codes of Presidente Prudente.
struct MultiCTeEnvio : MultiCTe {
    // The base constructor has already inserted load list 60 and pointed the API at the loopback,
    // so these updates only complete existing rows with what the handwritten request expects.
    MultiCTeEnvio()
    {
        plataforma.ExigeToken(Token);
        // The plates are stored with a hyphen and with a blank, while the request must carry
        // FRI4A21 and FRG2B34. The distance comes from the odometer: 1185 - 1000 = 185.
        Sql("UPDATE TALVO_VEN.ROMANEIO SET PLACA_VEICULO = 'FRI-4A21', PLACA_CARRETA = 'FRG 2B34', UF_PLACA = 'SP', "
            "CODIGO_MOTORISTA = 11, KM_INICIAL = 1000, KM_FINAL = 1185, TIPO_TRANSPORTE = 'TE' "
            "WHERE SEQUENCIAL_ROMANEIO = 60");
        // The blanks around the street are deliberate: the expected request has it trimmed.
        Sql("UPDATE TALVO_VEN.ENTIDADE SET ENDERECO = ' Rua das Paineiras ', BAIRRO = 'Centro', "
            "CIDADE = 'Presidente Prudente' WHERE ID_ENTIDADE = 5104");
        Sql("UPDATE TALVO_FIS.EMPRESA SET ENDERECO = 'Rodovia do Jatobá', BAIRRO = 'Distrito Industrial', "
            "CIDADE = 'Presidente Prudente' WHERE CODIGO_EMPRESA = 1");
        Sql("UPDATE TALVO_VEN.TRANSPORTADORA SET ENDERECO = 'Rodovia do Jatobá', NUMERO = '3800', "
            "BAIRRO = 'Distrito Industrial', CIDADE = 'Presidente Prudente', LIBERACAO_PAGAMENTO = 1 "
            "WHERE SEQUENCIAL_TRANSPORTADORA = 301");
        // Product 5 gets conservation type 2 and the others type 1; the expected request names
        // cargo type 2, CONGELADO, for the whole load.
        Sql("UPDATE TALVO_VEN.PRODUTO SET ID_TIPO_CONSERVACAO = DECODE(SEQUENCIAL_PRODUTO, 5, 2, 1)");
        // Order 2 is loaded first, order 6 second and the remaining orders third. The expected
        // delivery order is derived from this, so changing it changes OrdemEntrega.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 2, 1, 6, 2, 3)");
    }

    /// The NF-e's items: a picanha by the box, and a hindquarter by its weight.
    void Itens(int nota)
    {
        // Item ids derive from the invoice, so several invoices can be filled without a clash:
        // 9001 gets 90011 and 90012. The totals agree with quantity times price: 8 x 62.9 = 503.2
        // and 118.25 x 24.8 = 2932.6.
        Sql(QString(
                "INSERT INTO TALVO_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_MATERIAL, CODIGO_PRODUTO, "
                "DESCRICAO, UNIDADE, QUANTIDADE, VALOR_UNITARIO, TOTAL_ITEM) "
                "SELECT %1 * 10 + 1, %1, 901, '1001', 'Picanha Resfriada', 'KG', 8, 62.9, 503.2 FROM DUAL UNION ALL "
                "SELECT %1 * 10 + 2, %1, 905, '2001', 'Traseiro Bovino com Osso', 'KG', 118.25, 24.8, 2932.6 "
                "FROM DUAL")
                .arg(nota));
    }

    // It filters all that the loopback has recorded since the test began, in order of arrival.
    // Counts therefore add up over several clicks, and back() is the latest request.
    std::vector<PeerRequest> Pedidos(const QString& operacao)
    {
        std::vector<PeerRequest> pedidos;
        for (const PeerRequest& pedido : plataforma.Peer().Requests())
            if (OperacaoDoPedido(pedido) == operacao)
                pedidos.push_back(pedido);
        return pedidos;
    }
    /// Whether each load request closed the load, in the order sent.
    std::vector<QString> Fechamentos()
    {
        // The three cuts take the text after the opening tag's name, then what follows the end of
        // that tag, then what precedes the next tag. This works whatever namespace attribute the
        // tag carries, and leaves "true" or "false".
        std::vector<QString> fechamentos;
        for (const PeerRequest& pedido : Pedidos("AdicionarCarga"))
            fechamentos.push_back(
                pedido.Text().section("<FecharCargaAutomaticamente", 1).section('>', 1).section('<', 0, 0));
        return fechamentos;
    }
    QStringList Log()
    {
        // Each row becomes one text: invoice id, situation, whether it is still to be resolved,
        // the platform's message and the identifier. Ordering by id keeps comparisons stable.
        return SqlRows("SELECT CHAVE || '|' || SITUACAO || '|' || RESOLVE_INTEGRACAO || '|' || MENSAGEM_RETORNO || "
                       "'|' || IDENTIFICADOR FROM TALVO_MAT.INTEGRACAO_LOG ORDER BY ID_INTEGRACAO_LOG");
    }
};

/// Canonical XML refuses a relative namespace such as the token header's, which is named absolutely for the comparison.
QByteArray Canonico(QString xml)
{
    // The request sent and the expected one both pass through here, so the renaming cannot hide a
    // difference between them. The parameter is a copy because replace edits in place.
    return Canonical(xml.replace("xmlns=\"Token\"", "xmlns=\"urn:token\""));
}

// City and IBGE code are fixed because all the parties are in the same city. Canonical XML does
// not reorder elements, so here and in the builders below the order of the fields is part of what
// is tested.
QString Endereco(const QString& bairro, const QString& cep, const QString& ie, const QString& rua,
                 const QString& numero)
{
    return E("Endereco", EP,
             E("Bairro", EL, bairro) + E("CEP", EL, cep) +
                 E("Cidade", EL, E("Descricao", OV, "Presidente Prudente") + E("IBGE", OV, "3541406")) +
                 E("InscricaoEstadual", EL, ie) + E("Logradouro", EL, rua) + E("Numero", EL, numero));
}

/// The request of invoice 5120 of order 2, written from the mapping of an invoice to the platform's load. Order 2 is
/// loaded first of the list's two orders, so it is delivered second.
QString EsperadoNota5120()
{
    // The state registration appears twice, inside the address and again as RGIE, and both must
    // hold the same value.
    const QString destinatario =
        E("Destinatario", WC,
          E("CPFCNPJ", EP, "37450928000188") + E("ClienteExterior", EP, "false") + E("CodigoAtividade", EP, "3") +
              Endereco("Centro", "19010080", "562038488118", "Rua das Paineiras", "733") +
              E("NumeroCartaoCIOT", EP, "0") + E("RGIE", EP, "562038488118") +
              E("RazaoSocial", EP, "Casa de Carnes Três Irmãos Ltda") + E("TipoPessoa", EP, "Juridica"));
    // Only what differs between the two items is a parameter. The dimensions are expected as 0,
    // the lots as an empty element and the unit as KG.
    const auto produto = [](const QString& codigo, const QString& grupo, const QString& nomeGrupo,
                            const QString& descricao, const QString& liquido, const QString& bruto,
                            const QString& quantidade, const QString& unitario) {
        return E("Produto", ED,
                 E("Altura", ED, "0") + E("CodigoGrupoProduto", ED, grupo) + E("CodigoProduto", ED, codigo) +
                     E("DescricaoGrupoProduto", ED, nomeGrupo) + E("DescricaoProduto", ED, descricao) +
                     E("Largura", ED, "0") + E("MetroCubito", ED, "0") + E("PesoLiquidoUnitario", ED, liquido) +
                     E("PesoUnitario", ED, bruto) + E("ProdutoLotes", ED, "") + E("Quantidade", ED, quantidade) +
                     E("UnidadeMedida", ED, "KG") + E("ValorUnitario", ED, unitario));
    };
    // The codes are those of the product, 1001 and 2001, not the material codes 901 and 905 of the
    // same rows. Quantities and prices are those that Itens inserts, written without trailing
    // zeros.
    const QString produtos =
        produto("1001", "1", "Cortes Desossados", "Picanha Resfriada", "20", "21", "8", "62.9") +
        produto("2001", "2", "Carne com Osso", "Traseiro Bovino com Osso", "60", "60", "118.25", "24.8");
    // Of the three parties, only the sender asks the platform to update its address.
    const QString remetente = E(
        "Remetente", WC,
        E("AtualizarEnderecoPessoa", EP, "true") + E("CPFCNPJ", EP, "48217365000107") + E("CodigoAtividade", EP, "2") +
            Endereco("Distrito Industrial", "19053205", "562000374110", "Rodovia do Jatobá", "4500") +
            E("NomeFantasia", EP, "Vale do Jatobá") + E("NumeroCartaoCIOT", EP, "0") + E("RGIE", EP, "562000374110") +
            E("RazaoSocial", EP, "Frigorífico Vale do Jatobá Ltda") + E("TipoPessoa", EP, "Juridica"));
    // The automatic payment release is true because the fixture sets LIBERACAO_PAGAMENTO to 1, and
    // the street and number also come from that update.
    const QString transportadora =
        E("TransportadoraEmitente", WC,
          E("CNPJ", EP, "26541839000120") +
              Endereco("Distrito Industrial", "19053205", "562111370118", "Rodovia do Jatobá", "3800") +
              E("LiberacaoParaPagamentoAutomatico", EP, "true") + E("NomeFantasia", EP, "Rota Fria") +
              E("RNTRC", EP, "04718233") + E("RazaoSocial", EP, "Transportes Rota Fria Ltda"));
    // Both carry the trailer's model: with trailers the tractor travels under the last one's.
    const auto veiculo = [](const QString& ns, const QString& tipo, const QString& placa, const QString& renavam,
                            const QString& rodado, const QString& reboques) {
        // Tractor and trailer share this layout but not the namespace of its fields, hence the
        // parameter. The trailers stand between RNTC and Renavam; the trailer itself passes an
        // empty text there, so nothing is nested in it.
        return E("Ativo", ns, "true") + E("CapacidadeKG", ns, "27000") +
               E("ModeloVeicular", ns,
                 E("CodigoIntegracao", EC, "SRF") + E("Descricao", EC, "SEMIRREBOQUE FRIGORIFICO") +
                     E("TipoModeloVeicular", EC, "Reboque")) +
               E("Placa", ns, placa) + E("RNTC", ns, "04718233") + reboques + E("Renavam", ns, renavam) +
               E("TipoCarroceria", ns, "FechadaBau") + E("TipoPropriedadeVeiculo", ns, "Terceiros") +
               E("TipoRodado", ns, rodado) + E("TipoVeiculo", ns, tipo) + E("UF", ns, "SP");
    };
    // The trailer is built first because its finished XML is placed inside the tractor's.
    const QString reboques =
        E("Reboques", EV, E("Veiculo", "", veiculo("", "Reboque", "FRG2B34", "05566778899", "NaoAplicavel", "")));
    const QString tracao =
        E("Veiculo", WC, veiculo(EV, "Tracao", "FRI4A21", "01122334455", "CavaloMecanico", reboques));
    // The weights are those of the exit note that Nota inserts, 512.3 gross and 500 net.
    // OrdemEntrega is 2 although only one invoice is sent: the order of the cancelled invoice
    // still counts among the two of the list.
    const QString carga =
        destinatario + E("Distancia", WC, "185") + E("FecharCargaAutomaticamente", WC, "true") +
        E("Filial", WC, E("CodigoIntegracao", EF, "7")) + E("ModeloVeicular", WC, E("CodigoIntegracao", EC, "SRF")) +
        E("Motoristas", WC, E("Motorista", EC, E("CPF", EC, "31840276517"))) + E("NumeroCarga", WC, "60") +
        E("NumeroPedidoEmbarcador", WC, "2") + E("OrdemEntrega", WC, "2") + E("PesoBruto", WC, "512.3") +
        E("PesoLiquido", WC, "500") + E("Produtos", WC, produtos) + remetente +
        E("TipoCargaEmbarcador", WC, E("CodigoIntegracao", EC, "2") + E("Descricao", EC, "CONGELADO")) +
        E("TipoOperacao", WC, E("CodigoIntegracao", EC, "VENDA") + E("Descricao", EC, "Venda de mercadoria")) +
        E("TipoPagamento", WC, "Pago") + E("TipoTomador", WC, "Remetente") + transportadora + tracao;
    // The token travels in the SOAP header and the load in the body, so a request without its
    // token would also fail the comparison.
    return "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
           "<SOAP-ENV:Header>" +
           E("Token", "Token", Token) + "</SOAP-ENV:Header><SOAP-ENV:Body>" +
           E("AdicionarCarga", T, E("cargaIntegracao", "", carga)) + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

} // namespace

// One authorised and one cancelled invoice go through a complete send. The test then follows its
// result through the request, the progress text, the platform's records, the two tables, the
// screen and the log.
TEST_F(MultiCTeEnvio, EachAuthorisedInvoiceGoesAsTheRequestWrittenForItAndTheLastOneSentClosesTheLoad)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    Nota(9002, 5121, "C", 6); // a cancelled invoice is not sent, and must not keep the load open
    auto& form = Tela();
    ASSERT_EQ(form.btnEnviarNFe.Caption(), "Envia");

    user.Click(form.btnEnviarNFe);

    const auto enviados = Pedidos("AdicionarCarga");
    // The size is asserted before the first element is read; on failure the progress text tells
    // why nothing was sent.
    ASSERT_EQ(enviados.size(), 1u) << form.RichProgresso.Text().toStdString();
    EXPECT_EQ(Canonico(enviados[0].Text()), Canonico(EsperadoNota5120()));
    ASSERT_EQ(plataforma.Cargas().size(), 1u);
    const auto carga = plataforma.Cargas()[0];
    EXPECT_EQ(
        form.RichProgresso.Lines(),
        (QStringList{"Iniciando Validação das configurações da API.", "Validação das configurações da API concluído.",
                     "Iniciando o Envio da Carga.", "Realizando validação da situação das NFe(s).",
                     "Validação da situação das NFe(s) concluída.", "Preparando o envio da NFe: 5120",
                     "NFe: 5120 adicionada a carga com sucesso!", " "}));
    // Lines are counted from 0, so 6 is the success message and 7 the blank line that closes the
    // invoice.
    EXPECT_EQ(form.RichProgresso.LineColor(6), Color::Green);

    // The order's platform item and the load's row, with the platform's protocols; the screen follows the load.
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO || '/' || INTEGRADO || '/' || PROTOCOLO_INTEGRACAO || '/' || "
                      "PROTOCOLO_INTEGRACAO_CARGA FROM TALVO_VEN.ITEM_MULTICTE"),
              QStringList{QString("2/0/%1/%2").arg(carga.protocolosPedido.at(0)).arg(carga.protocoloCarga)});
    // The table keeps the platform's short code, AgNFe, while the screen shows its description,
    // "Aguardando NFe".
    EXPECT_EQ(Scalar("SELECT PROTOCOLO_INTEGRACAO || '/' || SITUACAO_CARGA_MULTICTE FROM TALVO_VEN.ROMANEIO_MULTICTE")
                  .AsString(),
              QString("%1/AgNFe").arg(carga.protocoloCarga));
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Reenvia");
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando NFe");
    EXPECT_TRUE(form.btnResolveNFe.Enabled());

    // A completed row has 0 as its resolve flag, and its identifier ends with the order's
    // protocol, not the load's.
    EXPECT_EQ(Log(), QStringList{QString("9001|Integração Concluída|0|200 - Carga integrada com sucesso.|Adicionar "
                                         "Cargar: Romaneio(60) Nota Fiscal (5120) Protocolo Integracao (%1)")
                                     .arg(carga.protocolosPedido.at(0))});
    // The logged request must not contain the token, although the one sent did.
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE :T",
                     {{"T", QString("%") + Token + "%"}})
                  .AsInteger(),
              0);
    user.Screenshot(form, "TF_MultiCTe_enviado");
}

// Three invoices of different orders, one of them transmitted ("T") instead of authorised, show
// which are chosen by a first send and which by a resend, and where the closing flag falls in each
// run.
TEST_F(MultiCTeEnvio, OnlyTheLastInvoiceThatARunSendsClosesTheLoad)
{
    Nota(9001, 5120, "A");
    Nota(9002, 5121, "A", 6);
    Nota(9003, 5122, "T", 1);
    for (int nota : {9001, 9002, 9003})
        Itens(nota);
    // The first order is integrated already, from an earlier load that the platform still holds.
    Item(501, 41000, 2, {});
    auto& form = Tela();

    user.Click(form.btnEnviarNFe);
    // Order 2 is skipped as integrated, so two requests leave and only the second closes the load.
    EXPECT_EQ(Fechamentos(), (std::vector<QString>{"false", "true"}));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO_MULTICTE").AsInteger(), 1);
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.ITEM_MULTICTE ORDER BY SEQUENCIAL_PEDIDO"),
              (QStringList{"1", "2", "6"}));

    // The resend sends every authorised or transmitted invoice again, integrated or not, and resets them.
    ASSERT_EQ(form.btnEnviarNFe.Caption(), "Reenvia");
    user.Click(form.btnEnviarNFe);
    // The history holds both runs: the two requests of the first, then three from the resend,
    // which closes the load again only with its last.
    EXPECT_EQ(Fechamentos(), (std::vector<QString>{"false", "true", "false", "false", "true"}));
    EXPECT_TRUE(form.RichProgresso.Lines().contains("Preparando o reenvio da NFe: 5120"));
    // The item of order 2 was inserted with INTEGRADO at 1, so a sum of 0 shows that the resend
    // reset it as well. The load row is reused, not duplicated.
    EXPECT_EQ(Scalar("SELECT SUM(INTEGRADO) FROM TALVO_VEN.ITEM_MULTICTE").AsInteger(), 0);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.ROMANEIO_MULTICTE").AsInteger(), 1);
}

TEST_F(MultiCTeEnvio, ASendThatItsChecksRefuseMakesNoCall)
{
    // Each case pairs the statement that breaks one condition with the one that restores it, and
    // with the message expected. A branch code of 0 counts as not configured, a token of blanks
    // and a tab counts as missing, and a single invoice in processing stops the whole send. The
    // token is restored as a mere 'x', which is enough because the later cases are refused before
    // any call.
    const struct {
        const char* preparo;
        const char* desfaz;
        QString mensagem;
    } casos[] = {
        {"UPDATE TALVO_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = NULL WHERE CODIGO_EMPRESA = 1",
         "UPDATE TALVO_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 3 WHERE CODIGO_EMPRESA = 1",
         "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
        {"UPDATE TALVO_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 0 WHERE CODIGO_EMPRESA = 1",
         "UPDATE TALVO_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 7 WHERE CODIGO_EMPRESA = 1",
         "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
        {"UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = NULL WHERE ID_INTEGRACAO_API = 3",
         "UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = 'x' WHERE ID_INTEGRACAO_API = 3",
         "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
        {"UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = '  ' || CHR(9) WHERE ID_INTEGRACAO_API = 3",
         "UPDATE TALVO_MAT.INTEGRACAO_API SET TOKEN = 'x' WHERE ID_INTEGRACAO_API = 3",
         "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe."},
        {"UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 9002",
         "UPDATE TALVO_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = 9002",
         "Existe(m) Nota(s) com a situação \"Processamento\". Para o envio do Multi CTe todas as notas deverão estar "
         "com a situação \"Autorizada\"."},
    };
    Nota(9001, 5120, "A");
    Itens(9001);
    Nota(9002, 5121, "A", 6);
    auto& form = Tela();
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.preparo);
        Sql(caso.preparo);
        // The form is already open, so it is made to look up the load list again after the change,
        // before the send.
        user.Click(form.B_Localiza);
        user.Click(form.btnEnviarNFe);
        const QStringList log = form.RichProgresso.Lines();
        // The next lines count back from the end, so a shorter log must stop the test here.
        ASSERT_GE(log.size(), 4);
        EXPECT_EQ(log.mid(log.size() - 4), (QStringList{" ", "Erro no envio da Carga. (", caso.mensagem, ")"}));
        // The third line from the end is the heading of the error. With 7 lines, the last four are
        // 3 to 6 and the heading is 4.
        EXPECT_EQ(form.RichProgresso.LineColor(int(log.size()) - 3), Color::Red);
        // Undoing the change leaves the next case with only its own reason to be refused.
        Sql(caso.desfaz);
    }
    // Checked once after the loop, this covers all the cases, since the recorded requests add up.
    EXPECT_TRUE(Pedidos("AdicionarCarga").empty());
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.ITEM_MULTICTE").AsInteger(), 0);
}

TEST_F(MultiCTeEnvio, ARefusedCallStaysOnePendingRowUntilARetryIsAccepted)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    auto& form = Tela();
    // This handler takes the place of the platform's own for the load service. The call itself
    // succeeds and the refusal is in the answer: Status false with code 300.
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCargas, [](const PeerRequest&) {
        return PlataformaFreteLocal::Resposta(
            "AdicionarCarga", "<a:CodigoMensagem>300</a:CodigoMensagem><a:DataRetorno>29/12/2026 08:00:00"
                              "</a:DataRetorno><a:Mensagem>Filial 7 sem transportador.</a:Mensagem>"
                              "<a:Objeto i:nil=\"true\"/><a:Status>false</a:Status>");
    });
    user.Click(form.btnEnviarNFe);
    // The second refusal must update the pending row of the first, which is why the log below is
    // expected to hold one row after two clicks.
    user.Click(form.btnEnviarNFe);
    EXPECT_EQ(form.RichProgresso.Lines().mid(form.RichProgresso.Lines().size() - 4),
              (QStringList{" ", "Erro no envio da Carga. (",
                           "Código Retorno: 300 Mensagem: Filial 7 sem transportador.", ")"}));
    // A pending row has 1 as its resolve flag and, as no protocol was received, its identifier
    // names none.
    EXPECT_EQ(Log(), QStringList{"9001|Integração Pendente|1|300 - Filial 7 sem transportador.|Adicionar Cargar: "
                                 "Romaneio(60) Nota Fiscal (5120) )"});
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.ITEM_MULTICTE").AsInteger(), 0);

    // A fault is shown as such and writes nothing.
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCargas,
                         [](const PeerRequest&) { return PlataformaFreteLocal::Falha("Serviço em manutenção."); });
    user.Click(form.btnEnviarNFe);
    EXPECT_EQ(form.RichProgresso.Lines().mid(form.RichProgresso.Lines().size() - 2),
              (QStringList{"Serviço em manutenção.", ")"}));
    // The single row is still the one left by the two refusals; the fault added none.
    EXPECT_EQ(Log().size(), 1);

    // The platform's normal answers are put back, so the next click is accepted.
    plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCargas,
                         [this](const PeerRequest& pedido) { return plataforma.Atende(pedido); });
    user.Click(form.btnEnviarNFe);
    // The retry turns the pending row into the completed one instead of adding another, and the
    // flag goes from 1 to 0.
    ASSERT_EQ(Log().size(), 1);
    EXPECT_TRUE(Log()[0].startsWith("9001|Integração Concluída|0|200 - Carga integrada com sucesso.|"));
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Reenvia");
}

// An acceptance without the platform's protocols of the order and of the load integrates nothing, and says so.
TEST_F(MultiCTeEnvio, AnAcceptanceWithoutItsProtocolsWritesNothing)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    auto& form = Tela();
    // The first pair has neither protocol. The second has a valid one for the order but -1 for the
    // load, so both must be positive for the acceptance to count.
    for (const auto& [pedido, carga] : {std::pair{"0", "0"}, std::pair{"77", "-1"}}) {
        SCOPED_TRACE(pedido);
        // The handler captures the loop's values by reference. That holds because it is only
        // called by the click in the same round and is replaced in the next.
        plataforma.Peer().On("", PlataformaFreteLocal::CaminhoCargas, [&](const PeerRequest&) {
            // The load's protocol comes first in the answer, so the arguments are in the opposite
            // order to the pair.
            return PlataformaFreteLocal::Resposta(
                "AdicionarCarga",
                QString("<a:CodigoMensagem>200</a:CodigoMensagem><a:DataRetorno>29/12/2026 08:00:00</a:DataRetorno>"
                        "<a:Mensagem>Carga integrada com sucesso.</a:Mensagem><a:Objeto xmlns:b=\"http://"
                        "schemas.datacontract.org/2004/07/Zuzarez.ObjetosDeValor.WebService.Carga\">"
                        "<b:protocoloIntegracaoCarga>%1</b:protocoloIntegracaoCarga><b:protocoloIntegracaoPedido>%2"
                        "</b:protocoloIntegracaoPedido></a:Objeto><a:Status>true</a:Status>")
                    .arg(carga, pedido));
        });
        user.Click(form.btnEnviarNFe);
        EXPECT_CONTAINS(form.RichProgresso.Text(),
                        "Retorno recusado: a plataforma aceitou a NFe 5120 sem os protocolos "
                        "de integração (pedido " +
                            QString(pedido) + ", carga " + carga + ")");
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_VEN.ITEM_MULTICTE").AsInteger(), 0);
        // Both rounds share one pending row: the second refused acceptance updates it.
        ASSERT_EQ(Log().size(), 1);
        EXPECT_TRUE(Log()[0].startsWith("9001|Integração Pendente|1|Retorno recusado")) << Log()[0];
    }
}

TEST_F(MultiCTeEnvio, ALoadWithoutATractorTravelsWithoutVehicles)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    // The body type is changed before the form is created, so the first send already uses it.
    Sql("UPDATE TALVO_FRO.EQUIPAMENTO SET TIPO_CARROCERIA = '05' WHERE CODIGO_EQUIPAMENTO = 71");
    auto& form = Tela();
    user.Click(form.btnEnviarNFe);
    // Body type "05" of the fleet is the platform's sixth.
    EXPECT_TRUE(Pedidos("AdicionarCarga").back().Text().contains(">Sider</TipoCarroceria>"));

    // Only the tractor's plate is removed and the trailer's stays on the list, yet the load must
    // then go without any vehicle or vehicle model.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET PLACA_VEICULO = NULL");
    user.Click(form.btnEnviarNFe);
    const QString pedido = Pedidos("AdicionarCarga").back().Text();
    // The search leaves the tag open, so it finds the element whatever attributes it carries and
    // would also find a trailer nested in it.
    EXPECT_FALSE(pedido.contains("<Veiculo"));
    EXPECT_FALSE(pedido.contains("<ModeloVeicular"));
    // The blank after the name tells a single product from the enclosing Produtos, and shows that
    // the goods are still sent.
    EXPECT_TRUE(pedido.contains("<Produto "));
}

// The driver goes with the load by the name of his entity: a name of blanks is none, as no driver is.
TEST_F(MultiCTeEnvio, ADriverWhoseNameIsBlanksIsNoDriverOfTheLoad)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    auto& form = Tela();
    // The name belongs to the driver's entity, not to the employee, so the entity is found through
    // employee 11.
    const QString entidade = "(SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 11)";
    // The names are written as SQL literals with their own quotes, which lets NULL go through the
    // same statement. The real name comes last and shows that the driver returns once the name is
    // filled.
    for (const auto& [nome, motorista] : {std::pair{QString("'   '"), false}, std::pair{QString("NULL"), false},
                                          std::pair{QString("'Helena Prado Martins'"), true}}) {
        Sql("UPDATE TALVO_VEN.ENTIDADE SET NOME = " + nome + " WHERE ID_ENTIDADE = " + entidade);
        user.Click(form.B_Localiza);
        user.Click(form.btnEnviarNFe);
        const QString pedido = Pedidos("AdicionarCarga").back().Text();
        EXPECT_EQ(pedido.contains("<Motoristas"), motorista) << nome.toStdString();
        // The CPF is looked for as well, so a driver without a name cannot reach the request under
        // another element.
        EXPECT_EQ(pedido.contains("31840276517"), motorista) << nome.toStdString();
    }
}

// The screen is refreshed after every send, whatever happened; a refresh that fails is an error the user reads.
TEST_F(MultiCTeEnvio, ARefreshThatFailsAfterTheSendIsReported)
{
    Nota(9001, 5120, "A");
    Itens(9001);
    auto& form = Tela();
    // The table is dropped after the form has loaded its data, so the send can still be completed
    // and the first thing to fail is the refresh that follows it.
    Sql("DROP TABLE TALVO_VEN.TRANSPORTADORA");
    // The expected error has to be announced before the click that raises it.
    user.ExpectError("TALVO_VEN.TRANSPORTADORA");
    user.Click(form.btnEnviarNFe);
    // The success line remains in the progress text and the platform received one request, so the
    // failed refresh neither hides the send nor repeats it.
    EXPECT_TRUE(form.RichProgresso.Lines().contains("NFe: 5120 adicionada a carga com sucesso!"));
    EXPECT_EQ(Pedidos("AdicionarCarga").size(), 1u);
}
