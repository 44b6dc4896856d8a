// The sample company is what README.md says it is.
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Brazil.h"
#include "platform/core/DateTime.h"
#include "platform/data/Query.h"
#include "testing/Database.h"

#include <QRegularExpression>

namespace {

using Sample = DatabaseTest;

TEST_F(Sample, EveryEntityHasAValidTaxNumberAndACity)
{
    TQuery entities{"SELECT * FROM TALVO_VEN.ENTIDADE WHERE TIPO_ENTIDADE <> 'E'"};
    for (TDataSet& entity : entities.Reopen()) {
        const QString number = entity["CPF_CNPJ"].AsString();
        EXPECT_TRUE(entity["TIPO_ENTIDADE"].AsString() == "J" ? IsValidCnpj(number) : IsValidCpf(number)) << number;
        EXPECT_FALSE(entity["CIDADE"].IsNull()) << number;
    }
    EXPECT_GT(entities.RecordCount(), 20);
}

TEST_F(Sample, ItsMomentsAreTheStartOfTheDayOnWhichItWasMade)
{
    // Made on a clock stopped at the start of its day, the sample's times do not depend on the hour of the first test
    // of the day, and none is later than now.
    const TDateTime emissao = Scalar("SELECT DATA_EMISSAO FROM TALVO_FIS.CTE WHERE ID_CTE = 211").AsDateTime();
    EXPECT_EQ(emissao, emissao.DateOnly());
    EXPECT_LE(emissao, Now());
    EXPECT_GE(emissao, Today() - 1) << "a program that has run across midnight keeps the template it began with";
    EXPECT_EQ(Scalar("SELECT DATA_EMISSAO FROM TALVO_FIS.CTE WHERE ID_CTE = 212").AsDateTime(), emissao);
}

TEST_F(Sample, EachDocumentsKeyCarriesTheMonthOfItsIssueInItsOwnZone)
{
    // On the first day of a month a moment of the machine's day may still be of the month before on the clocks of
    // Brasília or of the branch's state; the key follows those clocks, as the document's time does.
    const QStringList chaves = SqlRows(R"(
        SELECT 'CT-e ' || C.ID_CTE || '|' || SUBSTR(C.CHAVE_ACESSO, 3, 4) || '|'
               || TO_CHAR(TALVO.DATA_NO_FUSO(C.DATA_EMISSAO, E.FUSO_HORARIO), 'YYMM')
          FROM TALVO_FIS.CTE C, TALVO_MAT.ESTADO E
         WHERE C.ID_CTE IN (211, 212) AND E.UF = 'MS'
        UNION ALL
        SELECT 'MDF-e|' || SUBSTR(CHAVE_ACESSO, 3, 4) || '|'
               || TO_CHAR(TALVO.DATA_NO_FUSO(DATA_EMISSAO, SESSIONTIMEZONE), 'YYMM')
          FROM TALVO_FIS.MDFE WHERE ID_MDFE = 2190
        UNION ALL
        SELECT 'NF-e ' || ID_NOTA_FISCAL || '|' || SUBSTR(CHAVE_ACESSO, 3, 4) || '|'
               || TO_CHAR(TALVO.DATA_NO_FUSO(DATA_EMISSAO, '-03:00'), 'YYMM')
          FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL IN (946, 947)
        UNION ALL
        SELECT 'NFC-e|' || SUBSTR(CHAVE_ACESSO, 3, 4) || '|' || TO_CHAR(TALVO.DATA_NO_FUSO(DATA_EMISSAO, '-03:00'), 'YYMM')
          FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001)");
    ASSERT_EQ(chaves.size(), 6);
    for (const QString& chave : chaves) {
        const QStringList partes = chave.split('|');
        EXPECT_EQ(partes[1], partes[2]) << chave.toStdString();
    }
}

TEST_F(Sample, EveryEmployeeWithAUserNameCanLogIn)
{
    const QStringList users = SqlRows("SELECT USERNAME FROM TALVO_RH.FUNCIONARIO WHERE USERNAME IS NOT NULL");
    EXPECT_GE(users.size(), 6);
    for (const QString& user : users)
        EXPECT_NO_THROW(EmbeddedDatabase::Login(DatabaseFile(), user, user.toLower())) << user;
}

TEST_F(Sample, TheCustomersPlayTheirRoles)
{
    EXPECT_EQ(SqlRows(R"(SELECT CODIGO_CLIENTE FROM TALVO_FIN.CLIENTE
                          WHERE CGC_MATRIZ = (SELECT CGC FROM TALVO_FIN.CLIENTE WHERE CODIGO_CLIENTE = 101) ORDER BY 1)"),
              QStringList({"101", "102", "103"}));
    EXPECT_EQ(Scalar(R"(SELECT DISTINCT CODIGO_CLIENTE FROM TALVO_FIN.TITULO_RECEBER
                         WHERE DATA_BAIXA IS NULL AND DATA_VENCIMENTO < TRUNC(SYSDATE))"),
              105);
    EXPECT_EQ(Scalar(R"(SELECT C.CODIGO_CLIENTE FROM TALVO_FIN.CLIENTE C, TALVO_FIN.CONDICAO_SITUACAO S
                         WHERE S.SEQUENCIAL_SITUACAO_CLIENTE(+) = C.SEQUENCIAL_SITUACAO_CLIENTE
                           AND S.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL)"),
              106);
    EXPECT_EQ(Scalar("SELECT TALVO_FIN.PKG_CLIENTE.RETORNA_NOME_CLIENTE(104, 1) FROM DUAL"), "Açougue Três Irmãos");
}

TEST_F(Sample, FormatsTaxNumbers)
{
    EXPECT_EQ(
        SqlRows(R"(SELECT TALVO.SO_NUMERO('nº 01.2-x3'), TALVO.SO_NUMERO('-'), TALVO.FORMATA_CNPJ('11222333000181'),
                                TALVO.FORMATA_CPF('52998224725'), TALVO.FORMATA_RG_INSCRICAO('110042490114', 'J', 'SP')
                           FROM DUAL)"),
        QStringList("0123||11.222.333/0001-81|529.982.247-25|110.042.490.114"));
}

TEST_F(Sample, AnInvoicesTitlesAddUpToItsTotalAndAreNumberedInTheCompanysForm)
{
    // The approved orders not yet on a load list put on one, one of them paid in two instalments of an odd total.
    SqlScript(R"(
INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, PLACA_VEICULO, EXPEDIDO, DATA, FATURADO, FRETE)
VALUES (1, 1, 'VGP7C08', 1, SYSDATE, 0, 'E');
UPDATE TALVO_VEN.ITEM_PEDIDO SET QUANTIDADE = 11 WHERE SEQUENCIAL_PEDIDO = 6;
UPDATE TALVO_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = 1, ORDEM_CARREGAMENTO = SEQUENCIAL_PEDIDO,
       SEQUENCIAL_CONDICAO_PAGAMENTO = DECODE(SEQUENCIAL_PEDIDO, 6, 4, SEQUENCIAL_CONDICAO_PAGAMENTO)
 WHERE SITUACAO = 'A' AND FECHADO = 1 AND SEQUENCIAL_ROMANEIO IS NULL;
BEGIN TALVO_VEN.PKG_NOTA_SAIDA.FATURAMENTO(1); END;
)");

