#include "purchasing/notas/tests/EditorNaAba.h"

#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "testing/GridTexts.h"

namespace {

using Editor = TF_Nota_Entrada_Detalhe_Novo;
using Dialogo = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

/// Freight note 8610 of carrier 301 relates outgoing notes; load list 8601 holds its notes 48621 and 48622 and the
/// cancelled 48623. Purchase note 101 (supplier 401, 48.250,00) relates incoming notes.
struct Relacionados : EditorNaAba {
    void SetUp() override
    {
        EditorNaAba::SetUp();
        ExecSQL("UPDATE TALVO_MAT.CATEGORIA_NOTA_ENTRADA SET RELACIONAR_DOCUMENTOS = 1");
    }

    /// Opens the dialog through the tab's add button, runs the script in it and answers what closing asks.
    void Adiciona(Editor& editor, const std::function<void(Dialogo&)>& script)
    {
        user.ExpectModal<Dialogo>(script);
        user.Click(editor.Relacionados.b_addDocumentosRelacionados);
    }

    static QString Gravados(int nota)
    {
        QStringList linhas;
        for (TDataSet& r : CriaQuery("SELECT TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, SEQUENCIAL_ROMANEIO,"
                                     " ID_CTE, ID_NOTA_FISCAL_PRODUTOR, NP_NUMERO_NOTA_FISCAL_PRODUTOR, VALOR_RATEIO"
                                     " FROM TALVO_MAT.NOTA_ENTRADA_DOCUMENTOS WHERE SEQUENCIAL_NOTA_ENTRADA = :N"
                                     " ORDER BY ID_NOTA_ENTRADA_DOCUMENTOS",
                                     {{"N", nota}})) {
            QStringList campos;
            for (const char* campo : {"TIPO", "NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA",
                                      "SEQUENCIAL_ROMANEIO", "ID_CTE", "ID_NOTA_FISCAL_PRODUTOR",
                                      "NP_NUMERO_NOTA_FISCAL_PRODUTOR", "VALOR_RATEIO"})
                campos << r[campo].AsString();
            linhas << campos.join('/');
        }
        return linhas.join(' ');
    }
};

} // namespace

TEST_F(Relacionados, AWholeLoadListGivesOneRowPerAvailableNoteAndFixesTheType)
{
    NaAba(8610, &TAbasView::tsDocumentosRelacionados, [&](Editor& editor) {
        EXPECT_TRUE(editor.Abas.dbcomboTipo.Enabled());
        Adiciona(editor, [&](Dialogo& dialogo) {
            EXPECT_EQ(dialogo.Caption(), "Detalhes Documentos Relacionados");
            EXPECT_TRUE(dialogo.ts_nota_saida.TabVisible());
            EXPECT_FALSE(dialogo.ts_nota_entrada.TabVisible());
            user.TypeAndLeave(dialogo.edt_romaneio_ns, "8601");
            user.Click(dialogo.B_Grava);
        });
        // The cancelled note is left out, and the row that named only the load list is gone.
        EXPECT_EQ(Gravados(8610), "S//8621/8601//// S//8622/8601////");
        EXPECT_EQ(ColumnTexts(editor.Relacionados.view_DocRelacionados, "NUMERO_DOCUMENTO"),
                  (QStringList{"48621", "48622"}));
        EXPECT_FALSE(editor.Abas.dbcomboTipo.Enabled());

        Adiciona(editor, [&](Dialogo& dialogo) {
            user.TypeAndLeave(dialogo.edt_romaneio_ns, "8601");
            user.Expect("Não existem notas disponíveis para o romaneio informado!");
            user.Click(dialogo.B_Grava);
            user.Expect("Dados alterados. Deseja gravar o registro?", Answer::No);
            user.Close(dialogo);
        });
        EXPECT_EQ(Gravados(8610), "S//8621/8601//// S//8622/8601////");
    });
}
