/*
 * Shows two lists, CT-e and MDF-e, and opens the transport console on the selected document. The
 * constructor binds the queries, lays out the grids and fills both lists. The three console
 * buttons share AbreConsole, which checks the selection, stores the chosen number under a key
 * through SQL and then calls the Varnok library. The number travels through the database, while
 * the call itself carries only the tab and the company.
 */
#include "host/transporte/U_DocumentosTransporte.h"

#include "host/shell/Host.h"
#include "host/transporte/U_DocumentosTransporte.sql.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Layout.h"

using sql = U_DocumentosTransporte_sql;

TF_DocumentosTransporte::TF_DocumentosTransporte() : TForm("Documentos de Transporte")
{
    Q_CTe.SetSQL(sql::Q_CTe);
    Q_MDFe.SetSQL(sql::Q_MDFe);

    SetSize(120, 30);
    SetBody(Column{L_CTe, GridCTe, L_MDFe, GridMDFe, Row{B_CTe, B_Viagem, B_MDFe, Stretch, B_Sair}});
    GridCTe.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"NUMERO_DOCUMENTO", "Número"},
        {"SERIE", "Série"},
        {"ID_CTE_VIAGEM", "Viagem"},
        {"DATA_EMISSAO", "Emissão"},
        {"DESTINATARIO_NOME", "Destinatário", Col::Width{36}},
        {"VALOR_PRESTACAO_SERVICO_TOTAL", "Valor", ",0.00"},
        {"DESCRICAO_SITUACAO", "Situação", Col::Width{16}},
    });
    GridMDFe.SetColumns({
        {"CODIGO_EMPRESA", "Empresa"},
        {"NUMERO_MDFE", "Número"},
        {"SERIE", "Série"},
        {"SEQUENCIAL_ROMANEIO", "Romaneio"},
        {"DATA_EMISSAO", "Emissão"},
        {"VEICULO1_PLACA", "Placa"},
        {"DESCRICAO_SITUACAO", "Situação", Col::Width{16}},
    });

    B_CTe.OnClick = [this] { AbreConsole(TConsoleTransporte::CTe); };
    B_Viagem.OnClick = [this] { AbreConsole(TConsoleTransporte::Viagem); };
    B_MDFe.OnClick = [this] { AbreConsole(TConsoleTransporte::MDFe); };
    B_Sair.OnClick = [this] { Close(); };
    B_Sair.IsCancel = true;
    Q_CTe.Reopen();
    Q_MDFe.Reopen();
}

void TF_DocumentosTransporte::AbreConsole(TConsoleTransporte::Aba aba)
{
    const bool mdfe = aba == TConsoleTransporte::MDFe;
    TQuery& lista = mdfe ? Q_MDFe : Q_CTe;
    // The code below reads the current row, so it relies on Refuse not returning.
    if (lista.IsEmpty())
        Refuse(mdfe ? "Nenhum MDF-e selecionado." : "Nenhum CT-e selecionado.");
    if (aba == TConsoleTransporte::Viagem && lista["ID_CTE_VIAGEM"].IsNull())
        Refuse("O CT-e selecionado não pertence a uma viagem.");

    // Both arrays are indexed by the tab and must keep the enum's order: Viagem picks key 14 and
    // ID_CTE_VIAGEM, from the CT-e list.
    static constexpr int chaves[] = {15, 14, 16};
    static constexpr const char* colunas[] = {"ID_CTE", "ID_CTE_VIAGEM", "ID_MDFE"};
    const int chave = chaves[aba];
    const Variant escolhido = lista[colunas[aba]].Value();
    // The key is cleared before it is written, and both precede the call.
    ExecSQL(sql::LimpaChave, {{"CHAVE", chave}});
    ExecSQL(sql::GravaChave, {{"CHAVE", chave}, {"NUMERO", escolhido}});

    // The lists follow what the console changes by themselves.
    TConsoleTransporte abertura{aba, static_cast<int>(lista["CODIGO_EMPRESA"].AsInteger())};
    Host::Current().Varnok.Call("ex_gerenciar_transporte", abertura);
}
