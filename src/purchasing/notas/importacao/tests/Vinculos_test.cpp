#include "purchasing/notas/importacao/tests/Amostras.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "purchasing/notas/importacao/Vinculos.sql.h"
#include "testing/Columns.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"
#include "testing/Teclado.h"

namespace {

struct Vinculos : ScreenTest {
    Vinculos()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// The São Paulo distributor's note, whose granola and oats its order 2026/1544 bought.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Nota41(const QString& categoria = "1")
    {
        auto& tela = TelaDaAmostra("nfe-41-items.xml");
        tela.UfEmpresa = "SP";
        tela.Show();
        Confirma(tela, categoria);
        return tela;
    }
    void Confirma(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const QString& categoria)
    {
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, categoria);
    }
    static QString Paineis(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    {
        QString visiveis;
        for (auto [painel, letra] : {std::pair<TControl*, char>{&tela.gbOrdemCompra, 'O'},
                                     {&tela.gbBoletimOcorrencia, 'B'},
                                     {&tela.cxDB_RegraFinanceira, 'R'},
                                     {&tela.gbContratoDespesas, 'C'},
                                     {&tela.gbOrdemCompraAnimais, 'A'}})
            if (painel->Visible())
                visiveis += letra;
        return visiveis;
    }
};

} // namespace

TEST_F(Vinculos, TheCategoryShowsThePanelOfWhatItAsksFor)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 6");
    auto& tela = Nota41();
    EXPECT_EQ(Paineis(tela), "O");
    const struct {
        QString categoria, paineis;
        int boletim, contrato, animais;
    } casos[] = {
        {"2", "B", 1, 0, 0},
        {"5", "C", 0, 1, 0},
        {"6", "A", 0, 0, 1},
        {"1", "O", 0, 0, 0},
    };
    for (const auto& caso : casos) {
        user.TypeAndLeave(tela.edt_CategoriaEntrada, caso.categoria);
        EXPECT_EQ(Paineis(tela), caso.paineis) << caso.categoria.toStdString();
        EXPECT_EQ(tela.solicita_boletim_ocorrencia, caso.boletim);
        EXPECT_EQ(tela.contrato_despesa, caso.contrato);
        EXPECT_EQ(tela.ordem_compra_animais, caso.animais);
    }
    // The financial rule of a return is offered from the day that the setting names.
    Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_NOVA_DEV_FINANCEIRA = TRUNC(SYSDATE)");
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "2");
    EXPECT_EQ(Paineis(tela), "BR");
}

TEST_F(Vinculos, AnOrderOfTheIssuerIsLinkedListedAndLeftWithTheCategory)
{
    auto& tela = Nota41();
    ExpectLookupAmong({"2026/1544"}, "2026/1544");
    user.Click(tela.b_add_ordem);
    EXPECT_EQ(ColumnTexts(tela.grdOrdemCompra, "PRAZO_PAGAMENTO"), QStringList{"28 DIAS - BOLETO"});
    EXPECT_EQ(tela.RxMemoryOrdemCompra["CODIGO_EMPENHO"].AsInteger(), 4101);
    EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/1544"});
    tela.verificaOrdemCompraDireta();
    EXPECT_EQ(tela.ordemCompraDireta, 0);
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET DIRETA = 1 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    tela.verificaOrdemCompraDireta();
    EXPECT_EQ(tela.ordemCompraDireta, 1);
    user.Screenshot(tela, "TF_ImportacaoXml_ordens");

    // Another category asks for its documents again: the order leaves the table and the text list alike.
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "4");
    EXPECT_TRUE(tela.RxMemoryOrdemCompra.IsEmpty());
    EXPECT_TRUE(tela.Memo_OrdemCompra.Lines().isEmpty());

    ExpectLookup("2026/1544");
    user.Click(tela.b_add_ordem);
    user.Expect("Confirma exclusão do registro selecionado?", Answer::No);
    user.Click(tela.b_exclui_ordem);
    EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/1544"});
    user.Expect("Confirma exclusão do registro selecionado?", Answer::Yes);
    user.Click(tela.b_exclui_ordem);
    EXPECT_TRUE(tela.Memo_OrdemCompra.Lines().isEmpty());
    tela.verificaOrdemCompraDireta();
    EXPECT_EQ(tela.ordemCompraDireta, 0);
}

