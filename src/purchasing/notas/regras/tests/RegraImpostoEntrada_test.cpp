// The entry-tax rules as the items look them up: the switch and its start date, and the rule of the best level.
#include "purchasing/notas/regras/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "purchasing/notas/regras/U_RegraImpostoEntrada.h"

#include "testing/Screen.h"

namespace {

struct Regras : ScreenTest {
    static TRetornaRegra Icms(const char* origem, int natureza, int enquadramento, int classificacao,
                              const Variant& data = Hoje())
    {
        return BuscaRegraICMSEntrada(1, origem, "SP", natureza, enquadramento, classificacao, data);
    }
    static Variant Hoje() { return SelectValue("SELECT SYSDATE FROM DUAL"); }
};

} // namespace

TEST_F(Regras, TheSwitchAndItsStartDate)
{
    // The sample company switched them on yesterday.
    EXPECT_TRUE(ImpostoEntradaAutomaticoEm(Hoje()));
    EXPECT_TRUE(ImpostoEntradaAutomaticoEm(SelectValue("SELECT TRUNC(SYSDATE) - 1 FROM DUAL")));
    EXPECT_FALSE(ImpostoEntradaAutomaticoEm(SelectValue("SELECT TRUNC(SYSDATE) - 1 - 1 / 86400 FROM DUAL")));
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
    EXPECT_TRUE(InicioImpostoEntradaAutomatico().IsNull());
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = TRUNC(SYSDATE) + 1");
    EXPECT_TRUE(ImpostoEntradaAutomaticoAtivo());
    // The day before the start is not under the rules; the start day is, at any hour.
    EXPECT_FALSE(ImpostoEntradaAutomaticoEm(Hoje()));
    EXPECT_TRUE(ImpostoEntradaAutomaticoEm(SelectValue("SELECT TRUNC(SYSDATE) + 1 + 23 / 24 FROM DUAL")));
    Sql("DELETE FROM TALVO.CONFIG_TALVO");
    EXPECT_FALSE(ImpostoEntradaAutomaticoAtivo());
    EXPECT_TRUE(InicioImpostoEntradaAutomatico().IsNull());
}

TEST_F(Regras, TheIcmsRuleOfTheBestLevelWins)
{
    // Chilled beef has its own rule; the others take the one that names nothing.
    const TRetornaRegra carne = Icms("MS", 0, 0, 1);
    ASSERT_EQ(carne.size(), 32u);
    EXPECT_EQ(carne[0].AsInteger(), 2);
    EXPECT_EQ(carne[9].AsString(), "020");
    EXPECT_DOUBLE_EQ(carne[11].AsFloat(), 41.67);
    // The rule states no reason for a reduced ad rem rate: the item keeps its own.
    EXPECT_TRUE(carne[28].IsNull());
    EXPECT_DOUBLE_EQ(carne[29].AsFloat(), 0);
    EXPECT_EQ(Icms("MS", 0, 0, 5)[0].AsInteger(), 1);

    // A rule naming the nature, framing and classification wins over any other level.
    Sql("INSERT INTO TALVO_FIS.PARAMETRO_IMP_ENT_ICMS (ID_PARAMETRO_IMP_ENT_ICMS, SEQUENCIAL_CATEGORIA_ENTRADA, "
        "UF_ORIGEM, UF_DESTINO, NATUREZA_ESTABELECIMENTO, ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, "
        "CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA, MOTIVO_REDUCAO_AD_REM) VALUES (9, 1, 'MS', 'SP', 2, 2, 1, '015', 1.47, 1)");
    const TRetornaRegra exata = Icms("MS", 2, 2, 1);
    EXPECT_EQ(exata[0].AsInteger(), 9);
    EXPECT_EQ(exata[28].AsInteger(), 1);
    EXPECT_DOUBLE_EQ(exata[29].AsFloat(), 1.47); // the ad rem rate of a "015"
    // Only the framing named: the beef rule of level 6 still wins over the one of level 8.
    EXPECT_EQ(Icms("MS", 0, 2, 1)[0].AsInteger(), 2);

    // Another state, a rule out of its dates, or no rule at all: a single 0.
    EXPECT_EQ(Icms("GO", 0, 0, 1), TRetornaRegra{0});
    Sql("UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = TRUNC(SYSDATE) - 1 WHERE UF_ORIGEM = 'MS'");
    EXPECT_EQ(Icms("MS", 0, 0, 1), TRetornaRegra{0});
    // A rule ending today, at any hour, still applies today.
    Sql("UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_ICMS SET DATA_FINAL = TRUNC(SYSDATE) + 0.5 WHERE ID_PARAMETRO_IMP_ENT_ICMS = 1");
    EXPECT_EQ(Icms("MS", 0, 0, 5, SelectValue("SELECT TRUNC(SYSDATE) + 0.9 FROM DUAL"))[0].AsInteger(), 1);
}

