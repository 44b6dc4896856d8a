// The sales road from end to end, on the sample company as it stands and by the host's menu: an order is typed, its
// price released, closed, loaded and handed over, invoiced and printed, its NF-e authorised from the e-document console
// and its DANFE shown, and the boleto of its title is issued and paid.
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "fiscal/edoc/U_eDoc.h"
#include "fiscal/edoc/U_eDocCancelamento.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "finance/receivables/instrucoes/U_Instrucao_Titulo.h"
#include "finance/receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"
#include "host/devolucao/U_DevolucaoProdutos.h"
#include "host/vendas/tests/CaminhoHost.h"
#include "platform/core/Event.h"
#include "platform/core/Format.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "sales/returns/assistente/tests/Passos.h"
#include "testing/Pdf.h"
#include "testing/RecordingDesktop.h"

#include <QRegularExpression>

namespace {

using Detalhe = TF_DigitacaoPedidoDetalhe;
using Item = TF_DigitacaoPedidoDetalheProduto;
using Carregamento = TF_AdicionaPedidoRomaneioCarregamento;

class CaminhoVendas : public CaminhoHost {
protected:
    /// What would reach the printer.
    RecordingDesktop impressora;
    Temporarily<Desktop*> troca{Desktop::Current, &impressora};

    /// "Cancela" of the ticked notes, confirmed and justified in its dialog; `foto` names the dialog's picture.
    void Cancela(TF_eDoc& console, const QString& foto = {})
    {
        user.Expect("Deseja realmente Cancelar esta(s) NFe(s)?", Answer::Yes);
        user.ExpectModal<TF_eDocCancelamento>([&](TF_eDocCancelamento& dialogo) {
            user.Type(dialogo.MemoJustificativaCancelamento, "Pedido faturado em duplicidade");
            if (!foto.isEmpty())
                user.Screenshot(dialogo, foto);
            user.Click(dialogo.SpeedButton3);
        });
        user.Click(console.btnCancela);
    }

    /// An amount as the screens show it.
    QString valor(const QString& sql, const Variant& chave)
    {
        return FormatFloat("#,##0.00", SelectValue(sql, {{"N", chave}}).AsFloat());
    }
};

} // namespace

