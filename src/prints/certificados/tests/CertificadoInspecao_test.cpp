// The certificate and guide parameters of a printed invoice of company 1, with the layout under test reached by its
// export name, as the library reaches it.
#include "prints/certificados/Certificados.h"
#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include "fiscal/edoc/ImpressoesDocumentos.h"
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/tests/Certificado.h"
#include "frame/Library.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

#include <map>

namespace {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
using Layout = std::function<void(Form&)>;

// The invoice's key, SEQUENCIAL_NOTA_SAIDA. It is not the printed number, which is 7001 and can
// recur in another company.
constexpr int Nota = 9001;

// Seeds one invoice and stands between the form and the layout library. A test registers a layout
// in Layouts() under an export name, writes that name with Configura, opens the form with Abre and
// clicks B_Visualiza; the form's lookup then goes through FindExport to Exportado, which hands
// back a function that runs the registered layout. The table and the current layout are static,
// because FindExport holds a plain function pointer and knows no fixture.
class CertificadoInspecao : public ScreenTest {
public:
    CertificadoInspecao()
    {
        FindExport = Exportado;
        // The table outlives each fixture. Without this, a layout of an earlier test would still
        // be found, with its references to that test's locals already dead.
        Layouts().clear();
        // Invoice 7001 of company 1: two products of one customer, a third line without a product.
        const Variant cliente = SelectValue("SELECT MIN(CODIGO_CLIENTE) FROM TALVO_FIN.CLIENTE");
        // SITUACAO 'I' matters: once a test changes it to 'N', the form finds no products to
        // print.
        Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SITUACAO, CODIGO_EMPRESA, "
            "CODIGO_CLIENTE, DATA_EMISSAO) VALUES (:N, 7001, '1', 'I', 1, :C, DATE '2026-03-01')",
            {{"N", Nota}, {"C", cliente}});
        // Only this product has a DESCRICAO_CERTIFICADO, so it prints as COSTELA BOVINA CONGELADA,
        // while ACEM falls back on the item's own description.
        Sql("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_CERTIFICADO, "
            "ESPECIE_VOLUME, COMESTIVEL) VALUES (99001, 99001, 'COSTELA', 'COSTELA BOVINA CONGELADA', 'CAIXAS', 1)");
        Sql("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, ESPECIE_VOLUME, COMESTIVEL) "
            "VALUES (99002, 99002, 'ACEM', 'CAIXAS', 1)");
        Item(1, 99001, "COSTELA", 10, 250.5);
        Item(2, 99002, "ACEM", 4, 100);
        // A line without a product is still printed, but it does not count when the form looks for
        // edible products.
        Item(3, {}, "PALETE", 1, 0);
        // The defaults that the form's fields must show on opening: series U, first degree -12, 2
        // copies.
        Sql("UPDATE TALVO_VEN.PARAMETROS SET SERIE_CERTIFICADO = 'U', GRAUS_CERTIFICADO = '-12', VIAS_CERTIFICADO = 2 "
            "WHERE CODIGO_EMPRESA = 1");
    }
    // FindExport is global, so a test after this one would otherwise still look its layouts up in
    // this fixture's table.
    ~CertificadoInspecao() override { FindExport = nullptr; }

    // Adds a line to the invoice under key 90000 + n, so n must be unique; 90010 is taken by the
    // edibility test. An empty produto gives a line without a product.
    void Item(int n, const Variant& produto, const QString& descricao, double quantidade, double peso)
    {
        Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
            "CODIGO_PRODUTO, DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) VALUES (:I, :N, :P, :D, 'KG', :Q, :W)",
            {{"I", 90000 + n}, {"N", Nota}, {"P", produto}, {"D", descricao}, {"Q", quantidade}, {"W", peso}});
    }

    // Writes both export names at once, the guide's and the certificate's, so leaving out
    // certificado also drops the name that an earlier call had set there.
    void Configura(const QString& guia, const QString& certificado = {})
    {
        Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_GUIA_TRANSITO = :G, IMPRIME_CERTIFICADO_INSPECAO = :C",
            {{"G", guia}, {"C", certificado}});
    }

    /// The form as the console's button opens it, on the invoice.
    Form& Abre()
    {
        auto& form = F_Rel_Nota_Avulsa_Certificado_Inspecao.Create();
        // The document is filled in before Show, because what the form displays on opening, such
        // as the SIF, depends on the document's company.
        form.Documento = {Nota, 7001, 1, "FRIGORIFICO DE TESTE", "LONDRINA - PR"};
        form.Show();
        return form;
    }

    static std::map<QString, Layout>& Layouts()
    {
        static std::map<QString, Layout> layouts;
        return layouts;
    }

