/*
 * Collects the recipients, sender, text and files of an e-mail notification and turns each marked
 * recipient row into one message for the queue. gerenciarNotificacoes sets the process, table and
 * company and fills the grid, so it has to run before a send, which reads them. On send the marked
 * rows become a list that is validated, has its addresses stored and then goes to notificar.
 * Attachments are held twice: listaAnexos is what gets sent and Q_Anexos only shows it, so both
 * must change together while the dialog is open.
 */
#include "finance/receivables/boletos/U_Notify.h"

#include <QFileInfo>

TF_Notify::TF_Notify() : TF_Single_Form5("Notificação")
{
    Arrange();
    AddButtons({btnEnviar});
    btnEnviar.OnClick = {this, &TF_Notify::btnEnviarClick};
    btnEmailDestinatario.OnClick = {this, &TF_Notify::btnEmailDestinatarioClick};
    btnLocalizarAssunto.OnClick = {this, &TF_Notify::btnLocalizarAssuntoClick};
    edtAssunto.SetLookupButton(btnLocalizarAssunto);
    btnAnexarArquivo.OnClick = {this, &TF_Notify::btnAnexarArquivoClick};
    btnRemoverAnexo.OnClick = {this, &TF_Notify::btnRemoverAnexoClick};
    lvAnexos.OnDblClick = {this, &TF_Notify::lvAnexosDblClick};
    b_SelecionarTodos.OnClick = {this, &TF_Notify::b_SelecionarTodosClick};
    b_DesmarcarTodos.OnClick = {this, &TF_Notify::b_DesmarcarTodosClick};
    b_InverterSelecao.OnClick = {this, &TF_Notify::b_InverterSelecaoClick};
    // FormShow empties and refills Q_Anexos without opening it, so the table has to be open before
    // the first show.
    Q_Anexos.Open();
    Q_Destinatario.Open();
}

QString TF_Notify::TipoEmail() const
{
    // The same code selects the addresses put in the grid and labels those stored on send, so an
    // address typed for process 1 is kept as "FI" and offered again for that process.
    return idProcesso == 1 ? "FI" : idProcesso == 2 ? "CP" : "PE";
}

void TF_Notify::FormShow()
{
    TF_Single_Form5::FormShow();
    // adicionarAnexo changes only listaAnexos, so files attached before the dialog is shown get
    // their rows here. Emptying first keeps a second show from listing them twice.
    Q_Anexos.EmptyTable();
    for (const TAnexo& anexo : listaAnexos)
        Q_Anexos.AppendRecord({{"ARQUIVO", anexo.nomeArquivo}, {"TAMANHO", anexo.tamanhoArquivo}});
}

void TF_Notify::gerenciarNotificacoes(int idTipoProcesso, const QString& tabela,
                                      const std::vector<TEntidade>& ListaEntidade, const Variant& vCodigoEmpresa,
                                      bool vExibiListaAnexos)
{
    // Set before the grid is filled, because alimentarGridDestinatario picks the address type from
    // it. listaAnexos is left as it is, so files added before this call stay attached.
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;
    pnlAnexos.SetVisible(vExibiListaAnexos);
    Q_Destinatario.Close();
    Q_Destinatario.Open();
    Q_Remetente.Reopen({{"PROCESSO", idProcesso}, {"USUARIO", Trim(UsuarioBanco())}});
    cbRemetente.SetKeyValue(Q_Remetente.IsEmpty() ? Variant() : Q_Remetente["REMETENTE_DEFAULT"].Value());
    alimentarGridDestinatario(ListaEntidade);
    // Keyed by the entity's id as text, the same form in which alimentarListaNotificacoes looks it
    // up. If an id comes twice, the later entry's tags win.
    ListaEntidades.clear();
    for (const TEntidade& entidade : ListaEntidade)
        ListaEntidades[entidade.idEntidade.AsString()] = entidade;
}

