// The note's issuer, its document model and its key edit: who sent the note, and whether it carries an access key.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.sql.h"

using sql = U_Nota_Entrada_Detalhe_Novo_sql;

// Finds the issuer of a note, supplier or customer, and sets what follows from it: names, state,
// field masks, rural property, carrier and whether an access key is typed. A typed or picked
// issuer goes through EmitenteExit, which calls buscaFornecedor or buscaCliente and then proposes
// the carrier. Which side applies is read from the field that DBEdit1 is bound to, through
// ModoFornecedor. Sessao keeps the previous issuer and document model, so that a mere pass through
// a field does not reset the note; these old values have to be updated after the steps that
// compare with them.
void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso()
{
    // A note that the company issues itself, or a paper model, has no typed key.
    const bool eletronico = BuscaCampo("TALVO_FIS.MODELO_DOCUMENTO_EFD", "ELETRONICO", "ID_MODELO_DOCUMENTO_EFD",
                                       MainTable["ID_MODELO_DOCUMENTO_EFD"])
                                .AsInteger() == 1;
    // IMPRIME_NOTA 0 with an electronic model opens the key for typing. With 1, or with a model
    // not marked as electronic, the field is locked and coloured to match.
    const bool digitada = MainTable["IMPRIME_NOTA"].AsInteger() == 0 && eletronico;
    Cabecalho.DBEdit_ChaveAcessoNFe.SetEnabled(digitada);
    Cabecalho.DBEdit_ChaveAcessoNFe.SetColor(digitada ? Color::Window : Color::Locked);
}

// Rewrites the typed series in the form that the database gives for the document model. Without
// active series settings, without a FORMATO_SERIE or with an empty series, the text stays as
// typed.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit()
{
    TQuery& nota = *MainTable;
    const QString serie = Trim(Cabecalho.DBEdit3.Text());
    if (!Q_EspecieSerie.Active() || Q_EspecieSerie["FORMATO_SERIE"].IsNull() || serie.isEmpty())
        return;
    // A series that is not a number makes the statement fail.
    const Variant formatada =
        SelectValue(sql::SerieFormatada, {{"SERIE", serie}, {"CODIGO", nota["CODIGO_MODELO_DOCUMENTO"]}});
    // The edit starts only after the statement succeeded, so a series that makes it fail does not
    // put the note into edit.
    if (!nota.Editing())
        nota.Edit();
    nota["SERIE"] = formatada;
}

// Runs each time the user enters one of the two date fields. If the setting is off it returns
// before touching the field, whose read-only state then stays as it was.
void TF_Nota_Entrada_Detalhe_Novo::BloqueiaDataComBoletim(TDBDateEdit& data, const QString& nome)
{
    if (Sessao.FsolicitarBoletimOcorrencia != 1)
        return;
    // A note that the company prints itself keeps the dates of the bulletins it returns.
    const bool bloqueia = !Q_BO.IsEmpty() && MainTable["IMPRIME_NOTA"].AsInteger() == 1;
    if (bloqueia)
        Warn("Não é possível alterar a \"" + nome +
             "\", pois existe Boletim de Ocorrencia vinculado na Nota de "
             "Entrada ");
    // Also assigns false, so a date locked earlier opens again once no bulletin holds it.
    data.SetReadOnly(bloqueia);
}

// True from the start day itself onwards. If the setting or the entry date is missing the answer
// is false.
bool TF_Nota_Entrada_Detalhe_Novo::verificaNovaDevolucaoFinanceira()
{
    const Variant inicio = LeConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
    return !inicio.IsNull() && !MainTable["DATA_ENTRADA"].IsNull() &&
           MainTable["DATA_ENTRADA"].AsDateTime() >= inicio.AsDateTime();
}

