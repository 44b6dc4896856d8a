// The freight button of the invoiced notes: generation for the selected invoices, and the load's bills once each
// invoice has one.
#include "host/database/EmbeddedDatabase.h"
#include "logistics/fretes/U_Fretes_CTRC.h"
#include "logistics/fretes/U_GerarFrete.h"
#include "logistics/fretes/U_GerarFrete.sql.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"

#include "frame/dialogs/U_PesquisaGlobal.h"
#include "testing/GridTexts.h"
#include "testing/Screen.h"

#include <QFile>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct FreteCTRC : ScreenTest {
    FreteCTRC()
    {
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        // As the issue of their NF-e numbers them.
        Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = 1514 + SEQUENCIAL_PEDIDO WHERE SEQUENCIAL_ROMANEIO = 1");
    }
    TF_Nota_Faturada& Notas()
    {
        auto& notas = Open(F_Nota_Faturada);
        notas.AbreRomaneio(1);
        return notas;
    }
};

/// The height of a screenshot, as its PNG header gives it.
int Altura(const QString& png)
{
    QFile arquivo(png);
    if (!arquivo.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray cabecalho = arquivo.read(24);
    int altura = 0;
    for (int i = 20; i < 24 && i < cabecalho.size(); ++i)
        altura = altura * 256 + static_cast<unsigned char>(cabecalho[i]);
    return altura;
}

} // namespace

TEST_F(FreteCTRC, GeneratesOnePendingBillForEachSelectedInvoiceAtThePriceTablesRate)
{
    // The branch numbers its bills with the head office's, as neither numbers its own.
    Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, SITUACAO) "
        "VALUES (900, 2, 40, 'U', 'P')");
    auto& notas = Notas();
    EXPECT_EQ(notas.b_Exportacao_Frete.Caption(), "Gerar CTRC");
    EXPECT_EQ(notas.b_Exportacao_Frete.ShownHint(), "Conhecimentos de frete das notas (F6)");
    user.Expect("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    user.Press(notas.DBGrid1, Qt::Key_F6);

    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 8}, {"SEQUENCIAL_PEDIDO", 7}});
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        // The items' weights of both invoices; the load list's freight is paid by the issuer.
        EXPECT_EQ(gerar.E_PesoNotas.Value(), 905.6 + 161.4 + 118.25);
        EXPECT_EQ(gerar.E_ConsiderarPeso.Value(), gerar.E_PesoNotas.Value());
        EXPECT_EQ(gerar.RG_QuemPaga.ItemIndex(), 0);
        // The company's own entity sends, and cannot be changed.
        EXPECT_EQ(gerar.E_Remetente.Text(), "5001");
        EXPECT_FALSE(gerar.E_Remetente.Enabled());

        user.Expect("Código preço frete inválido!");
        user.TypeAndLeave(gerar.E_PrecoFrete, "5"); // the branch's table
        user.TypeAndLeave(gerar.E_PrecoFrete, "1");
        EXPECT_EQ(gerar.L_PrecoFrete.Caption(), QString::fromUtf8("SÃO PAULO - CAPITAL"));
        EXPECT_EQ(gerar.L_TipoPreco.Caption(), "CARNE");
        EXPECT_EQ(gerar.E_ValorTonelada.Value(), 180);
        user.TypeAndLeave(gerar.E_Natureza, "1");
        EXPECT_EQ(gerar.L_Natureza.Caption(), "CARNE BOVINA RESFRIADA");
        user.TypeAndLeave(gerar.E_ConsiderarPeso, "1000");
        user.Expect("Informe a Transportadora!");
        user.Click(gerar.B_GerarFrete);
        EXPECT_TRUE(gerar.E_Transportadora.Focused());
        user.TypeAndLeave(gerar.E_Transportadora, "301");
        // F8 in the observation writes the company's standard one there, and the focus stays.
        user.Press(gerar.Memo1, Qt::Key_F8);
        EXPECT_EQ(gerar.Memo1.Text(), "MERCADORIA TRANSPORTADA SOB REFRIGERACAO. TEMPERATURA MAXIMA DE 7 GRAUS.");
        EXPECT_TRUE(gerar.Memo1.Focused());
        user.Click(gerar.B_ObservacaoTransporte);
        EXPECT_CONTAINS(gerar.Memo1.Text(), "TRANSPORTE SUBCONTRATADO COM ");

        user.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& lista) {
            EXPECT_EQ(lista.Q_Fretes.RecordCount(), 2);
            user.Close(lista);
        });
        user.Click(gerar.B_GerarFrete);
    });
    user.Click(notas.b_Exportacao_Frete);

    // 1.000 kg shared by the invoices' weights, at 180,00 the tonne; numbered after the branch's bill, in the series
    // that the editor gives.
    EXPECT_EQ(SqlRows("SELECT N.SEQUENCIAL_PEDIDO, F.NUMERO_CTRC, F.SERIE, F.SITUACAO, F.ID_NATUREZA_CARGA, "
                      "F.TRANSPORTADORA, F.QUEMPAGA, F.ID_ENTIDADE_REMETENTE, F.PESO_FRETE, F.VALOR_TOTAL "
                      "FROM TALVO_PEC.FRETE_CTRC F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA ORDER BY 1"),
              (QStringList{"7|41|U|P|1|301|0|5001|235,942|42,47", "8|42|U|P|1|301|0|5001|764,058|137,53"}));
    EXPECT_EQ(notas.b_Exportacao_Frete.Caption(), "CTRC");

    // Now the options lead to the load's bills, of every situation, from the first one's date.
    Sql("UPDATE TALVO_PEC.FRETE_CTRC SET SITUACAO = 'I', DATA_EMISSAO = TRUNC(SYSDATE) - 2 WHERE ID_FRETE_CTRC = "
        "(SELECT MIN(ID_FRETE_CTRC) FROM TALVO_PEC.FRETE_CTRC)");
    user.ExpectModal<TF_Nota_Faturada_CTRC>([&](TF_Nota_Faturada_CTRC& opcoes) {
        user.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& lista) {
            EXPECT_EQ(lista.Q_Fretes.RecordCount(), 2);
            EXPECT_TRUE(lista.CK_Impressos.Checked());
            user.Close(lista);
        });
        user.Click(opcoes.B_OK);
    });
    user.Click(notas.b_Exportacao_Frete);
}