// The look-up shows the first 12 characters of the year/number, but the order is read by the whole of it.
TEST_F(Vinculos, AnOrderWhoseNumberOutrunsTheShownColumnIsStillLinked)
{
    for (const char* tabela : {"ORDEM_COMPRA", "ITEM_COMPRA"})
        Sql(QString("UPDATE TALVO_MAT.%1 SET NUMERO_ORDEM_COMPRA = 12345678 "
                    "WHERE ANO_ORDEM_COMPRA = 2026 AND NUMERO_ORDEM_COMPRA = 1544")
                .arg(tabela));
    auto& tela = Nota41();
    ExpectLookupAmong({"2026/12345678"}, "2026/12345678");
    user.Click(tela.b_add_ordem);
    EXPECT_EQ(ColumnTexts(tela.grdOrdemCompra, "NUMERO_ORDEM_COMPRA"), QStringList{"12345678"});
    EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/12345678"});
}

// The add and remove buttons beside the linked documents' lists are reached by Tab and pressed by Space.
// An order in another currency is offered at its index's value on the entry date; without a value it counts as 1.
TEST_F(Vinculos, AnOrderInAnotherCurrencyIsValuedAtItsIndexOnTheEntryDate)
{
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 2 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    const auto valores = [&](const Variant& data) {
        return SqlRows(
            QString("SELECT TRIM(\"Valor\") || '|' || TRIM(\"Vr.Pendente\") || '|' || TRIM(\"Valor Índice\") "
                    "FROM (%1)")
                .arg(Vinculos_sql::PesquisaOrdemCompra),
            {{"FORNECEDOR", "34128745000152"}, {"DATA_EMISSAO", data}, {"CODIGO_EMPRESA", 1}});
    };
    // 1.800,00 at 5,4321; 1.800,00 less the 40 oats received at 6,00 still to come.
    EXPECT_EQ(valores(Today()), QStringList{"9.777,78|8.474,08|1.800,00"});
    EXPECT_EQ(valores(Today() - 30), QStringList{"1.800,00|1.560,00|1.800,00"});
}

TEST_F(Vinculos, AnOrderIsLinkedAndLeftByTheKeyboard)
{
    auto& tela = Nota41();
    Teclado teclado(user);
    teclado.TabAte(tela.b_add_ordem);
    ExpectLookupAmong({"2026/1544"}, "2026/1544");
    user.Press(Qt::Key_Space);
    EXPECT_EQ(tela.Memo_OrdemCompra.Lines(), QStringList{"2026/1544"});
    teclado.TabAte(tela.b_exclui_ordem);
    user.Expect("Confirma exclusão do registro selecionado?", Answer::Yes);
    user.Press(Qt::Key_Space);
    EXPECT_TRUE(tela.Memo_OrdemCompra.Lines().isEmpty());
}

TEST_F(Vinculos, TheMappedLinesAreResolvedAgainAgainstTheListedOrders)
{
    // The order is a direct one, and buys the granola to be applied at once.
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET DIRETA = 1 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    Sql("UPDATE TALVO_MAT.ITEM_COMPRA SET TIPO_APLICACAO = 'A' WHERE SEQUENCIAL_ITEM_COMPRA = 7301");
    auto& tela = Nota41();
    const auto linha = [&](const QString& material) {
        EXPECT_TRUE(tela.RxMemoryData.Locate({{"ProdutoPara", material}})) << material.toStdString();
        return QString::number(tela.RxMemoryData["CodigoAlmoxarifado"].AsInteger()) + "|" +
               tela.RxMemoryData["AplicacaoDireta"].AsString();
    };
    // The refresh starts from a line with a product.
    user.ClickCell(tela.cxGrid1, {"ProdutoPara", "972"}, "ProdutoDescricao");
    ExpectLookup("2026/1544");
    // The granola was ordered without a request: its share's commitment is 0, which no account of the company is.
    user.ExpectError("Conta Contábil não existe!");
    user.Click(tela.b_add_ordem);
    EXPECT_EQ(linha("971"), "1|1");
    EXPECT_EQ(linha("972"), "1|0");

    // Of an order of another company the line keeps the warehouse that the user gave it, but not the application.
    Sql("UPDATE TALVO_MAT.ORDEM_COMPRA SET CODIGO_EMPRESA = 2 WHERE SEQUENCIAL_ORDEM_COMPRA = 7201");
    tela.RxMemoryData.Locate({{"ProdutoPara", "971"}});
    tela.RxMemoryData.Edit();
    tela.RxMemoryData["CodigoAlmoxarifado"] = 2;
    tela.RxMemoryData.Post();
    tela.AtualizaMateriais();
    EXPECT_EQ(linha("971"), "2|0");

    // A stocked material that the order's process requested for direct application, chosen with the button, is
    // applied directly, and takes its share of the order's cost.
    Sql("INSERT INTO TALVO_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ID_ITEM_COMPRA, CODIGO_EMPENHO, ANO_PROCESSO, "
        "NUMERO_PROCESSO, TIPO, CODIGO_MATERIAL) VALUES (7391, 7302, 4101, 2026, 318, 2, 972)");
    ExpectLookup(972);
    user.ClickCellButton(tela.cxGrid1, {"ProdutoPara", "971"}, "ProdutoPara");
    EXPECT_EQ(tela.RxMemoryData["ProdutoPara"].AsString(), "972");
    EXPECT_EQ(tela.RxMemoryData["AplicacaoDireta"].AsInteger(), 1);
    EXPECT_TRUE(tela.GBDistribuicao.Visible());
    EXPECT_EQ(tela.RxMDistribuicaoCusto["CodigoContaContabil"].AsInteger(), 4101);
}