private:
    // Answers the form's lookup. It yields a function only when the signature is exactly that of a
    // layout and the name is registered letter for letter; otherwise null, which the form reports
    // as a print that could not be run.
    static void* Exportado(const QString& name, const std::type_info& signature)
    {
        using Exportacao = void(FormVar<Form>*);
        if (signature != typeid(Exportacao) || !Layouts().count(name))
            return nullptr;
        // The function returned below must be a plain pointer and so cannot capture the layout; it
        // reads it from here. One layout is current at a time, that of the last successful lookup.
        atual = Layouts()[name];
        // The lambda captures nothing, so it converts to a function pointer, which then travels as
        // void*. The signature check above is what makes it right for the caller to cast it back
        // to the same type.
        return reinterpret_cast<void*>(static_cast<Exportacao*>([](FormVar<Form>* form) { atual(**form); }));
    }

    static inline Layout atual;
};

/// Prints each row's description and weight, one row a line, as a layout does.
void Linhas(Form& f)
{
    int linha = 1;
    // First() rewinds the rows, so the layout prints from the top even when the dataset was read
    // before.
    for (f.Q_Relatorio.First(); !f.Q_Relatorio.Eof(); f.Q_Relatorio.Next()) {
        f.RDprint1.Imp(linha++, 1, f.Q_Relatorio["DESCRICAO"].AsString() + " " + f.Q_Relatorio["PESO"].AsString());
        // Called at each row, as it is here that the form decides whether the document has several
        // consignees, comparing with the starting one.
        f.VerificaDiversos();
    }
}

TEST_F(CertificadoInspecao, TheFormTakesTheCompanysDefaultsAndPrintsTheConfiguredLayoutOnItsPage)
{
    // The trailing blanks are deliberate: the layout is registered without them, so the print
    // succeeds only if the form trims the configured name.
    Configura("ex_impressao_guia_transito_vespra  ");
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_vespra"] = Linhas;
    Form& form = Abre();
    EXPECT_EQ(form.edSerie.Text(), "U");
    EXPECT_EQ(form.edGrau1.Text(), "-12");
    EXPECT_EQ(form.edVias.Value(), 2);
    EXPECT_FALSE(form.EdtSif.Visible());
    // The observations are typed in a face of fixed width, as the layouts cut them.
    EXPECT_EQ(form.Memo1.FontName(), "Courier New");
    // Ten narrow letters above ten wide ones: in a fixed-width face both lines end at the same
    // place in the screenshot.
    user.Type(form.Memo1, "IIIIIIIIII\r\nWWWWWWWWWW");
    user.Screenshot(form);
    form.Memo1.Clear();

    // No document type is chosen yet, so the click must give this message and print nothing. The
    // message is announced first because it appears during the click.
    user.Expect("Informe o tipo de Documento para imprimir!");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(prints.Outputs.empty());

    form.rgTipoDocumento.SetItemIndex(0);
    user.Click(form.B_Visualiza);
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    const DotMatrixPage& pagina = prints.Job().Pages.at(0);
    EXPECT_EQ(std::tuple(pagina.Lines, pagina.Columns, pagina.LinesPerInch, pagina.Pitch),
              std::tuple(57, 155, Oito, S20cpp));
    // Ordered by the certificate's description, else the item's.
    EXPECT_EQ(pagina.At(1, 1), "ACEM 100");
    // COSTELA was inserted first, yet it comes second because the rows are sorted by the printed
    // description: ACEM, COSTELA BOVINA CONGELADA, PALETE. The weight 250.5 is written with a
    // decimal comma.
    EXPECT_EQ(pagina.At(2, 1), "COSTELA BOVINA CONGELADA 250,5");
    EXPECT_EQ(pagina.At(3, 1), "PALETE 0");
}