void TF_Notify::alimentarGridDestinatario(const std::vector<TEntidade>& lista)
{
    // Only the finance and purchase processes have addresses of their own; another starts with none.
    const bool preenche = idProcesso == 1 || idProcesso == 2;
    const QString tipo = TipoEmail();
    for (const TEntidade& entidade : lista) {
        auto emails = CriaQuery(sql::EmailsEntidade, {{"ENTIDADE", entidade.idEntidade}});
        // An entity for which the query finds nothing gets no row and so no notification. One that
        // has rows but no address of this type still appears, with an empty e-mail that the user
        // can fill in.
        if (emails.IsEmpty())
            continue;
        // For process 1, rows "FI" a, "CP" b and "FI" c give "a;c".
        QStringList enderecos;
        for (TDataSet& email : emails)
            if (preenche && email["TIPO_MAIL"].AsString() == tipo && !email["EMAIL"].IsNull())
                enderecos << email["EMAIL"].AsString();
        // The loop has moved through the rows; the entity's id, code and name are read from the
        // first one.
        emails.First();
        Q_Destinatario.AppendRecord({{"SELECIONADO", 1},
                                     {"ID_ENTIDADE", emails["ID_ENTIDADE"].Value()},
                                     {"CODIGO_CLIENTE", emails["CODIGO_ENTIDADE"].Value()},
                                     {"RAZAO_SOCIAL", emails["RAZAO_SOCIAL"].Value()},
                                     {"EMAIL", enderecos.join(";")}});
    }
    Q_Destinatario.First();
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, qint64 idEntidade)
{
    // Only the name without folder is compared, and case counts: two files called nota.pdf from
    // different folders clash, while Nota.pdf and nota.pdf do not. The name must stay unique
    // because removal and opening find the file by it.
    for (const TAnexo& existente : listaAnexos)
        if (existente.nomeArquivo == anexo.nomeArquivo) {
            Warn("ATENÇÃO: O Arquivo \" " + anexo.nomeArquivo + "\" já foi anexado. Por favor verifique.");
            return false;
        }
    TAnexo copia = anexo;
    // The entity given by the caller replaces the one that the attachment carried.
    copia.idEntidade = idEntidade;
    listaAnexos.push_back(copia);
    return true;
}

void TF_Notify::removerAnexo(const QString& arquivo)
{
    std::erase_if(listaAnexos, [&](const TAnexo& anexo) { return anexo.nomeArquivo == arquivo; });
}

void TF_Notify::Marca(const std::function<int(int)>& marca)
{
    // An edit still open in the grid is posted first, so that what the user typed is kept before
    // the walk edits each row in turn.
    if (Q_Destinatario.Editing())
        Q_Destinatario.Post();
    grdDestinatario.ForEachRow([&] {
        Q_Destinatario.Edit();
        Q_Destinatario["SELECIONADO"] = marca(Q_Destinatario["SELECIONADO"].AsInteger());
        Q_Destinatario.Post();
    });
}

void TF_Notify::b_SelecionarTodosClick()
{
    Marca([](int) { return 1; });
}

void TF_Notify::b_DesmarcarTodosClick()
{
    Marca([](int) { return 0; });
}

void TF_Notify::b_InverterSelecaoClick()
{
    // A mark other than 1 counts as unmarked and becomes 1.
    Marca([](int marca) { return marca == 1 ? 0 : 1; });
}

void TF_Notify::btnEmailDestinatarioClick()
{
    if (Q_Destinatario.IsEmpty())
        return;
    const Variant email = Pesquisar({.Sql = sql::PesquisaEmails,
                                     .Values = {{"CODIGO", Q_Destinatario["CODIGO_CLIENTE"].Value()},
                                                {"TIPO", idProcesso == 1 || idProcesso == 2 ? TipoEmail() : "TODOS"}}});
    if (email.IsNull())
        return;
    const QString atual = Q_Destinatario["EMAIL"].AsString();
    Q_Destinatario.Edit();
    // The chosen address is joined to those already there with ";", the separator at which
    // GravaEmailsEntidade splits them again. A blank field takes the address alone, without a
    // leading ";".
    Q_Destinatario["EMAIL"] = Trim(atual).isEmpty() ? email.AsString() : atual + ";" + email.AsString();
    Q_Destinatario.Post();
}

void TF_Notify::btnLocalizarAssuntoClick()
{
    const Variant texto = Pesquisar({.Sql = sql::PesquisaTextos, .Values = {{"PROCESSO", idProcesso}}});
    if (texto.IsNull())
        return;
    // The search yields only the key of the text; subject and message are then fetched by that key
    // within the current process.
    const QString processo = "ID_PROCESSO_NOTIFICACAO = " + QString::number(idProcesso);
    edtAssunto.SetText(BuscaCampo("TALVO.AUTO_TEXTO", "ASSUNTO", "ID_AUTO_TEXTO", texto, processo).AsString());
    meMensagens.Add(BuscaCampo("TALVO.AUTO_TEXTO", "MENSAGEM", "ID_AUTO_TEXTO", texto, processo).AsString());
}

void TF_Notify::btnAnexarArquivoClick()
{
    const auto arquivo = AskFileToOpen({.filter = "Todos|*.*"});
    // A cancelled dialog or a path that does not exist ends here without a message.
    if (!arquivo || !QFileInfo::exists(*arquivo))
        return;
    const TAnexo anexo{QFileInfo(*arquivo).fileName(), *arquivo, getTamanhoArquivoFormatado(*arquivo), 0};
    // The grid gets its row only when the list accepted the file, so a refused duplicate shows up
    // in neither.
    if (adicionarAnexo(anexo, 0))
        Q_Anexos.AppendRecord({{"ARQUIVO", anexo.nomeArquivo}, {"TAMANHO", anexo.tamanhoArquivo}});
}

