// The freight-platform screen: the states of a load list, the selection of its invoices, the transport that every
// platform call shares with its log row, and the CT-e and MDF-e files.
#include "logistics/fretes/tests/MultiCTe.h"

#include "platform/core/Desktop.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"
#include "testing/Teclado.h"

TEST_F(MultiCTe, ALoadListReadsAsSentOnlyWhileItsPlatformLoadIsNotCancelled)
{
    // The fourth argument of Nota is the order an invoice belongs to, and leaving it out gives
    // order 2. Invoice 9001 is therefore of order 2 and 9002 of order 6.
    Nota(9001, 5120, "A");
    Nota(9002, 5121, "A", 6);
    Carga(41001, "Cancelada", "C", "A");
    // Ties order 2 of load 41001 to CT-e 901. The null CTE_NUMERO expected below shows that the
    // cancelled load hides this number although the row exists.
    Item(501, 41001, 2, 901);
    auto& form = Tela();

    // A load cancelled at the platform is history: the list reads as never sent, and its CT-e are gone.
    EXPECT_EQ(form.T_Romaneio.Text(), "60");
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando Envio");
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Envia");
    EXPECT_TRUE(form.btnEnviarNFe.Enabled());
    EXPECT_FALSE(form.btnResolveNFe.Enabled());
    EXPECT_FALSE(form.btnCancelaNFe.Enabled());
    EXPECT_FALSE(form.btnVisualizaCTe.Enabled());
    EXPECT_FALSE(form.btnVisualizaMDFe.Enabled());
    EXPECT_TRUE(form.Q_NotasFiscais["CTE_NUMERO"].IsNull());
    EXPECT_EQ(form.Q_NotasFiscais["INTEGRADO"].AsInteger(), 0);

    // A load that the platform holds, whose MDF-e is still being processed.
    Carga(41002, "AgImpressaoDocumentos", {}, "P");
    Item(502, 41002, 2, 902);
    // The form stays open while rows are inserted behind it, so it must locate the list again to
    // see them. Load 41001 is still in the table, which makes the next checks also prove that the
    // live load wins over the cancelled one.
    user.Click(form.B_Localiza);
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando Impressão dos Documentos");
    EXPECT_EQ(form.T_Transportador.Text(), "301 - " + Scalar("SELECT RAZAO_SOCIAL FROM TALVO_VEN.TRANSPORTADORA "
                                                             "WHERE SEQUENCIAL_TRANSPORTADORA = 301")
                                                          .AsString());
    EXPECT_EQ(form.T_Placa.Text(), "VGP7C08");
    EXPECT_EQ(form.T_NumeroMDFe.Text(), "77 - 3");
    EXPECT_EQ(form.T_SituacaoMDFe.Text(), "Processamento");
    EXPECT_EQ(form.btnEnviarNFe.Caption(), "Reenvia");
    EXPECT_TRUE(form.btnResolveNFe.Enabled());
    EXPECT_TRUE(form.btnCancelaNFe.Enabled());
    EXPECT_TRUE(form.btnVisualizaCTe.Enabled());
    // Printing the MDF-e waits for its authorisation: the button is off at situation P and comes
    // on at A below, with nothing else changed.
    EXPECT_FALSE(form.btnImprimeMDFe.Enabled());
    // Order 2 has an item in both loads, 901 in the cancelled one and 902 in this one, so reading
    // 902 shows which load the join follows.
    EXPECT_EQ(form.Q_NotasFiscais["CTE_NUMERO"].AsInteger(), 902);
    EXPECT_EQ(form.Q_NotasFiscais["DESCRICAO_SITUACAO_CTE"].AsString(), "Autorizada");

    Sql("UPDATE TALVO_VEN.ROMANEIO_MULTICTE SET MDFE_SITUACAO = 'A' WHERE ID_ROMANEIO_MULTICTE = 41002");
    user.Click(form.B_Localiza);
    EXPECT_EQ(form.T_SituacaoMDFe.Text(), "Autorizada");
    EXPECT_TRUE(form.btnImprimeMDFe.Enabled());
    user.Screenshot(form);
}

