#include "purchasing/notas/importacao/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "purchasing/notas/importacao/tests/Amostras.h"

#include "testing/GridTexts.h"
#include "testing/Screen.h"

namespace {

struct Titulos : ScreenTest {
    Titulos()
    {
        // The mapping by hand, of a company without automatic entry taxes; a test that needs them switches them on.
        Sql("UPDATE TALVO.CONFIG_TALVO SET INICIO_IMPOSTO_ENTRADA_AUTO = NULL");
    }

    /// A freight CT-e of the carrier Rota Fria, whose rule splits it in instalments, billed as `cobr` says.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& FreteRotaFria(const QString& total, const QString& cobr = {})
    {
        auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create();
        tela.CodigoEmpresa = 1;
        tela.CarregaXML(Autorizada(
            "<cteProc xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><CTe><infCte "
            "versao=\"4.00\" Id=\"CTe35251226541839000120570010000077901000077900\"><ide><cUF>35</cUF>"
            "<CFOP>5353</CFOP><mod>57</mod><serie>1</serie><nCT>7790</nCT><dhEmi>2025-12-01T08:00:00-03:00</dhEmi></ide><emit><CNPJ>26541839000120"
            "</CNPJ></emit><vPrest><vTPrest>" +
            total + "</vTPrest></vPrest><infCTeNorm>" + cobr + "</infCTeNorm></infCte></CTe></cteProc>"));
        tela.ExecutaWS("CTE");
        tela.nEspecie = "CTE";
        tela.Show();
        return tela;
    }
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& Nota1687()
    {
        auto& tela = TelaDaAmostra("nfe-3-items.xml");
        tela.Show();
        return tela;
    }
    void Confirma(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela, const QString& categoria)
    {
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, categoria);
    }
    /// The titles as "due date|value|sequence|approved".
    static QStringList Lista(TDataSet& titulos)
    {
        QStringList linhas;
        for (TDataSet& t : titulos)
            linhas << QString("%1|%2|%3|%4")
                          .arg(t["DataVencimento"].AsString(), t["Valor"].AsString(), t["Sequencial"].AsString(),
                               t["Aprovado"].AsString());
        return linhas;
    }
    /// Rota Fria's rule in these shares, at 10, 20, 30... days.
    void Plano(const std::vector<double>& percentuais)
    {
        Sql("DELETE FROM TALVO_VEN.TRANSP_PARAMETROS_PARCELAS WHERE ID_TRANSP_PARAMETROS_REGRAS = 1");
        int numero = 0;
        for (double percentual : percentuais) {
            ++numero;
            Sql("INSERT INTO TALVO_VEN.TRANSP_PARAMETROS_PARCELAS (ID_TRANSP_PARAMETROS_PARCELAS, "
                "ID_TRANSP_PARAMETROS_REGRAS, NUMERO, PERCENTUAL, DIAS_VENCIMENTO) VALUES (:N + 700, 1, :N, :P, :D)",
                {{"N", numero}, {"P", percentual}, {"D", numero * 10}});
        }
    }
    void Adiantamento(int titulo, double valor, bool liquidado = true, int fornecedor = 404)
    {
        Sql("INSERT INTO TALVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, ORIGEM, NUMERO_TITULO, "
            "CODIGO_FORNECEDOR, DATA_EMISSAO, DATA_VENCIMENTO, VALOR, DATA_BAIXA, SITUACAO_APROVACAO) VALUES (:T, 1, "
            "'A', 'AD' || :T, :F, TRUNC(SYSDATE) - 10, TRUNC(SYSDATE) - 5, :V, "
            "CASE WHEN :L = 1 THEN TRUNC(SYSDATE) - 9 END, 'A')",
            {{"T", titulo}, {"V", valor}, {"L", liquidado ? 1 : 0}, {"F", fornecedor}});
    }
    /// Loads the medical supplier's note and picks its advances in the dialog, as the script says.
    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo&
    Escolhe(const std::function<void(TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3&)>& script)
    {
        user.Expect("Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para "
                    "adicionar na Nota Entrada?",
                    Answer::Yes);
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(
            [&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& dialogo) {
                script(dialogo);
                user.Screenshot(dialogo);
                dialogo.Close();
            });
        return Nota1687();
    }
    static QStringList Adiantamentos(TDataSet& titulos)
    {
        QStringList linhas;
        for (TDataSet& t : titulos)
            if (t["Adiantamento"].AsInteger() == 1)
                linhas << t["NumeroDuplicata"].AsString() + "=" + t["Valor"].AsString();
        return linhas;
    }
};

