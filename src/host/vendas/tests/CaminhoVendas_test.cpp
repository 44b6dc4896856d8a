// The sales road from end to end, on the sample company as it stands and by the host's menu: an order is typed, its
// price released, closed, loaded and handed over, invoiced and printed, its NF-e authorised from the e-document console
// and its DANFE shown, and the boleto of its title is issued and paid.
#include "finance/receivables/boletos/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "finance/receivables/boletos/tests/Abertos.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Banco.h"
#include "finance/receivables/titles/U_Titulo_Receber_Novo.h"
#include "fiscal/edoc/U_eDoc.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/orders/detail/U_DigitacaoPedidoDetalhe.h"
#include "sales/orders/item/U_DigitacaoPedidoDetalheProduto.h"
#include "sales/orders/liberacao/U_LiberacaoPrecoDetalhe.h"
#include "sales/orders/list/U_DigitacaoPedido.h"
#include "sales/orders/romaneio/U_Adiciona_Pedido_Romaneio.h"

#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Event.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/HostTest.h"
#include "testing/Pdf.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

#include <QCoreApplication>

namespace {

using Detalhe = TF_DigitacaoPedidoDetalhe;
using Item = TF_DigitacaoPedidoDetalheProduto;
using Carregamento = TF_AdicionaPedidoRomaneioCarregamento;

class CaminhoVendas : public HostTest {
protected:
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        // The company's engines are installed in a folder of the test's, with the installation's settings.
        ForceDirectories(TestPath("programa"));
        CopyFile(QCoreApplication::applicationDirPath() + "/varnok.ini", TestPath("programa/varnok.ini"));
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        Sql("UPDATE TALVO_NFE.PARAMETROS SET PORTA_SMTP = :P WHERE CODIGO_EMPRESA = 1", {{"P", smtp.Port()}});
    }

    Temporarily<QString> instalacao{InstalledFolder, TestPath("programa")};
    ServicosEdocExemplo servicos;
    SmtpSink smtp;

    /// What would reach the printer.
    Abertos impressora;
    Temporarily<Desktop*> troca{Desktop::Current, &impressora};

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

    // Its NF-e goes to the authority from the e-document console before a boleto may be printed.
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}}),
              QStringList{"D"});
    QString progresso;
    Open<TF_Faturamento>("Faturamento", [&](TF_Faturamento& tela) {
        user.PickRow(tela.GridRomaneio, {"SEQUENCIAL_ROMANEIO", romaneio});
        user.ExpectModal<TF_eDoc_Nativo>([&](TF_eDoc_Nativo& console) {
            user.Click(console.btnEnvia);
            user.Click(console.btnSelecionarTodos);
            user.Click(console.btnPreview);
            user.Screenshot(console, "CaminhoVendas_console");
            progresso = console.RichProgresso.Text();
            user.Close(console);
        });
        user.Click(tela.b_edoc);
        user.Close(tela);
    });
    EXPECT_EQ(SqlRows("SELECT SITUACAO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}}),
              QStringList{"A"})
        << progresso.toStdString();
    // The console's boleto run issued the boleto of its title, and the preview shows the DANFE with the note's key
    // and its total.
    ASSERT_EQ(impressora.abertos.size(), 2) << impressora.abertos.join('\n').toStdString();
    PdfReader::FromFile(impressora.abertos[1]).SavePictures("CaminhoVendas_danfe");
    const QString danfe = PdfReader::FromFile(impressora.abertos[1]).Text().remove(' ');
    EXPECT_TRUE(danfe.contains(
        SelectValue("SELECT CHAVE_ACESSO FROM TALVO_NFE.NOTA_FISCAL WHERE SEQUENCIAL_NOTA = :N", {{"N", nota}})
            .AsString()));
    EXPECT_TRUE(danfe.contains(total)) << danfe.toStdString();
    EXPECT_TRUE(PdfReader::FromFile(impressora.abertos[0]).Text().contains(total));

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
    ASSERT_EQ(impressora.abertos.size(), 3);
    EXPECT_TRUE(PdfReader::FromFile(impressora.abertos[2]).Text().contains(total));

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