TEST_F(Regras, TheIpiAndPisCofinsRulesByClassificationAndSupplier)
{
    const TRetornaRegra doFornecedor = BuscaRegraIPIEntrada(1, 1, 5401, Regras::Hoje());
    ASSERT_EQ(doFornecedor.size(), 14u);
    EXPECT_EQ(doFornecedor[5].AsString(), "002");
    // Another supplier of chilled beef falls to the rule of its classification, made for 5401.
    EXPECT_EQ(BuscaRegraIPIEntrada(1, 1, 5402, Regras::Hoje())[0].AsInteger(), 2);
    EXPECT_EQ(BuscaRegraIPIEntrada(1, 5, 5401, Regras::Hoje())[0].AsInteger(), 1);

    const TRetornaRegra pis = BuscaRegraPisCofinsEntrada(1, 1, 0, 5401, Regras::Hoje());
    ASSERT_EQ(pis.size(), 19u);
    EXPECT_EQ(pis[8].AsString(), "50");
    EXPECT_DOUBLE_EQ(pis[10].AsFloat(), 7.6);
    EXPECT_EQ(BuscaRegraPisCofinsEntrada(1, 6, 0, 5401, Regras::Hoje())[8].AsString(), "70");
    EXPECT_EQ(BuscaRegraPisCofinsEntrada(2, 1, 0, 5401, Regras::Hoje()), TRetornaRegra{0});
}

TEST_F(Regras, TheViewerShowsEachRuleOnceForAnEntityOfTwoSupplierRecords)
{
    // The IPI rule 2 is the meat packer's own; its PIS/COFINS rule is made so too, and it gets a second record.
    Sql("UPDATE TALVO_FIS.PARAMETRO_IMP_ENT_PISCOFINS SET ID_ENTIDADE = 5401 WHERE ID_PARAMETRO_IMP_ENT_PISCOFINS = 1");
    const QString primeiro =
        SelectValue("SELECT CGC FROM TALVO_MAT.FORNECEDOR WHERE ID_ENTIDADE = 5401 ORDER BY CODIGO_FORNECEDOR")
            .AsString();
    ASSERT_FALSE(primeiro.isEmpty());
    Sql("INSERT INTO TALVO_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, CGC, UF, ID_ENTIDADE) "
        "VALUES (99401, 'Segundo cadastro', '11222333000181', 'SP', 5401)");
    const auto campos = [](TDataSet& regra) {
        QStringList texto;
        for (TDataSet& linha : regra)
            if (IsOneOf(linha["CAMPO"].AsString(), {"Código Regra", "Fornecedor", "CNPJ"}))
                texto << linha["VALOR"].AsString();
        return texto;
    };
    user.ExpectModal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>([&](TF_Nota_Entrada_Detalhe_Item_RegrasImposto& v) {
        EXPECT_EQ(v.B_Sair.Hint(), "Fechar a janela");
        EXPECT_EQ(campos(v.Q_IPI), (QStringList{"2", "5401", primeiro}));
        EXPECT_EQ(campos(v.Q_PISCOFINS), (QStringList{"1", "5401", primeiro}));
        user.Close(v);
    });
    F_Nota_Entrada_Detalhe_Item_RegrasImposto.Create().ChamaTela(0, 2, 1);
}
