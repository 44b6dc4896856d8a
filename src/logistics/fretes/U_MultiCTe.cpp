/*
 * Shows the invoices of one load list with the state of their CTe and MDFe documents, and lets the
 * user mark, view and print them. SequencialRomaneio must be set before the window opens, because
 * FormShow loads the data with it at once. Marks are kept in the cached SEL field and read back
 * through the grid's rows. Printing takes the PDFs from the database, writes them to temporary
 * files, merges them and hands over a single file.
 */
#include "logistics/fretes/U_MultiCTe.h"

#include "logistics/fretes/U_MultiCTe.sql.h"

#include "platform/core/Files.h"
#include "platform/ui/Application.h"

using sql = U_MultiCTe_sql;

TF_MultiCTe::TF_MultiCTe() : TF_Single_Form5("Multi CTe")
{
    Q_Romaneio.SetSQL(sql::Q_Romaneio);
    Q_NotasFiscais.SetSQL(sql::Q_NotasFiscais);
    Q_ItensNotaFiscal.SetSQL(sql::Q_ItensNotaFiscal);
    Q_Veiculo.SetSQL(sql::Q_Veiculo);
    Q_DadosAPI.SetSQL(sql::Q_DadosAPI);
    Q_Remetente.SetSQL(sql::Q_Remetente);
    Q_Transportadora.SetSQL(sql::Q_Transportadora);
    Q_ItemMultiCTe.SetSQL(sql::Q_ItemMultiCTe);
    Q_RomaneioMultiCTe.SetSQL(sql::Q_RomaneioMultiCTe);

    // The marks of the invoice rows are the user's choice for this screen only, and are never written.
    Q_NotasFiscais.CachedUpdates = true;
    // Table, key and written columns: a field missing from the last list can be changed on screen
    // but does not reach the table.
    Q_ItemMultiCTe.UpdateObject = UpdateTable(
        "TALVO_VEN.ITEM_MULTICTE", {"ID_ITEM_MULTICTE"},
        {"SEQUENCIAL_ROMANEIO", "SEQUENCIAL_PEDIDO", "INTEGRADO", "PROTOCOLO_INTEGRACAO", "PROTOCOLO_INTEGRACAO_CARGA",
         "TOKEN_NF", "CTE_NUMERO", "CTE_SERIE", "CTE_CHAVE_ACESSO", "CTE_DATA_EMISSAO", "CTE_SITUACAO"});
    Q_RomaneioMultiCTe.UpdateObject = UpdateTable(
        "TALVO_VEN.ROMANEIO_MULTICTE", {"ID_ROMANEIO_MULTICTE"},
        {"SEQUENCIAL_ROMANEIO", "PROTOCOLO_INTEGRACAO", "SITUACAO_CARGA_MULTICTE", "MDFE_NUMERO", "MDFE_SERIE",
         "MDFE_CHAVE_ACESSO", "MDFE_DATA_EMISSAO", "MDFE_SITUACAO", "SITUACAO_CANCELAMENTO", "DATA_CANCELAMENTO",
         "USUARIO_CANCELAMENTO", "MOTIVO_CANCELAMENTO", "MOTIVO_REJEICAO_CANCELAMENTO"});
    Q_ItemMultiCTe.OnNewRecord = {this, &TF_MultiCTe::Q_ItemMultiCTeNewRecord};
    Q_RomaneioMultiCTe.OnNewRecord = {this, &TF_MultiCTe::Q_RomaneioMultiCTeNewRecord};

    Arrange();
    B_Localiza.OnClick = {this, &TF_MultiCTe::B_LocalizaClick};
    btnEnviarNFe.OnClick = {this, &TF_MultiCTe::btnEnviarNFeClick};
    btnResolveNFe.OnClick = {this, &TF_MultiCTe::btnResolveNFeClick};
    btnCancelaNFe.OnClick = {this, &TF_MultiCTe::btnCancelaNFeClick};
    btnSelecionarTodos.OnClick = [this] { MarcaTodos(1); };
    btnDesmarcarTodos.OnClick = [this] { MarcaTodos(0); };
    btnInverterSelecao.OnClick = {this, &TF_MultiCTe::InverteSelecao};
    // The first argument chooses between viewing and printing; both share one path up to the
    // merged file.
    btnVisualizaCTe.OnClick = [this] { ImprimeDocumentos(false, Documento::CTe); };
    btnImprimeCTe.OnClick = [this] { ImprimeDocumentos(true, Documento::CTe); };
    btnVisualizaMDFe.OnClick = [this] { ImprimeDocumentos(false, Documento::MDFe); };
    btnImprimeMDFe.OnClick = [this] { ImprimeDocumentos(true, Documento::MDFe); };
}