TEST_F(MultiCTe, SelectingAllOfALongListCanStopAtTheFirstFifty)
{
    // Fifty-one invoices are one more than the limit in the question. With the pending one added
    // after them the grid has 52 rows: indexes 0 to 50 are clear and index 51 is marked.
    for (int n = 0; n < 51; ++n)
        Nota(9001 + n, 6001 + n, "A");
    Nota(9100, 6100, "P"); // typed invoices come marked
    auto& form = Tela();
    std::vector<int> esperado(52, 0);
    esperado[51] = 1;
    EXPECT_EQ(Marcados(form), esperado);

    // The answer has to be registered before the click, because the question comes up while the
    // click is being handled.
    user.Expect("Deseja selecionar apenas as 50 primeiras NFe´s ?", Answer::Yes);
    user.Click(form.btnSelecionarTodos);
    std::fill_n(esperado.begin(), 50, 1);
    EXPECT_EQ(Marcados(form), esperado) << "the 51st stays clear, the pending one keeps its mark";
    // The limit applies to the rows that the button marks, not to the total: 50 from the button
    // plus the pending one make 51.
    EXPECT_EQ(form.QuantidadeSelecionados(), 51);

    user.Click(form.btnInverterSelecao);
    std::vector<int> invertido(52, 0);
    // Inversion flips every row, the pending one included. Only index 50 was clear, so it alone
    // ends up marked.
    invertido[50] = 1;
    EXPECT_EQ(Marcados(form), invertido);

    // Answering No does not abandon the selection; it marks all 52 rows.
    user.Expect("Deseja selecionar apenas as 50 primeiras NFe´s ?", Answer::No);
    user.Click(form.btnSelecionarTodos);
    EXPECT_EQ(Marcados(form), std::vector<int>(52, 1));
    user.Click(form.btnDesmarcarTodos);
    EXPECT_EQ(Marcados(form), std::vector<int>(52, 0));
}

