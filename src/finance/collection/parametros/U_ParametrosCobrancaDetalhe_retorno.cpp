// The grids of the tab "Retorno": how each wallet's returns are liquidated, and the credit days of pledged wallets.
// Their rows are written as soon as they are posted.
#include "finance/collection/parametros/U_ParametrosCobrancaDetalhe.h"

#include "platform/core/Text.h"
#include "platform/ui/Layout.h"

// Wires the queries, column buttons, typed-code checks and add and remove buttons of both grids.
// The handlers read SequencialCC when they fire, not when they are wired, so a change of account
// calls for AbreGradesRetorno and not for new wiring.
void TF_ParametrosCobrancaDetalhe::LigaGradesRetorno()
{
    // NUMERO_CONTA and the DESC_ columns of the grid are absent from this list because they are
    // read from other tables. The account is stored through SEQUENCIAL_CONTA_LIQUIDACAO, which is
    // worked out just before the post. A new grid column is saved only if it is added here too.
    Q_Liquidacao_Carteira.UpdateObject =
        UpdateTable("TALVO_FIN.CONTA_CORRENTE_RETORNO", {"ID_CONTA_CORRENTE_RETORNO"},
                    {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_CARTEIRA", "CODIGO_TIPO_BAIXA", "SEQUENCIAL_CONTA_LIQUIDACAO",
                     "CODIGO_CARTEIRA_BANCO", "CRITERIO_CARTEIRA", "CODIGO_HISTORICO_BANCARIO"});
    Q_Liquidacao_Carteira.AfterInsert = [this](TDataSet&) {
        Q_Liquidacao_Carteira["ID_CONTA_CORRENTE_RETORNO"] = ProximoSequencial("TALVO_FIN.SQ_CONTA_CORRENTE_RETORNO");
        Q_Liquidacao_Carteira["SEQUENCIAL_CONTA_CORRENTE"] = SequencialCC;
        // With "T" a new row does not need the bank's own wallet code; only "B" asks for it on
        // posting.
        Q_Liquidacao_Carteira["CRITERIO_CARTEIRA"] = "T";
    };
    Q_Liquidacao_Carteira.BeforePost = [this](TDataSet&) { Q_Liquidacao_CarteiraBeforePost(); };
    Q_ContaCarteiraCaucionada.UpdateObject =
        UpdateTable("TALVO_FIN.CONTA_CARTEIRA_CAUCIONADA", {"ID_CONTA_CARTEIRA_CAUCIONADA"},
                    {"SEQUENCIAL_CONTA_CORRENTE", "NUMERO_CARTEIRA", "DIAS_CREDITO"});
    Q_ContaCarteiraCaucionada.AfterInsert = [this](TDataSet&) {
        Q_ContaCarteiraCaucionada["ID_CONTA_CARTEIRA_CAUCIONADA"] =
            ProximoSequencial("TALVO_FIN.SQ_CONTA_CARTEIRA_CAUCIONADA");
        Q_ContaCarteiraCaucionada["SEQUENCIAL_CONTA_CORRENTE"] = SequencialCC;
        Q_ContaCarteiraCaucionada["DIAS_CREDITO"] = 0;
    };

    TDBGrid& liquidacao = CXG_ParametrosLiquidacao;
    liquidacao["CODIGO_CARTEIRA"].OnButtonClick = [this] {
        PesquisaNaGrade(Q_Liquidacao_Carteira, sql::CarteirasPorDescricao,
                        [this](const Variant& codigo) { Q_Liquidacao_Carteira["CODIGO_CARTEIRA"] = codigo; });
    };
    // The search hands back just the number, so the name takes a second lookup. Both are set
    // together, or the row would show the name of the account it had before.
    liquidacao["NUMERO_CONTA"].OnButtonClick = [this] {
        PesquisaNaGrade(Q_Liquidacao_Carteira, sql::ContasPorNome, [this](const Variant& numero) {
            Q_Liquidacao_Carteira["NUMERO_CONTA"] = numero;
            Q_Liquidacao_Carteira["DESC_CONTA"] =
                BuscaCampo("TALVO_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA", numero);
        });
    };
    liquidacao["CODIGO_HISTORICO_BANCARIO"].OnButtonClick = [this] {
        PesquisaNaGrade(Q_Liquidacao_Carteira, sql::HistoricosPorDescricao, [this](const Variant& codigo) {
            Q_Liquidacao_Carteira["CODIGO_HISTORICO_BANCARIO"] = codigo;
            Q_Liquidacao_Carteira["DESC_HISTORICO"] =
                BuscaCampo("TALVO_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", codigo);
        });
    };
    liquidacao["CODIGO_TIPO_BAIXA"].OnButtonClick = [this] {
        PesquisaNaGrade(Q_Liquidacao_Carteira, sql::TiposBaixaPorDescricao, [this](const Variant& codigo) {
            Q_Liquidacao_Carteira["CODIGO_TIPO_BAIXA"] = codigo;
            Q_Liquidacao_Carteira["DESC_TIPO_BAIXA"] =
                BuscaCampo("TALVO_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA", codigo);
        });
    };
    // A typed code that is found brings its description; one that is not found changes nothing.
    const auto descreve = [this](const char* codigo, const char* descricao, const QString& table, const QString& field,
                                 const QString& key) {
        // The handler runs long after this method has returned, hence the copies of table, field
        // and key. The two column names are copied as bare pointers, so they must be string
        // literals, which last as long as the program.
        CXG_ParametrosLiquidacao[codigo].OnValidate = [=, this](QString& texto) {
            const Variant achado = BuscaCampo(table, field, key, texto.trimmed());
            if (achado.IsNull()) {
                // Code and description stay a matching pair: with 10 stored and an unknown 99
                // typed, the cell goes back to 10 and the description is left alone.
                texto = Q_Liquidacao_Carteira[codigo].AsString();
                return;
            }
            Q_Liquidacao_Carteira[descricao] = achado;
        };
    };
    descreve("NUMERO_CONTA", "DESC_CONTA", "TALVO_FIN.CONTA_CORRENTE", "NOME", "NUMERO_CONTA");
    descreve("CODIGO_HISTORICO_BANCARIO", "DESC_HISTORICO", "TALVO_FIN.HISTORICO_BANCARIO", "DESCRICAO",
             "CODIGO_HISTORICO_BANCARIO");
    descreve("CODIGO_TIPO_BAIXA", "DESC_TIPO_BAIXA", "TALVO_FIN.TIPO_BAIXA", "DESCRICAO", "CODIGO_TIPO_BAIXA");

    CXG_CobrancaCaucionada["NUMERO_CARTEIRA"].OnButtonClick = [this] {
        PesquisaNaGrade(Q_ContaCarteiraCaucionada, sql::CarteirasPorDescricao,
                        [this](const Variant& codigo) { Q_ContaCarteiraCaucionada["NUMERO_CARTEIRA"] = codigo; });
    };
    // The wallet is looked up by its own code, purely to learn whether it exists. Here an unknown
    // code is refused with an error, where the other grid quietly restores the old one.
    CXG_CobrancaCaucionada["NUMERO_CARTEIRA"].OnValidate = [](QString& texto) {
        if (BuscaCampo("TALVO_FIN.CARTEIRA", "CODIGO_CARTEIRA", "CODIGO_CARTEIRA", texto.trimmed()).IsNull())
            Refuse("Carteira não encontrada. Por Favor, Verifique.", Msg::Error);
    };

    B_AddParamsLiqCarteira.OnClick = [this] {
        // Comes before the insert, whose AfterInsert handler stamps the new row with SequencialCC.
        SalvaNovaLinha();
        Q_Criterio.Reopen();
        Q_Liquidacao_Carteira.Insert();
        CXG_ParametrosLiquidacao.SetFocus();
    };
    B_AddParamsCobCaucionada.OnClick = [this] {
        SalvaNovaLinha();
        Q_ContaCarteiraCaucionada.Insert();
        CXG_CobrancaCaucionada.SetFocus();
    };
    // The lambda copies the pointer and not the loop variable, which is gone after each turn; the
    // queries it points to are members of the form.
    for (auto [button, query] : {std::pair{&B_RemoveParamsLiqCarteira, &Q_Liquidacao_Carteira},
                                 std::pair{&B_RemoveParamsCobCaucionada, &Q_ContaCarteiraCaucionada}})
        button->OnClick = [query] {
            // The tests run from left to right, so the question is put only when there is a row to
            // delete.
            if (query->Active() && !query->IsEmpty() && Confirm("Deseja excluir esse registro?"))
                query->Delete();
        };
}