    const QStringList notas = SqlRows(R"(SELECT N.SEQUENCIAL_PEDIDO, N.VALOR_TOTAL, SUM(T.VALOR), COUNT(*)
                                          FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.TITULO_RECEBER T
                                         WHERE T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                                         GROUP BY N.SEQUENCIAL_PEDIDO, N.VALOR_TOTAL ORDER BY 1)");
    ASSERT_EQ(notas.size(), 2);
    for (const QString& nota : notas) {
        const QStringList valores = nota.split('|');
        EXPECT_EQ(valores[1], valores[2]) << nota.toStdString();
    }
    EXPECT_TRUE(notas[1].endsWith("|2")) << "order 6 in two instalments";

    // Every title of the company, the sample's own and the invoiced ones, in the form its parameters give.
    const QStringList forma = SqlRows("SELECT SEPARADOR_SUFIXO_PARCELA, LENGTH(FORMATO_SUFIXO_PARCELA) FROM "
                                      "TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 1")
                                  .value(0)
                                  .split('|');
    const QRegularExpression numero(QString("^\\d+%1\\d{%2}$").arg(QRegularExpression::escape(forma[0]), forma[1]));
    const QStringList titulos = SqlRows("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE CODIGO_EMPRESA = 1");
    EXPECT_GE(titulos.size(), 8);
    for (const QString& titulo : titulos)
        EXPECT_TRUE(numero.match(titulo).hasMatch()) << titulo.toStdString();
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_NOTA_SAIDA IS NOT NULL "
                      "ORDER BY 1"),
              (QStringList{"2-01", "6-01", "6-02"}));
}

} // namespace