TEST_F(MultiCTe, EveryCallCarriesTheTokenInItsHeaderAndTheLogNeverKeepsIt)
{
    Nota(9001, 5120, "A");
    auto& form = Tela();
    plataforma.ExigeToken(Token);

    // A load at the platform, sent through the screen's transport with a product and a driver.
    const auto carga = cargas::CargaIntegracao::New();
    cargas::CargaIntegracao(*carga).Set_NumeroCarga("60");
    cargas::CargaIntegracao(*carga).Add_Produtos().Set_CodigoProduto("1001");
    cargas::CargaIntegracao(*carga).Add_Motoristas().Set_CPF("52998224725");
    GetICargas(false, form.URLServico("Cargas.svc"), form.CriaHTTPRIO()).AdicionarCarga(*carga);
    // Taken as a copy, so the checks below keep reading this request when later calls add to the
    // peer's list.
    const PeerRequest pedido = plataforma.Peer().Requests().back();
    const QString enviado = pedido.Text();
    EXPECT_EQ(pedido.path, PlataformaFreteLocal::CaminhoCargas);
    // Of SOAP 1.2: its envelope, and the action in the content type.
    EXPECT_EQ(pedido.headers.Value("Content-Type"),
              "application/soap+xml; charset=utf-8; action=\"http://tempuri.org/ICargas/AdicionarCarga\"");
    EXPECT_TRUE(enviado.contains("<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://www.w3.org/2003/05/soap-envelope\""));
    EXPECT_TRUE(enviado.contains(QString("<SOAP-ENV:Header><Token xmlns=\"Token\">") + Token + "</Token>"));
    // Each nested type is written in the namespace of its own data contract: the product under
    // Pedido, the driver under Carga.
    EXPECT_TRUE(enviado.contains("<Produto xmlns=\"http://schemas.datacontract.org/2004/07/"
                                 "Zuzarez.ObjetosDeValor.Embarcador.Pedido\">"));
    EXPECT_TRUE(enviado.contains("<Motorista xmlns=\"http://schemas.datacontract.org/2004/07/"
                                 "Zuzarez.ObjetosDeValor.Embarcador.Carga\">"));
    EXPECT_TRUE(enviado.endsWith("</SOAP-ENV:Envelope>\r\n"));
    // The form keeps the request exactly as sent, token included. The token is therefore taken out
    // when the log row is written, not here.
    EXPECT_EQ(form.FXMLRequest, enviado);
    ASSERT_EQ(plataforma.Cargas().size(), 1u);

    // The load's situation is stored under its platform row, by the name of its value.
    const int protocolo = plataforma.Cargas()[0].protocoloCarga;
    // The platform's protocol is the key of the load row. The row starts without a situation, so
    // the text checked below can come only from the update that follows.
    Carga(protocolo, {});
    form.AtualizaSituacaoCarga(protocolo);
    user.Click(form.B_Localiza);
    EXPECT_EQ(form.T_SituacaoCarga.Text(), "Aguardando NFe");

    // The log row stores the last exchange that went through the shared transport, whatever
    // operation name is passed. Here the name is BuscarCTesPorCarga, but the stored response is
    // that of the situation query made just before.
    form.GravaLogIntegracao("BuscarCTesPorCarga", "60", true, "200 - Integração realizada com sucesso!",
                            "BuscarCTesPorCarga: Romaneio(60)");
    const QString log = Scalar("SELECT JSON_ENVIO FROM TALVO_MAT.INTEGRACAO_LOG WHERE CHAVE = '60'").AsString();
    EXPECT_FALSE(log.contains(Token));
    // The element stays in the logged request with its content emptied, so the envelope keeps its
    // shape.
    EXPECT_TRUE(log.contains("<Token xmlns=\"Token\"></Token>"));
    EXPECT_EQ(Scalar("SELECT JSON_RETORNO FROM TALVO_MAT.INTEGRACAO_LOG WHERE CHAVE = '60'").AsString(),
              form.FXMLResponse);
    EXPECT_TRUE(form.FXMLResponse.contains("BuscarSituacaoCargaResponse"));

    // A platform that refuses the token leaves the situation as it was, silently.
    plataforma.ExigeToken("outro");
    // Puts in a value that differs from the one stored by the successful call, so an update made
    // despite the refusal would show.
    Sql("UPDATE TALVO_VEN.ROMANEIO_MULTICTE SET SITUACAO_CARGA_MULTICTE = 'Nova'");
    form.AtualizaSituacaoCarga(protocolo);
    EXPECT_EQ(Scalar("SELECT SITUACAO_CARGA_MULTICTE FROM TALVO_VEN.ROMANEIO_MULTICTE").AsString(), "Nova");
}

