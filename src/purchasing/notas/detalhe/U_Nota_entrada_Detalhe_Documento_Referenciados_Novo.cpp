/*
 * Edits one document related to an incoming note: another incoming note, an outgoing note, a
 * producer's note with its cattle receipt, a typed producer's document or a CT-e, each on a page
 * of its own. FormShow chooses the pages from the links filled in the row and from the note's
 * document type. On leaving a field, its handler looks the text up and copies the record found
 * into the row through Escreve; the search buttons end in the same handlers. Several pages share
 * result, seq_anterior and seq_atual, so the handlers depend on these being set on entering a
 * field or by the look-up.
 */
#include "purchasing/notas/detalhe/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "purchasing/notas/U_Nota_Entrada_Novo.h"

namespace {

/// A typed text, or Null when it is blank.
Variant Texto(const QString& text)
{
    return text.trimmed().isEmpty() ? Variant() : Variant(text.trimmed());
}

/// A typed code, or Null when it is blank; a text that is no number finds nothing.
Variant Numero(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // A text such as "abc" becomes -1 rather than Null, so that the queries can tell a wrong code
    // from a field left blank.
    return TryStrToInt(text.trimmed()).value_or(-1);
}

} // namespace

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo()
    : TF_DetailGrid5("Detalhes Documentos Relacionados")
{
    Arrange();
    Q_modeloDocumentoFiscal.SetSQL(sql::Q_modeloDocumentoFiscal);
    Q_BuscaNota.SetSQL(QString(sql::NotasEntrada).replace("/*NUMERO*/", sql::PorNumero));

    for (auto [edit, botao] : std::initializer_list<std::pair<TCustomEdit*, TSpeedButton*>>{
             {&edt_fornecedor_cliente_ne, &b_fornecedor_cliente_ne},
             {&edt_numero_nota_ne, &b_numero_nota_ne},
             {&edt_romaneio_ns, &b_romaneio_ns},
             {&edt_numero_nota_ns, &b_numero_nota_ns},
             {&edtforn, &B_FORN},
             {&EDTnfp, &BT_NFP},
             {&edtRecebimento, &b_recebimento},
             {&DBEdit2, &SpeedButton3},
             {&DBEdit3, &SpeedButton12},
             {&edtNumeroCTe, &spbBuscaCTe}})
        edit->SetLookupButton(*botao);

    // The pages write to the same columns, such as NUMERO_DOCUMENTO, SERIE and ESPECIE. Without
    // this clearing, values found on one page would stay in the row and be saved with a document
    // of another.
    pc_Notas.OnChange = [this] { limparCampos(); };

    edt_fornecedor_cliente_ne.OnEnter = [this] { edt_fornecedor_cliente_neEnter(); };
    edt_fornecedor_cliente_ne.OnExit = [this] { edt_fornecedor_cliente_neExit(); };
    b_fornecedor_cliente_ne.OnClick = [this] { b_fornecedor_cliente_neClick(); };
    edt_numero_nota_ne.OnEnter = [this] { edt_numero_nota_neEnter(); };
    edt_numero_nota_ne.OnExit = [this] { edt_numero_nota_neExit(); };
    // The parameters are built inside the handler, at each click, so they follow the open note and
    // the CNPJ typed at that moment and not those present when the form was constructed.
    b_numero_nota_ne.OnClick = [this] {
        b_pesquisaClick(
            edt_numero_nota_ne,
            {.Sql = QString(sql::NotasEntrada).replace("/*NUMERO*/", ""),
             .Values = {{"SEQUENCIAL_NOTA_ENTRADA", Nota()}, {"CGC", Texto(edt_fornecedor_cliente_ne.Text())}},
             .ResultField = 5},
            nullptr);
    };

    edt_romaneio_ns.OnEnter = [this] { edt_romaneio_nsEnter(); };
    edt_romaneio_ns.OnExit = [this] { edt_romaneio_nsExit(); };
    b_romaneio_ns.OnClick = [this] {
        b_pesquisaClick(edt_romaneio_ns, {.Sql = sql::Romaneios, .Values = {{"CODIGO_FORNECEDOR", FornecedorDaNota()}}},
                        nullptr);
    };
    edt_numero_nota_ns.OnEnter = [this] { edt_numero_nota_nsEnter(); };
    // The null sender tells the handler that the text is a typed note number. Only the search
    // button names itself as the sender, because what it brings is a key.
    edt_numero_nota_ns.OnExit = [this] { edt_numero_nota_nsExit(nullptr); };
    b_numero_nota_ns.OnClick = [this] {
        b_pesquisaClick(edt_numero_nota_ns,
                        {.Sql = QString(sql::NotasSaida).replace("/*CHAVE*/", ""),
                         .Values = {{"SEQUENCIAL_NOTA_ENTRADA", Nota()},
                                    {"SEQUENCIAL_ROMANEIO", Numero(edt_romaneio_ns.Text())},
                                    {"CODIGO_FORNECEDOR", FornecedorDaNota()}},
                         .ResultField = 6},
                        &b_numero_nota_ns);
    };

    edtforn.OnExit = [this] { edtfornExit(); };
    B_FORN.OnClick = [this] { b_pesquisaClick(edtforn, {.Sql = sql::FornecedoresRecebimento}, nullptr); };
    EDTnfp.OnExit = [this] { EDTnfpExit(); };
    BT_NFP.OnClick = [this] {
        b_pesquisaClick(EDTnfp,
                        {.Sql = sql::NotasProdutor,
                         .Values = {{"CODIGO_FORNECEDOR", TryStrToInt(edtforn.Text().trimmed()).value_or(0)},
                                    {"ID_RECEBIMENTO_GADO", Numero(edtRecebimento.Text())},
                                    {"SEQUENCIAL_NOTA_ENTRADA", Nota()}}},
                        nullptr);
    };
    edtRecebimento.OnExit = [this] { edtRecebimentoExit(); };
    b_recebimento.OnClick = [this] {
        b_pesquisaClick(edtRecebimento,
                        {.Sql = sql::Recebimentos, .Values = {{"ID_NOTA_FISCAL_PRODUTOR", Numero(EDTnfp.Text())}}},
                        nullptr);
    };

    DBLookupComboBox1.OnCloseUp = [this] { DBLookupComboBox1CloseUp(); };
    // The exit repeats the work of closing the list, so that a model changed without dropping the
    // list down still sets the species and the access key field.
    DBLookupComboBox1.OnExit = [this] { DBLookupComboBox1CloseUp(); };
    DBEdit2.OnEnter = [this] { DBEdit2Enter(); };
    DBEdit2.OnExit = [this] { DBEdit2Exit(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    DBEdit3.OnExit = [this] { DBEdit3Exit(); };
    SpeedButton12.OnClick = [this] { SpeedButton12Click(); };

    edtNumeroCTe.OnEnter = [this] { edtNumeroCTeEnter(); };
    edtNumeroCTe.OnExit = [this] { edtNumeroCTeExit(); };
    spbBuscaCTe.OnClick = [this] { b_pesquisaClick(edtNumeroCTe, PesquisaCtes(), nullptr); };

    // Relating a whole load list leaves a row that names only the load list; it goes in the same transaction.
    OnCommit = [this](bool excluido) {
        if (!excluido && TipoDocumentos() == "NS")
            ExecSQL(sql::ExcluiSemNotaSaida, {{"SEQUENCIAL_NOTA_ENTRADA", Nota()}});
    };
}

TQuery& TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Cabecalho() const
{
    // The header is read live from the note editor, so F_Nota_Entrada_Novo must exist and stand on
    // the right note for as long as this dialog is in use.
    return F_Nota_Entrada_Novo->MainTable;
}

QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TipoDocumentos() const
{
    return Cabecalho()["TIPO_DOCUMENTOS_RELACIONADOS"].AsString();
}

Variant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Nota() const
{
    return Cabecalho()["SEQUENCIAL_NOTA_ENTRADA"].Value();
}

Variant TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FornecedorDaNota() const
{
    return Cabecalho()["CODIGO_FORNECEDOR"].Value();
}

// Handlers write to the row through here because they may run while it is only being browsed. Any
// such write, even of a Null, leaves the row in edit mode.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Escreve(const QString& campo, const Variant& valor)
{
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable[campo] = valor;
}

// The button is locked along with its edit: left enabled, its look-up could still write to the
// field that the lock is meant to protect.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Trava(TCustomEdit& edit, TSpeedButton& botao, bool trava)
{
    edit.SetEnabled(!trava);
    edit.SetColor(trava ? Color::Locked : Color::Window);
    botao.SetEnabled(!trava);
}

// ---- Showing

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow()
{
    TF_DetailGrid5::FormShow();
    TQuery& row = MainTable;
    const QString tipo = TipoDocumentos();
    const QString empresa = Cabecalho()["RAZAO_SOCIAL_EMPRESA"].AsString();
    for (TLabel* texto : {&txtEmpresaNE, &txtEmpresaNS, &txtEmpresaNFP})
        texto->SetCaption(empresa);

    // 1
    for (TTabSheet* aba : {&ts_nota_entrada, &ts_nota_saida, &TabNFP, &TabNP, &TabCTe})
        aba->SetTabVisible(false);
    const auto mostra = [&](TTabSheet& aba) {
        aba.SetTabVisible(true);
        pc_Notas.SetActivePage(aba);
    };

    // 2: a change shows the page of the row's links.
    if (row.State() == DataSetState::Edit) {
        // One of the three links, filled alone, decides the page. A row with only
        // NOTA_SAIDA_RELACIONADA opens the outgoing page with its fields and both buttons locked.
        // With two links filled, or none, no page is chosen by link, and the note's type decides.
        const bool produtor = !row["ID_NOTA_FISCAL_PRODUTOR"].IsNull();
        const bool saida = !row["NOTA_SAIDA_RELACIONADA"].IsNull();
        const bool entrada = !row["NOTA_ENTRADA_RELACIONADA"].IsNull();
        if (produtor && !saida && !entrada) {
            mostra(TabNFP);
            B_Novo.SetEnabled(true);
            B_Grava.SetEnabled(true);
        } else if (saida && !produtor && !entrada) {
            mostra(ts_nota_saida);
            B_Novo.SetEnabled(false);
            B_Grava.SetEnabled(false);
            Trava(edt_romaneio_ns, b_romaneio_ns, true);
            Trava(edt_numero_nota_ns, b_numero_nota_ns, true);
        } else if (entrada && !produtor && !saida) {
            mostra(ts_nota_entrada);
            B_Novo.SetEnabled(false);
            Trava(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, true);
            Trava(edt_numero_nota_ne, b_numero_nota_ne, true);
        } else if (tipo == "NP") {
            mostra(TabNP);
            B_Novo.SetEnabled(true);
            B_Grava.SetEnabled(true);
        }
    } else {
        // 3
        for (TTabSheet* aba : {&ts_nota_entrada, &ts_nota_saida, &TabNFP})
            aba->SetTabVisible(true);
        // Undoes the locks that showing a stored row may have left on these controls; nothing else
        // in this method opens the note and load list fields again.
        B_Novo.SetEnabled(true);
        B_Grava.SetEnabled(true);
        Trava(edt_fornecedor_cliente_ne, b_fornecedor_cliente_ne, false);
        Trava(edt_numero_nota_ne, b_numero_nota_ne, false);
        Trava(edt_romaneio_ns, b_romaneio_ns, false);
        Trava(edt_numero_nota_ns, b_numero_nota_ns, false);
        DBEditValorRateio.SetEnabled(true);
        DBEditValorRateio.SetColor(Color::Window);
        for (const char* campo : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO",
                                  "CODIGO_FORNECEDOR", "SERIE", "CHAVE_ACESSO", "ESPECIE"})
            Escreve(campo, Variant());
    }

    // 4: the note's type narrows the pages.
    if (tipo == "NE" || tipo == "NS" || tipo == "RG" || tipo == "NP" || tipo == "CT") {
        // A known type overrides the choice made above: with "CT" only TabCTe stays visible,
        // whichever links are filled. For any other type the pages of steps 2 and 3 remain as they
        // are.
        TTabSheet& aba = tipo == "NE"   ? ts_nota_entrada
                         : tipo == "NS" ? ts_nota_saida
                         : tipo == "RG" ? TabNFP
                         : tipo == "NP" ? TabNP
                                        : TabCTe;
        mostra(aba);
        for (TTabSheet* outra : {&ts_nota_entrada, &ts_nota_saida, &TabNFP, &TabNP, &TabCTe})
            if (outra != &aba)
                outra->SetTabVisible(false);
    }
    if (tipo == "NE") {
        const bool rateio = Cabecalho()["RATEIO_MANUAL"].AsInteger() == 1;
        lblValorRateio.SetVisible(rateio);
        DBEditValorRateio.SetVisible(rateio);
    } else if (tipo == "NP") {
        Q_modeloDocumentoFiscal.Reopen();
        // With 0 as the former code, a farmer picked by the button before DBEdit2 was ever entered
        // counts as a change in DBEdit2Exit, and a new row gets its rural property filled in.
        vPecuaristaOld = 0;
        if (row.State() == DataSetState::Insert) {
            Escreve("DATA_EMISSAO", DataHoraServidor().DateOnly());
            // Species and model must agree with the table in DBLookupComboBox1CloseUp, where 4
            // gives "NFP". The access key starts locked because it belongs to "NFe", the species
            // tested below for a stored row.
            Escreve("ESPECIE", "NFP");
            Escreve("NP_MODELO_DOCUMENTO_FISCAL", 4);
            DBEdit10ChaveAcesso.SetEnabled(false);
        } else {
            DBEdit10ChaveAcesso.SetEnabled(row["ESPECIE"].AsString() == "NFe");
            if (!row.Editing())
                row.Edit();
        }
    }

    // 5: the last page shown whose first field can take the focus has it.
    for (auto [aba, campo] : std::initializer_list<std::pair<TTabSheet*, TControl*>>{
             {&ts_nota_entrada, &edt_fornecedor_cliente_ne}, {&ts_nota_saida, &edt_romaneio_ns}, {&TabNFP, &edtforn}})
        if (aba->TabVisible() && campo->Enabled() && aba->IsCurrent() && campo->CanFocus())
            campo->SetFocus();
}

// ---- Look-ups

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(TCustomEdit& edit,
                                                                           const TParametrosPesquisa& pesquisa,
                                                                           TControl* Sender)
{
    sql_busca = pesquisa.Sql;
    result = Pesquisar(pesquisa);
    // Closing the look-up without a choice blanks the edit's field, and its exit handler is not
    // run. A search that must keep the old value on a cancel cannot go through this method.
    if (result.IsNull()) {
        Escreve(edit.Field()->FieldName(), Variant());
        return;
    }
    // Writing the result to the edit's own field makes its text differ from the one kept on
    // entering. The exit handlers that compare the two would otherwise return at once and leave
    // the row unfilled.
    Escreve(edit.Field()->FieldName(), result);
    // This search returns a key while a user types a number, and the handler must tell them apart:
    // 812 from the button is looked for by key, 812 typed is looked for by note number. The other
    // edits run the handler stored in OnExit.
    if (Sender == &b_numero_nota_ns)
        return edt_numero_nota_nsExit(Sender);
    edit.OnExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos()
{
    for (const char* campo : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                              "SERIE", "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR",
                              "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
        Escreve(campo, Variant());
    // These two keys are kept in the form and not in the row, so the loop above does not reach
    // them. Left alone, they would still name the note chosen on the former page.
    nota_entrada_relacionada = Variant();
    nota_saida_relacionada = Variant();
}

// ---- Nota Entrada

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neEnter()
{
    cgc_anterior = edt_fornecedor_cliente_ne.Text();
    result = Variant();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_fornecedor_cliente_neExit()
{
    cgc_atual = edt_fornecedor_cliente_ne.Text();
    // Passing through the field without changing it must not wipe the note already found. A
    // changed CNPJ does clear the number, the series and the rest, since they describe a note of
    // the former party.
    if (cgc_atual == cgc_anterior)
        return;
    Escreve("CLIENTE_FORNECEDOR", "");
    for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
        Escreve(campo, Variant());
    if (!cgc_atual.trimmed().isEmpty())
        Escreve("CLIENTE_FORNECEDOR", SelectValue(sql::RazaoSocialCnpj, {{"CGC", cgc_atual.trimmed()}}));
}

// Opened straight away, so that a cancel leaves the field as it was.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_fornecedor_cliente_neClick()
{
    const Variant cnpj = Pesquisar({.Sql = sql::ClientesFornecedores, .ResultField = 2});
    if (cnpj.IsNull())
        return;
    // On this page CODIGO_FORNECEDOR carries a CNPJ and not a supplier code, as
    // edt_numero_nota_neExit also writes it. The exit handler called next takes the edit's text as
    // a CNPJ to find the name.
    Escreve("CODIGO_FORNECEDOR", cnpj);
    edt_fornecedor_cliente_neExit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neEnter()
{
    // On leaving the number, a Null result means that it was typed, and any other value that the
    // look-up supplied a key. Without this reset, the result of an earlier search would be taken
    // for the key of this note.
    result = Variant();
    seq_anterior = edt_numero_nota_ne.Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_neExit()
{
    seq_atual = edt_numero_nota_ne.Text();
    // 1: a number typed is looked for among the notes of the CNPJ typed; without a CNPJ nothing is found.
    if (result.IsNull() && !seq_atual.trimmed().isEmpty()) {
        const QString cnpj = edt_fornecedor_cliente_ne.Text().trimmed();
        Q_BuscaNota.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", Nota()},
                            {"CGC", Texto(cnpj)},
                            {"NUMERO", TryStrToInt(seq_atual.trimmed()).value_or(-1)}});
        if (!Q_BuscaNota.IsEmpty())
            result = Q_BuscaNota["Sequencial"].Value();
    }
    // 2
    if (seq_atual == seq_anterior)
        return;
    // Assigned even when Null, so that a number matching no note drops the key of an earlier
    // choice. The details are then cleared, while the typed number stays in the field.
    nota_entrada_relacionada = result;
    if (result.IsNull()) {
        for (const char* campo : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
            Escreve(campo, Variant());
        return;
    }
    // Whether the note was typed or picked, result holds its key by now, so a single query by key
    // fills the row in both cases.
    auto nota = CriaQuery(sql::NotaEntrada, {{"SEQUENCIAL_NOTA_ENTRADA", result}});
    if (nota.IsEmpty())
        return;
    Escreve("CODIGO_FORNECEDOR", nota["CGC"].Value());
    Escreve("CLIENTE_FORNECEDOR", nota["NOME"].Value());
    Escreve("NUMERO_DOCUMENTO", nota["NOTA_ENTRADA"].Value());
    Escreve("SERIE", nota["SERIE"].Value());
    Escreve("ESPECIE", nota["ESPECIE"].Value());
    Escreve("CHAVE_ACESSO", nota["CHAVE_ACESSO"].Value());
    Escreve("DATA_ENTRADA", nota["DATA_ENTRADA"].Value());
}

// ---- Nota Saída

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsEnter()
{
    rom_anterior = edt_romaneio_ns.Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_romaneio_nsExit()
{
    rom_atual = edt_romaneio_ns.Text();
    if (!rom_atual.trimmed().isEmpty()) {
        const std::optional<qint64> romaneio = TryStrToInt(rom_atual.trimmed());
        // The check comes before the comparison with rom_anterior, so an unchanged load list is
        // checked again at each exit. For "abc" the first test already decides, and *romaneio is
        // never read without a value.
        if (!romaneio || !Existe(sql::RomaneioDoFornecedor,
                                 {{"SEQUENCIAL_ROMANEIO", *romaneio}, {"CODIGO_FORNECEDOR", FornecedorDaNota()}})) {
            MessageDlg("O Romaneio informado não foi transportado pela transportadora informada na nota \rou não "
                       "possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!",
                       Msg::Error);
            // The rejected number is cleared before the focus goes back, and only then does Abort
            // stop the exit; the message has already told the user why.
            Escreve("SEQUENCIAL_ROMANEIO", Variant());
            if (edt_romaneio_ns.CanFocus())
                edt_romaneio_ns.SetFocus();
            Abort();
        }
    }
    if (rom_atual != rom_anterior)
        for (const char* campo : {"NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
            Escreve(campo, Variant());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsEnter()
{
    seq_anterior = edt_numero_nota_ns.Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edt_numero_nota_nsExit(TControl* Sender)
{
    // The button forces the search even if the text equals the one kept on entering. It also keeps
    // result as b_pesquisaClick left it, whereas a typed number replaces result a few lines below.
    const bool peloBotao = Sender == &b_numero_nota_ns;
    seq_atual = edt_numero_nota_ns.Text();
    if (seq_atual == seq_anterior && !peloBotao)
        return;
    // 1
    if (!peloBotao)
        result = Numero(seq_atual);
    // 3
    if (result.IsNull()) {
        for (const char* campo : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
            Escreve(campo, Variant());
        return;
    }
    // 2: by key from the look-up, by number when typed; among the notes of the load list or of the supplier.
    auto nota =
        CriaQuery(QString(sql::NotasSaida).replace("/*CHAVE*/", peloBotao ? sql::PorChave : sql::PorNumeroSaida),
                  {{"SEQUENCIAL_NOTA_ENTRADA", Nota()},
                   {"SEQUENCIAL_ROMANEIO", Numero(edt_romaneio_ns.Text())},
                   {"CODIGO_FORNECEDOR", FornecedorDaNota()},
                   {"CHAVE", result}});
    if (nota.IsEmpty()) {
        // A note chosen before must not be stored under a number that names none: the save then searches the number.
        nota_saida_relacionada = Variant();
        return;
    }
    nota_saida_relacionada = nota["Sequencial"].Value();
    Escreve("SEQUENCIAL_ROMANEIO", nota["Romaneio"].Value());
    Escreve("NUMERO_DOCUMENTO", nota["Número Documento"].Value());
    Escreve("SERIE", nota["Série"].Value());
    Escreve("ESPECIE", nota["Espécie"].Value());
    // The access key takes two steps: the key of the outgoing note gives its ID_NOTA_FISCAL, and
    // that one gives the access key. The inner query therefore has to run first.
    Escreve("CHAVE_ACESSO",
            SelectValue(sql::ChaveNotaSaida,
                        {{"ID_NOTA_FISCAL",
                          SelectValue(sql::IdNotaFiscalSaida, {{"SEQUENCIAL_NOTA_SAIDA", nota_saida_relacionada}})}}));
    Escreve("CLIENTE_FORNECEDOR", nota["Cliente"].Value());
    // The writes above may have changed the text of the edit, for instance from the key picked to
    // the note's number. Keeping the new text makes the next exit see no change; otherwise it
    // would search again, this time by number.
    seq_anterior = edt_numero_nota_ns.Text();
}

// ---- Recebimento de Gado

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtfornExit()
{
    const QString codigo = edtforn.Text().trimmed();
    if (!codigo.isEmpty() && codigo != "0") {
        Escreve("DESCRICAO_FORNECEDOR", BuscaCampo("TALVO_MAT.FORNECEDOR", "RAZAO_SOCIAL", "CODIGO_FORNECEDOR",
                                                   TryStrToInt(codigo).value_or(-1)));
        return;
    }
    Escreve("CODIGO_FORNECEDOR", "0");
    Escreve("DESCRICAO_FORNECEDOR", "<Todos>");
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::EDTnfpExit()
{
    if (EDTnfp.Text().trimmed().isEmpty())
        return;
    auto nota =
        CriaQuery(sql::NotaProdutor, {{"ID_NOTA_FISCAL_PRODUTOR", TryStrToInt(EDTnfp.Text().trimmed()).value_or(-1)}});
    if (nota.IsEmpty())
        return;
    Escreve("ID_NOTA_FISCAL_PRODUTOR", nota["ID_NOTA_FISCAL_PRODUTOR"].Value());
    Escreve("DESCRICAO_NOTA", nota["DESCRICAO_NOTA"].Value());
    Escreve("SERIE", nota["SERIE"].Value());
    Escreve("VALOR_TOTAL", nota["VALOR_TOTAL"].Value());
    Escreve("VALOR_FRETE", nota["VALOR_FRETE"].Value());
    // A receipt already given by the user wins over the one recorded with the producer's note;
    // only an empty field takes the note's.
    if (edtRecebimento.Text().trimmed().isEmpty())
        Escreve("ID_RECEBIMENTO_GADO", nota["ID_RECEBIMENTO_GADO"].Value());
    edtSerie.SetEnabled(false);
    Editvalor.SetEnabled(false);
    b_recebimento.SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtRecebimentoExit()
{
    if (edtRecebimento.Text().trimmed().isEmpty())
        return;
    // Replaces the freight that EDTnfpExit took from the producer's note, so of the two fields the
    // one left last decides VALOR_FRETE.
    Escreve("VALOR_FRETE",
            SelectValue(sql::FreteRecebimento,
                        {{"ID_RECEBIMENTO_GADO", TryStrToInt(edtRecebimento.Text().trimmed()).value_or(-1)}}));
}

// ---- Nota Fiscal Produtor

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBLookupComboBox1CloseUp()
{
    struct Modelo {
        int chave;
        const char* especie;
    };
    static constexpr Modelo Modelos[] = {{1, "NFP"}, {4, "NFP"}, {5, "NFe"}, {6, "NF"}, {7, "GTA"}};
    const int modelo = MainTable["NP_MODELO_DOCUMENTO_FISCAL"].AsInteger();
    // Model 6 gives "NF" and 7 gives "GTA"; a model absent from the table, such as 3, falls back
    // to "NFP", so the species is never left blank here.
    const auto* achado =
        std::find_if(std::begin(Modelos), std::end(Modelos), [&](const Modelo& m) { return m.chave == modelo; });
    Escreve("ESPECIE", achado == std::end(Modelos) ? "NFP" : achado->especie);
    // Only model 5 keeps an access key. For the others the key is erased as well as locked, so
    // that one typed before the model was changed is not saved with, say, a "GTA".
    if (modelo == 5) {
        DBEdit10ChaveAcesso.SetEnabled(true);
        if (DBEdit10ChaveAcesso.CanFocus())
            DBEdit10ChaveAcesso.SetFocus();
        return;
    }
    Escreve("CHAVE_ACESSO", Variant());
    DBEdit10ChaveAcesso.SetEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Enter()
{
    vPecuaristaOld = MainTable["CODIGO_ENTIDADE"].AsFloat();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit2Exit()
{
    TQuery& row = MainTable;
    const double codigo = row["CODIGO_ENTIDADE"].AsFloat();
    if (codigo == 0) {
        Escreve("CLIENTE_FORNECEDOR", "");
        return;
    }
    auto pecuarista = CriaQuery(sql::Pecuarista, {{"CODIGO_ENTIDADE", codigo}});
    if (pecuarista.IsEmpty()) {
        // The name must be cleared before Refuse, which is relied on not to return: the lines
        // after this block read the farmer's row without testing it again.
        Escreve("CLIENTE_FORNECEDOR", Variant());
        Refuse("O Código selecionado não é um pecuarista válido! ", DBEdit2, Msg::Information);
    }
    Escreve("CLIENTE_FORNECEDOR", pecuarista["NOME"].Value());
    Escreve("NP_ID_ENTIDADE", pecuarista["ID_ENTIDADE"].Value());
    // A property is proposed only on a new row whose farmer has changed. Going from 10 to 25 there
    // fetches the first property of 25; on a stored row the same change updates just the name and
    // NP_ID_ENTIDADE.
    if (row.State() != DataSetState::Insert || codigo == vPecuaristaOld)
        return;
    auto propriedade = CriaQuery(sql::PrimeiraPropriedade, {{"NP_ID_ENTIDADE", pecuarista["ID_ENTIDADE"].Value()}});
    if (propriedade.IsEmpty()) {
        Escreve("CLIENTE_FORNECEDOR", Variant());
        Escreve("DESC_PROPRIEDADE_RURAL", Variant());
        Escreve("NP_ID_PROPRIEDADE_RURAL", Variant());
        Refuse("Não existe Propriedade Rural cadastrada para o Pecuarista! ", DBEdit2, Msg::Information);
    }
    Escreve("NP_ID_PROPRIEDADE_RURAL", propriedade["ID_PROPRIEDADE_RURAL"].Value());
    Escreve("DESC_PROPRIEDADE_RURAL", propriedade["DESCRICAO"].Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton3Click()
{
    const Variant pecuarista = Pesquisar({.Sql = sql::Pecuaristas, .DefaultField = 2, .Operador = "Finalizado"});
    if (pecuarista.IsNull())
        return;
    Escreve("CODIGO_ENTIDADE", pecuarista.AsFloat());
    DBEdit2Exit();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DBEdit3Exit()
{
    if (DBEdit3.Text().trimmed().isEmpty())
        return;
    // Both this check and the search button pass the NP_ID_ENTIDADE that DBEdit2Exit writes, so
    // the farmer has to be settled before the property. The marker adds the filter on one property
    // here and is removed for the list.
    auto propriedade = CriaQuery(QString(sql::Propriedades).replace("/*PROPRIEDADE*/", sql::PorPropriedade),
                                 {{"NP_ID_ENTIDADE", MainTable["NP_ID_ENTIDADE"].Value()},
                                  {"ID_PROPRIEDADE_RURAL", TryStrToInt(DBEdit3.Text().trimmed()).value_or(-1)}});
    Escreve("DESC_PROPRIEDADE_RURAL", propriedade.IsEmpty() ? Variant() : propriedade["DESCRICAO"].Value());
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SpeedButton12Click()
{
    const Variant propriedade = Pesquisar({.Sql = QString(sql::Propriedades).replace("/*PROPRIEDADE*/", ""),
                                           .Values = {{"NP_ID_ENTIDADE", MainTable["NP_ID_ENTIDADE"].Value()}},
                                           .DefaultField = 2,
                                           .Operador = "Finalizado"});
    if (propriedade.IsNull())
        return;
    Escreve("NP_ID_PROPRIEDADE_RURAL", propriedade.AsFloat());
    DBEdit3Exit();
}

// ---- CT-e

TParametrosPesquisa TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::PesquisaCtes(const Variant& cte) const
{
    // One statement serves both the list and the check of a typed value: a Null cte removes the
    // marker and lists the CT-es, any other value puts the PorCte filter in its place. A change to
    // the statement thus affects both.
    return {.Sql = QString(sql::Ctes).replace("/*CTE*/", cte.IsNull() ? QString() : QString(sql::PorCte)),
            .Values = {{"ID_ENTIDADE", SelectValue(sql::EntidadeDaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Nota()}})},
                       {"SEQUENCIAL_NOTA_ENTRADA", Nota()},
                       {"ID_CTE", cte}}};
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeEnter()
{
    seq_anterior = edtNumeroCTe.Text();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::edtNumeroCTeExit()
{
    seq_atual = edtNumeroCTe.Text();
    if (seq_atual == seq_anterior)
        return;
    if (seq_atual.trimmed().isEmpty()) {
        for (const char* campo : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
            Escreve(campo, Variant());
        return;
    }
    // The typed value is passed as ID_CTE, and the document number is then taken from the row
    // found. A text that is no number is passed as -1.
    const TParametrosPesquisa ctes = PesquisaCtes(TryStrToInt(seq_atual.trimmed()).value_or(-1));
    auto cte = CriaQuery(ctes.Sql, ctes.Values);
    if (cte.IsEmpty())
        return;
    Escreve("CLIENTE_FORNECEDOR", cte["Fornecedor/Cliente"].Value());
    Escreve("NUMERO_DOCUMENTO", cte["Número Documento"].Value());
    Escreve("SERIE", cte["Série"].Value());
    Escreve("ESPECIE", cte["Espécie"].Value());
    Escreve("CHAVE_ACESSO", cte["Chave Acesso"].Value());
    Escreve("DATA_EMISSAO", cte["Data Emissão"].Value());
    Escreve("TIPO", "C");
}

// ---- Buttons

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick()
{
    // Moving the focus runs the exit handler of the field being typed in, so its look-up can fill
    // the row before GravaPeloBotao stores it.
    for (auto [aba, campo] : std::initializer_list<std::pair<TTabSheet*, TControl*>>{
             {&ts_nota_entrada, &edt_fornecedor_cliente_ne}, {&ts_nota_saida, &edt_romaneio_ns}, {&TabNFP, &edtforn}})
        if (aba->TabVisible() && aba->IsCurrent() && campo->Enabled() && campo->CanFocus())
            campo->SetFocus();
    // A whole load list related closes the dialog once it is stored.
    GravaPeloBotao();
    // Reads the flag and lowers it in one step, so that it closes the dialog once and does not act
    // again on a later click.
    if (std::exchange(fechaAposGravar, false))
        return Close();
    TF_DetailGrid5::B_NovoClick();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick()
{
    // Starts this save with the flag down, so that one raised by an earlier save is not carried
    // over.
    fechaAposGravar = false;
    TF_DetailGrid5::B_GravaClick();
}