TEST_F(CaminhoVendas, AnOrderIsReleasedLoadedInvoicedPrintedBilledAndPaidToTheCent)
{
    Variant pedido;
    Variant romaneio;
    QString total;
    Open<TF_DigitacaoPedido>("Pedidos", [&](TF_DigitacaoPedido& lista) {
        user.ExpectModal<Detalhe>([&](Detalhe& detalhe) {
            user.TypeAndLeave(detalhe.DBEdit1, "201");
            user.TypeAndLeave(detalhe.DBEdit4, "104");
            // The boleto of Banco do Brasil completes the header, and the first line is asked for at once: ten boxes
            // of picanha at the table's price, which is then released a little lower for this customer.
            user.ExpectModal<Item>([&](Item& item) {
                user.TypeAndLeave(item.Codigo_Produto, "1001");
                user.Type(item.DBEdit2, "10");
                user.TypeAndLeave(item.DBEdit3, "62,90");
                user.Press(item.Codigo_Produto, Qt::Key_Return);
            });
            user.TypeAndLeave(detalhe.DBEdit11, "1");
            pedido = detalhe.MainTable["SEQUENCIAL_PEDIDO"].Value();

            user.ExpectModal<TF_LiberacaoPrecoDetalhe>([&](TF_LiberacaoPrecoDetalhe& liberacao) {
                user.TypeAndLeave(liberacao.DBEdit4, "60");
                user.Screenshot(liberacao, "CaminhoVendas_liberacao");
                user.Click(liberacao.B_Grava);
            });
            user.Click(detalhe.btnLiberarPrecoVenda);
            // Leaving the price stores the line.
            user.ExpectModal<Item>([&](Item& item) { user.TypeAndLeave(item.DBEdit3, "60"); });
            user.Click(detalhe.B_Altera);
            user.Screenshot(detalhe, "CaminhoVendas_pedido");
            user.Click(detalhe.B_FecharPedido);
            total = detalhe.txtValorTotal.Text();
            user.Click(detalhe.B_Sair);
        });
        user.Click(lista.B_Novo);

        // The closed order goes on a new load list, which is handed over to the expedition.
        user.ExpectModal<Carregamento>([&](Carregamento& tela) {
            user.Expect("Deseja gerar um novo romaneio? ", Answer::Yes);
            user.PickRows(tela.DBGrid1, {{"SEQUENCIAL_PEDIDO", pedido}});
            user.Click(tela.b_Adiciona);
            romaneio = tela.Q_Pedido_Romaneio["SEQUENCIAL_ROMANEIO"].Value();
            user.Screenshot(tela, "CaminhoVendas_romaneio");
            user.Click(tela.b_enviar);
            user.Click(tela.B_Sair);
        });
        user.Click(lista.B_Carregamento);
        user.Close(lista);
    });
    ASSERT_FALSE(pedido.IsNull());
    EXPECT_EQ(total, "12.000,00") << "ten boxes of 20 kg at 60,00";

    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", romaneio});
        user.Expect("Confirma o faturamento do romaneio " + romaneio.AsString() + "?", Answer::Yes);
        user.Expect("Faturamento concluído!");
        user.Click(tela.b_faturar);

        user.ExpectModal<TF_Nota_Faturada>([&](TF_Nota_Faturada& notas) {
            prints.Confirm();
            user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", pedido}});
            user.Screenshot(notas, "CaminhoVendas_notas");
            user.Click(notas.b_imprime_nota);
            user.Close(notas);
        });
        user.Click(tela.b_notas);
        user.Close(tela);
    });
    ASSERT_EQ(prints.Outputs.size(), 1u);
    const Variant nota = SelectValue(
        "SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = :P", {{"P", pedido}});
    EXPECT_EQ(valor("SELECT VALOR_TOTAL FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", nota), total);
    EXPECT_TRUE(prints.Outputs[0].Job.Pages.at(0).Contains(total)) << prints.Outputs[0].Text().toStdString();
    // Picanha sold within São Paulo bears 7 % ICMS, which is in its price: 840,00 of 12.000,00, the total unchanged.
    const QString icms = "840,00";
    EXPECT_EQ(valor("SELECT BASE_ICMS FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", nota), total);
    EXPECT_EQ(valor("SELECT IMPOSTO_ICMS FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :N", nota), icms);
    EXPECT_TRUE(prints.Outputs[0].Job.Pages.at(0).Contains(icms)) << prints.Outputs[0].Text().toStdString();

    // Its NF-e goes to the authority from the e-document console before a boleto may be printed.
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}}),
              QStringList{"D"});
    const QString progresso = Console(romaneio, [&](TF_eDoc_Nativo& console) {
        // It opens on the load list, with the note ticked for sending.
        EXPECT_TRUE(console.TabSheetRomaneio.IsCurrent());
        EXPECT_EQ(console.Q_Romaneio["SEL"].AsInteger(), 1);
        user.Click(console.btnEnvia);
        EXPECT_EQ(console.RichProgresso.LineColor(int(console.RichProgresso.Lines().indexOf(
                      QRegularExpression("^NFe: \\d+ : Autorizado o uso da NF-e$")))),
                  Color::Green)
            << console.RichProgresso.Text().toStdString();
        user.Click(console.btnSelecionarTodos);
        user.Click(console.btnPreview);
        user.Screenshot(console, "CaminhoVendas_console");
    });
    EXPECT_EQ(SqlRows("SELECT SITUACAO || NVL2(NUMERO_PROTOCOLO, 'p', '-') || NVL2(DATA_AUTORIZACAO, 'd', '-') || "
                      "NVL2(ARQUIVO_NFE, 'x', '-') FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N",
                      {{"N", nota}}),
              QStringList{"Apdx"})
        << progresso.toStdString();
    EXPECT_TRUE(progresso.contains("Montando lote de envio NFe...")) << progresso.toStdString();
    EXPECT_TRUE(progresso.contains(
        "NFe " +
        SelectValue("SELECT NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}})
            .AsString() +
        " adicionado ao lote."))
        << progresso.toStdString();
    // The console's boleto run issued the boleto of its title, and the preview shows the DANFE with the note's key
    // and its total.
    ASSERT_EQ(impressora.pedidos.size(), 2) << impressora.Arquivos().join('\n').toStdString();
    PdfReader::FromFile(impressora.Arquivos()[1]).SavePictures("CaminhoVendas_danfe");
    const QString danfe = PdfReader::FromFile(impressora.Arquivos()[1]).Text().remove(' ');
    EXPECT_TRUE(danfe.contains(
        SelectValue("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}})
            .AsString()));
    EXPECT_TRUE(danfe.contains(total)) << danfe.toStdString();
    EXPECT_TRUE(danfe.contains(icms)) << danfe.toStdString();
    EXPECT_TRUE(PdfReader::FromFile(impressora.Arquivos()[0]).Text().contains(total));

    // Twenty-eight days: one title, for the whole invoice.
    const QStringList titulos =
        SqlRows("SELECT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA = :N",
                {{"N", nota}});
    ASSERT_EQ(titulos.size(), 1);
    const int titulo = titulos[0].toInt();
    EXPECT_EQ(valor("SELECT VALOR FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :N", titulo), total);

    Open<TF_Titulo_Receber_Novo>("Títulos a receber", [&](TF_Titulo_Receber_Novo& lista) {
        user.Click(lista.B_Pesquisa);
        user.ClickCell(lista.grd_TituloReceber, {"CHAVE", titulo}, "check");
        user.Expect("Confirma a geração do boleto do Título selecionado?", Answer::Yes);
        // The console's run issued it: this is a copy of that boleto, which asks for no justification.
        user.ExpectModal<TF_Titulo_Receber_Novo_Detalhe_Boleto>([&](TF_Titulo_Receber_Novo_Detalhe_Boleto& dialogo) {
            EXPECT_FALSE(dialogo.mmJustificativa.Enabled());
            user.Click(dialogo.B_Imprime);
        });
        user.Click(lista.b_Boleto);
        user.Screenshot(lista, "CaminhoVendas_titulos");
        user.Click(lista.B_Sair);
    });
    EXPECT_EQ(
        valor("SELECT VALOR_BOLETO FROM TALVO_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :N", titulo),
        total);
    ASSERT_EQ(impressora.pedidos.size(), 3);
    EXPECT_TRUE(PdfReader::FromFile(impressora.Arquivos()[2]).Text().contains(total));

    // The bank credits the boleto in full.
    Open<TF_Recebimento_Titulo>("Liquidação de títulos", [&](TF_Recebimento_Titulo& tela) {
        user.TypeAndLeave(tela.Edit1, QString::number(titulo));
        user.TypeAndLeave(tela.Edit3, "1");
        user.PickRow(tela.DBGrid3, {"SEQUENCIAL_TITULO_RECEBER", titulo}, Qt::ControlModifier);
        user.ExpectModal<TF_Recebimento_Titulo_Banco>([&](TF_Recebimento_Titulo_Banco& banco) {
            EXPECT_EQ(banco.Label_Total.Caption(), total);
            user.Click(banco.B_OK);
        });
        user.Click(tela.b_baixar);
        user.Screenshot(tela, "CaminhoVendas_liquidacao");
        user.Close(tela);
    });
    EXPECT_EQ(
        valor("SELECT VALOR_LIQUIDO FROM TALVO_FIN.RECEBIMENTO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :N", titulo),
        total);
    EXPECT_EQ(valor("SELECT M.VALOR FROM TALVO_FIN.MOVIMENTO_BANCARIO M, TALVO_FIN.RECEBIMENTO_TITULO R "
                    "WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = R.SEQUENCIAL_MOVIMENTO_BANCARIO "
                    "AND R.SEQUENCIAL_TITULO_RECEBER = :N",
                    titulo),
              total);
    EXPECT_FALSE(SelectValue("SELECT DATA_BAIXA FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :N",
                             {{"N", titulo}})
                     .IsNull());
}

// The freight platform's CT-e of a note is another document: cancelling the note leaves it authorised, and says so.
TEST_F(CaminhoVendas, CancellingANoteSaysThatItsFreightPlatformCTeStands)
{
    PreparaRomaneio(*this);
    Fatura(1);
    Sql("INSERT INTO TALVO_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, CTE_NUMERO, "
        "CTE_SERIE, CTE_SITUACAO) SELECT 1, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, 902, 1, 'A' "
        "FROM TALVO_MAT.NOTA_SAIDA WHERE SEQUENCIAL_PEDIDO = 8");
    const QString progresso = Console(1, [&](TF_eDoc_Nativo& console) {
        user.Click(console.btnEnvia);
        const QString numero =
            SelectValue("SELECT F.NUMERO_DOCUMENTO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                        "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = 8")
                .AsString();
        user.Click(console.btnDesmarcarTodos);
        user.ClickCell(console.GridRomaneio, {"NUMERO_DOCUMENTO", numero}, "SEL");
        Cancela(console);
    });
    EXPECT_TRUE(progresso.contains("Cancelamento de NF-e homologado")) << progresso.toStdString();
    EXPECT_TRUE(progresso.contains("Atenção! O CT-e 902 série 1 desta nota, autorizado pela plataforma de fretes, "
                                   "continua válido: cancele-o na plataforma."))
        << progresso.toStdString();
}

TEST_F(CaminhoVendas, OneNoteIsCancelledAtTheAuthorityAndAnotherReturnedWithAReplacementOrder)
{
    PreparaRomaneio(*this);
    const auto nota = [&](int pedido, const QString& coluna) {
        return SelectValue("SELECT F." + coluna +
                               " FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                               "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_PEDIDO = :N",
                           {{"N", pedido}})
            .AsString();
    };
    Fatura(1);
    const QString progresso = Console(1, [&](TF_eDoc_Nativo& console) {
        user.Click(console.btnEnvia);
        // Order 8 was invoiced twice over: its note is cancelled, the others stand.
        user.Click(console.btnDesmarcarTodos);
        user.ClickCell(console.GridRomaneio, {"NUMERO_DOCUMENTO", nota(8, "NUMERO_DOCUMENTO")}, "SEL");
        Cancela(console, "CaminhoVendas_cancelamento");
        user.Screenshot(console, "CaminhoVendas_cancelada");
    });
    EXPECT_EQ(nota(8, "SITUACAO"), "C") << progresso.toStdString();
    EXPECT_EQ(nota(7, "SITUACAO"), "A");
    EXPECT_TRUE(progresso.contains("Cancelamento de NF-e homologado")) << progresso.toStdString();
    // The cancelled note's titles are settled by the cancellation, and owe the customer nothing more.
    EXPECT_EQ(SqlRows("SELECT DISTINCT NVL2(T.DATA_BAIXA, 'baixado', 'aberto') || '|' || "
                      "DECODE(TALVO_FIN.PKG_TITULO_RECEBER.VALOR_CANCELADO(T.SEQUENCIAL_TITULO_RECEBER), T.VALOR, "
                      "'cancelado', 'não cancelado') FROM TALVO_FIN.TITULO_RECEBER T, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = 8"),
              QStringList{"baixado|cancelado"});

    const Variant titulo7 =
        SelectValue("SELECT T.SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER T, "
                    "TALVO_MAT.NOTA_SAIDA N WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA "
                    "AND N.SEQUENCIAL_PEDIDO = 7");
    QString abatimento;
    // Order 7's customer sends the goods back, which the wizard bills again on a replacement order.
    Variant substituto;
    QString totalSubstituto;
    Open<TF_DevolucaoProdutos>("Devolução de produtos", [&](TF_DevolucaoProdutos& form) {
        user.Pick(form.AdrockRadioGroup1, "Refaturamento");
        user.TypeAndLeave(form.E_Pedido, "7");
        user.Screenshot(form, "CaminhoVendas_devolucao");
        user.ExpectModal<TF_DevolucaoMercadoriaAssistente>([&](TF_DevolucaoMercadoriaAssistente& assistente) {
            AtualizaPedidoDevolvido(user, assistente, "1");
            user.Click(assistente.SpeedButton2);
            user.ExpectModal<TF_DevolucaoDigitacaoPedido>([&](TF_DevolucaoDigitacaoPedido& pedido) {
                substituto = pedido.MainTable["SEQUENCIAL_PEDIDO"].Value();
                CabecalhoSubstituto(user, pedido);
                user.Click(pedido.b_adiciona);
                // Lines without a billing unit come without price: the user types the returned note's.
                for (const QString& linha :
                     SqlRows("SELECT P.CODIGO_PRODUTO, I.VALOR_UNITARIO FROM TALVO_VEN.ITEM_PEDIDO I, "
                             "TALVO_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO "
                             "AND I.SEQUENCIAL_PEDIDO = 7")) {
                    const QStringList campos = linha.split('|');
                    user.TypeInCell(pedido.DBGrid1, {"CODIGO_PRODUTO", campos[0]}, "VALOR_UNITARIO", campos[1]);
                }
                user.Screenshot(pedido, "CaminhoVendas_substituto");
                user.Click(pedido.B_Grava);
            });
            user.Click(assistente.b_Pedido);
            // No boxes were read for the order, so none move over; the return is settled by an abatement on the
            // returned note's title.
            user.Click(assistente.SpeedButton15);
            user.Click(assistente.SpeedButton23);
            user.Click(assistente.SpeedButton42);
            user.ExpectModal<TF_Instrucao_Titulo>([&](TF_Instrucao_Titulo& instrucao) {
                user.PickRow(instrucao.DBGrid1, {"Chave", titulo7});
                user.ExpectModal<TF_Instrucao_Titulo_Detalhe>([&](TF_Instrucao_Titulo_Detalhe& detalhe) {
                    abatimento = detalhe.DBEdit1.Text();
                    user.Click(detalhe.B_OK);
                });
                user.Click(instrucao.b_adiciona);
                user.Expect("Operação confirmada !");
                user.Click(instrucao.b_confirmar);
                user.Close(instrucao);
            });
            user.Click(assistente.B_Instrucao);
            user.Screenshot(assistente, "CaminhoVendas_assistente");
            user.Click(assistente.SpeedButton3);
            user.Expect("Devolução " +
                        Scalar("SELECT MAX(ID_DEVOLUCAO_PEDIDO) FROM TALVO_VEN.DEVOLUCAO_PEDIDO").AsString() +
                        " concluída.");
        });
        user.Click(form.B_Assistente);
        user.Click(form.B_Sair);
    });
    ASSERT_FALSE(substituto.IsNull());
    EXPECT_EQ(SqlRows("SELECT SEQUENCIAL_PEDIDO FROM TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO"),
              QStringList{substituto.AsString()});
    // The abatement and the replacement order are worth what was returned, to the cent.
    EXPECT_EQ(SqlRows("SELECT COMPLEMENTO FROM TALVO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :T",
                      {{"T", titulo7}}),
              QStringList{abatimento});
    const QString soma =
        "SELECT SUM(QUANTIDADE * VALOR_UNITARIO) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = ";
    EXPECT_EQ(valor(soma + ":N", substituto), valor(soma + ":N", 7));
    EXPECT_EQ(
        valor("SELECT TO_NUMBER(COMPLEMENTO) FROM TALVO_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_TITULO_RECEBER = :N",
              titulo7),
        valor(soma + ":N", 7))
        << abatimento.toStdString();
}

TEST_F(CaminhoVendas, TheBranchsLoadListIsAuthorisedThroughTheDocumentServer)
{
    PreparaRomaneio(*this);
    // The second list goes out of the branch, which issues through the document server.
    Sql("UPDATE TALVO_VEN.ROMANEIO SET CODIGO_EMPRESA = 2, SEQUENCIAL_ROMANEIO_PRINCIPAL = NULL "
        "WHERE SEQUENCIAL_ROMANEIO = 2");
    Sql("UPDATE TALVO_VEN.PEDIDO SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_ROMANEIO = 2");
    // The sample's ICMS rules see the customer's state from São Paulo; from the branch in Mato Grosso do Sul the sale
    // to a customer in São Paulo is interstate, and the authority refuses it under an internal CFOP.
    Sql("UPDATE TALVO_VEN.ITEM_GRUPO_ICMS SET CODIGO_NATUREZA_OPERACAO = 6101 WHERE DESTINO = 1");
    LoginAs("ADMIN", 2);
    Fatura(2);
    const QString progresso = Console<TF_eDoc>(2, [&](TF_eDoc& console) {
        user.Click(console.btnEnvia);
        user.Screenshot(console, "CaminhoVendas_servidor");
    });
    EXPECT_EQ(SqlRows("SELECT F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 2"),
              QStringList{"A"})
        << progresso.toStdString();
    // The document server holds the note, under its key.
    const QString chave = Scalar("SELECT F.CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                                 "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 2")
                              .AsString();
    const ServidorEdocLocal::Documento enviado = servicos.servidor->Documentos().value(chave);
    EXPECT_EQ(enviado.situacao, "AUTORIZADA");

    // The host is closed and opened again: the server still has the note, prints its DANFE and cancels it.
    servicos = {};
    servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
    EXPECT_TRUE(servicos.avisos.isEmpty()) << servicos.avisos.join('\n').toStdString();
    EXPECT_EQ(servicos.servidor->Documentos().value(chave).protocolo, enviado.protocolo);
    const QString depois = Console<TF_eDoc>(2, [&](TF_eDoc& console) {
        user.Click(console.btnSelecionarTodos);
        user.Click(console.btnPreview);
        Cancela(console);
    });
    ASSERT_FALSE(impressora.pedidos.isEmpty()) << depois.toStdString();
    EXPECT_TRUE(PdfReader::FromFile(impressora.Arquivos().back()).Text().remove(' ').contains(chave))
        << depois.toStdString();
    EXPECT_EQ(SqlRows("SELECT F.SITUACAO FROM TALVO_NFE.NOTA_FISCAL F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.ID_NOTA_FISCAL = F.ID_NOTA_FISCAL AND N.SEQUENCIAL_ROMANEIO = 2"),
              QStringList{"C"})
        << depois.toStdString();
    EXPECT_EQ(servicos.servidor->Documentos().value(chave).situacao, "CANCELADA");
}
