/*
 * Serves the attachments tab of the incoming-invoice editor: it lists the attachments of the
 * editor's current note and writes the note's own ones. A button click first saves a header that
 * is being edited, then hands the list's data set to the attachment dialog, and the insert and the
 * post come back here as data set events. BeforePost reads the chosen file into memory; AfterPost
 * sends the row and then the bytes. The dialog's chosen path and the bytes in `arquivo` link these
 * two events, so both are emptied after a store.
 */
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "platform/core/Files.h"
#include "platform/ui/Layout.h"

TAnexosNota::TAnexosNota(TF_DetailGrid2& editor)
    : Q_NotaEntradaAnexos{&editor, U_Anexo_sql::Q_NotaEntradaAnexos},
      B_AdicionaAnexos{&editor, Icon::Add, {.hint = "Adiciona Anexo"}},
      B_ModificaAnexos{&editor, Icon::Edit, {.hint = "Modifica Anexo"}},
      B_ExcluiAnexos{&editor, Icon::Remove, {.hint = "Exclui Anexo"}},
      view_Anexos{&editor, Q_NotaEntradaAnexos, {.lines = 3}},
      MenuItem18{&editor, "Adiciona Anexo"},
      MenuItem19{&editor, "Modifica Anexo"},
      MenuItem20{&editor, "Exclui Anexo"},
      PopupAnexos{&editor, {&MenuItem18, &MenuItem19, &MenuItem20}},
      editor(editor)
{
    // The dialog is created with the tab because the post events read its chosen path through the
    // form variable.
    F_Nota_Entrada_Detalhe_Anexos_Novo.Create(editor);
    view_Anexos.SetColumns({
        {"ORIGEM", "Origem", Col::Width{18}},
        {"DESCRICAO", "Descrição", Col::Width{40}},
        {"NOME_ARQUIVO", "Arquivo", Col::Width{25}, Col::Link},
    });
    view_Anexos["NOME_ARQUIVO"].OnButtonClick = [this] { cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(); };
    view_Anexos.OnDblClick = [this] { B_ModificaAnexosClick(); };
    B_AdicionaAnexos.OnClick = [this] { B_AdicionaAnexosClick(); };
    B_ModificaAnexos.OnClick = [this] { B_ModificaAnexosClick(); };
    B_ExcluiAnexos.OnClick = [this] { B_ExcluiAnexosClick(); };

    view_Anexos.SetPopupMenu(&PopupAnexos);
    MenuItem18.StandFor(B_AdicionaAnexos);
    MenuItem19.StandFor(B_ModificaAnexos);
    MenuItem20.StandFor(B_ExcluiAnexos);

    TQuery& anexos = Q_NotaEntradaAnexos;
    anexos.UpdateObject = {sql::InsereAnexo, sql::AlteraAnexo, sql::ExcluiAnexo};
    anexos.AfterScroll = [this](TDataSet&) { HabilitaBotoes(); };
    anexos.AfterOpen = [this](TDataSet&) { HabilitaBotoes(); };
    anexos.AfterInsert = [this](TDataSet&) { Q_NotaEntradaAnexosAfterInsert(); };
    anexos.BeforePost = [this](TDataSet&) { Q_NotaEntradaAnexosBeforePost(); };
    anexos.AfterPost = [this](TDataSet&) { Q_NotaEntradaAnexosAfterPost(); };
}

void TAnexosNota::Q_NotaEntradaAnexosAfterInsert()
{
    TQuery& anexos = Q_NotaEntradaAnexos;
    // One number from the sequence serves as the row's key and as its ID_ANEXO, so a row that gets
    // 812 carries 812 in both; the link column later opens the file by TIPO and ID_ANEXO.
    const Variant chave = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA_ANEXOS");
    anexos["ID_NOTA_ENTRADA_ANEXOS"] = chave;
    anexos["SEQUENCIAL_NOTA_ENTRADA"] = editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value();
    anexos["TIPO"] = "N";
    anexos["ORIGEM"] = "Nota Entrada";
    anexos["ID_ANEXO"] = chave;
}

