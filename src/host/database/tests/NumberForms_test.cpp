// A number is told apart from another as the one who reads it does: blanks and characters that show nothing make no
// other number, nor do the leading zeros of a series of digits. Every key that holds a number holds it in that form,
// whichever statement writes it.
#include "testing/Database.h"

#include <gmock/gmock.h>

namespace {

struct NumberForms : DatabaseTest {
    /// What the error handler shows for the statement, or empty when it passes.
    QString Recusa(const QString& sql, const Bindings& bindings)
    {
        try {
            Sql(sql, bindings);
        } catch (const EDatabaseError& erro) {
            const QString texto = QString::fromUtf8(erro.what());
            const QString legivel =
                Scalar("SELECT TALVO.PKG_ERRO.MENSAGEM_ERRO(:T) FROM DUAL", {{"T", texto}}).AsString();
            return legivel.isEmpty() ? texto : legivel;
        }
        return {};
    }
};

const QString Nbsp(QChar(0x00A0)), ZeroWidth(QChar(0x200B)), Bom(QChar(0xFEFF));

TEST_F(NumberForms, TheNormalFormDropsBlanksAndInvisiblesAndReadsASeriesOfDigitsAsANumber)
{
    const std::pair<QString, QString> numeros[]{
        {" 4931-01\t", "4931-01"}, {"4931" + ZeroWidth + "-01" + Nbsp, "4931-01"},
        {Bom + "12\r\n", "12"},    {"0012", "0012"},
        {Nbsp + ZeroWidth, ""},
    };
    for (const auto& [escrito, lido] : numeros)
        EXPECT_EQ(Scalar("SELECT TALVO.NUMERO_CHAVE(:N) FROM DUAL", {{"N", escrito}}).AsString(), lido) << escrito;
    const std::pair<QString, QString> series[]{
        {"1", "1"}, {"01", "1"}, {"001", "1"}, {" 1" + Nbsp, "1"}, {"000", "0"}, {"u", "U"}, {"A01", "A01"},
    };
    for (const auto& [escrita, lida] : series)
        EXPECT_EQ(Scalar("SELECT TALVO.SERIE_CHAVE(:S) FROM DUAL", {{"S", escrita}}).AsString(), lida) << escrita;
}

// Invoice 931 of the sample is number 1311 of species NF and series "1"; NF-e 883 is number 1530 of series "1"; the
// incoming invoice 1801 (key 101) has its NF-e key.
TEST_F(NumberForms, AnInvoiceABillOrAKeyWrittenAnotherWayIsRefusedAsTheSameOne)
{
    const QString saida = "Já existe uma nota fiscal de saída da empresa com esta espécie, série e número.";
    const QString nfe = "Já existe uma NF-e da empresa com este modelo, série e número.";
    const QString ctrc = "Já existe um CTRC/CT-e com este número e série.";
    Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE) VALUES (9901, 1, 500, '1')");
    const QString chave =
        Scalar("SELECT CHAVE_ACESSO_NFE FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = 101").AsString();
    ASSERT_EQ(chave.size(), 44);
    for (const QString& serie : QStringList{"01", "001", " 1", "1" + Nbsp, ZeroWidth + "1", "1\t"}) {
        SCOPED_TRACE(serie.toStdString());
        EXPECT_THAT(Recusa("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1311, ESPECIE = 'NF', SERIE = :S "
                           "WHERE SEQUENCIAL_NOTA_SAIDA = 9088",
                           {{"S", serie}})
                        .toStdString(),
                    testing::HasSubstr(saida.toStdString()));
        EXPECT_THAT(Recusa("UPDATE TALVO_NFE.NOTA_FISCAL SET NUMERO_DOCUMENTO = 1530, SERIE = :S "
                           "WHERE ID_NOTA_FISCAL = 9088",
                           {{"S", serie}})
                        .toStdString(),
                    testing::HasSubstr(nfe.toStdString()));
        EXPECT_THAT(Recusa("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE) "
                           "VALUES (9902, 1, 500, :S)",
                           {{"S", serie}})
                        .toStdString(),
                    testing::HasSubstr(ctrc.toStdString()));
    }
    for (const QString& escrita : QStringList{chave + ZeroWidth, " " + chave, chave.left(20) + Nbsp + chave.mid(20)})
        EXPECT_THAT(Recusa("UPDATE TALVO_MAT.NOTA_ENTRADA SET CHAVE_ACESSO_NFE = :C WHERE SEQUENCIAL_NOTA_ENTRADA = "
                           "(SELECT MIN(SEQUENCIAL_NOTA_ENTRADA) FROM TALVO_MAT.NOTA_ENTRADA "
                           "WHERE SEQUENCIAL_NOTA_ENTRADA <> 101)",
                           {{"C", escrita}})
                        .toStdString(),
                    testing::HasSubstr("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema"));
    // So is a coupon's.
    const QString cupom = Scalar("SELECT CHAVE_ACESSO FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = 1001").AsString();
    ASSERT_EQ(cupom.size(), 44);
    for (const QString& escrita : QStringList{cupom.left(10) + ZeroWidth + cupom.mid(10), Bom + cupom})
        EXPECT_THAT(Recusa("INSERT INTO TALVO_PDV.CUPOM (ID_CUPOM, CODIGO_EMPRESA, CHAVE_ACESSO) VALUES (9901, 2, :C)",
                           {{"C", escrita}})
                        .toStdString(),
                    testing::HasSubstr("Já existe um registro com estes dados."));