TEST_F(CertificadoInspecao, TheConfiguredNameSetsThePage)
{
    // One configured name and the page expected for it. The tipo is the index in rgTipoDocumento:
    // 0 takes the guide's name, 1 the certificate's.
    struct Caso {
        int tipo;
        const char* nome;
        int linhas, colunas;
        TLinhasPorPolegada lpp;
        TTamanhoFonte fonte;
    };
    const Caso casos[] = {
        {0, "ex_impressao_guia_transito_northam", 64, 160, Oito, S17cpp},
        {0, "ex_impressao_guia_transito_tamsin", 44, 136, Seis, S20cpp},
        {0, "ex_impressao_guia_transito_kestrel_wendover", 48, 136, Seis, S17cpp},
        {0, "ex_impressao_guia_transito_avulso_zvqbeef", 63, 140, Oito, S17cpp},
        {1, "ex_impressao_certificado_sanitario_carrow", 48, 133, Seis, S17cpp},
        {1, "ex_impressao_certificado_sanitario_outro", 44, 142, Seis, S17cpp},
    };
    for (const Caso& caso : casos) {
        // The name goes into both settings, so the same call serves cases of either type.
        Configura(caso.nome, caso.nome);
        CertificadoInspecao::Layouts()[caso.nome] = Linhas;
        Form& form = Abre();
        form.rgTipoDocumento.SetItemIndex(caso.tipo);
        // Emptied at each case, so that the count of one below refers to this print alone.
        prints.Outputs.clear();
        user.Click(form.B_Visualiza);
        ASSERT_EQ(prints.Outputs.size(), 1u) << caso.nome;
        const DotMatrixPage& pagina = prints.Job().Pages.at(0);
        EXPECT_EQ(std::tuple(pagina.Lines, pagina.Columns, pagina.LinesPerInch, pagina.Pitch),
                  std::tuple(caso.linhas, caso.colunas, caso.lpp, caso.fonte))
            << caso.nome;
        // Each case gets a form of its own, so no page settings pass from one case to the next;
        // the test after this one covers prints on a single form.
        user.Close(form);
    }

    // The Tamsin guide's rows are led by product and SIF, for the certificates of that form too.
    Sql("UPDATE TALVO_FIS.EMPRESA SET SIF = '1234' WHERE CODIGO_EMPRESA = 1");
    QString codigo;
    // Replaces the layout that the loop registered under this name. It reads the current row
    // without moving, which is the first one.
    CertificadoInspecao::Layouts()["ex_impressao_certificado_sanitario_carrow"] = [&](Form& f) {
        codigo = f.Q_Relatorio["CODIGO_PRODUTO_SIF"].AsString();
    };
    // The certificate is what gets printed, but the guide's configured name alone changes how the
    // rows are read.
    Configura("ex_impressao_guia_transito_tamsin", "ex_impressao_certificado_sanitario_carrow");
    Form& tamsin = Abre();
    tamsin.rgTipoDocumento.SetItemIndex(1);
    user.Click(tamsin.B_Visualiza);
    // The first row is ACEM, product 99002, followed by the company's SIF 1234 after a slash.
    EXPECT_EQ(codigo, "99002/1234");
    user.Close(tamsin);

    // Not edible: the small page, and the layout is told.
    Sql("UPDATE TALVO_VEN.PRODUTO SET COMESTIVEL = 0 WHERE CODIGO_PRODUTO IN (99001, 99002)");
    // Starts at a value that the layout would not set, so a layout that never ran is not mistaken
    // for one told 0.
    int comestivel = -1;
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_avulso_zvqbeef"] = [&](Form& f) {
        comestivel = f.layout_comestivel;
        Linhas(f);
    };
    Configura("ex_impressao_guia_transito_avulso_zvqbeef");
    Form& form = Abre();
    form.rgTipoDocumento.SetItemIndex(0);
    prints.Outputs.clear();
    user.Click(form.B_Visualiza);
    EXPECT_EQ(comestivel, 0);
    // The same name gave 64 columns of nothing to compare but 63 lines in the table above, where
    // the products were edible.
    EXPECT_EQ(prints.Job().Pages.at(0).Lines, 44);
}