// Searches by CNPJ or by code, as peloCnpj says, and fills the supplier side of the note. The
// typed value is read first, then the fields are cleared and filled again from the match, so an
// unknown supplier leaves them empty.
void TF_Nota_Entrada_Detalhe_Novo::buscaFornecedor(bool peloCnpj)
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    // The same supplier as before leaves the contract and title data alone: with "120" remembered
    // and 120 in the field, nothing is cleared. Code 0 never counts as unchanged.
    if (nota["CODIGO_FORNECEDOR"].AsString() == Sessao.vCGCFornecedorold && nota["CODIGO_FORNECEDOR"].AsInteger() != 0)
        return;
    // The customer, contract and title data belonged to the former issuer and must not stay under
    // a new one.
    for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR",
                              "NOME_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO",
                              "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
        nota[campo].Clear();
    // Only one key is given to the statement; the other takes a neutral value, 0 for the code or
    // an empty CNPJ.
    const Variant codigo = peloCnpj ? Variant(0) : nota["CODIGO_FORNECEDOR"].Value();
    const Variant cnpj = peloCnpj ? nota["CGC_FORNECEDOR"].Value() : Variant("");
    std::vector<Variant> codigos;
    QString cgc;
    for (TDataSet& linha : CriaQuery(sql::FornecedorDaNota, {{"CODIGO", codigo}, {"CGC", cnpj}})) {
        codigos.push_back(linha["CODIGO_FORNECEDOR"].Value());
        cgc = linha["CGC"].AsString();
    }
    // Comes after the search, which needed the typed code or CNPJ. From here on, any early exit
    // leaves the note without a supplier.
    for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                              "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
        nota[campo].Clear();
    if (codigos.empty())
        return;
    Variant escolhido = codigos.front();
    if (codigos.size() == 1) {
        // With one match, an inactive supplier is refused after the fields were cleared, so its
        // code does not stay on the note.
        if (!EntidadeAtiva(BuscaCampo("TALVO_MAT.FORNECEDOR", "ID_ENTIDADE", "CODIGO_FORNECEDOR", escolhido)))
            Refuse("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   Msg::Error);
    } else {
        // One CNPJ under several supplier codes: the user picks one.
        escolhido = Pesquisar({.Sql = sql::FornecedoresDoCnpj,
                               .Values = {{"CGC", cgc}},
                               .ResultField = 1,
                               .DefaultField = 2,
                               .Operador = "Contendo"});
    }
    // A cancelled choice keeps the CNPJ typed, with no supplier under it.
    if (!escolhido.IsNull()) {
        // The loop above kept only the codes and the CNPJ, so the chosen supplier is read again by
        // its code for its name, state and entity.
        const auto fornecedor = CriaQuery(sql::FornecedorDaNota, {{"CODIGO", escolhido}, {"CGC", ""}});
        nota["CODIGO_FORNECEDOR"] = escolhido;
        nota["CODIGO_CLIENTE_FORNECEDOR"] = escolhido;
        nota["RAZAO_SOCIAL_FORNECEDOR"] = fornecedor["RAZAO_SOCIAL"].Value();
        nota["NOME_CLIENTE_FORNECEDOR"] = fornecedor["RAZAO_SOCIAL"].Value();
        nota["UF_CLIENTE_FORNECEDOR"] = fornecedor["UF"].Value();
        nota["ID_ENTIDADE_FORNECEDOR"] = fornecedor["ID_ENTIDADE"].Value();
    }
    nota["CGC_FORNECEDOR"] = cgc;
    const auto pais = CriaQuery(sql::PropriedadesDoFornecedor, {{"CODIGO_FORNECEDOR", escolhido}});
    // This only opens the property fields. Closing them for a supplier without a property is left
    // to ConfiguraPropriedadeRural, which runs when EmitenteExit ends.
    if (!pais["ID_PROPRIEDADE_RURAL"].IsNull())
        habilitaPropriedadeRural(true);
    // Setting a mask shows every field again, so it is set only when it changes.
    const QString placa = pais["CODIGO_PAIS"].AsInteger() == 55 ? "LLL 0A00" : "";
    // For suppliers of country code 55 the mask asks for three letters, a space, a digit, a letter
    // or digit, and two digits, so both ABC 1234 and ABC 1D23 fit. For other countries the plate
    // is free text.
    if (nota.Field("PLACA_VEICULO").EditMask != placa)
        nota.Field("PLACA_VEICULO").EditMask = placa;
    // A foreign supplier's number follows no mask.
    const bool estrangeiro = pais["TIPO_ENTIDADE"].AsString() == "E";
    // The mask comes from the note parameters if their query is open. A foreign supplier, or a
    // closed query, gives an empty mask, and the number is typed freely.
    const QString mascara = estrangeiro ? QString()
                            : Lista.Q_NotaEntradaParametro.Active()
                                ? Lista.Q_NotaEntradaParametro["MASCARA_NUMERO_DOCUMENTO"].AsString()
                                : QString();
    if (nota.Field("NOTA_ENTRADA").EditMask != mascara) {
        // The display format changes along with the edit mask, so that the number looks the same
        // with and without the focus.
        nota.Field("NOTA_ENTRADA").DisplayFormat = mascara;
        nota.Field("NOTA_ENTRADA").EditMask = mascara;
    }
}

