// The road of a supplier's NF-e through the host: the authority's distribution service hands it to company 1 with its
// XML; the company confirms the operation to the authority, the buyer imports the note from "Notas de entrada" with
// its products and taxes mapped, and the note is saved with its items and payable titles.
#pragma once

#include "purchasing/notas/U_Nota_Entrada_Novo.h"
#include "purchasing/notas/U_Notas_Destinadas_Mde.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "host/edoc/MdeLocal.h"
#include "host/edoc/ServicosEdocExemplo.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "testing/GridTexts.h"
#include "testing/HostTest.h"
#include "testing/Paths.h"
#include "testing/Peers.h"
#include "testing/SharedData.h"

class CaminhoCompras : public HostTest {
protected:
    /// NF-e 1687 of the medical supplier in Recife: 5.780,00 in three items, billed in two instalments of 2.890,00.
    static constexpr char Chave[] = "26180875335849000115550010000016871192213331";
    static constexpr int Documento = 1687;

    void SetUp() override
    {
        REQUIRE_SHARED("fiscal");
        TrustPeers();
        ForceDirectories(TestPath("programa"));
        servicos = IniciaServicosEdoc(DatabaseFile(), TestPath("programa"));
        mde = std::make_unique<MdeLocal>(servicos.configuracoes);
        // As at the host's start: the authority's distribution service hands the company its suppliers' notes.
        mde->Distribui(DatabaseFile());
    }

    /// "Notas de entrada" on its authority's tab, the documents issued since the note's month; the script works in it.
    void NaImportacao(const std::function<void(TF_Nota_Entrada_Novo&)>& script)
    {
        Open<TF_Nota_Entrada_Novo>("Notas de entrada", [&](TF_Nota_Entrada_Novo& lista) {
            user.OpenTab(lista.tsImportacaoXML);
            user.TypeAndLeave(lista.cxDataInicial, "01/08/2018");
            user.Click(lista.btnLocaliza);
            script(lista);
            user.Close(lista);
        });
    }

    /// Imports the note with its two products mapped and its COFINS code given; returns the note's key.
    qint64 Importa()
    {
        NaImportacao([&](TF_Nota_Entrada_Novo& lista) {
            EXPECT_EQ(CellOf(lista.grd_ImportacaoXml, {"CHAVE", Chave}, "VALORTOTAL").text, "5.780,00");
            user.ClickCell(lista.grd_ImportacaoXml, {"CHAVE", Chave}, "Check");
            user.ExpectModal<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>(
                [&](TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela) { Mapeia(tela); });
            user.Click(lista.b_importa_nota);
        });
        return SelectValue("SELECT SEQUENCIAL_NOTA_ENTRADA FROM TALVO_MAT.NOTA_ENTRADA WHERE CHAVE_ACESSO_NFE = :C",
                           {{"C", Chave}})
            .AsInteger();
    }

    /// Confirms the operation of the note to the authority, from the list's tab; returns the tab's log.
    QStringList Confirma()
    {
        QStringList log;
        NaImportacao([&](TF_Nota_Entrada_Novo& lista) {
            user.ClickCell(lista.grd_ImportacaoXml, {"CHAVE", Chave}, "Check");
            user.ExpectModal<TF_Notas_Destinadas_Mde>([&](TF_Notas_Destinadas_Mde& dialogo) {
                EXPECT_EQ(dialogo.Memo1.Text().trimmed(), Chave);
                user.Pick(dialogo.ComboBox1, "Confirmação da Operação");
                user.Screenshot(dialogo, "TF_Notas_Destinadas_Mde_caminho");
                user.Click(dialogo.B_OK);
            });
            user.Click(lista.b_mde);
            log = lista.redtResultado.Lines();
            user.Screenshot(lista, "TF_Nota_Entrada_Novo_caminho");
        });
        return log;
    }

    /// The mapping that the buyer types: the supplier's second code is the cement, the third the spacer that the first
    /// code already is; its PIS/COFINS code 06 enters as 70.
    virtual void Mapeia(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela)
    {
        EXPECT_EQ(tela.L_Documento.Caption(), "1687");
        user.TypeAndLeave(tela.edt_Data, FormatDateTime("dd/mm/yyyy", Today()));
        user.TypeAndLeave(tela.edt_CategoriaEntrada, "1");
        user.TypeInCell(tela.cxGrid1, {"id_item", 2}, "ProdutoPara", "952");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "ProdutoPara", "951");
        user.TypeInCell(tela.cxGrid1, {"id_item", 3}, "CofinsPara", "70");
        user.Screenshot(tela, "TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo_caminho");
        user.Expect("Documento 1687 - Dados Importados com sucesso.");
        // The saved note opens in the editor, closed, with its items and its titles.
        user.ExpectModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& editor) {
            double itens = 0;
            for (const Variant& valor : ValoresDe(editor.Q_Item_Entrada, "VALOR_TOTAL"))
                itens += valor.AsFloat();
            editado.itens = FormatFloat("#,##0.00", itens);
            user.OpenTab(editor.Abas.TabSheetCusto);
            editado.titulos = ColumnTexts(editor.Financeiro.view_Titulo_Pagar, "NUMERO_TITULO");
            editado.valores = ColumnTexts(editor.Financeiro.view_Titulo_Pagar, "VALOR_TITULO");
            editado.total = FooterText(editor.Financeiro.view_Titulo_Pagar, "VALOR_TITULO");
            user.Close(editor);
        });
        user.Click(tela.B_Grava);
    }

    /// What the editor showed of the saved note.
    struct Editado {
        QString itens;
        QStringList titulos, valores;
        QString total;
    } editado;

    ServicosEdocExemplo servicos;
    std::unique_ptr<MdeLocal> mde;
};