TEST_F(FreteCTRC, AStandardObservationOfBlanksIsNoneAndLeavesTheMemoAsItWas)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET OBSERVACAO_CTRC = '   '");
    auto& notas = Notas();
    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 7}});
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        user.Type(gerar.Memo1, "CARGA REFRIGERADA");
        user.Expect("Observação não cadastrada");
        user.Press(gerar.Memo1, Qt::Key_F8);
        EXPECT_EQ(gerar.Memo1.Text(), "CARGA REFRIGERADA");
        user.Close(gerar);
    });
    user.Click(notas.b_Exportacao_Frete);
}

// The carrier look-up searches the name as its mode says: ending with a word is not containing it.
TEST_F(FreteCTRC, TheCarrierLookupSearchesTheNameInTheModeChosen)
{
    auto& notas = Notas();
    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 7}});
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        user.ExpectModal<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& lookup) {
            user.Pick(lookup.RG_Modo, "Terminado por");
            user.Type(lookup.E_Pesquisa, "rota\n");
            EXPECT_EQ(lookup.Query.RecordCount(), 0);
            user.Type(lookup.E_Pesquisa, "ltda\n");
            EXPECT_EQ(lookup.Query.RecordCount(), 1);
            user.Click(lookup.B_OK);
        });
        user.Click(gerar.B_Transportadora);
        EXPECT_EQ(gerar.E_Transportadora.Text(), "301");
        EXPECT_EQ(gerar.L_Transportadora.Caption(), "Transportes Rota Fria Ltda");
        user.Close(gerar);
    });
    user.Click(notas.b_Exportacao_Frete);
}

