#include "purchasing/notas/detalhe/Vencimentos.h"

#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "testing/Screen.h"

namespace {

Currency C(double valor)
{
    return Currency(valor);
}

TEST(Vencimentos, TheInstalmentsTakeTheirSharesAndTheLastTheRest)
{
    struct Caso {
        const char* nome;
        double restante;
        double retidos;
        QVector<ParcelaFrete> regra;
        QVector<double> esperado;
    };
    const Caso casos[] = {
        {"half to even, the last takes the rest", 0.25, 0, {{1, 50, 10}, {2, 50, 20}}, {0.12, 0.13}},
        {"thirds", 100, 0, {{1, 33.33, 0}, {2, 33.33, 0}, {3, 33.34, 0}}, {33.33, 33.33, 33.34}},
        {"the withheld taxes come off the last once", 1000, 15, {{1, 50, 0}, {2, 50, 0}}, {500, 485}},
        {"a single instalment carries R less W", 1000, 15.004, {{1, 100, 30}}, {985}},
        {"the highest number is the last wherever it stands", 10, 0, {{3, 20, 0}, {1, 30, 0}, {2, 50, 0}}, {2, 3, 5}},
    };
    for (const Caso& caso : casos) {
        QVector<Currency> esperado;
        for (double valor : caso.esperado)
            esperado << C(valor);
        EXPECT_EQ(ValoresParcelasFrete(C(caso.restante), C(caso.retidos), caso.regra), esperado) << caso.nome;
    }
}

TEST(Vencimentos, TheRemainderAndItsGuards)
{
    EXPECT_EQ(ValorRestanteNota(C(1000), C(200)).valor, C(800));
    EXPECT_TRUE(ValorRestanteNota(C(1000), C(1000)).aviso.isEmpty());
    EXPECT_EQ(ValorRestanteNota(C(0), C(0)).aviso,
              "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!");
    EXPECT_EQ(
        ValorRestanteNota(C(100), C(100.01)).aviso,
        "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!");

    EXPECT_TRUE(GeraTituloRestante(C(1000), C(15)));
    EXPECT_FALSE(GeraTituloRestante(C(1000), C(1000)));
    EXPECT_FALSE(GeraTituloRestante(C(15), C(20)));
    EXPECT_FALSE(GeraTituloRestante(C(10.004), C(10)));
}

/// Note 101 of the sample company (48.250,00 from supplier 401) as a paper note, with an IRRF line withheld at source.
struct Gerador : ScreenTest {
    void SetUp() override
    {
        ScreenTest::SetUp();
        ExecSQL("INSERT INTO TALVO_FIS.TIPO_IMPOSTO (CODIGO_TIPO_IMPOSTO, DESCRICAO, RETENCAO_FONTE, GERA_TITULO_PAGAR,"
                " CONSIDERA_VALOR_FINANCEIRO) VALUES (40, 'IRRF', 1, 1, 1)");
        ExecSQL(
            "UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = NULL, ESPECIE = 'NF', ID_MODELO_DOCUMENTO_EFD = 1 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    }
    static void Retido(double valor)
    {
        ExecSQL("INSERT INTO TALVO_MAT.TRIBUTACAO_ENTRADA (SEQ_TRIBUTACAO_ENTRADA, SEQUENCIAL_NOTA_ENTRADA,"
                " CODIGO_TIPO_IMPOSTO, IMPOSTO_CREDITADO, ORIGEM) VALUES (9401, 101, 40, :VALOR, 'M')",
                {{"VALOR", valor}});
    }
    void Adiciona(std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> script)
    {
        Open(F_Nota_Entrada_Novo);
        user.Click(F_Nota_Entrada_Novo->btnLocaliza);
        user.PickRow(F_Nota_Entrada_Novo->grd_NotasEntrada, {"SEQUENCIAL_NOTA_ENTRADA", 101});
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            user.OpenTab(editor.Abas.TabSheetCusto);
            script(editor);
            user.Click(editor.Abas.b_add_vencimento);
            user.Close(editor);
        });
        user.Click(F_Nota_Entrada_Novo->B_Altera);
    }
    static int Titulos()
    {
        return SelectValue("SELECT COUNT(*) FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = 101")
            .AsInteger();
    }
};

TEST_F(Gerador, TheTitleThroughThePayableTitleScreenCarriesTheTotalLessTheWithheldTaxes)
{
    Retido(15);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.ExpectModal<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& detalhe) {
            TDataSet& titulo = detalhe.MainTable;
            EXPECT_EQ(titulo["VALOR"].AsCurrency(), Currency(48235));
            EXPECT_EQ(titulo["SEQUENCIAL_NOTA_ENTRADA"].AsInteger(), 101);
            EXPECT_EQ(titulo["CODIGO_FORNECEDOR"].AsInteger(), 401);
            EXPECT_EQ(titulo["ORIGEM"].AsString(), "M");
            EXPECT_EQ(titulo["NUMERO_TITULO"].AsString(), "1801");
            EXPECT_EQ(titulo["NUMERO_TITULO_BANCO"].AsString(), ".");
            user.Screenshot(detalhe, "Vencimentos_titulo");
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(detalhe);
        });
    });
}

TEST_F(Gerador, NoTitleWhenTheWithheldTaxesTakeTheWholeNoteAndNoneBeyondTheTotal)
{
    Retido(48250);
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {});
    EXPECT_EQ(Titulos(), 0);

    ExecSQL("INSERT INTO TALVO_MAT.VENCIMENTOS_NOTA (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_NOTA_ENTRADA, VALOR_PAGO)"
            " SELECT MIN(SEQUENCIAL_TITULO_PAGAR), 101, 48250.01 FROM TALVO_FIN.TITULO_PAGAR");
    Adiciona([&](TF_Nota_Entrada_Detalhe_Novo&) {
        user.Expect("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                    "da nota!");
    });
    EXPECT_EQ(Titulos(), 0);
}

} // namespace
