#include "finance/receivables/boletos/LoteBoleto.h"

#include "frame/Consultas.h"
#include "testing/Screen.h"

namespace {

struct LoteBoleto : ScreenTest {
    std::vector<Variant> Inconsistencias(int titulo)
    {
        return SelectColumn(QString("SELECT MENSAGEM FROM TALVO_FIN.TITULO_RECEB_INCONSISTENCIA "
                                    "WHERE SEQUENCIAL_TITULO_RECEBER = %1")
                                .arg(titulo));
    }
};

TEST_F(LoteBoleto, ProducesTheOpenTitlesAndRecordsWhyTheOthersGetNone)
{
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 3 WHERE SEQUENCIAL_TITULO_RECEBER = 1");
    Sql("UPDATE TALVO_FIN.TITULO_RECEBER SET SITUACAO_APROVACAO = 'P' WHERE SEQUENCIAL_TITULO_RECEBER = 2");
    Sql("INSERT INTO TALVO_FIN.TITULO_RECEB_INCONSISTENCIA (ID_TITULO_RECEB_INCONSISTENCIA, "
        "SEQUENCIAL_TITULO_RECEBER, MENSAGEM) VALUES (999, 3, 'antiga')");

    GeraBoletosMarcados({1, 2, 3, 5}, 0, Today(), "");

    EXPECT_EQ(Inconsistencias(1),
              (std::vector<Variant>{"Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo "
                                    "Cobrança!"}));
    EXPECT_EQ(Inconsistencias(2), (std::vector<Variant>{"Atenção! Não é permitido gerar Boleto de Títulos a Receber "
                                                        "originados de Notas de Saída não autorizada!"}));
    EXPECT_EQ(Inconsistencias(3), std::vector<Variant>{});
    EXPECT_EQ(Inconsistencias(5), (std::vector<Variant>{"Não é permitido gerar boleto de títulos liquidados!"}));
    EXPECT_EQ(SelectColumn("SELECT DISTINCT SEQUENCIAL_TITULO_RECEBER FROM TALVO_FIN.TITULO_RECEBER_BOLETO"),
              std::vector<Variant>{3});
}

TEST_F(LoteBoleto, ExportQuotesAFieldWithACommaSoThatTheColumnsStay)
{
    EXPECT_EQ(CampoExportacao("Açougue Silva"), "Açougue Silva");
    EXPECT_EQ(CampoExportacao("Silva, \"Filhos\" & Cia"), "\"Silva, \"\"Filhos\"\" & Cia\"");

    auto titulo = CriaQuery("SELECT 1 CODIGO_EMPRESA, 3 CHAVE, 'DUP' CODIGO_ESPECIE, '4931-01' NUMERO_TITULO, "
                            "'Venda, balcão' DESCRICAO_TITULO, 104 CODIGO_CLIENTE, 3101 CODIGO_EMPENHO, "
                            "NULL DATA_EMISSAO, NULL DATA_VENCIMENTO, NULL DATA_VENCIMENTO_ORIGINAL, 7480.5 VALOR, "
                            "NULL DATA_BAIXA, 0 VALOR_RECEBIDO, NULL CODIGO_TIPO_BAIXA, "
                            "'Boleto Banco do Brasil' DESCRICAO_ESPECIE_COBRANCA FROM DUAL");
    EXPECT_EQ(LinhaExportacao(titulo),
              "1,3,DUP,4931-01,\"Venda, balcão\",104,3101,,,,7480.50,,0.00,, Boleto Banco do Brasil");
    EXPECT_EQ(CabecalhoExportacao().count(','), LinhaExportacao(titulo).count(',') - 1);
}

} // namespace
