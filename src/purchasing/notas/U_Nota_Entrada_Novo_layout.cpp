/*
 * Lays out the incoming-invoice screen: the toolbar and its order, a body with one row of criteria
 * above three tabs, the columns of the three grids and the painting of the invoice rows. The field
 * names given to the columns tie each grid to the query that B_LocalizaClick opens for its tab.
 * The handlers of the buttons and of some columns are attached in LigaCriterios and LigaMultiCTE,
 * which find those columns by the names declared here.
 */
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "frame/Controles.h"
#include "platform/ui/Layout.h"

void TF_Nota_Entrada_Novo::Arrange()
{
    SetSize(170, 34);
    B_Localiza.SetVisible(true);
    B_Localiza.SetHint("Localizar os registros de Notas Fiscais");
    B_Print.SetVisible(false);
    Imprime1.SetVisible(false);
    AddButtons({BtneDoc});
    // In LigaCriterios, eDoc1 gets the same handler as the BtneDoc button, while ImportaXML1 runs
    // the search of the active tab.
    PopupMenu1.Add({&eDoc1, &ImportaXML1, &DadosXML1});
    // The tags run from 1 to 6 and are set before the toolbar is handed to
    // OrganizaBarraFerramentas.
    const std::pair<TControl*, int> ordem[] = {{&B_Novo, 1},     {&B_Altera, 2}, {&B_Exclui, 3},
                                               {&B_Localiza, 4}, {&B_Filtro, 5}, {&B_Sair, 6}};
    for (auto [botao, tag] : ordem)
        botao->Tag = tag;
    OrganizaBarraFerramentas(ToolBar);

    // The criteria row stands outside the tabs because the same field, operator and word serve all
    // three; CondicaoPalavra is given the column list of the active tab. btnPesquisaEmitente and
    // lbEmitente take their place here, but ComboCampoCloseUp shows them only for the search by
    // the issuer's code.
    SetBody(Column{
        Row{"E&mpresa", Combo_Empresa, "&Campo", ComboCampo, "&Operador", ComboOperador, "Con&teúdo", Word_Search,
            btnPesquisaEmitente, lbEmitente, Stretch},
        Tabs{pgPrincipal,
             Page{tsNotasEntrada,
                  Row{Column{lbPeriodoEntrada, Row{DataInicialEd, "a", DataFinalEd}},
                      Group{gbSituacao, Row{CkbAbertas, CkbDivergentes, CkbAdvertencia, CkbCanceladas, CkbDenegadas,
                                            ChkAgAnalise, ChkAnalisado, CkbFechadas}},
                      Stretch, btn_ExportaExcelNotaEntrada},
                  grd_NotasEntrada},
             Page{tsImportacaoXML,
                  Row{lbPeriodoEmissao, cxDataInicial, "a", cxDataFinal, cbExibiDocumentosImportacaoXmllgnorada,
                      Stretch, b_importa_nota},
                  Row{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnIgnorarImportacao,
                      btnDesfazerIgnorarImportacao, btnForcarDownloadXML, btnExportaExcel, b_mde, cxButton2, Stretch},
                  grd_ImportacaoXml,
                  Row{"Legenda:", lbPendente, lbManifestado, lbManifestadoConfirmado, lbManifestadoDesconhecimento,
                      lbXmlBaixado, Stretch},
                  ProgressBar1, redtResultado},
             Page{tsMultiCte, Row{lbPeriodoEmissaoMultiCTE, cxDataInicialMultiCTE, "a", cxDataFinalMultiCTE, Stretch},
                  Row{Grow{grd_MultiCTE}, Column{btnPosicinarInconcistencia, btnImportarMultiCTE, Stretch}},
                  Panel{pnlGerandoNota, lbGerandoNota}}},
    });

    // b_mdeClick reads Check, ESPECIE, CHAVE and MDEDESCRICAO from these rows by name, and takes a
    // row as marked when Check is 1. A title can change freely, a field name only together with
    // that code.
    grd_ImportacaoXml.SetColumns({
        {"Check", "", Col::Mark},
        {"CHAVE", "Chave", Col::Width{46}},
        {"DTEMISSAO", "Emissão"},
        {"ESPECIE", "Esp."},
        {"SERIE", "Série"},
        {"NNF", "Documento"},
        {"SITUACAO", "Situação"},
        {"VALORTOTAL", "Valor Total", ",0.00"},
        {"EVENTO", "Evento", Col::Hidden},
        {"ARQUIVO_XML_INVALIDO", "XML Inválido", Col::Hidden},
        {"CIENCIAOPERACAO_CONFIRMADA", "Ciência", Col::Hidden},
        {"ID_MDECONSULTARETORNO", "Id", Col::Hidden},
        Col::Band{"Emitente"},
        {"CNPJ", "CNPJ / CPF"},
        {"NOMEEMITENTE", "Nome Emitente", Col::Width{36}},
        {"MDEDESCRICAO", "MDe"},
        Col::Band{""},
        {"MDE", "MDe", Col::Hidden},
        {"XML", "XML"},
        {"MULTICTE", "Multi Cte"},
    });
    // Three titles appear twice: under the first band they belong to the CT-e, under the second to
    // the incoming invoice made from it. CTE_LOG_ERROS holds what the import refused, and
    // LigaMultiCTE attaches to its button the dialog with the full text.
    grd_MultiCTE.SetColumns({
        Col::Band{"Multi CTe"},
        {"CTE_NUMERO", "Documento"},
        {"CTE_SERIE", "Série"},
        {"CTE_CHAVE_ACESSO", "Chave de Acesso", Col::Width{54}},
        {"CTE_DATA_EMISSAO", "Data Emissão"},
        {"DESCRICAO_CTE_SITUACAO", "Situação"},
        {"TIPO", "Tipo", Col::Width{20}},
        {"CTE_LOG_ERROS", "Erro", Col::Width{30}, Col::Button},
        Col::Band{"Nota Entrada"},
        {"DOCUMENTO_NOTA_ENTRADA", "Documento"},
        {"SERIE_NOTA_ENTRADA", "Série"},
        {"EMISSAO_NOTA_ENTRADA", "Data Emissão"},
    });
    // SITUACAO and MDE are hidden but needed: the draw handler below takes the row's colour from
    // the first and part of the condition for the event button from the second.
    grd_NotasEntrada.SetColumns({
        {"CODIGO_EMPRESA", "Emp."},
        {"CODIGO_MODELO_DOCUMENTO", "Mod."},
        {"ESPECIE", "Esp."},
        {"SERIE", "Série"},
        {"NOTA_ENTRADA", "Documento"},
        {"DESC_SITUACAO", "Situação"},
        {"DESC_FORMA_EMISSAO", "Modo"},
        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria"},
        {"CODIGO_CLIENTE_FORNECEDOR", "Remetente"},
        {"NOME_CLIENTE_FORNECEDOR", "Razão Social", Col::Width{36}},
        {"DATA_EMISSAO", "Emissão"},
        {"DATA_ENTRADA", "Entrada"},
        {"VALOR_TOTAL", "Valor Total"},
        {"CHAVE_ACESSO_NFE", "Chave de Acesso"},
        {"CRIACAO", "Criação"},
        {"IMPORTADA_D", "Importada"},
        {"SITUACAO", "Situação", Col::Hidden},
        {"SEQUENCIAL_NOTA_ENTRADA", "Sequencial", Col::Hidden},
        {"ULTIMO_EVENTO", "MDe"},
        {"MDE", "MDe", Col::Hidden},
        {"MultiCte", "Multi Cte"},
    });
    grd_NotasEntrada.OnDrawCell = [this](GridCell& cell) {
        // Each situation letter points to its filter check box, whose font colour becomes the
        // colour of the row, so the filter group doubles as the legend: a note in situation F is
        // drawn in the font colour of CkbFechadas. Member pointers let the one static table serve
        // any instance of the form.
        static const std::pair<const char*, TCheckBox TF_Nota_Entrada_Novo::*> caixas[] = {
            {"D", &TF_Nota_Entrada_Novo::CkbDivergentes}, {"A", &TF_Nota_Entrada_Novo::CkbAbertas},
            {"F", &TF_Nota_Entrada_Novo::CkbFechadas},    {"V", &TF_Nota_Entrada_Novo::CkbAdvertencia},
            {"C", &TF_Nota_Entrada_Novo::CkbCanceladas},  {"R", &TF_Nota_Entrada_Novo::CkbDenegadas},
            {"O", &TF_Nota_Entrada_Novo::ChkAgAnalise},   {"L", &TF_Nota_Entrada_Novo::ChkAnalisado},
        };
        // Black remains when the situation is empty or has no letter in the table.
        cell.color = Color::Black;
        const QString situacao = cell["SITUACAO"].AsString();
        for (const auto& [letra, caixa] : caixas)
            if (situacao == letra)
                cell.color = (this->*caixa).FontColor();
        // The manifestation history opens from the cell of a note that was imported or confirmed.
        if (cell.column.FieldName() == "ULTIMO_EVENTO")
            cell.button = cell["IMPORTADA_D"].AsString() == "Sim" || cell["MDE"].AsString() == "Sim/Confirmado";
        // Called last, so that nothing above overwrites what it sets on the cell.
        MarcaLinhaAtual(cell, MainTable, "SEQUENCIAL_NOTA_ENTRADA");
    };
}
