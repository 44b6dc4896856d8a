// A user who comes back to the sample company on another day finds the packaging supplier's NF-e 1842 as the
// authority's distribution summed it up at the first start: its XML and its summary stay one document.
#include "host/compras/tests/CaminhoCompras.h"

#include "platform/core/DateTime.h"

namespace {

class SegundoInicio : public CaminhoCompras {
protected:
    static constexpr int Recebida = 1842;
    static RowOf Linha() { return {"NNF", Recebida}; }

    /// The host's services are started as each run of the host starts them, at the moment of the test's choosing.
    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        ForceDirectories(TestPath("programa"));
    }

    /// The host ends, and starts again on the same data folder at `agora`.
    void Inicia(TDateTime agora)
    {
        mde.reset();
        servicos = ServicosEdocExemplo{};
        Clock::Set(agora);
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        mde = std::make_unique<MdeLocal>(servicos.configuracoes);
        mde->Distribui(DatabaseFile());
    }

    /// "Notas de entrada" on the tab of the authority's documents issued since `desde`.
    void NaLista(TDateTime desde, const std::function<void(TF_Nota_Entrada_Novo&)>& script)
    {
        Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
            user.OpenTab(lista.tsImportacaoXML);
            user.TypeAndLeave(lista.cxDataInicial, FormatDateTime("dd/mm/yyyy", desde));
            user.Click(lista.btnLocaliza);
            script(lista);
            user.Close(lista);
        });
    }
};

} // namespace

TEST_F(SegundoInicio, TheSuppliersNoteOfTheFirstStartIsImportedOnEveryLaterStartWhateverTheDay)
{
    const TDateTime primeiro = EncodeDate(2027, 3, 10) + EncodeTime(22, 31);

    // First start, late in the day: the company manifests on the note and gets its XML.
    Inicia(primeiro);
    NaLista(Today(), [&](TF_Nota_Entrada_Novo& lista) {
        TDBGrid& grade = lista.grd_ImportacaoXml;
        user.ClickCell(grade, Linha(), "Check");
        user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
            user.Pick(dialogo.ComboBox1, "Conhecimento da Operação");
            user.Click(dialogo.B_OK);
        });
        user.Click(lista.b_mde);
        user.ClickCell(grade, Linha(), "NNF");
        user.Click(lista.btnForcarDownloadXML);
        EXPECT_EQ(CellOf(grade, Linha(), "XML").text, "Sim");
    });

    // The next morning the buyer imports it.
    Inicia(primeiro.DateOnly() + 1 + EncodeTime(9, 5));
    NaLista(primeiro.DateOnly(), [&](TF_Nota_Entrada_Novo& lista) {
        user.ClickCell(lista.grd_ImportacaoXml, Linha(), "Check");
        user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>([&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) {
            EXPECT_EQ(tela.L_Documento.Caption(), "1842");
            user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
            user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
            user.Expect("Documento 1842 - Dados Importados com sucesso.");
            user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>(
                [&](TF_Nota_Entrada_Detalhe_Novo& editor) { user.Close(editor); });
            user.Click(tela.B_Grava);
        });
        user.Click(lista.b_importa_nota);
    });
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM TALVO_MAT.NOTA_ENTRADA WHERE NOTA_ENTRADA = 1842").AsInteger(), 1);
}
