/*
 * Takes one supplier's note through confirmation and import, and checks each stage against both
 * the screens and the tables. Confirma runs first and must leave one new request at the
 * authority's peer; Importa then saves the note and, through Mapeia, fills the texts in `editado`
 * that are compared afterwards.
 */
#include "host/compras/tests/CaminhoCompras.h"

TEST_F(CaminhoCompras, ASuppliersNfeIsConfirmedImportedAndSavedWithItsItemsAndTitles)
{
    // Counted before Confirma, so that the comparison below sees only what the confirmation sent.
    const std::size_t pedidos = servicos.sefaz->Peer().Requests().size();
    const QStringList log = Confirma();
    // Keeps the start position of mid() below from going negative on a short log.
    ASSERT_GE(log.size(), 3);
    EXPECT_EQ(log.mid(log.size() - 3),
              (QStringList{QString("Chave: ") + Chave, "Enviando MDe a Sefaz...", "Operação executada com sucesso!"}));
    // The event went to the authority, which registered it.
    ASSERT_EQ(servicos.sefaz->Peer().Requests().size(), pedidos + 1);
    EXPECT_TRUE(servicos.sefaz->Peer().Requests().back().Text().contains("210200"));
    EXPECT_EQ(SqlRows("SELECT EVENTO, SUBSTR(WEBSERVICE_RETORNO, 1, 10) FROM TALVO_NFE.HISTORICO_MANIFESTO "
                      "WHERE CHAVE_ACESSO = :C",
                      {{"C", Chave}}),
              QStringList{"1|AUTORIZADA"});

    const qint64 nota = Importa();
    // The key goes into the queries below, so nothing after this makes sense without a note.
    ASSERT_NE(nota, 0);
    const QString chave = QString::number(nota);

    // 5.780,00 from the authority's list to the note, its items and its titles.
    EXPECT_EQ(editado.itens, "5.780,00");
    EXPECT_EQ(editado.titulos, (QStringList{"1687-1", "1687-2"}));
    EXPECT_EQ(editado.valores, (QStringList{"2.890,00", "2.890,00"}));
    EXPECT_EQ(editado.total, "5.780,00");
    EXPECT_EQ(SqlRows("SELECT CODIGO_FORNECEDOR, VALOR_TOTAL, TOTAL_PRODUTOS, SITUACAO, IMPORTADA "
                      "FROM TALVO_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave),
              QStringList{"404|5780|5780|F|1"});
    // Three items of the note give two rows, because the first and the third are both material
    // 951: 3290 + 2490 = 5780.
    EXPECT_EQ(SqlRows("SELECT CODIGO_MATERIAL, QUANTIDADE, VALOR_TOTAL, CODIGO_NATUREZA_OPERACAO, "
                      "SITUACAO_TRIBUTARIA_PIS FROM TALVO_MAT.ITEM_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave + " ORDER BY CODIGO_MATERIAL"),
              (QStringList{"951|5|3290|2102|70", "952|1|2490|2102|70"}));
    EXPECT_EQ(SqlRows("SELECT NUMERO_TITULO, TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY'), VALOR, CODIGO_FORNECEDOR "
                      "FROM TALVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_NOTA_ENTRADA = " +
                      chave + " ORDER BY 1"),
              (QStringList{"1687-1|25/09/2018|2890|404", "1687-2|04/11/2018|2890|404"}));
}
