#include "finance/receivables/settlement/U_Recebimento_Titulo.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao.h"
#include "finance/receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "testing/Screen.h"

namespace {

using Conversao = TF_Recebimento_Titulo_Conversao;
using Destino = TF_Recebimento_Titulo_Conversao_Detalhe;

// Titles 1 (5,200.00) and 2 (3,150.50) are customer 105's; type 6 converts.
struct ConversaoTitulos : ScreenTest {
    TF_Recebimento_Titulo& tela = Open(F_Recebimento_Titulo);

    void Converte(std::function<void(Conversao&)> script)
    {
        for (const char* chave : {"1", "2"})
            user.TypeAndLeave(tela.Edit1, chave);
        user.TypeAndLeave(tela.Edit3, "6");
        user.PickRows(tela.DBGrid3, {{"SEQUENCIAL_TITULO_RECEBER", 1}, {"SEQUENCIAL_TITULO_RECEBER", 2}});
        user.ExpectModal<Conversao>(std::move(script));
        user.Click(tela.b_baixar);
    }
    /// A new title of that value, due in ten days; what the editor proposed is returned.
    Currency NovoTitulo(Conversao& conversao, const QString& valor)
    {
        Currency proposto;
        user.ExpectModal<Destino>([&](Destino& destino) {
            proposto = destino.MainTable["VALOR"].AsCurrency();
            user.TypeAndLeave(destino.E_VencimentoOriginal,
                              SelectValue("SELECT TO_CHAR(SYSDATE + 10, 'DD/MM/YYYY') FROM DUAL").AsString());
            user.TypeAndLeave(destino.E_Valor, valor);
            user.Click(destino.B_Grava);
        });
        user.Click(conversao.b_adiciona);
        return proposto;
    }
    qint64 Conta(const QString& sql) { return SelectValue(sql).AsInteger(); }
};

} // namespace

TEST_F(ConversaoTitulos, TwoTitlesBecomeTwoNewOnesOfTheSameTotalAndAreSettled)
{
    Sql("INSERT INTO TALVO_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) "
        "VALUES (9, 'NPR', 'Nota Promissória Rural')");
    Converte([&](Conversao& conversao) {
        EXPECT_EQ(conversao.lbCliente.Caption(),
                  "105 - " +
                      SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 105").AsString());
        EXPECT_EQ(conversao.T_Total.Caption(), "8.350,50");
        EXPECT_EQ(NovoTitulo(conversao, "5000"), Currency(8350.50));
        EXPECT_EQ(conversao.Q_Titulo_Destino["CODIGO_ESPECIE"].AsString(), "NPR");
        EXPECT_EQ(NovoTitulo(conversao, "3350,50"), Currency(3350.50));
        EXPECT_EQ(conversao.lbTotalTitulo.Caption(), "8.350,50");
        user.Screenshot(conversao);
        user.Click(conversao.B_OK);
    });

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER WHERE CODIGO_CLIENTE = 105"), 1);
    EXPECT_EQ(SqlRows("SELECT NVL(TO_CHAR(SEQUENCIAL_TITULO_ORIGEM), '-') || '>' || "
                      "NVL(TO_CHAR(D.VALOR), '-') FROM TALVO_FIN.ITEM_CONVERSAO_RECEBER I, TALVO_FIN.TITULO_RECEBER D "
                      "WHERE D.SEQUENCIAL_TITULO_RECEBER(+) = I.SEQUENCIAL_TITULO_DESTINO "
                      "ORDER BY SEQUENCIAL_TITULO_ORIGEM, D.VALOR"),
              (QStringList{"1>-", "2>-", "->3350,5", "->5000"}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER "
                    "WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2) AND DATA_BAIXA IS NOT NULL AND CODIGO_TIPO_BAIXA = 6"),
              2);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.ESPECIE_TITULO E "
                    "WHERE T.SEQUENCIAL_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND E.CODIGO_ESPECIE = 'NPR' "
                    "AND T.CODIGO_CLIENTE = 105 AND T.ORIGEM = 'D' AND T.DATA_BAIXA IS NULL"),
              2);
    EXPECT_EQ(tela.Q_Titulo_Aberto.RecordCount(), 0) << "the settled titles leave the list";
}