// The notes that the list fills as selected are the ones that F6 generates freight for, whether chosen by mouse or by
// keys; the cursor's row alone is marked, not filled, and F6 refuses it.
TEST_F(FreteCTRC, F6TakesTheNotesThatTheListShowsSelected)
{
    auto& notas = Notas();
    TDBGrid& grid = notas.DBGrid1;
    QList<int> pedidos;
    for (const GridRow& row : grid.Rows())
        pedidos += row["SEQUENCIAL_PEDIDO"].AsInteger();
    ASSERT_EQ(pedidos.size(), 2);
    const auto pesoDos = [&](const QList<int>& escolhidos) {
        double peso = 0;
        for (const int pedido : escolhidos)
            peso += SelectValue("SELECT SUM(I.PESO) FROM TALVO_MAT.NOTA_SAIDA N, TALVO_VEN.ITEM_SAIDA_PRODUTO I "
                                "WHERE I.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_PEDIDO = " +
                                QString::number(pedido))
                        .AsFloat();
        return peso;
    };
    struct Case {
        const char* what;
        std::function<void()> acts;
        QString fills;
        QList<int> taken; ///< positions; none when F6 refuses
    };
    const Case cases[] = {
        {"as it opens", [] {}, "plain plain", {}},
        {"a click on the second", [&] { user.PickRow(grid, 1); }, "plain selected", {1}},
        {"a click on each, the second with Ctrl",
         [&] {
             user.PickRows(grid, {0, 1});
         },
         "selected selected",
         {0, 1}},
        {"a click replaces what was selected",
         [&] {
             user.PickRows(grid, {0, 1});
             user.PickRow(grid, 0);
         },
         "selected plain",
         {0}},
        {"Ctrl+click lets a row go, which stays the cursor's",
         [&] {
             user.PickRows(grid, {0, 1});
             user.PickRow(grid, 1, Qt::ControlModifier);
         },
         "selected plain",
         {0}},
        {"Shift+click from the cursor's row",
         [&] { user.PickRow(grid, 1, Qt::ShiftModifier); },
         "selected selected",
         {0, 1}},
        {"a double click", [&] { user.DoubleClickRow(grid, 1); }, "plain selected", {1}},
        {"Down", [&] { user.Press(grid, Qt::Key_Down); }, "plain selected", {1}},
        {"Shift+Down from the cursor's row",
         [&] { user.Press(grid, Qt::Key_Down, Qt::ShiftModifier); },
         "selected selected",
         {0, 1}},
        {"Space", [&] { user.Press(grid, Qt::Key_Space); }, "selected plain", {0}},
        {"Space twice",
         [&] {
             user.Press(grid, Qt::Key_Space);
             user.Press(Qt::Key_Space);
         },
         "plain plain",
         {}},
        {"Space, Ctrl+Down, Space",
         [&] {
             user.Press(grid, Qt::Key_Space);
             user.Press(Qt::Key_Down, Qt::ControlModifier);
             EXPECT_EQ(RowFill(grid, 1), "plain") << "the cursor's row, not selected yet";
             user.Press(Qt::Key_Space);
         },
         "selected selected",
         {0, 1}},
        {"a click, then the list read again",
         [&] {
             user.PickRow(grid, 1);
             notas.AbreRomaneio(1);
         },
         "plain plain",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notas.AbreRomaneio(1);
        notas.Q_Nota_Fiscal.First();
        c.acts();
        QStringList fills;
        for (int row = 0; row < grid.RowCount(); ++row)
            fills += RowFill(grid, row);
        EXPECT_EQ(fills.join(' '), c.fills);

        if (c.taken.isEmpty()) {
            user.Expect("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
            user.Press(grid, Qt::Key_F6);
            continue;
        }
        QList<int> escolhidos;
        for (const int position : c.taken)
            escolhidos += pedidos[position];
        user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
            EXPECT_NEAR(gerar.E_PesoNotas.Value(), pesoDos(escolhidos), 1e-6);
            user.Close(gerar);
        });
        user.Press(grid, Qt::Key_F6);
    }
    notas.AbreRomaneio(1);
    user.PickRow(grid, 0);
    user.Press(Qt::Key_Down, Qt::ControlModifier);
    user.Screenshot(notas, "TF_Nota_Faturada_selecao");
}

