// The incoming-invoice header: the list's new, alter and delete actions, what a new header starts with, the checks of
// every save in their order, and what follows a save. They are events of Q_Nota_Entrada, so they run for the editor and
// for the import screens alike, which save while the editor may be hidden.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "purchasing/notas/U_Nota_Entrada_Novo_cabecalho.sql.h"

using sql = U_Nota_Entrada_Novo_cabecalho_sql;

namespace {

// Dereferences the global form pointer untested, so the editor form must exist, shown or hidden.
// Code that can run without it tests F_Nota_Entrada_Detalhe_Novo first, as
// Q_Nota_EntradaAfterInsert and Q_Nota_EntradaAfterPost do.
TF_Nota_Entrada_Detalhe_Novo& Editor()
{
    return *F_Nota_Entrada_Detalhe_Novo;
}

/// The editor is on screen: only then does a refusal put the focus in its field.
bool EditorVisivel()
{
    // The pointer is tested before Editor() is called, because && stops there when no form has
    // been created.
    return F_Nota_Entrada_Detalhe_Novo && Editor().Visible();
}

// Ends the save in both branches, as [[noreturn]] promises, so the code after a call may take the
// refused condition as ruled out. With the editor hidden, or the field unable to take the focus,
// the message goes out without a field, and an import still gets the refusal.
[[noreturn]] void RecusaEm(const QString& texto, TControl& campo, Msg tipo = Msg::Error)
{
    if (EditorVisivel() && campo.CanFocus())
        Refuse(texto, campo, tipo);
    Refuse(texto, tipo);
}

bool Vazio(const TField& campo)
{
    // Text made only of blanks counts as empty, which a test of IsNull() would let through.
    return Trim(campo.AsString()).isEmpty();
}

} // namespace

// Hooks the header's statements and events to MainTable itself and not to buttons. It has to run
// before the first insert, save or delete: until then a new header gets no defaults, and a save or
// a deletion meets none of the checks below.
void TF_Nota_Entrada_Novo::LigaCabecalho()
{
    // Given by position: insert, update, delete.
    MainTable.UpdateObject = {sql::Ins_Nota_Entrada, sql::Upd_Nota_Entrada, sql::Del_Nota_Entrada};
    MainTable.AfterInsert = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert};
    MainTable.BeforePost = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost};
    MainTable.AfterPost = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost};
    MainTable.BeforeDelete = {this, &TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete};
}

// ---- The list's actions

void TF_Nota_Entrada_Novo::B_NovoClick()
{
    if (!Q_Empresa.Active())
        Q_Empresa.Open();
    // A true answer ends the action before the editor is touched, so a refused click leaves its
    // fields as they were and inserts nothing.
    if (RecusaTodas())
        return;
    auto& editor = Editor();
    // One editor serves note after note, and both B_AlteraClick and Q_Nota_EntradaAfterPost lock
    // the company field and its button. A new note has to choose its company, so they are opened
    // again here, together with the entry date that B_AlteraClick also locks.
    editor.Cabecalho.DBEdit5.SetEnabled(true);
    editor.Cabecalho.DBEdit5.SetColor(Color::Window);
    editor.Cabecalho.b_empresa.SetEnabled(true);
    editor.Cabecalho.DBDateEdit1.SetEnabled(true);
    editor.Cabecalho.dbDataEmissao.SetEnabled(true);
    // A note typed after an import is not the import's: it needs its partner, and takes no contract title.
    NotaGeradaPorImportacao = false;
    editor.NovoRegistro(MainTable);
}