// The customer's counterpart of buscaFornecedor. It does nothing while V_Carrega_CPF_CNPJ is off
// or the note is not being edited. It takes a single customer and has no choice among several.
void TF_Nota_Entrada_Detalhe_Novo::buscaCliente(bool peloCnpj)
{
    TQuery& nota = *MainTable;
    if (!Sessao.V_Carrega_CPF_CNPJ || !nota.Editing())
        return;
    // Empties the supplier side first, so that a note does not name a supplier and a customer at
    // once.
    for (const char* campo : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                              "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR"})
        nota[campo].Clear();
    const auto cliente =
        CriaQuery(sql::ClienteDaNota, {{"CODIGO", peloCnpj ? Variant(0) : nota["CODIGO_CLIENTE"].Value()},
                                       {"CGC", peloCnpj ? nota["CGC_CLIENTE"].Value() : Variant("")}});
    // No match also clears the code and the CNPJ typed, so that no unknown customer stays on the
    // note.
    if (cliente.IsEmpty()) {
        for (const char* campo : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "NOME_CLIENTE_FORNECEDOR",
                                  "CODIGO_CLIENTE_FORNECEDOR", "UF_CLIENTE_FORNECEDOR", "CGC_CLIENTE"})
            nota[campo].Clear();
        return;
    }
    // Asked before any field is filled, so an inactive customer's name and state never reach the
    // note.
    if (!EntidadeAtiva(cliente["ID_ENTIDADE"].Value()))
        Refuse("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
               Msg::Error);
    nota["CODIGO_CLIENTE"] = cliente["CODIGO_CLIENTE"].Value();
    nota["CODIGO_CLIENTE_FORNECEDOR"] = cliente["CODIGO_CLIENTE"].Value();
    nota["RAZAO_SOCIAL_CLIENTE"] = cliente["RAZAO_SOCIAL"].Value();
    nota["NOME_CLIENTE_FORNECEDOR"] = cliente["RAZAO_SOCIAL"].Value();
    nota["UF_CLIENTE_FORNECEDOR"] = cliente["UF"].Value();
    nota["CGC_CLIENTE"] = cliente["CGC"].AsString();
    nota["ID_ENTIDADE"] = cliente["ID_ENTIDADE"].Value();
}

// The single path for a typed or a picked issuer. The steps depend on their order: search, then
// the property's state, then the carrier, then the old codes.
void TF_Nota_Entrada_Detalhe_Novo::EmitenteExit(bool peloCnpj)
{
    TQuery& nota = *MainTable;
    // Also after a refusal: the supplier searched for is spent either way.
    Finally depois{[this, &nota] {
        // Read when the method ends, after the search has written its result, so the next exit
        // compares with the code that was really kept. It runs on the early return too.
        Sessao.vCGCFornecedorold = nota["CODIGO_FORNECEDOR"].AsString();
        Sessao.codigo_fornecedor_pesquisa_lupa = 0;
        AlternaCamposTransparentes();
    }};
    if (!nota.Editing())
        return;
    const bool cliente = !ModoFornecedor();
    // Emptying one of the two keys empties the other as well; otherwise the old code would stay
    // beside an empty CNPJ, or the reverse.
    if (peloCnpj && Trim(Cabecalho.DBEdtCNPJPessoa.Text()).isEmpty())
        nota[Cabecalho.DBEdit1.DataField()].Clear();
    if (!peloCnpj && Trim(Cabecalho.DBEdit1.Text()).isEmpty())
        nota[Cabecalho.DBEdtCNPJPessoa.DataField()].Clear();
    if (cliente)
        buscaCliente(peloCnpj);
    else
        buscaFornecedor(peloCnpj);
    // The state of the rural property takes the place of the issuer's. It must follow the search,
    // which writes the issuer's own state: a supplier in SP with a property in MG ends with MG.
    if (!nota["ID_PROPRIEDADE_RURAL"].IsNull()) {
        const Variant uf = SelectValue(sql::UfDaPropriedade, {{"ID_PROPRIEDADE_RURAL", nota["ID_PROPRIEDADE_RURAL"]}});
        if (!uf.IsNull())
            nota["UF_CLIENTE_FORNECEDOR"] = uf;
    }
    sugereTransportadoraEmitente();
    // Stored after the carrier was proposed, because sugereTransportadoraEmitente compares with
    // these two to see whether the issuer is new.
    Sessao.v_codigo_cliente_old = nota["CODIGO_CLIENTE"].Value();
    Sessao.v_codigo_fornecedor_old = nota["CODIGO_FORNECEDOR"].Value();
}