TEST_F(MultiCTe, AFailedCallStaysOnePendingRowUntilItsFirstSuccess)
{
    auto& form = Tela();
    const auto linhas = [this] {
        return Scalar("SELECT COUNT(*) FROM TALVO_MAT.INTEGRACAO_LOG WHERE CHAVE = '9001'").AsInteger();
    };
    form.GravaLogIntegracao("AdicionarCarga", "9001", false, "300 - Carga recusada.", "Adicionar Cargar: um");
    // The operation name differs only in case, yet it finds the same pending row. The second
    // failure replaces the message and identifier of the first instead of adding a row.
    form.GravaLogIntegracao("adicionarcarga", "9001", false, "300 - Carga recusada de novo.", "Adicionar Cargar: dois");
    EXPECT_EQ(linhas(), 1);
    // Joins the columns into one string to compare the whole row at once. The request column holds
    // a single blank, since this test makes no platform call before logging.
    EXPECT_EQ(Scalar("SELECT SITUACAO || '/' || RESOLVE_INTEGRACAO || '/' || MENSAGEM_RETORNO || '/' || IDENTIFICADOR "
                     "|| '/' || ID_INTEGRACAO_RECURSO || '/' || JSON_ENVIO FROM TALVO_MAT.INTEGRACAO_LOG "
                     "WHERE CHAVE = '9001'")
                  .AsString(),
              "Integração Pendente/1/300 - Carga recusada de novo./Adicionar Cargar: dois/20/ ");

    // The success closes the pending row in place: the count stays 1 and RESOLVE_INTEGRACAO goes
    // from 1 to 0.
    form.GravaLogIntegracao("AdicionarCarga", "9001", true, "200 - Carga integrada.", "Adicionar Cargar: três");
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(Scalar("SELECT SITUACAO || '/' || RESOLVE_INTEGRACAO FROM TALVO_MAT.INTEGRACAO_LOG "
                     "WHERE CHAVE = '9001'")
                  .AsString(),
              "Integração Concluída/0");
    // With no pending row left to close, another success gets a row of its own.
    form.GravaLogIntegracao("AdicionarCarga", "9001", true, "200 - Carga integrada.", "Adicionar Cargar: quatro");
    EXPECT_EQ(linhas(), 2);

    // A resource that the registry lacks is reported in the log, and the operation goes on.
    form.GravaLogIntegracao("BuscarCargaPorTransportador", "9001", true, "200 - ok", "x");
    EXPECT_EQ(linhas(), 2);
    EXPECT_EQ(form.RichProgresso.Lines(),
              (QStringList{" ", "Erro na Geração do Log. (",
                           "Não foi possível gerar log do recurso:BuscarCargaPorTransportador. Verifique se está "
                           "cadastrado no Console de Integração.",
                           ")"}));
    EXPECT_EQ(form.RichProgresso.LineColor(1), Color::Red);
}

TEST_F(MultiCTe, TheChosenCTeOpenInOneFileInTheirOrder)
{
    // Declared before the Temporarily that holds its address, so it is destroyed after it and the
    // current desktop does not dangle at the end of the test.
    RecordingDesktop area;
    const Temporarily desktop{Desktop::Current, static_cast<Desktop*>(&area)};
    Nota(9001, 5120, "A");
    Nota(9002, 5121, "A", 6);
    Nota(9003, 5122, "A", 1);
    Carga(41002, "AgImpressaoDocumentos", {}, "A");
    Item(501, 41002, 2, 901);
    Item(502, 41002, 6, 902);
    // Order 1 has an item without a CT-e number, which gives the test an invoice that can be
    // selected but yields no file.
    Item(503, 41002, 1, {}, "P");
    auto& form = Tela();

    user.Click(form.btnVisualizaCTe);
    EXPECT_EQ(
        form.RichProgresso.Lines(),
        (QStringList{" ", "Erro ao Visualizar CTe. (",
                     "Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe", ")"}));

    form.RichProgresso.Clear();
    user.ClickCell(form.GridNotas, {"ID_NOTA_FISCAL", 9003}, "SEL");
    user.Click(form.btnImprimeCTe);
    EXPECT_EQ(form.RichProgresso.Lines(),
              (QStringList{" ", "Erro ao Imprimir CTe. (", "Nenhum arquivo pdf foi gerado.", ")"}));
    EXPECT_TRUE(area.pedidos.isEmpty());

    // Marked in the reverse of their order, with 9003 still marked from before. The merged file
    // still begins with 901 and has two pages, so the order of the clicks does not count and the
    // invoice without a CT-e is passed over.
    user.ClickCell(form.GridNotas, {"ID_NOTA_FISCAL", 9002}, "SEL");
    user.ClickCell(form.GridNotas, {"ID_NOTA_FISCAL", 9001}, "SEL");
    user.Click(form.btnVisualizaCTe);
    const QString merge = TempFolder() + "Merge.pdf";
    ASSERT_EQ(area.pedidos, QStringList{"open " + merge});
    // Read this before printing the MDF-e, which writes its own single page over the same
    // Merge.pdf.
    const PdfReader pdf = PdfReader::FromFile(merge);
    ASSERT_EQ(pdf.PageCount(), 2);
    EXPECT_TRUE(pdf.Text(1).contains("901"));
    EXPECT_TRUE(pdf.Text(2).contains("902"));
    EXPECT_TRUE(FileExists(TempFolder() + "CTe_901.PDF"));

    user.Click(form.btnImprimeMDFe);
    EXPECT_EQ(area.pedidos.last(), "print " + merge);
    EXPECT_EQ(PdfReader::FromFile(merge).PageCount(), 1);
    EXPECT_EQ(ReadFile(TempFolder() + "MDFe_77.PDF"), PlataformaFreteLocal::MDFe(77, 3, {}).pdf);
}