TEST_F(CertificadoInspecao, APageThatALayoutLeavesAsDesignedIsTheFormsWhateverWasPrintedBefore)
{
    Configura("ex_impressao_guia_transito_northam", "ex_impressao_certificado_sanitario_outro");
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_northam"] = Linhas;
    CertificadoInspecao::Layouts()["ex_impressao_certificado_sanitario_outro"] = Linhas;
    Form& form = Abre();
    // Prints the given type on the form that is already open and returns its page. Reusing the
    // form is the point: settings left by one print could reach the next.
    const auto pagina = [&](int tipo) {
        form.rgTipoDocumento.SetItemIndex(tipo);
        prints.Outputs.clear();
        user.Click(form.B_Visualiza);
        const DotMatrixPage& p = prints.Job().Pages.at(0);
        return std::tuple(p.Lines, p.Columns, p.LinesPerInch, p.Pitch);
    };
    EXPECT_EQ(pagina(0), std::tuple(64, 160, Oito, S17cpp));
    EXPECT_EQ(pagina(1), std::tuple(44, 142, Seis, S17cpp));

    // A guide outside the table keeps the designed pitch and spacing after a certificate that changed them.
    Configura("ex_impressao_guia_transito_outra", "ex_impressao_certificado_sanitario_vespra");
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_outra"] = Linhas;
    CertificadoInspecao::Layouts()["ex_impressao_certificado_sanitario_vespra"] = Linhas;
    // The form stays open while the configured names change, so they are read at each print and
    // not on opening. This certificate comes first to leave 8 lines per inch and 20 cpp behind,
    // which the guide below must not inherit.
    EXPECT_EQ(pagina(1), std::tuple(57, 155, Oito, S20cpp));
    EXPECT_EQ(pagina(0), std::tuple(44, 136, Seis, S17cpp));
}

TEST_F(CertificadoInspecao, AMissingLayoutOrAnUnprintedInvoiceIsReported)
{
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_vespra"] = Linhas;
    // The layout is registered in small letters and configured in capitals. The lookup
    // distinguishes them, so the guide is reported as not printable.
    Configura("EX_IMPRESSAO_GUIA_TRANSITO_VESPRA", "");
    Form& form = Abre();
    form.rgTipoDocumento.SetItemIndex(0);
    user.Expect("Não foi possível executar a impressão da(s) guia(s) de transito!");
    user.Click(form.B_Visualiza);
    // The failure may leave no output, an output without pages or a page without texts; each is
    // accepted, as long as nothing was printed.
    EXPECT_TRUE(prints.Outputs.empty() || prints.Job().Pages.empty() || prints.Job().Pages[0].Texts.empty());

    form.rgTipoDocumento.SetItemIndex(1);
    prints.Outputs.clear();
    user.Expect("Não foi possível executar a impressão do(s) certificado(s) sanitário!");
    user.Click(form.B_Visualiza);

    prints.Outputs.clear();
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'N' WHERE SEQUENCIAL_NOTA_SAIDA = :N", {{"N", Nota}});
    // The certificate's layout is still missing here, yet the message is about products: the rows
    // are checked before the layout is called for.
    user.Expect("Não há produtos para imprimir!");
    user.Click(form.B_Visualiza);
    EXPECT_TRUE(prints.Outputs.empty());
}