// Lets the user pick an issuer in a search and then treats it as if its code had been typed.
void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick()
{
    auto& c = Cabecalho;
    if (!c.DBEdit1.CanFocus())
        return;
    c.DBEdit1.SetFocus();
    // Makes the remembered code differ from any real one, so that picking the same supplier again
    // still loads it afresh.
    Sessao.vCGCFornecedorold = "0";
    const bool cliente = !ModoFornecedor();
    const Variant escolhido =
        Pesquisar({.Sql = cliente ? sql::PesquisaCliente : sql::PesquisaFornecedor, .ResultField = 2});
    // A cancelled search leaves the note's issuer as it was.
    if (escolhido.IsNull())
        return;
    TQuery& nota = *MainTable;
    Sessao.codigo_fornecedor_pesquisa_lupa = escolhido.AsFloat();
    const QString tabela = cliente ? "TALVO_FIN.CLIENTE" : "TALVO_MAT.FORNECEDOR";
    const QString campo = cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR";
    // Reads the code back from its table; it is null if the table has no such record, and the
    // search that follows then finds no issuer.
    const Variant conferido = BuscaCampo(tabela, campo, campo, escolhido);
    if (!nota.Editing())
        nota.Edit();
    nota["ID_ENTIDADE"] = BuscaCampo(tabela, "ID_ENTIDADE", campo, escolhido);
    // Another issuer than the one typed cannot keep the origin note of the former.
    const bool outro = !conferido.IsNull() && conferido.AsString() != Trim(c.DBEdit1.Text()) &&
                       !Trim(c.DBEdit1.Text()).isEmpty() && c.dbNFOrigem.Visible();
    if (outro)
        Warn("A Nota Fiscal de origem informada não pertence a esse fornecedor!");
    // Written only after the comparison above, which needs the text that was in DBEdit1 before the
    // pick; that edit is bound to this field.
    nota[campo] = conferido;
    EmitenteExit(false);
    // With 120 typed and 345 picked, the origin note is cleared; with 120 picked again, it stays.
    // This waits for EmitenteExit, so a refused issuer leaves the origin note in place.
    if (outro) {
        nota["NOTA_COMPLEMENTO"].Clear();
        nota["SERIE_COMPLEMENTO"].Clear();
    }
}

