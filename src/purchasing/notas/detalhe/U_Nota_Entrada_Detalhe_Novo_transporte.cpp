// The transport tab: who pays the freight, the transport modality, the carrier whose plate the note takes, and the
// municipalities where the freight starts and ends.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

// Connects each code field of the tab to an exit handler that fills in its description, and to a
// search button. The handlers write to the current note, so the wiring itself needs no open note.
void TF_Nota_Entrada_Detalhe_Novo::LigaTransporte()
{
    auto& t = Transporte;
    t.edtModalidadeTransporte.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit};
    t.edtTransportadora.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit};
    LigaPesquisa(t.edtTransportadora, t.b_transportadora, {.Sql = sql::PesquisaTransportadora, .ResultField = 2});
    LigaPesquisa(t.edtModalidadeTransporte, t.b_modalidade_transporte,
                 {.Sql = sql::PesquisaModalidadeTransporte, .ResultField = 1});
    // Both municipality fields share this one search definition, so a change here alters origin
    // and destination alike.
    const TParametrosPesquisa cidade{
        .Sql = sql::PesquisaCidade, .ResultField = 1, .DefaultField = 2, .Operador = "Iniciado"};
    t.edtOrigemFrete.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit};
    LigaPesquisa(t.edtOrigemFrete, t.b_origem, cidade);
    t.edtDestinoFrete.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit};
    LigaPesquisa(t.edtDestinoFrete, t.b_destino, cidade);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePlacaVeiculo(bool exibe)
{
    for (TControl* campo :
         std::initializer_list<TControl*>{&Transporte.lbPlaca, &Transporte.edtPlaca, &Transporte.edtUfPlaca})
        campo->SetVisible(exibe);
}

// Turns the typed code into the modality's id, description and plate flag. Without edit state the
// note's fields cannot be assigned, so the handler leaves at once.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    const QString codigo = Trim(Transporte.edtModalidadeTransporte.Text());
    if (codigo.isEmpty()) {
        // Leaving an empty code on a note without a modality clears nothing: the note is not changed by a Tab.
        if (nota["ID_MODALIDADE_TRANSPORTE"].IsNull())
            return;
        nota["ID_MODALIDADE_TRANSPORTE"].Clear();
        nota["DESCRICAO_MODALIDADE_TRANSP"] = "";
        nota["UTILIZA_PLACA"] = 0;
        return;
    }
    const auto modalidade = CriaQuery(sql::ModalidadeTransporte, {{"CODIGO_MODALIDADE_TRANSPORTE", codigo}});
    // An unknown code is refused before any assignment, so the note's fields still hold the
    // previous modality.
    if (modalidade.IsEmpty())
        Refuse("Modalidade de Transporte não encontrada!", Transporte.edtModalidadeTransporte);
    nota["ID_MODALIDADE_TRANSPORTE"] = modalidade["ID_MODALIDADE_TRANSPORTE"].Value();
    nota["DESCRICAO_MODALIDADE_TRANSP"] = modalidade["DESCRICAO_MODALIDADE_TRANSP"].Value();
    nota["UTILIZA_PLACA"] = modalidade["UTILIZA_PLACA"].Value();
    // Only the value 1 shows the plate fields; 0 hides all three controls.
    ExibePlacaVeiculo(modalidade["UTILIZA_PLACA"].AsInteger() == 1);
}

// Unlike the modality, the carrier is looked up by the key already in the note, not by the
// control's text. A disabled search button also switches this lookup off.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing() || !Transporte.b_transportadora.Enabled())
        return;
    // Zero or a negative key counts as no carrier: the name is cleared, while plate and state keep
    // their values.
    if (nota["SEQUENCIAL_TRANSPORTADORA"].AsInteger() <= 0) {
        nota["RAZAO_SOCIAL"].Clear();
        return;
    }
    const auto transportadora =
        CriaQuery(sql::Transportadora, {{"SEQUENCIAL_TRANSPORTADORA", nota["SEQUENCIAL_TRANSPORTADORA"]}});
    if (transportadora.IsEmpty())
        Refuse("Tranportadora não encontrada ou não cadastrada!", Transporte.edtTransportadora);
    // Every exit with a known carrier replaces the note's plate and state with the carrier's own.
    nota["PLACA_VEICULO"] = transportadora["PLACA_VEICULO"].Value();
    nota["UF_PLACA"] = transportadora["UF_PLACA"].Value();
    nota["RAZAO_SOCIAL"] = transportadora["RAZAO_SOCIAL"].Value();
    if (!EntidadeAtiva(transportadora["ID_ENTIDADE"].Value()))
        Refuse("Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
}

// Refreshes the origin's description from its code; an unknown code is not refused here.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit()
{
    if (MainTable->Editing())
        MainTable["CID_ORIG_DESC"] =
            BuscaCampo("TALVO_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", MainTable["ORIGEM_FRETE"]);
}

// The destination's counterpart of DBEdit19Exit, with its own pair of columns.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit()
{
    if (MainTable->Editing())
        MainTable["CID_DEST_DESC"] =
            BuscaCampo("TALVO_FIN.CIDADE", "DESCRICAO", "ID_CIDADE", MainTable["DESTINO_FRETE"]);
}