QString DiasDepois(int dias)
{
    return FormatDateTime("dd/mm/yyyy", StrToDate("01/12/2025") + dias);
}

} // namespace

TEST_F(Titulos, TheCarriersPlanSplitsAFreightNoteOnTheCategory)
{
    struct Caso {
        std::vector<double> plano;
        QString total;
        QStringList titulos;
    } casos[] = {
        // The last instalment takes what the others' rounded shares left; only the first of several is approved.
        {{30, 30, 40},
         "100.01",
         {DiasDepois(10) + "|30|0|1", DiasDepois(20) + "|30|1|0", DiasDepois(30) + "|40,01|2|0"}},
        {{100}, "100.00", {DiasDepois(10) + "|100|0|0"}},
        // A share worth nothing gives no title, and the next takes its place in the sequence.
        {{0.001, 99.999}, "1.00", {DiasDepois(20) + "|1|0|0"}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.total.toStdString());
        Plano(caso.plano);
        auto& tela = FreteRotaFria(caso.total, "<cobr><fat><nFat>1</nFat><vOrig>5.00</vOrig></fat></cobr>");
        Confirma(tela, "3");
        EXPECT_EQ(Lista(tela.RxMTitulos), caso.titulos);
        // The plan's titles are not the user's to change.
        EXPECT_FALSE(tela.sbInserirTitulo.Enabled());
        EXPECT_FALSE(tela.sbExcluirTitulo.Enabled());
        tela.Close();
    }
}

TEST_F(Titulos, WithoutThePlanACteIsBilledByItsInvoiceAndTheUserKeepsTheTitles)
{
    auto& tela = FreteRotaFria("1480.00", "<cobr><fat><nFat>7790</nFat><vOrig>1480.00</vOrig></fat>"
                                          "<dup><nDup>1</nDup><vDup>1480.00</vDup></dup></cobr>");
    // The purchase category is no freight one, so the plan does not apply.
    Confirma(tela, "1");
    EXPECT_EQ(Lista(tela.RxMTitulos), (QStringList{"01/12/2025|1480|0|0", "01/12/2025||1|0"}));
    EXPECT_EQ(ColumnTexts(tela.grdTitulos, "RazaoSocial"),
              (QStringList{"Transportes Rota Fria Ltda", "Transportes Rota Fria Ltda"}));

    user.Click(tela.sbExcluirTitulo);
    user.Click(tela.sbExcluirTitulo);
    EXPECT_TRUE(tela.RxMTitulos.IsEmpty());
    user.Click(tela.sbInserirTitulo);
    EXPECT_EQ(Lista(tela.RxMTitulos), (QStringList{"01/12/2025|0|0|"}));
    EXPECT_TRUE(tela.grdTitulos.IsInColumn("Fornecedor"));

    user.ExpectError("Fornecedor não existe!");
    user.TypeInCell(tela.grdTitulos, 0, "Fornecedor", "98765");
    user.Press(Qt::Key_Escape);
    user.Press(Qt::Key_Escape);
    user.TypeInCell(tela.grdTitulos, 0, "Fornecedor", "404");
    user.Press(Qt::Key_Return);
    EXPECT_EQ(tela.RxMTitulos["RazaoSocial"].AsString(), "Teste Produtos Médicos Ltda - ME");
    user.Screenshot(tela, "TF_ImportacaoXml_titulos");
}

TEST_F(Titulos, AnNfeKeepsItsTitlesWhateverTheCategory)
{
    auto& tela = Nota1687();
    Confirma(tela, "3");
    EXPECT_EQ(tela.RxMTitulos.RecordCount(), 2);
    EXPECT_EQ(tela.RxMTitulos["Valor"].AsFloat(), 2890);
}