// Proposes a carrier from the issuer and writes it as if the user had typed it. It needs the
// transport tab to be visible, so callers that change the model set the tab first.
void TF_Nota_Entrada_Detalhe_Novo::sugereTransportadoraEmitente()
{
    // A CT-e's issuer is its carrier; only a new issuer proposes it.
    TQuery& nota = *MainTable;
    if (nota["CODIGO_MODELO_DOCUMENTO"].AsString() != "57" || !Transporte.tbsTransporte.TabVisible())
        return;
    // Both codes have to be unchanged to skip the proposal; a switch from supplier to customer
    // counts as a new issuer.
    if (nota["CODIGO_CLIENTE"].Value() == Sessao.v_codigo_cliente_old &&
        nota["CODIGO_FORNECEDOR"].Value() == Sessao.v_codigo_fornecedor_old)
        return;
    const bool inserindo = nota.State() == DataSetState::Insert;
    // The customer's code wins if there is one; otherwise the supplier's is used.
    const Variant emitente = Trim(nota["CODIGO_CLIENTE"].AsString()).isEmpty() ? nota["CODIGO_FORNECEDOR"].Value()
                                                                               : nota["CODIGO_CLIENTE"].Value();
    if (emitente.AsInteger() <= 0) {
        // Without an issuer, a note being inserted loses the carrier proposed for the former one.
        // A stored note keeps its carrier.
        if (inserindo && !nota["SEQUENCIAL_TRANSPORTADORA"].IsNull()) {
            nota["SEQUENCIAL_TRANSPORTADORA"].Clear();
            nota["RAZAO_SOCIAL"].Clear();
        }
        return;
    }
    const auto transportadora = CriaQuery(sql::TransportadoraDoEmitente, {{"CODIGO_ENTIDADE", emitente}});
    if (transportadora.IsEmpty()) {
        nota["SEQUENCIAL_TRANSPORTADORA"].Clear();
    } else if (const Variant sugerida = transportadora["SEQUENCIAL_TRANSPORTADORA"].Value();
               sugerida != nota["SEQUENCIAL_TRANSPORTADORA"].Value()) {
        // A carrier already typed on a stored note changes only if the user says so.
        if (inserindo || nota["SEQUENCIAL_TRANSPORTADORA"].IsNull() ||
            Confirm("Deseja alterar a Transportadora da aba de Transporte ?"))
            nota["SEQUENCIAL_TRANSPORTADORA"] = sugerida;
    }
    // The carrier's name, plate and state follow it, and an inactive carrier is refused, as when it is typed.
    DBEdit13Exit();
}

// Turns the typed model code into its record, then adjusts the tabs, the carrier and the access
// key to it. A blank code clears the model but does not touch the remembered old one, so typing
// the same code again does not reset the transport data.
void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    const QString codigo = Trim(nota["CODIGO_MODELO_DOCUMENTO"].AsString());
    if (codigo.isEmpty()) {
        nota["DESCRICAO_MODELO_DOCUMENTO"] = "";
        nota["ID_MODELO_DOCUMENTO_EFD"].Clear();
    } else {
        const auto modelo = CriaQuery(sql::ModeloPeloCodigo, {{"CODIGO", codigo}});
        if (modelo.IsEmpty()) {
            // Cleared before the refusal, which does not return, so that the note does not keep
            // the id of the former model beside an invalid code.
            nota["DESCRICAO_MODELO_DOCUMENTO"] = "";
            nota["ID_MODELO_DOCUMENTO_EFD"].Clear();
            Refuse("Modelo do Documento inválido ou não cadastrado!", Cabecalho.DBEdtModeloDocumento);
        }
        nota["DESCRICAO_MODELO_DOCUMENTO"] = modelo["DESCRICAO"].Value();
        nota["ID_MODELO_DOCUMENTO_EFD"] = modelo["ID_MODELO_DOCUMENTO_EFD"].Value();
        ConfiguraAbaEnergia();
        // The transport tab is rearranged only when the code really changed; passing through the
        // field leaves it alone.
        if (codigo != Sessao.v_codigo_modelo_documento_old) {
            const auto transporte = {"57", "63", "67"};
            if (!IsOneOf(codigo, transporte) && Sessao.NFeEstorno != 1) {
                // Going from 57 to 55 hides the tab and clears the freight fields, which would
                // otherwise stay on the note unseen. Going from 01 to 55 hides it and clears
                // nothing. While NFeEstorno is 1 the tab stays visible for every model.
                Transporte.tbsTransporte.SetTabVisible(false);
                if (IsOneOf(Sessao.v_codigo_modelo_documento_old, transporte))
                    for (const char* campo :
                         {"TIPO_FRETE", "CODIGO_MODALIDADE_TRANSPORTE", "DESCRICAO_MODALIDADE_TRANSP"})
                        nota[campo].Clear();
            } else {
                Transporte.tbsTransporte.SetTabVisible(true);
                AjustaTransportePorModelo();
            }
            exibePageControlInferior();
        }
        // Follows the tab change, because the proposal gives up while the transport tab is hidden.
        sugereTransportadoraEmitente();
        // Updated last, since the steps above still compare with the former model.
        Sessao.v_codigo_modelo_documento_old = codigo;
    }
    // Needs the model id set above, from which it reads whether the model is electronic.
    ExibeChaveAcesso();
    ExibeConsultaChaveAcesso();
    // A model that offers the key's check checks the key typed so far as a new one.
    if (Cabecalho.PnConsultaChaveAcesso.Visible()) {
        Sessao.v_ChaveAcessoNfe.clear();
        Sessao.ErroChaveAcessoSefaz = "N";
        DBEdit_ChaveAcessoNFeExit();
    }
    if (codigo != "55")
        Sessao.ErroChaveAcessoSefaz = "N";
}