void TF_MultiCTe::FormShow()
{
    TF_Single_Form5::FormShow();
    B_LocalizaClick();
}

void TF_MultiCTe::Q_ItemMultiCTeNewRecord(TDataSet&)
{
    // The key comes from a sequence and the load list from this window, so code that adds a row
    // supplies just the remaining fields.
    Q_ItemMultiCTe["ID_ITEM_MULTICTE"] = ProximoSequencial("TALVO_VEN.SQ_ITEM_MULTICTE");
    Q_ItemMultiCTe["SEQUENCIAL_ROMANEIO"] = SequencialRomaneio;
    Q_ItemMultiCTe["INTEGRADO"] = 0;
}

void TF_MultiCTe::Q_RomaneioMultiCTeNewRecord(TDataSet&)
{
    Q_RomaneioMultiCTe["ID_ROMANEIO_MULTICTE"] = ProximoSequencial("TALVO_VEN.SQ_ROMANEIO_MULTICTE");
    Q_RomaneioMultiCTe["SEQUENCIAL_ROMANEIO"] = SequencialRomaneio;
}

void TF_MultiCTe::B_LocalizaClick()
{
    // The load list is read first because its company and carrier are the parameters of the
    // queries below. Without a row there is nothing to pass, and the method ends.
    Q_Romaneio.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    Q_NotasFiscais.Reopen({{"SEQUENCIAL_ROMANEIO", SequencialRomaneio}});
    if (Q_Romaneio.IsEmpty())
        return;
    Q_DadosAPI.Reopen({{"CODIGO_EMPRESA", Q_Romaneio["CODIGO_EMPRESA"].Value()}});
    Q_Remetente.Reopen({{"CODIGO_EMPRESA", Q_Romaneio["CODIGO_EMPRESA"].Value()}});
    Q_Transportadora.Reopen({{"SEQUENCIAL_TRANSPORTADORA", Q_Romaneio["SEQUENCIAL_TRANSPORTADORA"].Value()}});
    // The caption also serves as state: HabilitaBotoes compares it with "Reenvia", so it must be
    // set before that call and the word changed in both places.
    btnEnviarNFe.SetCaption(Q_Romaneio["SITUACAO_CARGA_MULTICTE"].AsString().isEmpty() ? "Envia" : "Reenvia");
    HabilitaBotoes();
}

void TF_MultiCTe::HabilitaBotoes()
{
    const bool enviada = btnEnviarNFe.Caption() == "Reenvia";
    btnEnviarNFe.SetEnabled(true);
    // Resolving and cancelling need a load that has already been sent, which the caption tells.
    btnResolveNFe.SetEnabled(enviada);
    btnCancelaNFe.SetEnabled(enviada);
    // The CTe buttons follow the current invoice row, which after a reload is the first; the MDFe
    // buttons follow the load list, which has one such document for all its invoices.
    const bool cte = !Q_NotasFiscais.IsEmpty() && Q_NotasFiscais["CTE_SITUACAO"].AsString() == "A";
    btnVisualizaCTe.SetEnabled(cte);
    btnImprimeCTe.SetEnabled(cte);
    const bool mdfe = Q_Romaneio["MDFE_SITUACAO"].AsString() == "A";
    btnVisualizaMDFe.SetEnabled(mdfe);
    btnImprimeMDFe.SetEnabled(mdfe);
}

void TF_MultiCTe::MarcaTodos(int valor)
{
    // Rows and keys are copied before any mark is written, because the edits below move the data
    // set's cursor.
    const std::vector<GridRow> linhas = GridNotas.Rows();
    std::vector<Variant> notas;
    for (const GridRow& linha : linhas)
        notas.push_back(linha["ID_NOTA_FISCAL"]);
    // Each row is found by its invoice: the grid's order is what the user sees, whatever the data set's.
    const auto marca = [this](const Variant& nota, int marca) {
        if (!Q_NotasFiscais.Locate({{"ID_NOTA_FISCAL", nota}}))
            return;
        Q_NotasFiscais.Edit();
        Q_NotasFiscais["SEL"] = marca;
        Q_NotasFiscais.Post();
    };
    // Keeps the grid from following every cursor move; it lasts until the method ends, whichever
    // way it leaves.
    const DisabledControls parado(Q_NotasFiscais);
    Q_NotasFiscais.First();
    // The question comes only when marking more than 50 rows: 50 rows are all marked without
    // asking, 51 bring it up. Answering no marks every row.
    if (valor == 1 && notas.size() > 50 &&
        Confirm("Deseja selecionar apenas as 50 primeiras NFe´s ?", Msg::Confirmation, "Atenção")) {
        // Marks left from an earlier selection are removed first from rows in situation "A" or
        // "T".
        for (const GridRow& linha : linhas)
            if (const QString situacao = linha["SITUACAO"].AsString(); situacao == "A" || situacao == "T")
                marca(linha["ID_NOTA_FISCAL"], 0);
        // Indices 0 to 49 exist because the condition above requires more than 50 rows. They
        // follow the grid's order, so the first 50 are those the user sees on top.
        for (size_t at = 0; at < 50; ++at)
            marca(notas[at], 1);
        return;
    }
    for (const Variant& nota : notas)
        marca(nota, valor);
}