TEST_F(FreteCTRC, InAutomaticModeTheOrdersGiveTheWeightTheValueAndTheCarrier)
{
    Sql("UPDATE TALVO_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1 WHERE CODIGO_EMPRESA = 1");
    Sql("UPDATE TALVO_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 301 WHERE SEQUENCIAL_ROMANEIO = 1");
    auto& notas = Notas();
    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 7}, {"SEQUENCIAL_PEDIDO", 8}});
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        EXPECT_FALSE(gerar.PanelManual.Visible());
        EXPECT_TRUE(gerar.PanelAutomatico.Visible());
        EXPECT_EQ(gerar.RG_TipoFrete.ItemIndex(), 0);
        // The lines' weights without lots or tares, and the largest freight value of each order (order 8 pays 350).
        EXPECT_NEAR(gerar.E_PesoNotas.Value(), 161.4 + 118.25 + 905.6, 1e-6);
        EXPECT_EQ(gerar.E_ValorTonelada.Value(), 350);
        EXPECT_EQ(gerar.E_Transportadora.Text(), "301");
        EXPECT_FALSE(gerar.L_Transportadora.Caption().isEmpty());
        user.TypeAndLeave(gerar.E_NaturezaAutomatico, "2");
        user.ExpectModal<TF_Fretes_CTRC>([&](TF_Fretes_CTRC& lista) { user.Close(lista); });
        user.Press(Qt::Key_G, Qt::AltModifier);
    });
    user.Click(notas.b_Exportacao_Frete);

    // Without a price table the orders' value is shared by the invoices' weights.
    EXPECT_EQ(SqlRows("SELECT N.SEQUENCIAL_PEDIDO, F.ID_NATUREZA_CARGA, F.TIPO_PRECO, F.VALOR_TOTAL "
                      "FROM TALVO_PEC.FRETE_CTRC F, TALVO_MAT.NOTA_SAIDA N "
                      "WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA ORDER BY 1"),
              (QStringList{"7|2|1|82,58", "8|2|1|267,42"}));
}

// Of the two groups of the freight's make-up only that of the company's mode shows, and the window is the shorter for
// the one hidden.
TEST_F(FreteCTRC, TheWindowIsAsTallAsTheGroupOfItsMode)
{
    auto& notas = Notas();
    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 7}});
    int manual = 0;
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        manual = Altura(user.Screenshot(gerar, "TF_GerarFrete_manual"));
        user.Close(gerar);
    });
    user.Click(notas.b_Exportacao_Frete);

    Sql("UPDATE TALVO_VEN.PARAMETROS SET CALCULA_FRETE_AUTOMATICO = 1 WHERE CODIGO_EMPRESA = 1");
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        const int automatico = Altura(user.Screenshot(gerar, "TF_GerarFrete_automatico"));
        EXPECT_GT(manual, 0);
        EXPECT_LT(automatico, manual * 4 / 5);
        user.Close(gerar);
    });
    user.Click(notas.b_Exportacao_Frete);
}

TEST_F(FreteCTRC, AnInvoiceWhoseNFeIsNotIssuedYetGetsNoBill)
{
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET NOTA_SAIDA = NULL WHERE SEQUENCIAL_PEDIDO = 8");
    auto& notas = Notas();
    user.PickRows(notas.DBGrid1, {{"SEQUENCIAL_PEDIDO", 7}, {"SEQUENCIAL_PEDIDO", 8}});
    user.ExpectModal<TF_GerarFrete>([&](TF_GerarFrete& gerar) {
        user.TypeAndLeave(gerar.E_PrecoFrete, "1");
        user.TypeAndLeave(gerar.E_Natureza, "1");
        user.TypeAndLeave(gerar.E_Transportadora, "301");
        user.ExpectError("A nota fiscal do pedido 8 ainda não tem número. Emita a NF-e das notas do romaneio antes de "
                         "gerar o frete.");
        user.Click(gerar.B_GerarFrete);
        EXPECT_EQ(gerar.E_Transportadora.Text(), "301");
        user.Close(gerar);
    });
    user.Click(notas.b_Exportacao_Frete);
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_PEC.FRETE_CTRC").AsInteger(), 0);
    EXPECT_EQ(notas.b_Exportacao_Frete.Caption(), "Gerar CTRC");
}