TEST_F(CertificadoInspecao, EdibilityIsThatOfTheInvoiceItselfNotOfAnotherWithItsNumber)
{
    // Company 2's invoice of the same number holds edible products; this one none.
    Sql("UPDATE TALVO_VEN.PRODUTO SET COMESTIVEL = 0 WHERE CODIGO_PRODUTO IN (99001, 99002)");
    Sql("INSERT INTO TALVO_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SERIE, SITUACAO, CODIGO_EMPRESA) "
        "VALUES (9002, 7001, '1', 'I', 2)");
    Sql("INSERT INTO TALVO_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, COMESTIVEL) "
        "VALUES (99003, 99003, 'FIGADO', 1)");
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, "
        "CODIGO_PRODUTO, DESCRICAO) VALUES (90010, 9002, 99003, 'FIGADO')");
    Form& form = Abre();
    // A search by number 7001 alone would also reach FIGADO, which is edible, and would not give
    // 0.
    EXPECT_EQ(form.VerificaProdutoComestivelNaoComestivel(), 0);

    // Leaves only PALETE, the line without a product. With no product to judge, the method gives
    // the message and throws EAbort instead of returning a value.
    Sql("DELETE FROM TALVO_MAT.ITEM_NOTA_SERVICO WHERE SEQUENCIAL_NOTA_SAIDA = :N AND CODIGO_PRODUTO IS NOT NULL",
        {{"N", Nota}});
    user.Expect("Não há produtos para imprimir!");
    EXPECT_THROW(form.VerificaProdutoComestivelNaoComestivel(), EAbort);
}

TEST_F(CertificadoInspecao, TheSifIsThatOfTheInvoicesCompany)
{
    // Switches the SIF field on; without this setting the form keeps it hidden, as the first test
    // shows.
    Sql("UPDATE TALVO_VEN.PARAMETROS SET INFORMAR_NUMERO_SIF = 1 WHERE CODIGO_EMPRESA = 1");
    // Gives the other companies a different SIF, so reading the wrong company's row would show
    // 9999.
    Sql("UPDATE TALVO_FIS.EMPRESA SET SIF = CASE CODIGO_EMPRESA WHEN 1 THEN '1234' ELSE '9999' END");
    Form& form = Abre();
    EXPECT_TRUE(form.EdtSif.Visible());
    EXPECT_EQ(form.EdtSif.Text(), "1234");
}

TEST_F(CertificadoInspecao, SeveralConsigneesAreDecidedAfreshAtEachPrint)
{
    Configura("ex_impressao_guia_transito_vespra", "ex_impressao_certificado_sanitario_vespra");
    // The guide stores no starting consignee, so it decides "several" at its first row.
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_vespra"] = Linhas;
    // Starts as true, so the false expected at the end can only come from the certificate's layout
    // having run.
    bool diversos = true;
    CertificadoInspecao::Layouts()["ex_impressao_certificado_sanitario_vespra"] = [&](Form& f) {
        // Keeps the first row's consignee and destination before going through the rows. The
        // invoice has one customer, so no later row differs and the flag must stay false.
        f.Consignatario_Ini = f.Q_Relatorio["CONSIGNATARIO"].AsString();
        f.Destino_Ini = f.Q_Relatorio["DESTINO"].AsString();
        Linhas(f);
        diversos = f.ImprimeDiversos;
    };
    Form& form = Abre();
    form.rgTipoDocumento.SetItemIndex(0);
    user.Click(form.B_Visualiza);
    // The guide leaves the flag set on this same form, which the certificate's print must then
    // clear before its first row.
    EXPECT_TRUE(form.ImprimeDiversos);
    form.rgTipoDocumento.SetItemIndex(1);
    user.Click(form.B_Visualiza);
    EXPECT_FALSE(diversos);
}

TEST(RemoveChar, BlanksEveryLineBreakAndKeepsTheRest)
{
    // Each break character turns into one blank, so \r\n gives two and the closing \n\r two more.
    // The leading blanks stay, as nothing is trimmed.
    EXPECT_EQ(TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar("  Lote 1\r\nLote 2\n\r"), "  Lote 1  Lote 2  ");
}