// ---- The rural property of a producer

void TF_Nota_Entrada_Detalhe_Novo::habilitaPropriedadeRural(bool habilita)
{
    TQuery& nota = *MainTable;
    // A property that is no longer offered is also removed from the note, so that it is not stored
    // from a hidden field. This happens only while the note is being edited.
    if (!habilita && nota.Editing() && !nota["ID_PROPRIEDADE_RURAL"].IsNull()) {
        nota["ID_PROPRIEDADE_RURAL"].Clear();
        nota["DESC_PROPRIEDADE_RURAL"].Clear();
    }
    Cabecalho.panel_propriedade.SetVisible(habilita);
    Cabecalho.DBEdit32.SetEnabled(habilita);
    Cabecalho.DBEdit32.SetReadOnly(!habilita);
    Cabecalho.b_propriedade.SetEnabled(habilita);
}

// Decides from the first row returned: an empty property id closes the panel, and closing it also
// drops the property on a note in edit.
void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeRuralFornecedor()
{
    const auto pais = CriaQuery(sql::PropriedadesDoFornecedor, {{"CODIGO_FORNECEDOR", MainTable["CODIGO_FORNECEDOR"]}});
    habilitaPropriedadeRural(!pais["ID_PROPRIEDADE_RURAL"].IsNull());
}