TEST_F(Vinculos, ABulletinsLinesMustBeItsProducts)
{
    // The granola and the oats, under a bulletin of none of them.
    auto& tela = Nota41("2");
    ASSERT_TRUE(tela.RxMemoryData.Locate({{"ProdutoPara", "971"}}));
    tela.RxMemoryBO.AppendRecord({{"ID_BOLETIM_OCORRENCIA_DEV", 99}});
    tela.Estado.ImportacaoSemTela = true;
    EXPECT_ERROR(tela.AtualizaMateriais(), "Material não existe ou está bloqueado!");
    tela.Estado.ImportacaoSemTela = false;

    // The user is told of each one; each loses its product, and the refresh goes on.
    user.Expect("Material não existe ou está bloqueado!");
    user.Expect("Material não existe ou está bloqueado!");
    tela.AtualizaMateriais();
    QStringList produtos;
    for (TDataSet& l : tela.RxMemoryData)
        if (!l["ProdutoPara"].AsString().isEmpty())
            produtos << l["ProdutoPara"].AsString();
    EXPECT_TRUE(produtos.isEmpty()) << produtos.join(' ').toStdString();
}

TEST_F(Vinculos, TheSaveRefusesACategoryWhoseDocumentIsMissing)
{
    Sql("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET EXIGE_ORDEM_COMPRA_ANIMAIS = 1 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 6");
    const struct {
        QString categoria, texto;
    } casos[] = {
        {"5", "Operação não realizada! Contrato de Despesa deve ser preenchido, pois na Categoria Informada é "
              "Obrigatório."},
        {"6", "Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada "
              "é Obrigatório."},
        {"2", "Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é "
              "Obrigatório."},
    };
    auto& tela = Nota41();
    const Variant notas = SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA");
    for (const auto& caso : casos) {
        user.TypeAndLeave(tela.edt_CategoriaEntrada, caso.categoria);
        user.Expect(caso.texto);
        user.Click(tela.B_Grava);
    }
    EXPECT_EQ(SelectValue("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA"), notas);
}

// A contract's pending value leaves out the titles that another note holds, not one held by the note it belongs to.
TEST_F(Vinculos, AContractsTitleHeldByItsOwnNoteIsStillPending)
{
    Sql("INSERT INTO TALVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DESCRICAO, ID_TIPO_CONTRATO) "
        "VALUES (7501, 1, 405, 'Manutenção das câmaras frias', 1)");
    // 7601 belongs to note 101, which holds it; 7602 belongs to note 101 too, but note 103 holds it.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, "
        "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_CONTRATO, SEQUENCIAL_NOTA_ENTRADA) "
        "SELECT 7601, 1, 'T', 'CT7501-1', 405, TRUNC(SYSDATE), TRUNC(SYSDATE) + 10, 1250.5, 7501, 101 FROM DUAL "
        "UNION ALL SELECT 7602, 1, 'T', 'CT7501-2', 405, TRUNC(SYSDATE), TRUNC(SYSDATE) + 40, 999, 7501, 101 FROM DUAL");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_TITULO_PAGAR = 7601 WHERE SEQUENCIAL_NOTA_ENTRADA = 101");
    Sql("UPDATE TALVO_MAT.NOTA_ENTRADA SET SEQUENCIAL_TITULO_PAGAR = 7602 WHERE SEQUENCIAL_NOTA_ENTRADA = 103");
    // Both titles are also offered as advances, when the note is loaded.
    user.Expect("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
                "adicionar na Nota Entrada?",
                Answer::No);
    auto& tela = Nota41("5");
    user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
        EXPECT_EQ(pesquisa.Query["Contrato"].AsInteger(), 7501);
        EXPECT_EQ(pesquisa.Query["Valor Pendente"].AsString(), "1.250,50");
        user.Type("\n");
    });
    user.Click(tela.btnContrato);
    EXPECT_EQ(tela.txtContrato.Caption(), QString("MANUTENÇÃO DAS CÂMARAS FRIAS"));
}