TEST_F(Titulos, SeveralAdvancesMustFitTheTotalTogetherButOneAtATimeEachIsCapped)
{
    Adiantamento(9201, 4000);
    Adiantamento(9202, 6000);
    auto& tela = Escolhe([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& dialogo) {
        EXPECT_EQ(dialogo.rVALOR_TOTAL, 5780);
        EXPECT_FALSE(dialogo.DBGrid1["OC"].Visible());
        user.Expect("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !");
        user.Click(dialogo.btnAdicionaVencimento);

        user.PickRows(dialogo.DBGrid1, {{"NUMERO_TITULO", "AD9201"}, {"NUMERO_TITULO", "AD9202"}});
        user.Expect("Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total "
                    "da nota!");
        EXPECT_EQ(dialogo.btnAdicionaVencimento.ShownHint(), "Adiciona no Vencimento (Ins)");
        user.Press(Qt::Key_Insert);
        EXPECT_TRUE(dialogo.DBGrid1.Focused());

        user.PickRow(dialogo.DBGrid1, {"NUMERO_TITULO", "AD9201"});
        user.Click(dialogo.btnAdicionaVencimento);
        // What was applied leaves the list.
        EXPECT_EQ(ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO"), QStringList{"AD9202"});
        user.PickRow(dialogo.DBGrid1, {"NUMERO_TITULO", "AD9202"});
        user.Click(dialogo.btnAdicionaVencimento);
        // The list leaves out only what the last click applied; picking the first again adds nothing.
        EXPECT_EQ(ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO"), QStringList{"AD9201"});
        user.PickRow(dialogo.DBGrid1, {"NUMERO_TITULO", "AD9201"});
        user.Click(dialogo.btnAdicionaVencimento);
    });
    // The second, alone, enters with no more than the note's total; the advances leave no instalment to pay.
    EXPECT_EQ(Adiantamentos(tela.RxMTitulos), (QStringList{"AD9201=4000", "AD9202=5780"}));
    EXPECT_EQ(ColumnTexts(tela.grdTitulos, "AdiantamentoDescricao"), (QStringList{"Adiantamento", "Adiantamento"}));
    user.Screenshot(tela, "TF_ImportacaoXml_adiantamentos");
}

// The issuer is a branch: an advance paid to its head office, to another branch of that head office or to a branch of
// the issuer itself is offered too; one paid to a supplier of another group is not.
TEST_F(Titulos, TheAdvancesOfTheIssuersWholeGroupAreOffered)
{
    const QString matriz = "11222333000181";
    const QString emitente =
        SelectValue("SELECT CGC FROM TALVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = 404").AsString();
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CGC_MATRIZ = :M WHERE CODIGO_FORNECEDOR IN (404, 401)", {{"M", matriz}});
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CGC = :M WHERE CODIGO_FORNECEDOR = 402", {{"M", matriz}});
    Sql("UPDATE TALVO_MAT.FORNECEDOR SET CGC_MATRIZ = :E WHERE CODIGO_FORNECEDOR = 403", {{"E", emitente}});
    const std::pair<int, int> pagos[] = {{9241, 404}, {9242, 401}, {9243, 402}, {9244, 403}, {9245, 301}};
    for (const auto& [titulo, fornecedor] : pagos)
        Adiantamento(titulo, 100, true, fornecedor);
    Escolhe([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& dialogo) {
        QStringList oferecidos = ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO");
        oferecidos.sort();
        EXPECT_EQ(oferecidos, (QStringList{"AD9241", "AD9242", "AD9243", "AD9244"}));
    });
}

TEST_F(Titulos, AnUnsettledAdvanceStopsTheChoiceAtItsRow)
{
    Adiantamento(9211, 1000);
    Adiantamento(9212, 1000, false);
    Adiantamento(9213, 1000);
    auto& tela = Escolhe([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& dialogo) {
        user.PickRows(dialogo.DBGrid1,
                      {{"NUMERO_TITULO", "AD9211"}, {"NUMERO_TITULO", "AD9212"}, {"NUMERO_TITULO", "AD9213"}});
        user.Expect("O adiantamento não está liquidado! Efetue a liquidação deste título (AD9212) para poder inclui-lo "
                    "nos Vencimentos desta Nota!");
        user.Click(dialogo.btnAdicionaVencimento);
    });
    EXPECT_EQ(Adiantamentos(tela.RxMTitulos), QStringList{"AD9211=1000"});
    EXPECT_EQ(tela.SomaTitulosAdiantamento(), 1000);
}

TEST_F(Titulos, TheAdvancesAreListedInTheOrderOfTheColumnWhoseTitleIsClicked)
{
    Adiantamento(9231, 3000);
    Adiantamento(9232, 1000);
    Escolhe([&](TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3& dialogo) {
        user.ClickTitle(dialogo.DBGrid1, "VALOR");
        EXPECT_EQ(ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO"), (QStringList{"AD9232", "AD9231"}));
        user.ClickTitle(dialogo.DBGrid1, "NUMERO_TITULO");
        EXPECT_EQ(ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO"), (QStringList{"AD9231", "AD9232"}));
        // The supplier's advances are still the ones offered, once one is applied too.
        user.PickRow(dialogo.DBGrid1, {"NUMERO_TITULO", "AD9231"});
        user.Click(dialogo.btnAdicionaVencimento);
        EXPECT_EQ(ColumnTexts(dialogo.DBGrid1, "NUMERO_TITULO"), QStringList{"AD9232"});
    });
}