    // Another series is another numbering.
    EXPECT_EQ(Recusa("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1311, ESPECIE = 'NF', SERIE = '10' "
                     "WHERE SEQUENCIAL_NOTA_SAIDA = 9088",
                     {}),
              "");
    EXPECT_EQ(Recusa("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE) "
                     "VALUES (9903, 1, 500, '2')",
                     {}),
              "");
}

// A range voided at the authority holds its numbers once in a year for the company's series as the authority reads it;
// a number reserved for an order is one order's. Company 1's series "1" has 10 to 12 voided this year, and order 1
// holds 501.
TEST_F(NumberForms, AVoidedOrReservedNumberWrittenAnotherWayIsRefusedAsTheSameOne)
{
    const QString inutilizada = "Um número desta faixa já está inutilizado nesta série neste ano, ou reservado";
    const auto faixa = [&](int id, const QString& serie, int inicial, int final,
                           const QString& outros = "1, 'p1', NULL", const QString& criacao = "SYSDATE") {
        return Recusa(
            "INSERT INTO TALVO_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, "
            "CODIGO_EMPRESA, NUMERO_PROTOCOLO, SEQUENCIAL_PEDIDO, DATA_CRIACAO) VALUES (:ID, :S, :I, :F, " +
                outros + ", " + criacao + ")",
            {{"ID", id}, {"S", serie}, {"I", inicial}, {"F", final}});
    };
    ASSERT_EQ(faixa(1, "1", 10, 12), "");
    ASSERT_EQ(faixa(2, "1", 501, 501, "1, NULL, 1"), "");
    const struct {
        QString serie;
        int inicial, final;
        QString outros, criacao;
        bool recusada;
    } casos[] = {
        {"001", 12, 15, "1, 'p2', NULL", "SYSDATE", true},
        {"1" + Nbsp, 11, 11, "1, 'p2', NULL", "SYSDATE", true},
        {ZeroWidth + "01", 5, 10, "1, 'p2', NULL", "SYSDATE", true},
        {"01", 501, 501, "1, NULL, 2", "SYSDATE", true},
        {"1", 13, 20, "1, 'p2', NULL", "SYSDATE", false},
        {"2", 10, 12, "1, 'p2', NULL", "SYSDATE", false},
        {"1", 10, 12, "2, 'p2', NULL", "SYSDATE", false},
        {"1", 10, 12, "1, 'p2', NULL", "ADD_MONTHS(SYSDATE, -12)", false},
        {"1", 10, 12, "1, NULL, NULL", "SYSDATE", false},
        {"1", 501, 501, "1, 'p2', NULL", "SYSDATE", false},
    };
    int id = 10;
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.serie + ' ' + caso.outros + ' ' + caso.criacao).toStdString());
        const QString recusa = faixa(++id, caso.serie, caso.inicial, caso.final, caso.outros, caso.criacao);
        if (caso.recusada)
            EXPECT_THAT(recusa.toStdString(), testing::HasSubstr(inutilizada.toStdString()));
        else
            EXPECT_EQ(recusa, "");
    }
    // A range moved onto a voided one is refused too; one let go frees its numbers.
    EXPECT_THAT(Recusa("UPDATE TALVO_MAT.INUTILIZACAO_NFE SET SERIE = '001', NUMERO_INICIAL = 9 WHERE "
                       "ID_INUTILIZACAO_NFE = 15",
                       {})
                    .toStdString(),
                testing::HasSubstr(inutilizada.toStdString()));
    Sql("DELETE FROM TALVO_MAT.INUTILIZACAO_NFE WHERE ID_INUTILIZACAO_NFE = 1");
    EXPECT_EQ(faixa(30, "001", 10, 12), "");
}