TEST_F(CertificadoInspecao, TheAmbrelBlockPrintsTheInvoicesDateAndTheTypedOrigin)
{
    Configura("ex_impressao_guia_transito_ambrel");
    // The layout prints only the totals block, with totals set by hand, so the expected figures do
    // not depend on the items.
    CertificadoInspecao::Layouts()["ex_impressao_guia_transito_ambrel"] = [](Form& f) {
        f.Total_Peso = 350.5;
        f.Total_Quantidade = 1234.5;
        f.ImprimeTotaisGuiaTransitoAmbrel();
    };
    Form& form = Abre();
    form.rgTipoDocumento.SetItemIndex(0);
    user.Type(form.edtEstabelecimentoOrigem, "CAMARA 2");
    user.Type(form.edMeioTransporte, "CAMINHAO");
    user.Click(form.B_Visualiza);
    const DotMatrixPage& p = prints.Job().Pages.at(0);
    EXPECT_EQ(p.At(24, 25), "7001");
    EXPECT_EQ(p.At(24, 55), "U");
    // The weight takes 15 positions with three decimals and the quantity below 10 with two, both
    // filled with blanks on the left: 350.5 becomes 350,500 and 1234.5 becomes 1.234,50.
    EXPECT_EQ(p.At(24, 71), "        350,500");
    EXPECT_EQ(p.At(24, 89), "  1.234,50");
    EXPECT_EQ(p.At(24, 107), "-12 GRAUS");
    EXPECT_EQ(p.At(29, 36), "CAMARA 2");
    EXPECT_EQ(p.At(30, 27), "CAMINHAO");
    EXPECT_EQ(p.At(32, 78), "02");
    // The issue date 2026-03-01 is split over three places: day, month in words and year.
    EXPECT_EQ(p.At(35, 73), "01");
    EXPECT_EQ(p.At(35, 96), "Março");
    EXPECT_EQ(p.At(35, 121), "2026");
    // Only the fixed 17 characters are compared; what follows them is left out of the check.
    EXPECT_EQ(p.At(28, 26).left(17), "AMBREL - S.I.F.: ");

    // An origin of blanks is none: the plant's own stands in its place.
    form.edtEstabelecimentoOrigem.SetText("   ");
    user.Click(form.B_Visualiza);
    EXPECT_CONTAINS(prints.Job().Pages.at(0).At(29, 36), "- S.I.F ");
}

/// The console's "Certificados" on the NF-e tab of a standalone note of the load list, authorised.
struct Console : ScreenTest {
    void SetUp() override
    {
        // Connects the certificate form to the console's button. The connection is global, so
        // TearDown takes it away again.
        InstalaCertificadosInspecao();
        // The order counts: the load list is prepared, then invoiced, then its notes are numbered.
        // Only after that is there a note 1521 to mark below as standalone.
        PreparaRomaneio(*this);
        FaturaRomaneio(1);
        NumeraNotasDoRomaneio(*this);
        Sql("UPDATE TALVO_NFE.NOTA_FISCAL SET ORIGEM = 'A' WHERE NUMERO_DOCUMENTO = 1521");
    }
    void TearDown() override { instalarImpressoesDocumentos(nullptr); }

    // Opens the console on note 1521 and runs the steps in it. The modal is announced before
    // gerenciarNFe opens it, and is closed after the steps so that the call can return.
    void NaNota(const std::function<void(TF_eDoc&)>& passos)
    {
        const Variant id =
            SelectValue("SELECT ID_NOTA_FISCAL FROM TALVO_NFE.NOTA_FISCAL WHERE NUMERO_DOCUMENTO = 1521");
        user.ExpectModal<TF_eDoc>([&](TF_eDoc& tela) {
            passos(tela);
            user.Close(tela);
        });
        ComCertificado(criarGerenciadorEdoc(0, 1)).gerenciarNFe(id.AsInteger());
    }
};

TEST_F(Console, TheCertificatesButtonOpensTheFormOnTheNote)
{
    // A list rather than a single value: comparing it with one entry also proves that the form
    // opened exactly once.
    QStringList notas;
    NaNota([&](TF_eDoc& tela) {
        user.ExpectModal<Form>([&](Form& form) {
            notas << form.Documento.NumeroDocumento.AsString();
            EXPECT_EQ(form.Documento.NomeEmpresa,
                      SelectValue("SELECT RAZAO_SOCIAL FROM TALVO_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1").AsString());
            user.Close(form);
        });
        user.Click(tela.btnCertificados);
    });
    EXPECT_EQ(notas, QStringList{"1521"});
}