// Has to run again whenever the account changes, because the grid queries keep the account number
// they were last opened with.
void TF_ParametrosCobrancaDetalhe::AbreGradesRetorno()
{
    Q_ContaCarteiraCaucionada.Reopen({{"CONTA", SequencialCC}});
    Q_Liquidacao_Carteira.Reopen({{"CONTA", SequencialCC}});
    Q_Criterio.Reopen();
}

// The grids' rows belong to the account, so a new parameter row is saved before its first grid row.
void TF_ParametrosCobrancaDetalhe::SalvaNovaLinha()
{
    // An existing parameter row needs no save here, and its pending edits stay pending.
    if (!MainTable->Inserting())
        return;
    Grava();
    // Saving ends the insert, so the row is put back into editing and the user can go on with the
    // other tabs.
    MainTable->Edit();
}

// Shared by the search buttons of both grids: sql is the list to choose from, and escolhido writes
// the choice into the row. A search that ends without a choice gives null and never reaches
// escolhido.
void TF_ParametrosCobrancaDetalhe::PesquisaNaGrade(TQuery& query, const QString& sql,
                                                   const std::function<void(const Variant&)>& escolhido)
{
    if (!query.Inserting())
        return;
    const Variant valor = Pesquisar({.Sql = sql});
    if (valor.IsNull())
        return;
    if (!query.Editing())
        query.Edit();
    escolhido(valor);
}