// For a customer, any row found is enough to open the property fields.
void TF_Nota_Entrada_Detalhe_Novo::verificaPropriedadeRuralCliente()
{
    habilitaPropriedadeRural(Existe(sql::PropriedadesDoCliente, {{"CODIGO_CLIENTE", MainTable["CODIGO_CLIENTE"]}}));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change()
{
    // Another issuer typed: the commission closings belonged to the former one.
    TQuery& nota = *MainTable;
    // The event also comes when code writes the field. Only a change made while the user is in
    // DBEdit1 counts as another issuer being typed.
    if (!Cabecalho.DBEdit1.Focused() || !nota.Editing())
        return;
    if (Sessao.valida_comissao && !nota["ID_CONTA_CORRENTE_AGENTE"].IsNull())
        nota["ID_CONTA_CORRENTE_AGENTE"].Clear();
    // Purchase commission and purchase freight closings share one field, so either setting is
    // enough to clear it.
    if ((Sessao.valida_comissao_compra || Sessao.valida_fechamento_frete_compra) &&
        !nota["ID_CONTA_CORRENTE_ENTIDADE"].IsNull())
        nota["ID_CONTA_CORRENTE_ENTIDADE"].Clear();
}

// The mode has no flag of its own: it is the field that DBEdit1 is bound to, whatever its letter
// case. Binding the edit to another field therefore changes which search, table and property check
// apply.
bool TF_Nota_Entrada_Detalhe_Novo::ModoFornecedor() const
{
    return Cabecalho.DBEdit1.DataField().compare("CODIGO_FORNECEDOR", Qt::CaseInsensitive) == 0;
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraPropriedadeRural()
{
    if (ModoFornecedor())
        verificaPropriedadeRuralFornecedor();
    else
        verificaPropriedadeRuralCliente();
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick()
{
    const bool cliente = !ModoFornecedor();
    // The search lists only the properties of the issuer now on the note, so the issuer has to be
    // chosen first.
    const Variant propriedade =
        Pesquisar({.Sql = cliente ? sql::PesquisaPropriedadeCliente : sql::PesquisaPropriedadeFornecedor,
                   .Values = {{"CODIGO", MainTable[cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR"]}},
                   .ResultField = 1});
    if (propriedade.IsNull())
        return;
    if (!MainTable->Editing())
        MainTable->Edit();
    MainTable["ID_PROPRIEDADE_RURAL"] = propriedade;
    // Called directly, so that a picked property gets its description and state in the same way as
    // a typed one.
    DBEdit32Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit()
{
    TQuery& nota = *MainTable;
    if (!nota.Editing())
        return;
    // Removing the property clears its description but leaves the state as it was.
    if (nota["ID_PROPRIEDADE_RURAL"].IsNull()) {
        nota["DESC_PROPRIEDADE_RURAL"].Clear();
        return;
    }
    // A property that does not exist changes nothing.
    const auto propriedade = CriaQuery(sql::PropriedadeRural, {{"ID_PROPRIEDADE_RURAL", nota["ID_PROPRIEDADE_RURAL"]}});
    if (propriedade.IsEmpty())
        return;
    // The note takes the state of the property and not that of the issuer, as EmitenteExit also
    // does.
    nota["UF_CLIENTE_FORNECEDOR"] = propriedade["UF"].Value();
    nota["DESC_PROPRIEDADE_RURAL"] = propriedade["DESCRICAO"].Value();
}

// ---- The placeholders over the issuer's code and CNPJ

void TF_Nota_Entrada_Detalhe_Novo::AlternaCamposTransparentes()
{
    auto& c = Cabecalho;
    // Both the code and the CNPJ must be null. With either one filled no placeholder shows, even
    // if the other is empty.
    const bool vazios = MainTable[c.DBEdit1.DataField()].IsNull() && MainTable[c.DBEdtCNPJPessoa.DataField()].IsNull();
    // While both are empty and neither has the focus, the edits show what they ask for. The placeholder edits keep
    // that state; the edits themselves draw the text, so that the keyboard still reaches them.
    const bool marcadores = vazios && !c.DBEdit1.Focused() && !c.DBEdtCNPJPessoa.Focused();
    c.edtCodTransparente.SetVisible(marcadores);
    c.edtCNPJTransparente.SetVisible(marcadores);
    c.DBEdit1.SetPlaceholder(marcadores ? c.edtCodTransparente.Text() : QString());
    c.DBEdtCNPJPessoa.SetPlaceholder(marcadores ? c.edtCNPJTransparente.Text() : QString());
    // The property panel is settled here as well, so it follows the issuer whenever the focus
    // enters or leaves these edits. For an issuer without a property this also clears the one on
    // the note.
    ConfiguraPropriedadeRural();
}

// Wires the issuer fields, the document model, the series, the dates and the property to their
// handlers. The placeholder texts are set here because AlternaCamposTransparentes copies them into
// the edits.
void TF_Nota_Entrada_Detalhe_Novo::LigaEmitente()
{
    auto& c = Cabecalho;
    c.edtCodTransparente.SetText("Código");
    c.edtCNPJTransparente.SetText("CNPJ");
    for (TDBEdit* campo : {&c.DBEdit1, &c.DBEdtCNPJPessoa}) {
        campo->OnEnter = [this] {
            // Remembers the supplier as it was on entry, so that buscaFornecedor can tell on exit
            // whether it changed.
            Sessao.vCGCFornecedorold = MainTable["CODIGO_FORNECEDOR"].AsString();
            AlternaCamposTransparentes();
        };
        campo->OnChange = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change};
    }
    LigaPesquisa(c.DBEdtModeloDocumento, c.B_ModeloDocumento, {.Sql = sql::PesquisaModelo, .ResultField = 1});
    c.DBEdit3.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit};
    // The lock is decided on entering the field, before the user can type, and again on each later
    // entry.
    c.DBDateEdit1.OnEnter = [this] { BloqueiaDataComBoletim(Cabecalho.DBDateEdit1, "Data de Entrada"); };
    c.dbDataEmissao.OnEnter = [this] { BloqueiaDataComBoletim(Cabecalho.dbDataEmissao, "Data de Emissão"); };
    c.DBDateEdit1.OnExit = [this] { Direito.GRB_RegraFinanceira.SetVisible(verificaNovaDevolucaoFinanceira()); };
    // Picking a day in the calendar updates the group at once, without waiting for the field to be
    // left. It copies the handler set just above, so the two lines must keep this order.
    c.DBDateEdit1.OnCloseUp = c.DBDateEdit1.OnExit;
    c.DBEdit32.SetLookupButton(c.b_propriedade);
    c.DBEdit32.OnExit = {this, &TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit};
    c.b_propriedade.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick};
}
