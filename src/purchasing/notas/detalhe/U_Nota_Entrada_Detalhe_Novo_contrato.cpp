// The expense contract of a note: the contract, the instalment that the note pays, and its due date.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_referencias.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;
using pesquisas = U_Nota_Entrada_Detalhe_Novo_referencias_sql;

// Ties the contract and instalment of a note to their lookups and checks. A search button writes
// the chosen key into the note and then calls the same exit method that runs after typing, so both
// ways end in the same lookups. The contract comes first: the instalment search and its exit
// method refuse to work without one, and the contract in turn needs a supplier. The exit methods
// act only while the note is in status A or D. The fields live in MainTable, which has to be in
// edit mode before they are written.
void TF_Nota_Entrada_Detalhe_Novo::LigaContrato()
{
    Direito.edtContrato.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::edtContratoExit};
    Direito.edtParcela.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit};
    Direito.edtContrato.SetLookupButton(Direito.btnContrato);
    Direito.btnContrato.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::btnContratoClick};
    Direito.edtParcela.SetLookupButton(Direito.btnParcela);
    Direito.btnParcela.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick};
    // Applies only when contrato_despesa is 1 and a due date is present. Equal dates pass: with
    // entry on the 10th, a due date of the 10th is accepted and one of the 9th is refused.
    Direito.edtDataVencimento.OnExit = [this] {
        if (Sessao.contrato_despesa == 1 && !MainTable["VENCIMENTO_PARCELA"].IsNull() &&
            MainTable["VENCIMENTO_PARCELA"].AsDateTime() < MainTable["DATA_ENTRADA"].AsDateTime())
            Refuse(
                "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
                "do contrato!",
                Msg::Error);
    };
}

void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick()
{
    TQuery& nota = *MainTable;
    Direito.edtContrato.SetFocus();
    // The fields are emptied before Refuse, as nothing after it runs; a contract chosen for an
    // earlier supplier thus does not stay on screen.
    if (nota["CODIGO_FORNECEDOR"].IsNull()) {
        if (!nota.Editing())
            nota.Edit();
        for (const char* campo :
             {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            nota[campo].Clear();
        Refuse("É necessário informar o fornecedor!");
    }
    const Variant contrato = Pesquisar({.Sql = pesquisas::PesquisaContrato,
                                        .Values = {{"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]},
                                                   {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}}});
    // A cancelled search leaves the note untouched; it is not even put into edit mode.
    if (contrato.IsNull())
        return;
    if (!nota.Editing())
        nota.Edit();
    nota["ID_CONTRATO"] = contrato;
    // Called by hand, as the value was set by code and not typed. Edit mode must already be on,
    // because edtContratoExit returns at once without it.
    edtContratoExit();
}

void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick()
{
    TQuery& nota = *MainTable;
    Direito.edtParcela.SetFocus();
    if (!nota.Editing())
        nota.Edit();
    // The instalment search is limited to the chosen contract, so without one there is nothing to
    // search in, and a number left in the field is removed first.
    if (nota["ID_CONTRATO"].IsNull()) {
        nota["NUMERO_TITULO"].Clear();
        Refuse("É necessário informar o contrato antes de pesquisar a parcela!");
    }
    const Variant titulo = Pesquisar({.Sql = pesquisas::PesquisaParcela,
                                      .Values = {{"ID_CONTRATO", nota["ID_CONTRATO"]},
                                                 {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}}});
    if (titulo.IsNull())
        return;
    // The key is stored before the number, since edtParcelaExit looks the instalment up with both.
    // If the number comes back empty, that method clears the key and the value again.
    nota["SEQUENCIAL_TITULO_PAGAR"] = titulo;
    // Empty when the title no longer exists.
    nota["NUMERO_TITULO"] = BuscaCampo("TALVO_FIN.TITULO_PAGAR", "NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", titulo);
    edtParcelaExit();
}

void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit()
{
    TQuery& nota = *MainTable;
    // Merely passing through the field must not start an edit, so the method requires one to be
    // open, whereas edtParcelaExit opens it itself.
    if (!IsOneOf(Situacao(), {"A", "D"}) || !nota.Editing())
        return;
    // Emptying the contract is a valid choice and raises no message: the description and the link
    // to the title go with it.
    if (nota["ID_CONTRATO"].IsNull()) {
        for (const char* campo :
             {"DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA", "SEQUENCIAL_TITULO_PAGAR"})
            nota[campo].Clear();
        return;
    }
    if (nota["CODIGO_FORNECEDOR"].IsNull()) {
        for (const char* campo :
             {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
            nota[campo].Clear();
        Refuse("É necessário informar o fornecedor!");
    }
    nota["DESCRICAO_CONTRATO"] =
        SelectValue(sql::ContratoPendente, {{"ID_CONTRATO", nota["ID_CONTRATO"]},
                                            {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    // The instalment is the next thing to fill in, but the focus moves there only if the field can
    // receive it at that moment.
    if (Direito.edtParcela.CanFocus())
        Direito.edtParcela.SetFocus();
}

void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit()
{
    TQuery& nota = *MainTable;
    if (!IsOneOf(Situacao(), {"A", "D"}))
        return;
    if (!nota.Editing())
        nota.Edit();
    // Spaces alone count as empty. An emptied number unlinks the title and its value quietly,
    // before the contract is asked for, so clearing the field works without a contract.
    if (Trim(nota["NUMERO_TITULO"].AsString()).isEmpty()) {
        nota["SEQUENCIAL_TITULO_PAGAR"].Clear();
        nota["VALOR_TITULO"].Clear();
        return;
    }
    if (nota["ID_CONTRATO"].IsNull()) {
        for (const char* campo : {"NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULO"})
            nota[campo].Clear();
        Refuse("É necessário informar o contrato!");
    }
    // The key and the number are both passed, together with the contract and this note, because a
    // typed number may arrive without a key.
    const auto parcela =
        CriaQuery(sql::ParcelaDoContrato, {{"SEQUENCIAL_TITULO_PAGAR", nota["SEQUENCIAL_TITULO_PAGAR"]},
                                           {"ID_CONTRATO", nota["ID_CONTRATO"]},
                                           {"NUMERO_TITULO", nota["NUMERO_TITULO"]},
                                           {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
    // No match ends the method without a message, and the fields keep what they had.
    if (parcela.IsEmpty())
        return;
    // The title found is the one the note pays: linked by its key, no other note can take it.
    nota["SEQUENCIAL_TITULO_PAGAR"] = parcela["SEQUENCIAL_TITULO_PAGAR"].Value();
    // Date, number and value are copied from the title found, so that what the note shows agrees
    // with the key just stored; the typed number is replaced by the stored one.
    nota["VENCIMENTO_PARCELA"] = parcela["DATA_VENCIMENTO"].Value();
    nota["NUMERO_TITULO"] = parcela["NUMERO_TITULO"].Value();
    nota["VALOR_TITULO"] = parcela["VALOR"].Value();
}