void TF_ParametrosCobrancaDetalhe::Q_Liquidacao_CarteiraBeforePost()
{
    TQuery& q = Q_Liquidacao_Carteira;
    // Must come before the checks below, which test this key and not the typed number. A number
    // without an active account therefore ends in the same message as an empty one.
    q["SEQUENCIAL_CONTA_LIQUIDACAO"] = SelectValue(sql::ContaAtivaPorNumero, {{"NUMERO", q["NUMERO_CONTA"].Value()}});
    const std::pair<const char*, const char*> exigidos[] = {
        {"CODIGO_CARTEIRA", "A Carteira precisa ser informada!"},
        {"CODIGO_TIPO_BAIXA", "O tipo de Baixa precisa ser informado!"},
        {"SEQUENCIAL_CONTA_LIQUIDACAO", "A Conta Corrente precisa ser informada!"},
        {"CODIGO_HISTORICO_BANCARIO", "A Histórico Bancário precisa ser informado!"},
    };
    // The columns are tested in the order listed and the first empty one is refused, so the user
    // deals with one message at a time.
    for (const auto& [coluna, texto] : exigidos)
        if (q[coluna].IsNull())
            Refuse(texto, Msg::Information);
    if (q["CRITERIO_CARTEIRA"].AsString() == "B" && IsBlank(q["CODIGO_CARTEIRA_BANCO"].AsString()))
        Refuse("Para critério do tipo \"Carteira Banco\", é necessário informar o campo Carteira Banco. Por favor "
               "verifique.",
               Msg::Information);
}