// A payment's file is named once as the bank reads the name, whatever the case of its letters.
TEST_F(NumberForms, APaymentsFileNameInOtherLettersIsRefusedAsTheSameOne)
{
    const QString nome = "Já existe um pagamento enviado com este nome de arquivo.";
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG010100' WHERE SEQUENCIAL_PAGAMENTO = 1");
    for (const QString& outro : QStringList{"PG010100", "pg010100", "Pg010100"})
        EXPECT_THAT(Recusa("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = :N WHERE SEQUENCIAL_PAGAMENTO = 2",
                           {{"N", outro}})
                        .toStdString(),
                    testing::HasSubstr(nome.toStdString()))
            << outro;
    EXPECT_EQ(
        Recusa("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'pg010101' WHERE SEQUENCIAL_PAGAMENTO = 2",
               {}),
        "");
    // The name as written stays the file's; a payment renamed frees its old name.
    EXPECT_EQ(Scalar("SELECT NOME_ARQUIVO FROM TALVO_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = 2"),
              "pg010101");
    Sql("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG010102' WHERE SEQUENCIAL_PAGAMENTO = 1");
    EXPECT_EQ(
        Recusa("UPDATE TALVO_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'pg010100' WHERE SEQUENCIAL_PAGAMENTO = 2",
               {}),
        "");
}

// A route of the route service makes one load list of the company, however its id came.
TEST_F(NumberForms, ARoutesIdWrittenAnotherWayMakesNoSecondLoadList)
{
    const auto romaneio = [&](int sequencial, int empresa, const Variant& rota) {
        return Recusa("INSERT INTO TALVO_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, ID_INTEGRACAO_RAVEX) "
                      "VALUES (:S, :E, :R)",
                      {{"S", sequencial}, {"E", empresa}, {"R", rota}});
    };
    ASSERT_EQ(romaneio(9901, 1, "RT1"), "");
    for (const QString& rota : QStringList{"RT1", "RT1 ", ZeroWidth + "RT1", "RT1" + Nbsp, "\tRT1"})
        EXPECT_THAT(romaneio(9902, 1, rota).toStdString(),
                    testing::HasSubstr("Esta rota do roteirizador já tem um romaneio da empresa."))
            << rota;
    EXPECT_EQ(romaneio(9903, 2, "RT1"), "");
    EXPECT_EQ(romaneio(9904, 1, "RT2"), "");
    EXPECT_EQ(romaneio(9905, 1, Variant()), "");
    EXPECT_EQ(romaneio(9906, 1, Variant()), "");
    // A load list let go frees its route.
    Sql("DELETE FROM TALVO_VEN.ROMANEIO WHERE SEQUENCIAL_ROMANEIO = 9901");
    EXPECT_EQ(romaneio(9907, 1, "RT1 "), "");
}

} // namespace