TEST_F(Vinculos, AnExpenseContractAndItsInstalmentAreChosenFromTheSuppliers)
{
    Sql("INSERT INTO TALVO_FIN.CONTRATO (ID_CONTRATO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, DESCRICAO, ID_TIPO_CONTRATO) "
        "VALUES (7501, 1, 405, 'Manutenção das câmaras frias', 1)");
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, "
        "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_CONTRATO) VALUES (7601, 1, 'T', 'CT7501-1', 405, "
        "TRUNC(SYSDATE), TRUNC(SYSDATE) + 10, 1250.5, 7501)");
    // A contract's title is also offered as an advance, when the note is loaded.
    user.Expect("Foi localizado um título de adiantamento lançado para esse fornecedor.", Answer::No);
    auto& tela = Nota41("5");
    // A later title of the contract under the same number: the instalment typed is the one due first.
    Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, "
        "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, ID_CONTRATO) VALUES (7602, 1, 'T', 'CT7501-1', 405, "
        "TRUNC(SYSDATE), TRUNC(SYSDATE) + 40, 999, 7501)");
    // F3 in the contract opens its look-up, once, and Enter in it takes the row; the button offers the same. The
    // contract's type is shown by its number, beside its description.
    user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
        EXPECT_EQ(pesquisa.Query["Tipo"].AsString(), "1");
        EXPECT_EQ(pesquisa.Query["Descrição Tipo"].AsString(), "Fornecimento");
        user.Type("\n");
    });
    user.Press(tela.edtContrato, Qt::Key_F3);
    EXPECT_EQ(tela.txtContrato.Caption(), QString("MANUTENÇÃO DAS CÂMARAS FRIAS"));
    EXPECT_TRUE(tela.edtContrato.Focused());
    // The contract is written into the note: the box takes no more digits than that column holds.
    ExpectEachTakesWhatItsColumnHolds(user, {{tela.edtContrato, 10}});

    ExpectLookup(7501);
    user.Click(tela.btnContrato);
    EXPECT_EQ(tela.edtContrato.Text(), "7501");
    EXPECT_EQ(tela.txtContrato.Caption(), QString("MANUTENÇÃO DAS CÂMARAS FRIAS"));

    ExpectLookup(7601);
    user.Click(tela.btnParcela);
    EXPECT_EQ(tela.SeqTituloPagar, 7601);
    EXPECT_EQ(tela.edtParcela.Text(), "CT7501-1");
    EXPECT_EQ(tela.txtValor.Caption(), "1.250,50");
    EXPECT_EQ(tela.edtDataVencimento.Date(), Today() + 10);

    // An instalment due before the entry is refused at the date and at the save.
    user.Expect("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
                "do contrato!");
    user.TypeAndLeave(tela.edtDataVencimento, FormatDateTime("dd/mm/yyyy", Today() - 1));
    user.Screenshot(tela, "TF_ImportacaoXml_contrato");

    // Another category chooses its documents again: the contract and its instalment are dropped.
    user.TypeAndLeave(tela.edtDataVencimento, FormatDateTime("dd/mm/yyyy", Today() + 10));
    user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
    EXPECT_FALSE(tela.gbContratoDespesas.Visible());
    EXPECT_EQ(tela.edtContrato.Text(), "");
    EXPECT_EQ(tela.edtParcela.Text(), "");
    EXPECT_EQ(tela.txtValor.Caption(), "");
    EXPECT_EQ(tela.SeqTituloPagar, 0);
    EXPECT_EQ(tela.NumeroTituloContrato, "");
}

TEST_F(Vinculos, TheIssuersOpenBulletinsAreLookedUpUnderTheProgramsTag)
{
    // The issuer is also a customer of the company.
    Sql("INSERT INTO TALVO_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, RAZAO_SOCIAL, CGC, CGC_MATRIZ) "
        "SELECT 7405, F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.CGC FROM TALVO_MAT.FORNECEDOR F "
        "WHERE F.CODIGO_FORNECEDOR = 405 AND NOT EXISTS (SELECT 1 FROM TALVO_FIN.CLIENTE C "
        "WHERE C.ID_ENTIDADE = F.ID_ENTIDADE)");
    auto& tela = Nota41("2");
    ASSERT_TRUE(tela.gbBoletimOcorrencia.Visible());
    bool aberta = false;
    user.ExpectModal<TF_Pesquisa>([&](TF_Pesquisa& pesquisa) {
        aberta = true;
        EXPECT_TRUE(pesquisa.Query.SQL().contains("SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV"))
            << pesquisa.Query.SQL();
        user.Close(pesquisa);
    });
    user.Click(tela.btnAdicionaBO);
    EXPECT_TRUE(aberta);
    EXPECT_TRUE(tela.RxMemoryBO.IsEmpty());
}