void TF_Nota_Entrada_Novo::B_AlteraClick()
{
    // An empty list has no current record to alter; the click then does nothing.
    if (MainTable.IsEmpty())
        return;
    auto& editor = Editor();
    // The company and the entry date of a stored note are fixed during an alteration. The controls
    // keep this state afterwards, which is why B_NovoClick has to enable them again.
    editor.Cabecalho.DBEdit5.SetEnabled(false);
    editor.Cabecalho.DBEdit5.SetColor(Color::Locked);
    editor.Cabecalho.b_empresa.SetEnabled(false);
    editor.Cabecalho.DBDateEdit1.SetEnabled(false);
    editor.Abas.PageControl1.SetActivePage(editor.Abas.TabSheetItens);
    NotaGeradaPorImportacao = false;
    // DEVOLUCAO 1 marks a return and passes true; other values pass false, as a new header does.
    // It is set before AlteraRegistro so that the editor starts with the partner field that suits
    // the note.
    editor.HabilitaFornecedorOuCliente(MainTable["DEVOLUCAO"].AsInteger() == 1);
    editor.AlteraRegistro(MainTable);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick()
{
    // Q_Nota_EntradaBeforeDelete still has its say: a note with a purchase order is refused there
    // when the deletion reaches MainTable.
    if (!MainTable.IsEmpty())
        Editor().ExcluiRegistro(MainTable);
}

// ---- A new header

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert()
{
    // Runs once MainTable has entered the insert state, before the user or an import fills
    // anything in. The values set here are starting values, which may be overwritten before the
    // save.
    TQuery& nota = MainTable;
    nota["TIPO_FRETE"] = "C";
    nota["TOTAL_PRODUTOS"] = 0;
    nota["VALOR_SERVICO"] = 0;
    nota["VALOR_TOTAL"] = 0;
    // The key is drawn at the insert and not at the save, because the checks in
    // Q_Nota_EntradaBeforePost already pass it to their queries. An insert that is then cancelled
    // does not give its number back here.
    nota["SEQUENCIAL_NOTA_ENTRADA"] = ProximoSequencial("TALVO_MAT.SQ_NOTA_ENTRADA");
    if (!Q_Empresa.Active())
        Q_Empresa.Open();
    const qint64 escolhida = Q_Empresa["CODIGO_EMPRESA"].AsInteger();
    // Company 0 counts as none chosen. With 7 chosen the note gets 7; with 0 chosen and
    // EmpresaAtual() returning 3 it gets 3.
    nota["CODIGO_EMPRESA"] = escolhida != 0 ? escolhida : EmpresaAtual();
    // The query takes its parameter from the note's own field, so CODIGO_EMPRESA has to be set
    // before this line. Name, state and country then belong to the company that was finally taken,
    // chosen or current.
    const auto empresa = CriaQuery(sql::EmpresaDaNota, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
    nota["RAZAO_SOCIAL_EMPRESA"] = empresa["RAZAO_SOCIAL"].Value();
    nota["UF_EMPRESA"] = empresa["UF"].Value();
    nota["CODIGO_PAIS"] = empresa["CODIGO_PAIS"].Value();
    // Other countries get no series here. The letter "A" is not a number, so it gets through a
    // save only where neither the range of check 3 nor the numeric series of check 10 applies.
    if (empresa["CODIGO_PAIS"].AsInteger() == 598)
        nota["SERIE"] = "A";
    nota["CONFERIDA"] = "N";
    // The time of day is cut off because the save compares this field with other dates. With 14:30
    // left in it, an instalment due the same day at midnight would count as already past in check
    // 23, and the note would be refused.
    nota["DATA_ENTRADA"] = DataHoraServidor().DateOnly();
    nota["SENHA"] = ProximoSequencial("Talvo_Mat.SQ_Senha_Nota");
    // These amounts start at zero instead of null, since an SQL expression that adds a null gives
    // null.
    for (const char* campo :
         {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"})
        nota[campo] = 0;
    // SITUACAO and DESCRICAO_SITUACAO state the same thing twice and must change together: the
    // checks of a save read the letter, while Q_Nota_EntradaAfterPost reads the word. ORIGEM
    // starts as "M", and check 13 may turn it into "D" when a return is first saved.
    const NamedValues padroes{{"SITUACAO", "A"},
                              {"DESCRICAO_SITUACAO", "ABERTA"},
                              {"ORIGEM", "M"},
                              {"TRANSFERENCIA", 0},
                              {"CODIGO_INDICE", 1},
                              {"IMPORTADA", 0},
                              {"TIPO_DOCUMENTOS_RELACIONADOS", "NE"},
                              {"RATEIO_MANUAL", 0},
                              {"VOUCHER", 0},
                              {"VOUCHER_UTILIZADO", 0},
                              {"VALOR_RESSARCIMENTO", 0}};
    for (const auto& [campo, valor] : padroes)
        nota[campo] = valor;
    // A header can be inserted before the editor form has been created, so this step is left out
    // when there is no form.
    if (F_Nota_Entrada_Detalhe_Novo)
        Editor().HabilitaFornecedorOuCliente(false);
}

// ---- The origin of a complement

TRetornoNFOrigem TF_Nota_Entrada_Novo::BuscaNFOrigem(const TRetornoNFOrigem& nota)
{
    // Follows a complement back to the note it started from, one query for each link, and returns
    // the last note found. If 300 complements 200 and 200 complements 100, the result is 100; a
    // note whose origin is not found comes back unchanged.
    TRetornoNFOrigem atual = nota;
    TRetornoNFOrigem resultado = nota;
    QSet<qint64> visitadas;
    // The starting note counts as met, so a chain that returns to it stops. Without a key it
    // cannot be recorded, but the loop still ends, since the key of each note found is recorded
    // below.
    if (!nota.sequencial_nota_entrada.IsNull())
        visitadas.insert(nota.sequencial_nota_entrada.AsInteger());
    for (;;) {
        const auto origem = CriaQuery(sql::Q_BuscaNFOrigem, {{"CODIGO_EMPRESA", atual.codigo_empresa},
                                                             {"NOTA_COMPLEMENTO", atual.Nota_Complemento},
                                                             {"SERIE_COMPLEMENTO", atual.Serie_Complemento},
                                                             {"DEVOLUCAO", atual.devolucao},
                                                             {"COD_CLI_FOR", atual.cod_cli_for}});
        // No row means that the current note complements nothing on record, so the last note found
        // is the origin.
        if (origem.IsEmpty())
            return resultado;
        // A chain that comes back to a note already met ends there.
        const qint64 chave = origem["SEQUENCIAL_NOTA_ENTRADA"].AsInteger();
        // With 10 pointing to 20 and 20 back to 10, the first pass records 20 and the second finds
        // 10 already in the set, so 20 is returned. Without this test the loop would run forever.
        if (visitadas.contains(chave))
            return resultado;
        visitadas.insert(chave);
        // The whole record is replaced, not just the number, because the next query searches by
        // company, partner, return flag and the complement number and series of the note just
        // found.
        atual = {.codigo_empresa = origem["CODIGO_EMPRESA"].Value(),
                 .sequencial_nota_entrada = origem["SEQUENCIAL_NOTA_ENTRADA"].Value(),
                 .cod_cli_for = origem["COD_CLI_FOR"].Value(),
                 .devolucao = static_cast<int>(origem["DEVOLUCAO"].AsInteger()),
                 .Nota_Entrada = origem["NOTA_ENTRADA"].Value(),
                 .Serie = origem["SERIE"].AsString(),
                 .Nota_Complemento = origem["NOTA_COMPLEMENTO"].Value(),
                 .Serie_Complemento = origem["SERIE_COMPLEMENTO"].AsString()};
        resultado = atual;
    }
}

// True only when the model is electronic and the key field can be typed in. False therefore has
// two meanings, a model without a key or a field that is locked or absent, and a caller must not
// read it as "this model has no key".
bool TF_Nota_Entrada_Novo::ModeloExigeChaveAcesso()
{
    const bool eletronico =
        SelectValue(sql::ModeloEletronico, {{"ID_MODELO_DOCUMENTO_EFD", MainTable["ID_MODELO_DOCUMENTO_EFD"]}})
            .AsInteger() == 1;
    return eletronico && F_Nota_Entrada_Detalhe_Novo && Editor().Cabecalho.DBEdit_ChaveAcessoNFe.Enabled();
}

// ---- Every save

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost()
{
    // Runs the numbered checks in order, and the first refusal ends the save, so the user is told
    // of one problem at a time. Several checks also write to the note (supplier's DIFAL form,
    // access key, origin, situation, number, entry date), and the later ones see those values;
    // moving a check can change its result. The editor form must exist even for an import, since
    // session values and captions are read from it.
    TQuery& nota = MainTable;
    auto& editor = Editor();
    NoteSession& sessao = editor.Sessao;
    auto& cab = editor.Cabecalho;
    const bool inserindo = nota.State() == DataSetState::Insert;
    // A reopening is recognised by the button's caption, ampersand included. Rewording or
    // translating that caption would make reopened notes go through check 7 and everything after
    // the return in 25, which a reopening skips.
    const bool reabrindo = editor.b_conferir_nota.Caption() == "&Reabrir Nota";

    // 1
    if (!nota["IMPORTACAO_BRANTOVA_API"].IsNull())
        Refuse("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o "
               "cadastro de Manutenção Nota Entrada! ",
               Msg::Error);
    // 2
    const QString erroSefaz = Trim(sessao.ErroChaveAcessoSefaz);
    // The SEFAZ situation comes from the session, not from the note, and counts only while a key
    // is filled in. Once the key is emptied, this check lets the note pass.
    if ((erroSefaz == "CANCELADA" || erroSefaz == "NÃO LOCALIZADA") && !Vazio(nota["CHAVE_ACESSO_NFE"]))
        Refuse("Não é permitido gravar essa Nota com a Chave de acesso " + nota["CHAVE_ACESSO_NFE"].AsString() +
                   " pois ela se encontra com a situação " + sessao.ErroChaveAcessoSefaz +
                   ", na SEFAZ! Por favor,verifique! ",
               Msg::Error);
    // 3: a series that is not a number fails with the conversion's own error.
    if (sessao.vNFE_Produtor_Rural == 1 && !Vazio(nota["SERIE"])) {
        // A blank series does not get this far.
        const qint64 serie = nota["SERIE"].AsInteger();
        // Both ends belong to the range: 920 and 969 pass, 919 and 970 are refused.
        if (serie < 920 || serie > 969)
            Refuse("Série de NF-e Produtor Rural fora do invervalo permitido (920 a 969)! Por favor, verifique "
                   "configuração nos Parametros Comerciais, aba Faturamento!",
                   Msg::Error);
    }
    // 4
    if (!NotaGeradaPorImportacao && Vazio(nota[cab.DBEdit1.DataField()]))
        Refuse("Informe o " + cab.Label1.Caption() + " para prosseguir com o cadastro da Nota de Entrada", Msg::Error);
    // 5
    const qint64 repetidas =
        SelectValue(sql::EspecieDivergente, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]},
                                             {"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]},
                                             {"CODIGO_CLIENTE", nota["CODIGO_CLIENTE"]},
                                             {"NOTA_ENTRADA", nota["NOTA_ENTRADA"]},
                                             {"SERIE", nota["SERIE"]},
                                             {"ESPECIE", nota["ESPECIE"]},
                                             {"ORIGEM", nota["ORIGEM"]},
                                             {"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]},
                                             {"ID_PROPRIEDADE_RURAL", nota["ID_PROPRIEDADE_RURAL"]}})
            .AsInteger();
    // A near duplicate is a question and not a refusal: a yes lets the save go on to the next
    // checks, a no aborts it.
    if (repetidas > 0)
        ConfirmOrAbort("Já existe uma Nota Fiscal lançada com os dados informados, divergindo apenas caracteres em "
                       "maiúsculo ou minúsculo no campo \"Espécie\".\rDeseja realmente gravar essa Nota Fiscal?");
    // 6
    const struct {
        // In order: the note's field with the partner's code, the note's field with its name, the
        // table to search, that table's key column, and the refusal. The first and the fourth hold
        // the same text in these rows but name different things, a field of the note and a column
        // of the table.
        const char *codigo, *nome, *tabela, *chave, *mensagem;
    } parceiros[] = {
        {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "talvo_mat.fornecedor", "CODIGO_FORNECEDOR",
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "talvo_fin.cliente", "CODIGO_CLIENTE",
         "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
        {"SEQUENCIAL_TRANSPORTADORA", "RAZAO_SOCIAL", "TALVO_VEN.Transportadora", "SEQUENCIAL_TRANSPORTADORA",
         "Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "},
        {"CODIGO_FUNCIONARIO", "NOME", "TALVO_RH.Funcionario", "CODIGO_FUNCIONARIO",
         "Atenção! Esse Solicitante encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "},
    };
    for (const auto& p : parceiros) {
        // A null code, a zero code or a blank name means that the note has no partner of this
        // kind. A note with a supplier and no client, carrier or requester is therefore checked
        // for its supplier alone.
        if (nota[p.codigo].IsNull() || nota[p.codigo].AsInteger() == 0 || Vazio(nota[p.nome]))
            continue;
        // Whether a partner is active is kept with its entity, so the code is first turned into
        // id_entidade. That lets the four kinds of partner share one test.
        if (!EntidadeAtiva(BuscaCampo(p.tabela, "id_entidade", p.chave, nota[p.codigo].Value())))
            Refuse(p.mensagem, Msg::Error);
    }
    // 7
    if (!reabrindo && Vazio(nota["CODIGO_MODELO_DOCUMENTO"])) {
        // A reopening does not come here, so a stored note without a model can still be reopened.
        // The page is switched first because the refusal below ends the save.
        editor.Abas.PageControl1.SetActivePage(editor.Abas.TabSheetItens);
        RecusaEm("É necessário informar o Modelo do Documento na Aba Dados! ", cab.DBEdtModeloDocumento);
    }
    // 8
    const auto categoria =
        CriaQuery(sql::Categoria, {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    const bool temCategoria = !categoria.IsEmpty();
    if (temCategoria) {
        // A return comes from a client, so the supplier is checked only for the other categories.
        if (categoria["DEVOLUCAO"].AsInteger() != 1) {
            const auto fornecedor = CriaQuery(sql::FornecedorAtivo, {{"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]}});
            if (fornecedor.IsEmpty())
                RecusaEm("Fornecedor inexistente ou inativo!", cab.DBEdit1);
            // The supplier's own way of calculating DIFAL replaces the note's at every save; a
            // supplier without one leaves the note's value as it is.
            if (!Vazio(fornecedor["FORMA_CALCULO_DIFAL"]))
                nota["FORMA_CALCULO_DIFAL"] = fornecedor["FORMA_CALCULO_DIFAL"].Value();
        }
        // Applies to new notes only: one already saved under a category that was deactivated later
        // can still be altered.
        if (categoria["ATIVA"].AsInteger() == 0 && inserindo)
            Refuse("Categoria informada não está ativa!", Msg::Error);
    }
    // 9
    QString cnpjEmitente;
    // Chooses whose document the access key must carry. A rural property comes first, even when a
    // supplier is also filled in; then the supplier; and the client only when there is no supplier
    // code.
    if (!nota["ID_PROPRIEDADE_RURAL"].IsNull())
        cnpjEmitente =
            SelectValue(sql::DocumentoEmitente, {{"ID_PROPRIEDADE_RURAL", nota["ID_PROPRIEDADE_RURAL"]}}).AsString();
    else
        cnpjEmitente =
            nota["CODIGO_FORNECEDOR"].IsNull() ? nota["CGC_CLIENTE"].AsString() : nota["CGC_FORNECEDOR"].AsString();
    // The company's own number goes into the key validation as a second document beside the
    // issuer's. It is read only while Q_Empresa is open with a company chosen.
    const QString cnpjEmpresa = Q_Empresa.Active() && Q_Empresa["CODIGO_EMPRESA"].AsInteger() != 0
                                    ? SomenteDigitos(Q_Empresa["CGC"].AsString())
                                    : QString();
    // 10: the key is cleared only where the model has none to give, or the company prints the note itself. An edit
    // locked for any other reason (a workflow under way) leaves the stored key alone.
    if (ModeloExigeChaveAcesso()) {
        if (Vazio(nota["CHAVE_ACESSO_NFE"]))
            RecusaEm("Para o Modelo de Documento Digitado é Obrigatório Informar a Chave de Acesso!",
                     cab.DBEdit_ChaveAcessoNFe, Msg::Warning);
        // toLongLong() returns 0 for text that it cannot convert, so the flag is needed to tell
        // series "0" from series "A". Blanks around the number are trimmed first: " 12 " gives 12,
        // while "1A" is refused.
        bool numerica = false;
        const qint64 serie = Trim(nota["SERIE"].AsString()).toLongLong(&numerica);
        if (!numerica)
            RecusaEm("Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!", cab.DBEdit3,
                     Msg::Warning);
        const QString uf = nota["UF_CLIENTE_FORNECEDOR"].AsString();
        // The access key holds the state as a number, while the note has its two letters; this row
        // supplies the number.
        const auto estado = CriaQuery(sql::EstadoSefaz, {{"UF", uf}});
        if (estado.IsEmpty())
            Refuse("Estado (" + uf +
                       ") Informado no Cadastro do fornecedor, Não Informado no Cadastro de Estado, Por Favor "
                       "Verifique o Cadastro!",
                   Msg::Warning);
        const qint64 orgao = estado["CODIGO_ORGAO_SEFAZ"].AsInteger();
        // Zero means that no code was registered for the state, and the key could not be compared
        // with it.
        if (orgao == 0)
            Refuse("É Necessário informar o Código do Orgão Sefaz para o Estado " + uf +
                       ", Esse Código deve ser informado no Cadastro de estado!",
                   Msg::Warning);
        // An NF-e key is made of the state code, the year and month of issue, the issuer's
        // document, the model, the series and the number, so each of those values is passed in for
        // comparison. Key and documents are reduced to digits first, because a mask would make
        // equal numbers differ.
        const QString divergencias = ValidaChaveAcesso(SomenteDigitos(nota["CHAVE_ACESSO_NFE"].AsString()),
                                                       {.CodigoUF = orgao,
                                                        .CpfCnpj = SomenteDigitos(cnpjEmitente),
                                                        .OutroCnpj = cnpjEmpresa,
                                                        .Numero = nota["NOTA_ENTRADA"].AsInteger(),
                                                        .Serie = serie,
                                                        .Modelo = nota["CODIGO_MODELO_DOCUMENTO"].AsInteger(),
                                                        .Emissao = nota["DATA_EMISSAO"].AsDateTime()});
        if (!divergencias.isEmpty()) {
            // An import saves with the editor hidden: the divergence is told, and the note kept.
            if (EditorVisivel())
                RecusaEm(divergencias, cab.DBEdit_ChaveAcessoNFe, Msg::Warning);
            // Reached only with the editor hidden, since RecusaEm() does not return.
            Warn(divergencias);
        }
    } else {
        // The model is asked again because a false from ModeloExigeChaveAcesso() may mean only
        // that the field is locked. With an electronic model, a locked field and IMPRIME_NOTA 0
        // the key stays; with IMPRIME_NOTA 1 it is cleared.
        const bool eletronico =
            SelectValue(sql::ModeloEletronico, {{"ID_MODELO_DOCUMENTO_EFD", nota["ID_MODELO_DOCUMENTO_EFD"]}})
                .AsInteger() == 1;
        if (!eletronico || nota["IMPRIME_NOTA"].AsInteger() == 1)
            nota["CHAVE_ACESSO_NFE"].Clear();
    }
    // 11
    if (nota["NOTA_COMPLEMENTO"].AsInteger() == nota["NOTA_ENTRADA"].AsInteger() &&
        nota["SERIE"].AsString() == nota["SERIE_COMPLEMENTO"].AsString())
        Refuse("O N° da NF(" + nota["NOTA_ENTRADA"].AsString() + "/" + nota["SERIE"].AsString() + ")" +
                   " não pode ser igual ao N° da NF Complementar(" + nota["NOTA_COMPLEMENTO"].AsString() + "/" +
                   nota["SERIE_COMPLEMENTO"].AsString() + ")",
               Msg::Warning, ".:: Advertência ::.");
    // 12
    if (ValidaEmissaoCompra(nota["SEQUENCIAL_CATEGORIA_ENTRADA"]) &&
        Existe(sql::OrdemEmitidaDepois,
               {{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}, {"DATA_EMISSAO", nota["DATA_EMISSAO"]}}))
        Refuse("ATENÇÃO: Há orden(s) de compra(s) com a emissão maior que a emissão da nota !", Msg::Error);
    // 13
    if (inserindo && categoria["DEVOLUCAO"].AsInteger() == 1)
        nota["ORIGEM"] = categoria["IMPRIME_NOTA_DEVOLUCAO"].AsInteger() == 1 ? "D" : "M";
    // 14
    const bool solicitaRecepcao = categoria["SOLICITA_NUMERO_RECEPCAO"].AsInteger() == 1;
    if (vFluxoEntrada == "EN" && categoria["DEVOLUCAO"].AsInteger() != 1) {
        // Starts as the note itself, so a category that is not a complement looks for its own
        // reception. The partner is the supplier because returns are excluded by the condition
        // above.
        TRetornoNFOrigem origem{.codigo_empresa = nota["CODIGO_EMPRESA"].Value(),
                                .sequencial_nota_entrada = nota["SEQUENCIAL_NOTA_ENTRADA"].Value(),
                                .cod_cli_for = nota["CODIGO_FORNECEDOR"].Value(),
                                .devolucao = static_cast<int>(categoria["DEVOLUCAO"].AsInteger()),
                                .Nota_Entrada = nota["NOTA_ENTRADA"].Value(),
                                .Serie = nota["SERIE"].AsString(),
                                .Nota_Complemento = nota["NOTA_COMPLEMENTO"].Value(),
                                .Serie_Complemento = nota["SERIE_COMPLEMENTO"].AsString()};
        if (categoria["NOTA_COMPLEMENTO"].AsInteger() == 1)
            origem = BuscaNFOrigem(origem);
        // The reception is searched under the origin's number, series and partner. For note 300
        // complementing note 100, the query is given 100.
        const bool recepcao = Existe(
            sql::RecepcaoDaOrigem,
            {{"NOTA_ENTRADA", origem.Nota_Entrada}, {"SERIE", origem.Serie}, {"COD_CLI_FOR", origem.cod_cli_for}});
        if (categoria["ATUALIZA_ESTOQUE_ENTRADA"].AsString() == "S") {
            if (recepcao && solicitaRecepcao && nota["ID_RECEPCAO_PRODUTO"].IsNull())
                Refuse("Não existe recepção para esta nota. É necessário recepcionar a mercadoria.", Msg::Error);
        } else if (recepcao) {
            // Goods were received for this note, so a category that leaves the stock unchanged
            // contradicts the reception.
            Refuse("A categoria usada é do tipo \"não atualiza estoque entrada\", porém existe recepção para esta "
                   "nota.\rNão é possível gravar a nota.",
                   Msg::Error);
        }
    }
    // Stands outside the block above, so it also holds for returns and for values of vFluxoEntrada
    // other than "EN".
    if (solicitaRecepcao && nota["ID_RECEPCAO_PRODUTO"].IsNull())
        Refuse("A categoria usada esta marcada que Solicita Recepção , porém não existe recepção para esta "
               "nota.\rInforme uma Recepção!",
               Msg::Error);
    // 15
    if (sessao.plano_contas_unificado == 1) {
        // The account's cost objects are read afresh: its only one is filled in, or none when it needs none.
        editor.verifica_conta_contabil(nota["CODIGO_EMPENHO"].Value(), nota);
        // Refers to the query that the call above has just read. That call may also write the
        // note's cost object, so the tests below have to come after it.
        const auto& conta = editor.Q_ContaContabil;
        // An account with cost objects accepts only one of its own.
        if (conta["POSSUI_OBJETO_CUSTO"].AsInteger() >= 1 &&
            !Existe(sql::ObjetoCustoDaConta, {{"CODIGO_OBJETO_CUSTO", nota["CODIGO_OBJETO_CUSTO"]},
                                              {"CODIGO_CONTA_CONTABIL", conta["CODIGO_CONTA_CONTABIL"]}}))
            Refuse("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", Msg::Error);
        // Clears quietly instead of refusing: an account without a cost centre has no use for the
        // object, and the user has nothing to correct.
        if (conta["POSSUI_CENTRO_CUSTO"].AsInteger() == 0 && !nota["CODIGO_OBJETO_CUSTO"].IsNull())
            nota["CODIGO_OBJETO_CUSTO"].Clear();
        // The account must be one of the note's own company; a note without an account skips the
        // test.
        if (!nota["CODIGO_EMPENHO"].IsNull() &&
            !Existe(sql::ContaFinanceiraDaEmpresa,
                    {{"CODIGO_EMPENHO", nota["CODIGO_EMPENHO"]}, {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}}))
            Refuse("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É "
                   "necessário configurá-la no cadastro de Plano de Contas! ",
                   Msg::Error);
    }
    // 16
    const bool devolucao = categoria["DEVOLUCAO"].AsInteger() == 1;
    if (categoria["NOTA_COMPLEMENTO"].AsInteger() == 1 && devolucao) {
        // True only for the save that closes the note: "A" to "F" counts, "F" to "F" does not. An
        // open complement can thus be saved before its origin has been entered, and a closed one
        // is not checked again at later saves.
        const bool fechando = nota["SITUACAO"].AsString() == "F" && nota["SITUACAO"].OldValue().AsString() != "F";
        if (fechando && !Existe(sql::NotaDeOrigem, {{"NOTA_COMPLEMENTO", nota["NOTA_COMPLEMENTO"]},
                                                    {"SERIE_COMPLEMENTO", nota["SERIE_COMPLEMENTO"]},
                                                    {"CODIGO_CLIENTE", nota["CODIGO_CLIENTE"]}}))
            Refuse("A categoria Informada (" + nota["NOME_CATEGORIA"].AsString() +
                       ") é do tipo \"Nota de Complemento\" e necessita da NF de Origem. \rA NF informada (" +
                       nota["NOTA_COMPLEMENTO"].AsString() + "-" + nota["SERIE_COMPLEMENTO"].AsString() +
                       ") não existe.",
                   Msg::Warning, ".:: Advertência ::.");
    }
    // 17: own numbering of outgoing and entry notes must not interleave; the lock lasts until the save ends.
    if (utiliza_nfe == 1 && tipo_ambiente == 1 && nota["ORIGEM"].AsString() == "D" && inserindo)
        ExecSQL(sql::TravaNumeracao);
    // 18
    QString situacaoNfe;
    retornaSituacaoNfe(nota["SEQUENCIAL_NOTA_ENTRADA"].AsFloat(), situacaoNfe);
    // A cancelled NF-e forces the note to be cancelled as well. It works one way only: no other
    // situation of the NF-e changes the note here.
    if (situacaoNfe == "C" && nota["SITUACAO"].AsString() != "C")
        nota["SITUACAO"] = "C";
    // 19
    if (inserindo && nota["IMPRIME_NOTA"].AsInteger() == 1) {
        // A return takes "DS" even where vNFE_Produtor_Rural is 1; that setting only decides
        // between "NEP" and "NE" for the rest.
        const QString tipo = devolucao ? "DS" : sessao.vNFE_Produtor_Rural == 1 ? "NEP" : "NE";
        editor.Q_NumeroNFe.Reopen({{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}, {"TIPO_NOTA", tipo}});
        // A note that the company prints takes its number here, over whatever was typed, and only
        // at its first save, so later saves keep it. It comes after check 17 so that, where that
        // lock applies, it is already held when the number is read.
        nota["NOTA_ENTRADA"] = editor.Q_NumeroNFe["NUMERO_NOTA"].Value();
    }
    // 20
    if (categoria["EXIGE_ORDEM_COMPRA_ANIMAIS"].AsInteger() == 1 && sessao.valida_ordem_compra_animais) {
        // A query that is already open is used as it stands; it is opened here only if nothing has
        // opened it for this note before.
        if (!editor.qryOrdCompAnimais.Active())
            editor.qryOrdCompAnimais.Reopen({{"SEQUENCIAL_NOTA_ENTRADA", nota["SEQUENCIAL_NOTA_ENTRADA"]}});
        if (editor.qryOrdCompAnimais.IsEmpty())
            Refuse("A Categoria informada exige que seja informada ao menos uma ordem de compra de animais!!",
                   Msg::Error);
    }
    // 21
    if (nota["VALOR_TOTAL"].AsCurrency() < Currency())
        Refuse("O valor total não pode ser negativo! Por favor, verifique se já foi informado o valor total dos "
               "Produtos ou dos Serviços ou se o valor do desconto não está deixando o total da nota com valor "
               "Negativo!",
               Msg::Warning);
    // 22
    if (Q_ConfigTalvo.Active() && Q_ConfigTalvo["CODIGO_PAIS_EMPRESA"].AsInteger() == 5860 &&
        !Vazio(nota["NUMERO_TIMBRADO"])) {
        const auto timbrado = CriaQuery(sql::Timbrado, {{"NUMERO_TIMBRADO", nota["NUMERO_TIMBRADO"]},
                                                        {"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]},
                                                        {"CODIGO_CLIENTE", nota["CODIGO_CLIENTE"]}});
        // The number must be registered for the note's own partner, as both partner codes go into
        // the search.
        if (timbrado.IsEmpty())
            Refuse("Número Timbrado inválido ou não cadastrado! Por favor, verifique!", Msg::Error);
        // The registration decides: its id and expiry date replace whatever the note held in these
        // two fields.
        nota["ID_CONTROLE_TIMBRADO"] = timbrado["ID_CONTROLE_TIMBRADO"].Value();
        nota["DATA_VALIDADE"] = timbrado["DATA_VALIDADE"].Value();
    }
    // 23
    if (sessao.contrato_despesa == 1 && !nota["ID_CONTRATO"].IsNull() &&
        nota["VENCIMENTO_PARCELA"].AsDateTime() < nota["DATA_ENTRADA"].AsDateTime())
        Refuse("Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título "
               "do contrato!",
               Msg::Error);
    // 24
    const auto permitida =
        CriaQuery(sql::CategoriaPermitida, {{"SEQUENCIAL_CATEGORIA_ENTRADA", nota["SEQUENCIAL_CATEGORIA_ENTRADA"]}});
    // The permission is checked on reopening too, since the early return for a reopened note comes
    // after it.
    if (permitida.IsEmpty())
        Refuse("Usuário não possui permissão para a Categoria escolhida! Por favor, verifique!", Msg::Error);
    const bool recepcaoFisica = permitida["POSSUI_RECEPCAO_FISICA"].AsInteger() == 1;
    // 25
    if (reabrindo)
        return;
    if (recepcaoFisica) {
        // Reached only when the note is not being reopened. Without a physical reception on record
        // there is no date to compare, and the save goes on.
        const auto fisica = CriaQuery(sql::RecepcaoFisica, {{"NOTA_ENTRADA", nota["NOTA_ENTRADA"]},
                                                            {"SERIE", nota["SERIE"]},
                                                            {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]},
                                                            {"CODIGO_FORNECEDOR", nota["CODIGO_FORNECEDOR"]}});
        if (!fisica.IsEmpty() && fisica["DATA_RECEPCAO"].AsDateTime() != nota["DATA_ENTRADA"].AsDateTime()) {
            const QString numero = fisica["ID_RECEPCAO_PRODUTO"].AsString();
            const QString data = FormatDateTime("dd/mm/yyyy", fisica["DATA_RECEPCAO"].AsDateTime());
            // Moving the entry date cannot cure goods received before the note was issued, so that
            // case is refused outright. With reception on the 10th and entry on the 12th, an issue
            // on the 11th is refused, while an issue on the 9th leads to the question below.
            if (nota["DATA_EMISSAO"].AsDateTime() > fisica["DATA_RECEPCAO"].AsDateTime())
                Refuse("Atenção! Existem problemas com a Data Emissão e Entrada da Nota. A Data Emissão da Nota está "
                       "maior que a Data da Recepção Física das mercadorias! Recepção Física no. " +
                           numero + " feita na data: " + data + "! Verifique!",
                       Msg::Warning);
            // A no aborts the save, so the two dates cannot be stored apart; a yes takes the
            // reception's date as the entry date.
            if (!Confirm("Atenção! A Data Entrada da Nota está diferente da Data da Recepção Física das mercadorias! "
                         "Recepção Física no. " +
                             numero + " feita na data: " + data + "! Deseja atualizar a Data Entrada da Nota? (S/N)",
                         Msg::Information))
                Abort();
            nota["DATA_ENTRADA"] = fisica["DATA_RECEPCAO"].Value();
        }
    }
    const bool frete = IsOneOf(nota["CODIGO_MODELO_DOCUMENTO"].AsString(), {"57", "63", "67"});
    // Looks at the situation before this save, so the save that closes a note is still checked. A
    // note that was already closed can be saved without the two towns.
    if (frete && (inserindo || nota["SITUACAO"].OldValue().AsString() != "F")) {
        if (nota["ORIGEM_FRETE"].IsNull())
            Refuse("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município Origem. "
                   "Por favor, verifique!",
                   Msg::Error);
        if (nota["DESTINO_FRETE"].IsNull())
            Refuse("Atenção! Para os Modelos Documento 57, 63 e 67 é obrigatório informar o campo Município "
                   "Destino. Por favor, verifique!",
                   Msg::Error);
    }
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost()
{
    TQuery& nota = MainTable;
    // A saved note keeps its company and category.
    if (F_Nota_Entrada_Detalhe_Novo) {
        auto& cab = Editor().Cabecalho;
        // Each lock depends on its own field, so a note saved without a category can still be
        // given one.
        if (!nota["SEQUENCIAL_CATEGORIA_ENTRADA"].IsNull()) {
            cab.DBEdit28.SetEnabled(false);
            cab.DBEdit28.SetColor(Color::Locked);
            cab.b_categoria.SetEnabled(false);
        }
        if (!nota["CODIGO_EMPRESA"].IsNull()) {
            cab.DBEdit5.SetEnabled(false);
            cab.DBEdit5.SetColor(Color::Locked);
            cab.b_empresa.SetEnabled(false);
        }
    }
    // Runs after each save that leaves such a note closed, not only after the one that closes it,
    // so the statement has to bear being repeated.
    if (nota["DESCRICAO_SITUACAO"].AsString() == "FECHADA" && nota["IMPRIME_NOTA"].AsInteger() == 0 &&
        !nota["ID_BOLETIM_OCORRENCIA_DEV"].IsNull())
        ExecSQL(sql::BoletimInformado, {{"id_boletim_ocorrencia_dev", nota["ID_BOLETIM_OCORRENCIA_DEV"]}});
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete()
{
    // The refusal comes before the row is touched, so the note and its purchase order both stay.
    if (Existe(sql::PossuiOrdemCompra, {{"sequencial_nota_entrada", MainTable["SEQUENCIAL_NOTA_ENTRADA"]}}))
        Refuse("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A ORDEM DE COMPRA ANTES DE "
               "EXCLUIR A NOTA",
               Msg::Error);
}

// Gives its result through the second parameter: the stored situation, or "D" when the note has no
// NF-e. Q_Nota_EntradaBeforePost acts only on "C", so a note without an NF-e is left as it is.
void TF_Nota_Entrada_Novo::retornaSituacaoNfe(double sequencialNotaEntrada, QString& situacao)
{
    const auto nfe = CriaQuery(sql::SituacaoNfe, {{"SEQUENCIAL_NOTA_ENTRADA", sequencialNotaEntrada}});
    situacao = nfe.IsEmpty() ? QString("D") : nfe["SITUACAO"].AsString();
}
