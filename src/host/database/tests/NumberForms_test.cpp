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

} // namespace