void TF_MultiCTe::InverteSelecao()
{
    const DisabledControls parado(Q_NotasFiscais);
    for (const GridRow& linha : GridNotas.Rows()) {
        if (!Q_NotasFiscais.Locate({{"ID_NOTA_FISCAL", linha["ID_NOTA_FISCAL"]}}))
            continue;
        Q_NotasFiscais.Edit();
        // A mark of 1 becomes 0, and any other value becomes 1.
        Q_NotasFiscais["SEL"] = Q_NotasFiscais["SEL"].AsInteger() == 1 ? 0 : 1;
        Q_NotasFiscais.Post();
    }
}

int TF_MultiCTe::QuantidadeSelecionados() const
{
    int selecionados = 0;
    for (const GridRow& linha : GridNotas.Rows())
        selecionados += linha["SEL"].AsInteger() == 1 ? 1 : 0;
    return selecionados;
}

// Copies one stored document to the temporary folder and returns its path. The key is an invoice
// item's for a CTe and the load record's for an MDFe, so it must match the document kind that
// selects the query.
QString TF_MultiCTe::SalvaPDFDocumento(const Variant& id, Documento documento)
{
    // The PDF merge is built in, so the split-and-merge component is always there to be used.
    TQuery arquivo(documento == Documento::CTe ? sql::PdfCTe : sql::PdfMDFe);
    arquivo.Reopen({{"ID_DOCUMENTO", id}});
    // Blanks around the stored name are cut before the extension is added: "doc1 " becomes
    // "doc1.PDF".
    const QString caminho = TempFolder() + arquivo["NOME_ARQUIVO"].AsString().trimmed() + ".PDF";
    try {
        WriteFile(caminho, arquivo["ARQUIVO"].AsBytes());
    } catch (const Exception& falha) {
        Raise("Falha ao gravar o arquivo PDF. " + falha.Message());
    }
    return caminho;
}

void TF_MultiCTe::ImprimeDocumentos(bool imprime, Documento documento)
{
    const bool cte = documento == Documento::CTe;
    // The button's state is checked again, so a call that arrives by another way does nothing
    // while the button is disabled.
    if (!(cte ? (imprime ? btnImprimeCTe : btnVisualizaCTe) : (imprime ? btnImprimeMDFe : btnVisualizaMDFe)).Enabled())
        return;
    try {
        QStringList arquivos;
        if (cte) {
            // Marks matter only for CTes. The MDFe belongs to the whole load and is fetched
            // without looking at the selection.
            if (QuantidadeSelecionados() == 0)
                Raise("Não foi selecionado nenhum CTe para está operação. Por favor selecione ao menos um CTe");
            for (const GridRow& linha : GridNotas.Rows())
                if (linha["SEL"].AsInteger() == 1 && linha["CTE_NUMERO"].AsInteger() > 0)
                    arquivos << SalvaPDFDocumento(linha["ID_ITEM_MULTICTE"], Documento::CTe);
        } else {
            arquivos << SalvaPDFDocumento(Q_Romaneio["ID_ROMANEIO_MULTICTE"].Value(), Documento::MDFe);
        }
        // With no files the merge is not called; that case and a merge without a result end in the
        // same message.
        const QString junto = arquivos.isEmpty() ? QString() : JuntaArquivosPDF(arquivos, "Merge.pdf");
        if (junto.isEmpty())
            Raise("Nenhum arquivo pdf foi gerado.");
        const QString titulo = cte ? "DACTE" : "DAMDFE";
        imprime ? ImprimeArquivo(junto, titulo) : AbreArquivo(junto, titulo);
    } catch (const Exception& falha) {
        // Failures raised above, from an empty selection to a file that could not be written, end
        // here as a message that names the action and the document.
        exibirErro(cte ? (imprime ? "Erro ao Imprimir CTe. (" : "Erro ao Visualizar CTe. (")
                       : (imprime ? "Erro ao Imprimir MDFe. (" : "Erro ao Visualizar MDFe. ("),
                   falha.Message());
    }
}