TEST_F(ConversaoTitulos, TotalsThatDifferAreRefusedAndCancellingRemovesTheNewTitles)
{
    Converte([&](Conversao& conversao) {
        EXPECT_EQ(conversao.Q_Titulo_Destino["CODIGO_ESPECIE"].AsString(), "");
        NovoTitulo(conversao, "8000");
        user.Expect("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\r"
                    "Processamento Cancelado.");
        user.Click(conversao.B_OK);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE VALOR = 8000"), 1);
        user.Click(conversao.B_Cancela);
    });

    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE VALOR = 8000"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.CONVERSAO_TITULO_RECEBER"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2) "
                    "AND DATA_BAIXA IS NULL"),
              2);
}

TEST_F(ConversaoTitulos, EveryWayOutButOkRemovesTheNewTitlesAndLeavesTheOldOnesOpen)
{
    const struct {
        const char* caminho;
        std::function<void(Conversao&)> sai;
    } casos[] = {
        {"Esc", [&](Conversao&) { user.Press(Qt::Key_Escape); }},
        {"the window's close", [&](Conversao& conversao) { user.Close(conversao); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caminho);
        Converte([&](Conversao& conversao) {
            NovoTitulo(conversao, "8000");
            ASSERT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE VALOR = 8000"), 1);
            caso.sai(conversao);
        });
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE VALOR = 8000"), 0);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER IN (1, 2) "
                        "AND DATA_BAIXA IS NULL"),
                  2);
    }
}

TEST_F(ConversaoTitulos, AnOriginThatTheDatabaseKeepsStaysInTheList)
{
    Converte([&](Conversao& conversao) {
        Sql("CREATE OR REPLACE TRIGGER TG_RECUSA_TRABALHO BEFORE DELETE ON WORK_RECEBIMENTO FOR EACH ROW "
            "BEGIN RAISE_APPLICATION_ERROR(-20001, 'Trabalho em uso'); END;");
        user.Expect("Deseja excluir registro?", Answer::Yes);
        user.ExpectError("Trabalho em uso");
        user.Click(conversao.b_exclui_origem);
        Sql("DROP TRIGGER TG_RECUSA_TRABALHO");
        // Both settlements are still to be converted, and no deletion waits for a later save.
        EXPECT_EQ(tela.Q_Recebimento_Titulo.RecordCount(), 2);
        EXPECT_FALSE(tela.Q_Recebimento_Titulo.UpdatesPending());
        EXPECT_EQ(conversao.T_Total.Caption(), "8.350,50");
        user.Click(conversao.B_Cancela);
    });
}

TEST_F(ConversaoTitulos, ACommitmentOutsideRevenuesIsRefusedAndAnEmptyConversionIsInvalid)
{
    Converte([&](Conversao& conversao) {
        user.ExpectModal<Destino>([&](Destino& destino) {
            user.Screenshot(destino);
            user.TypeAndLeave(destino.Empenho.Edit, "4101");
            user.Expect("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
            user.Click(destino.B_Grava);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Click(destino.B_Sair);
        });
        user.Click(conversao.b_adiciona);
        EXPECT_TRUE(conversao.Q_Titulo_Destino.IsEmpty());

        for (int i = 0; i < 2; ++i) {
            user.Expect("Deseja excluir registro?", Answer::Yes);
            user.Click(conversao.b_exclui_origem);
        }
        EXPECT_EQ(conversao.T_Total.Caption(), "0,00");
        user.Expect("Dados inválidos ! Processo Cancelado.");
        user.Click(conversao.B_OK);
        user.Click(conversao.B_Cancela);
    });
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM work_recebimento"), 0);
}