namespace {

/// Runs the generation's database call for one invoice, as the screen makes it, on a connection of its own in a
/// process of its own: it says it is ready on `pronto` and starts when a byte comes on `vai`. Exits 0 when the call
/// went through.
pid_t GeraEmOutroProcesso(const QString& arquivo, const Variant& nota, int pronto, int vai)
{
    const pid_t filho = fork();
    if (filho != 0)
        return filho;
    int codigo = 1;
    try {
        const auto sessao = EmbeddedDatabase::OpenTrusted(arquivo, "ADMIN");
        DefaultDatabase().Attach(*sessao);
        char byte = 0;
        if (write(pronto, "r", 1) != 1 || read(vai, &byte, 1) != 1)
            _exit(3);
        LimpaClausulaIn(1);
        GravaClausulaIn(1, nota);
        ExecSQL(U_GerarFrete_sql::GerarFrete, {{"sequencial_romaneio", 1},
                                               {"id_entidade_remetente", 5001},
                                               {"id_preco_frete", 1},
                                               {"id_natureza_carga", 1},
                                               {"quem_paga", 0},
                                               {"observacao", ""},
                                               {"sequencial_transportadora", 301},
                                               {"considerar_peso", 1000},
                                               {"valor_frete", 180},
                                               {"peso_nota", 1000},
                                               {"tipo_frete", 1}});
        codigo = 0;
    } catch (const std::exception& e) {
        fprintf(stderr, "%s\n", e.what());
        codigo = 2;
    }
    _exit(codigo);
}

} // namespace

// Both generations start while an editor on a third workstation holds the bills' table and then saves the next
// number: each generation numbers its bill after the bills that are there when it writes.
TEST_F(FreteCTRC, GenerationsAtOnceWithAnEditorsSaveBetweenNeverGiveOneNumberTwice)
{
    Sql("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, SITUACAO) "
        "VALUES (900, 2, 40, 'U', 'P')");
    int pronto[2], vai[2];
    ASSERT_EQ(pipe(pronto) | pipe(vai), 0);
    std::vector<pid_t> filhos;
    for (const Variant& nota : SelectColumn("SELECT SEQUENCIAL_NOTA_SAIDA FROM TALVO_MAT.NOTA_SAIDA "
                                            "WHERE SEQUENCIAL_ROMANEIO = 1 AND SEQUENCIAL_PEDIDO IN (7, 8)"))
        filhos.push_back(GeraEmOutroProcesso(DatabaseFile(), nota, pronto[1], vai[0]));
    ASSERT_EQ(filhos.size(), 2u);
    char byte[2];
    ASSERT_EQ(read(pronto[0], byte, 1) + read(pronto[0], byte + 1, 1), 2);

    TDatabase& banco = DefaultDatabase();
    banco.StartTransaction();
    ExecSQL("LOCK TABLE TALVO_PEC.FRETE_CTRC IN EXCLUSIVE MODE");
    ASSERT_EQ(write(vai[1], "gg", 2), 2);
    // Long enough for both to have read what they could before they wait to write.
    QThread::msleep(400);
    ExecSQL("INSERT INTO TALVO_PEC.FRETE_CTRC (ID_FRETE_CTRC, CODIGO_EMPRESA, NUMERO_CTRC, SERIE, SITUACAO) "
            "VALUES (901, 1, 41, 'U', 'P')");
    banco.Commit();
    for (const pid_t filho : filhos) {
        int estado = -1;
        waitpid(filho, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    for (const int ponta : {pronto[0], pronto[1], vai[0], vai[1]})
        close(ponta);

    EXPECT_EQ(SqlRows("SELECT NUMERO_CTRC, SERIE, COUNT(*) FROM TALVO_PEC.FRETE_CTRC GROUP BY NUMERO_CTRC, SERIE "
                      "ORDER BY 1"),
              (QStringList{"40|U|1", "41|U|1", "42|U|1", "43|U|1"}));
    EXPECT_EQ(Scalar("SELECT COUNT(DISTINCT SEQUENCIAL_NOTA_SAIDA) FROM TALVO_PEC.FRETE_CTRC "
                     "WHERE SEQUENCIAL_NOTA_SAIDA IS NOT NULL")
                  .AsInteger(),
              2);
}
