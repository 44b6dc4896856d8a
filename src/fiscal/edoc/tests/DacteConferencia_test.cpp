// The conference DACTE of the sample trip's two CT-e.
#include "fiscal/edoc/DacteConferencia.h"
#include "fiscal/edoc/DacteConferencia.sql.h"

#include "frame/Consultas.h"
#include "testing/Screen.h"

namespace {

using sql = DacteConferencia_sql;

struct DacteConferencia : ScreenTest {
    TQuery ctes{nullptr, sql::Q_DacteConferencia};
    TQuery documentos{nullptr, sql::Q_DocDacte};
    TQuery servicos{nullptr, sql::Q_ServicoDacte};
    int contador = 0;
};

} // namespace

TEST_F(DacteConferencia, EachCteShowsItsDocumentsAndItsServicesWithTheTariff)
{
    // The second CT-e also carries a paper note.
    Sql("INSERT INTO TALVO_FIS.CTE_DOCUMENTO (ID_CTE_DOCUMENTO, ID_CTE, MODELO, SERIE, NUMERO, RETIRADA_CNPJ) "
        "VALUES (2129, 212, 1, '2', 77, '12.345.678/0001-90')");
    DefineClausulaIn(5, {211, 212});
    ctes.Reopen({{"MANUAL", 0}});
    relatorioDacteConferencia({ctes, documentos, servicos, {}, contador})->Preview();

    ASSERT_EQ(prints.Outputs.size(), 1u);
    const PrintDocument& dacte = prints.Document();
    ASSERT_EQ(dacte.Pages.size(), 2u);
    const QString texto = prints.Last().Text();
    EXPECT_TRUE(texto.contains("CHAVE: 50261248217365000280550010000016011000016011 NF 000001601"))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains("NF 2/77"));
    EXPECT_TRUE(texto.contains("CNPJ 12.345.678/0001-90"));
    EXPECT_FALSE(texto.contains("NFe 1/1601")) << "a document with a key shows only its key";
    // 1.250,00 of services over 0,27965 tonnes.
    EXPECT_TRUE(texto.contains("4.469,87")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("FRETE PESO REFRIGERADO"));
    EXPECT_TRUE(texto.contains("1/1"));
    EXPECT_TRUE(texto.contains("1/2"));
    EXPECT_EQ(contador, 2);

    // The manual CT-e come under their own key.
    DefineClausulaIn(5, {});
    DefineClausulaIn(25, {212});
    ctes.Reopen({{"MANUAL", 1}});
    EXPECT_EQ(ctes.RecordCount(), 1);
}