void TF_Notify::btnRemoverAnexoClick()
{
    if (Q_Anexos.IsEmpty())
        return;
    // The name has to be read before the row is deleted, since afterwards the current row is
    // another one or none.
    removerAnexo(Q_Anexos["ARQUIVO"].AsString());
    Q_Anexos.Delete();
}

void TF_Notify::lvAnexosDblClick()
{
    if (Q_Anexos.IsEmpty())
        return;
    // The grid holds no path, so it is taken from the list, where at most one entry has this name.
    for (const TAnexo& anexo : listaAnexos)
        if (anexo.nomeArquivo == Q_Anexos["ARQUIVO"].AsString())
            AbreArquivo(anexo.caminhoArquivo);
}

std::vector<TNotificacoes> TF_Notify::alimentarListaNotificacoes()
{
    std::vector<TNotificacoes> lista;
    for (TDataSet& destinatario : Q_Destinatario) {
        if (destinatario["SELECIONADO"].AsInteger() != 1)
            continue;
        TNotificacoes notificacao;
        notificacao.assunto = edtAssunto.Text();
        notificacao.mensagem = meMensagens.Text();
        notificacao.remetente = cbRemetente.KeyValue().AsString();
        notificacao.destinatario = destinatario["EMAIL"].AsString();
        notificacao.tabela = vTabela;
        notificacao.chave = destinatario["ID_ENTIDADE"].Value();
        notificacao.nome = destinatario["RAZAO_SOCIAL"].AsString();
        notificacao.idProcesso = idProcesso;
        notificacao.codigoEmpresa = codigoEmpresa;
        // Every notification carries the whole list, including files tied to one entity by
        // idEntidade; no selection is made here.
        notificacao.ListaAnexos = listaAnexos;
        // A recipient without stored tags still gets its entity id, with an empty tag list.
        if (auto entidade = ListaEntidades.find(destinatario["ID_ENTIDADE"].AsString());
            entidade != ListaEntidades.end())
            notificacao.Entidade = entidade->second;
        else
            notificacao.Entidade.idEntidade = destinatario["ID_ENTIDADE"].Value();
        lista.push_back(std::move(notificacao));
    }
    return lista;
}

void TF_Notify::GravaEmailsEntidade(const std::vector<TNotificacoes>& lista)
{
    const QString tipo = TipoEmail();
    for (const TNotificacoes& notificacao : lista) {
        QString texto = Trim(notificacao.destinatario);
        texto.remove('\r').remove('\n');
        // Only ";" separates addresses. The text "a; b" is split into "a", " b" and an empty part,
        // which is skipped after trimming.
        for (const QString& parte : (texto + ";").split(';')) {
            const QString email = Trim(parte);
            if (email.isEmpty())
                continue;
            const NamedValues valores{{"ENTIDADE", notificacao.chave}, {"TIPO", tipo}, {"EMAIL", email}};
            try {
                // An address already stored for this entity and type is not written again. The try
                // covers a single address, so one failure does not keep the others from being
                // stored.
                if (!Existe(sql::EmailJaGravado, valores))
                    ExecSQL(sql::GravaEmail, valores);
            } catch (const Exception&) {
                // The address is only remembered for the next time; the notification does not depend on it.
            }
        }
    }
}

void TF_Notify::btnEnviarClick()
{
    if (!Confirm("Deseja Enviar as Notificações?"))
        return;
    // An address or mark still being edited must be posted, or the rows read below would lack it.
    if (Q_Destinatario.Editing())
        Q_Destinatario.Post();
    bool marcado = false;
    for (TDataSet& destinatario : Q_Destinatario)
        marcado = marcado || destinatario["SELECIONADO"].AsInteger() == 1;
    if (!marcado) {
        Warn("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.");
        return;
    }
    try {
        std::vector<TNotificacoes> listaNotificacoes = alimentarListaNotificacoes();
        // No address is stored and nothing is queued unless the whole list passes, so one bad
        // recipient holds back the others too.
        if (validarListaDeEmail(listaNotificacoes)) {
            GravaEmailsEntidade(listaNotificacoes);
            // Each failure has been shown as it happened; success is claimed only when every one was queued.
            if (notificar(listaNotificacoes))
                Inform("Notificações Geradas com Sucesso!");
        }
    } catch (const EAbort&) {
        // A silent abort is passed on without the error message that the next handler shows.
        throw;
    } catch (const Exception& e) {
        ShowError("Erro: " + e.Message());
        return;
    }
    B_SairClick();
}