TEST_F(Console, FromTheConsoleAGuideIsPreviewedForTheNote)
{
    // The notes printed, their products listed for the certificates.
    Sql("UPDATE TALVO_MAT.NOTA_SAIDA SET SITUACAO = 'I' WHERE ID_NOTA_FISCAL IS NOT NULL");
    // Copies the notes' items into ITEM_NOTA_SERVICO, the table the certificates read. Adding
    // 96000 to the item's key keeps the new keys distinct from one another.
    Sql("INSERT INTO TALVO_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, CODIGO_PRODUTO, "
        "DESCRICAO, CODIGO_UNIDADE_MEDIDA, QUANTIDADE, PESO) SELECT 96000 + I.SEQUENCIAL_ITEM_NOTA_SAIDA, "
        "I.SEQUENCIAL_NOTA_SAIDA, P.CODIGO_PRODUTO, P.DESCRICAO, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.PESO_LIQUIDO "
        "FROM TALVO_MAT.ITEM_NOTA_SAIDA I, TALVO_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO");
    Sql("UPDATE TALVO.CONFIG_TALVO SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_vespra'");
    // Unlike the tests above, this one runs a real layout, ImprimeGuiaTransitoVespra, and answers
    // only to its name and signature.
    FindExport = [](const QString& name, const std::type_info& signature) -> void* {
        using Exportacao = void(FormVar<Form>*);
        if (name != "ex_impressao_guia_transito_vespra" || signature != typeid(Exportacao))
            return nullptr;
        return reinterpret_cast<void*>(
            static_cast<Exportacao*>([](FormVar<Form>* form) { ImprimeGuiaTransitoVespra(*form); }));
    };
    NaNota([&](TF_eDoc& tela) {
        user.ExpectModal<Form>([&](Form& form) {
            form.rgTipoDocumento.SetItemIndex(0);
            user.Click(form.B_Visualiza);
            user.Close(form);
        });
        user.Click(tela.btnCertificados);
    });
    // Console's TearDown does not reset FindExport, so it is done here, ahead of the ASSERT that
    // could leave the test early.
    FindExport = nullptr;
    ASSERT_EQ(prints.Outputs.size(), 1u);
    EXPECT_TRUE(prints.Last().Previewed);
    const DotMatrixPage& p = prints.Job().Pages.at(0);
    EXPECT_EQ(std::tuple(p.Lines, p.Columns, p.LinesPerInch), std::tuple(57, 155, Oito));
    EXPECT_FALSE(p.At(17, 8).isEmpty());
    EXPECT_TRUE(p.Contains(QString(120, 'x')));
    EXPECT_TRUE(p.Contains("VESPRA"));
}

} // namespace

TEST_F(CertificadoInspecao, AnHourThatDoesNotExistIsToldInTheFieldsWordsAndEscapeStillLeaves)
{
    Form& form = Abre();
    // The digits 2599 are typed without a separator, and the message shows them as the field does,
    // 25:99.
    user.Expect("\"Hora Lacre\": '25:99' não é uma hora válida.");
    user.TypeAndLeave(form.AdrockDateTimeEdit3, "2599");
    // The refused hour keeps the focus in its field, so the user can correct it at once.
    EXPECT_TRUE(form.AdrockDateTimeEdit3.Focused());
    // The screen is left as from any field, without a word more.
    user.Press(Qt::Key_Escape);
    EXPECT_FALSE(form.Visible());

    Form& outra = Abre();
    user.Expect("\"Hora Lacre\": '25:99' não é uma hora válida.");
    user.TypeAndLeave(outra.AdrockDateTimeEdit3, "2599");
    // Leaving by the button gives the message once, since the field loses the focus, but the form
    // must still close.
    user.Click(outra.B_Sair);
    EXPECT_FALSE(outra.Visible());
}
