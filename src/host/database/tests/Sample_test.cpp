// The sample company is what README.md says it is.
#include "host/database/EmbeddedDatabase.h"
#include "platform/core/Brazil.h"
#include "platform/data/Query.h"
#include "testing/Database.h"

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

} // namespace
