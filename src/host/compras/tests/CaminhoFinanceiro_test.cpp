// The finance road that follows the purchasing one: the supplier's first instalment is given its boleto as the way
// to pay it, put into a payment of the account at Itaú, sent in the bank's file, and the bank's answer to that file is
// read and written off; 2.890,00 from the note's title to the bank's debit.
#include "finance/payables/tests/Amostra.h"
#include "host/compras/tests/CaminhoCompras.h"
#include "host/payments/U_NovoPagamento.h"
#include "host/payments/tests/Modalidade.h"
#include "host/retorno/tests/Banco.h"

namespace {

/// The supplier's Itaú boleto for instalment 1687-1: 2.890,00 due on 25/09/2018 (factor 7658), the free field of the
/// bank's own example; check digits worked by the bank's rules (modulo 11 for the bar code, 10 for the fields).
const QString BarraFornecedor = "34192765800002890001091234567800123456789000";
const QString LinhaFornecedor = "34191091233456780012234567890008276580000289000";

class CaminhoFinanceiro : public PagamentoHost<ModalidadeHost<CaminhoCompras>> {
protected:
    /// Gives the title its boleto on the modality page of Itaú, the paying bank, from "Títulos a pagar".
    void DaModalidade(const QString& titulo)
    {
        const auto pesquisa = [&](TF_Titulo_Pagar& lista) {
            // The note's instalments fell due long ago.
            user.Check(lista.CheckBox3);
            user.Click(lista.B_Pesquisa);
            EXPECT_EQ(CellOf(lista.DBGrid1, {"NUMERO_TITULO", titulo}, "VALOR").text, "2.890,00");
        };
        NaModalidade({"NUMERO_TITULO", titulo}, pesquisa, [&](Tela& tela) {
            user.TypeAndLeave(tela.DBEdit2, "341");
            PaginaBanco& itau = Pagina(tela);
            user.Pick(itau.Forma, "PAGAMENTO DE TÍTULOS EM COBRANÇA NO ITAÚ");
            EXPECT_EQ(itau.TipoPessoa.Text(), "Jurídica"); // the supplier's CNPJ
            user.TypeAndLeave(itau.ContaLIQ.Banco, "341");
            user.Pick(itau.TipoLayout, "Linha Digitável");
            user.TypeAndLeave(itau.CodigoBoleto, LinhaFornecedor);
            user.Screenshot(tela, "TF_Titulo_Pagar_Detalhe_Modalidade_caminho");
            user.Click(tela.B_Grava);
        });
    }
};

} // namespace

TEST_F(CaminhoFinanceiro, ThePurchasesTitleIsPaidByItsBoletoInTheBanksFileAndWrittenOffFromItsAnswer)
{
    const qint64 nota = Importa();
    ASSERT_NE(nota, 0);
    DaModalidade("1687-1");
    const QString titulo =
        SelectValue("SELECT SEQUENCIAL_TITULO_PAGAR FROM TALVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = '1687-1'")
            .AsString();
    EXPECT_EQ(SqlRows("SELECT CODIGO_BANCO_MODALIDADE, VALOR FROM TALVO_FIN.TITULO_PAGAR_MODALIDADE "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      titulo),
              QStringList{"341|2890"});

    // The payment is put together in "Enviar pagamentos" and sent from there.
    const QString pasta = TestPath("Pagamentos/Itau") + "/";
    ForceDirectories(pasta);
    Sql("UPDATE TALVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :P", {{"P", pasta}});
    const QString remessa = pasta + "PG" + FormatDateTime("ddmm", Today()) + "00.REM";
    Open<TF_EnvioPagamentos>("Enviar pagamentos", [&](TF_EnvioPagamentos& envio) {
        user.ExpectModal<TF_NovoPagamento>([&](TF_NovoPagamento& dialogo) {
            user.Pick(dialogo.C_Conta, "Itaú - Ag. 7412 - C/C 30562-0");
            EXPECT_EQ(ColumnTexts(dialogo.Grid, "NUMERO_TITULO"), QStringList{"1687-1"});
            EXPECT_EQ(FooterText(dialogo.Grid, "VALOR"), "2.890,00");
            user.ClickCell(dialogo.Grid, {"NUMERO_TITULO", "1687-1"}, "MARCADO");
            user.Screenshot(dialogo, "TF_NovoPagamento_caminho");
            user.Click(dialogo.B_Gera);
        });
        user.Click(envio.B_Novo);
        EXPECT_EQ(envio.Q_Pagamento["NOME_BANCO"].AsString(), "Itaú");
        EXPECT_EQ(envio.Q_Pagamento["VALOR_TOTAL"].AsString(), "2890");
        user.Expect("Arquivo " + remessa + " gerado !");
        user.Click(envio.B_Enviar);
        EXPECT_EQ(envio.Q_Pagamento["SITUACAO"].AsString(), "E");
        user.Screenshot(envio, "TF_EnvioPagamentos_caminho");
        user.Click(envio.B_Sair);
    });
    QString j;
    for (const QString& linha : ReadTextFile(remessa).split("\r\n"))
        if (linha.mid(7, 1) == "3" && linha.mid(13, 1) == "J" && linha.mid(17, 2) != "52")
            j = linha;
    ASSERT_FALSE(j.isEmpty());
    EXPECT_EQ(j.mid(17, 44), BarraFornecedor);
    EXPECT_EQ(j.mid(99, 15), "000000000289000");

    LeRetorno("Itaú", RespondePago(remessa), [&](TF_RetornoPagamentos& form) {
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "NUMERO_TITULO"), QStringList{titulo});
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "SITUACAO"), QStringList{"OK"});
        EXPECT_EQ(ColumnTexts(form.G_Retorno, "VALOR_PAGAMENTO"), QStringList{"2.890,00"});
        user.Screenshot(form, "TF_RetornoPagamentos_compras");
        user.Expect("Retorno processado: 1 pagamento(s) baixado(s) e 0 rejeitado(s).");
        user.Click(form.b_processa);
    });

    // The title is settled on the day, and the account at Itaú debited by as much.
    EXPECT_EQ(SqlRows("SELECT TO_CHAR(DATA_BAIXA, 'DD/MM/YYYY'), VALOR_PAGO FROM TALVO_FIN.TITULO_PAGAR "
                      "WHERE SEQUENCIAL_TITULO_PAGAR = " +
                      titulo),
              QStringList{DateToStr(Today()) + "|2890"});
    EXPECT_EQ(SqlRows("SELECT M.SEQUENCIAL_CONTA_CORRENTE, M.CODIGO_ESPECIE_MOVIMENTO, M.VALOR, P.VALOR_BRUTO "
                      "FROM TALVO_FIN.MOVIMENTO_BANCARIO M, TALVO_FIN.PAGAMENTO_TITULO P "
                      "WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO "
                      "AND P.SEQUENCIAL_TITULO_PAGAR = " +
                      titulo),
              QStringList{"3|DEB|2890|2890"});
    Open<TF_Titulo_Pagar>("Títulos a pagar", [&](TF_Titulo_Pagar& lista) {
        user.Check(lista.CheckBox2);
        user.Click(lista.B_Pesquisa);
        EXPECT_EQ(CellOf(lista.DBGrid1, {"NUMERO_TITULO", "1687-1"}, "VALOR_PAGO").text, "2.890,00");
        EXPECT_EQ(CellOf(lista.DBGrid1, {"NUMERO_TITULO", "1687-1"}, "DATA_BAIXA").text, DateToStr(Today()));
        user.Screenshot(lista, "TF_Titulo_Pagar_caminho");
        user.Click(lista.B_Sair);
    });
}