void TAnexosNota::Q_NotaEntradaAnexosBeforePost()
{
    TQuery& anexos = Q_NotaEntradaAnexos;
    if (IsBlank(anexos["NOME_ARQUIVO"].AsString()))
        Refuse("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique.", Msg::Error);
    if (IsBlank(anexos["DESCRICAO"].AsString()))
        Refuse("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique.",
               Msg::Error);
    // A file that cannot be read stops the post, and nothing of the attachment is stored.
    arquivo.reset();
    // The path is empty when the user picked no new file, as when only the description changes;
    // `arquivo` then stays empty and AfterPost leaves the stored bytes alone.
    const QString& escolhido = F_Nota_Entrada_Detalhe_Anexos_Novo->arquivoAnexado;
    if (!escolhido.isEmpty())
        arquivo = ReadFile(escolhido);
}

// The row and its bytes go in the dialog's transaction; without a new file the stored one stays.
void TAnexosNota::Q_NotaEntradaAnexosAfterPost()
{
    TQuery& anexos = Q_NotaEntradaAnexos;
    // The row goes first because the statement for the bytes addresses it by its key.
    anexos.ApplyUpdates();
    if (!arquivo)
        return;
    ExecSQL(sql::GravaArquivoAnexo,
            {{"ARQUIVO", *arquivo}, {"ID_NOTA_ENTRADA_ANEXOS", anexos["ID_NOTA_ENTRADA_ANEXOS"].Value()}});
    // Emptied so that a later change of a description alone does not store this file again.
    arquivo.reset();
    F_Nota_Entrada_Detalhe_Anexos_Novo->arquivoAnexado.clear();
}

Layout TAnexosNota::Arranjo()
{
    return Row{Column{B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos, Stretch}, view_Anexos};
}

void TAnexosNota::Abre()
{
    Q_NotaEntradaAnexos.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", editor.MainTable["SEQUENCIAL_NOTA_ENTRADA"].Value()}});
}

void TAnexosNota::HabilitaBotoes()
{
    // A closed, cancelled, denied or awaiting-analysis note keeps its buttons as they are. A note awaiting analysis is
    // read-only but for its items and divergences, so moving over its own attachments opens none of them to change.
    if (IsOneOf(editor.MainTable["SITUACAO"].AsString(), {"F", "C", "R", "O"}))
        return;
    // A title's attachment has a TIPO other than "N", and a closed query has no row to ask, so
    // both leave the buttons off.
    const bool daNota = Q_NotaEntradaAnexos.Active() && Q_NotaEntradaAnexos["TIPO"].AsString() == "N";
    B_ModificaAnexos.SetEnabled(daNota);
    B_ExcluiAnexos.SetEnabled(daNota);
}

void TAnexosNota::GravaNota()
{
    // New attachments copy the note's number from the header, so pending header changes are saved
    // before the dialog opens.
    TQuery& nota = editor.MainTable;
    if (!nota.Editing())
        return;
    editor.Grava();
    nota.Edit();
}

void TAnexosNota::B_AdicionaAnexosClick()
{
    if (!B_AdicionaAnexos.Enabled())
        return;
    GravaNota();
    F_Nota_Entrada_Detalhe_Anexos_Novo->NovoRegistro(Q_NotaEntradaAnexos);
}

void TAnexosNota::B_ModificaAnexosClick()
{
    // The double click on the grid calls this directly, so the button's state must be tested here
    // too; without the test a title's attachment could be changed.
    if (!B_ModificaAnexos.Enabled() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    GravaNota();
    F_Nota_Entrada_Detalhe_Anexos_Novo->AlteraRegistro(Q_NotaEntradaAnexos);
}

void TAnexosNota::B_ExcluiAnexosClick()
{
    if (!B_ExcluiAnexos.Enabled() || Q_NotaEntradaAnexos.IsEmpty())
        return;
    GravaNota();
    F_Nota_Entrada_Detalhe_Anexos_Novo->ExcluiRegistro(Q_NotaEntradaAnexos);
}

void TAnexosNota::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick()
{
    // No button state is tested, so files of titles and of closed notes open as well.
    if (!Q_NotaEntradaAnexos.IsEmpty())
        AbreAnexoNotaEntrada(Q_NotaEntradaAnexos["TIPO"].AsString(), Q_NotaEntradaAnexos["ID_ANEXO"].Value());
}