// The operations are buttons that Tab reaches, as the e-document consoles' are.
TEST_F(MultiCTe, TabReachesTheSelectionAndTheOperations)
{
    Nota(9001, 5120, "A");
    auto& form = Tela();
    Teclado teclado(user);
    const QList<TControl*> paradas = teclado.Volta(form, "MultiCTeTeclado_");
    // Checks only that the stops include these two buttons, so other controls may be added or
    // reordered freely.
    for (const TControl* botao : {&form.btnSelecionarTodos, &form.btnEnviarNFe})
        EXPECT_TRUE(paradas.contains(botao)) << Teclado::Descreve(botao).toStdString();
}

// The load's distance is what the odometer gave the load list, and without readings the distance of the sector that
// each order's region belongs to: order 2 goes to the São Paulo sector, order 4 to the Paraná one.
TEST_F(MultiCTe, TheDistanceFallsBackOnTheSectorOfEachOrdersRegion)
{
    Nota(9001, 5120, "A");
    Nota(9002, 5121, "A", 4);
    struct Caso {
        Variant inicial, final_;
        Variant distanciaSaoPaulo;
        double esperadoPedido2, esperadoPedido4;
    };
    // Readings count as their absolute difference: 1185 and 1000 give 185 for both orders. When
    // they give no distance, each order takes its own sector's, here 320 for order 2 and 185.5 for
    // order 4.
    const Caso casos[] = {
        {Null, Null, 320, 320, 185.5}, {1000, 1185, 320, 185, 185},
        {1185, 1000, 320, 185, 185},   // a reading typed the wrong way round
        {1000, 1000.5, 320, 0.5, 0.5}, // a short trip of half a kilometre
        {1000, 1000, 320, 320, 185.5}, // equal readings give no distance
        {Null, 0, Null, 0, 185.5},     // a sector with no distance gives 0
    };
    auto& form = Tela();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.esperadoPedido2);
        Sql("UPDATE TALVO_VEN.ROMANEIO SET KM_INICIAL = :I, KM_FINAL = :F WHERE SEQUENCIAL_ROMANEIO = 60",
            {{"I", caso.inicial}, {"F", caso.final_}});
        // Changes only the sector of order 2. Order 4 keeps 185.5 in the last case, which shows
        // that a missing distance in one sector does not reach the other.
        Sql("UPDATE TALVO_FIN.SETOR_VENDA SET DISTANCIA_KM = :D WHERE SEQUENCIAL_SETOR_VENDA = 1",
            {{"D", caso.distanciaSaoPaulo}});
        user.Click(form.B_Localiza);
        ASSERT_TRUE(form.Q_NotasFiscais.Locate({{"SEQUENCIAL_PEDIDO", 2}}));
        EXPECT_DOUBLE_EQ(form.Q_NotasFiscais["TOTAL_KM"].AsFloat(), caso.esperadoPedido2);
        ASSERT_TRUE(form.Q_NotasFiscais.Locate({{"SEQUENCIAL_PEDIDO", 4}}));
        EXPECT_DOUBLE_EQ(form.Q_NotasFiscais["TOTAL_KM"].AsFloat(), caso.esperadoPedido4);
    }
}
