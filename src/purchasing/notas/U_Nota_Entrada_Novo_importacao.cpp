// The tab of the documents that the authority reports for the company: marks, ignoring, the forced download and the
// generation of an incoming invoice from a document's stored XML.
#include "purchasing/notas/U_Nota_Entrada_Novo.h"

#include "frame/Consultas.h"
#include "frame/Controles.h"
#include "platform/ui/Application.h"

#include "purchasing/notas/importacao/U_Dados_XML_Novo.h"
#include "purchasing/notas/importacao/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include <QScopeGuard>

#include "purchasing/notas/U_Nota_Entrada_Novo_importacao.sql.h"

using sql = U_Nota_Entrada_Novo_importacao_sql;

namespace {

// Accepts the event as a digit or as letters, since both forms occur in the column. PintaDocumento
// gives four of these codes a colour of their own; "X" is refused here but has no branch there.
bool EventoRecusado(const QString& evento)
{
    return IsOneOf(evento, {"3", "4", "DO", "OR", "X"});
}

/// What the user does to have the document's XML: the authority hands a recipient the whole NF-e only once the
/// recipient has manifested on it, and the forced download asks for it again.
QString ComoObterXml(const QString& especie, const QString& manifesto)
{
    // Starts in lower case because it ends both sentences below.
    const QString baixa =
        "clique em \"Forçar importação do XML\" com o documento posicionado e gere a entrada de novo.";
    // A CT-e, or a document whose manifestation is anything but "Não", goes straight to the forced
    // download. An NF-e with "Não" has to be manifested first, so it gets the longer advice.
    if (especie == "CTE" || manifesto != "Não")
        return "Para obter o XML, " + baixa;
    return "Para obter o XML, marque o documento, clique em \"Manifestação\" e envie \"Conhecimento da Operação\" "
           "(ou \"Confirmação da Operação\"); depois " +
           baixa;
}

} // namespace

// Connects the tab's buttons, query and grid. It has to run before the tab is used, because the
// dialog that DadosXML1 opens is created here too.
void TF_Nota_Entrada_Novo::LigaImportacaoXml()
{
    b_importa_nota.OnClick = {this, &TF_Nota_Entrada_Novo::b_importa_notaClick};
    b_SelecionarTodos.OnClick = [this] { MarcaTodos(1); };
    b_DesmarcarTodos.OnClick = [this] { MarcaTodos(0); };
    b_InverterSelecao.OnClick = [this] { InverteSelecao(); };
    btnIgnorarImportacao.OnClick = [this] { IgnoraImportacao(true); };
    btnDesfazerIgnorarImportacao.OnClick = [this] { IgnoraImportacao(false); };
    btnForcarDownloadXML.OnClick = {this, &TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick};
    // The source dialog lives with the list, which keeps the folder of its last CT-e until then.
    F_Dados_XML_Novo.Create(*this);
    DadosXML1.OnClick = [this] {
        telaChamadaNotaEntrada = true;
        // The guard lowers the flag when the dialog closes and also when the import throws;
        // otherwise the flag would stay up for whatever runs next.
        const auto fim = qScopeGuard([this] { telaChamadaNotaEntrada = false; });
        F_Dados_XML_Novo->ImportaXML(EmpresaDaLista());
    };
    // As on the notes tab, an empty list has nothing to export.
    btnExportaExcel.OnClick = [this] {
        if (Q_ImportaXML.Active() && !Q_ImportaXML.IsEmpty())
            ExportaGridExcel(grd_ImportacaoXml);
    };
    cbExibiDocumentosImportacaoXmllgnorada.OnClick = [this] {
        B_LocalizaClick();
        // Just one of the two buttons shows at a time: ignore in the ordinary list, undo in the
        // list of ignored documents.
        const bool ignorados = cbExibiDocumentosImportacaoXmllgnorada.Checked();
        btnIgnorarImportacao.SetVisible(!ignorados);
        btnDesfazerIgnorarImportacao.SetVisible(ignorados);
    };
    // Runs on opening and on scrolling, so that the button follows the current row after a search
    // as well as after a move. The test for an empty list comes first because there is then no row
    // whose XML column could be read.
    const auto habilitaDownload = [this] {
        btnForcarDownloadXML.SetEnabled(!Q_ImportaXML.IsEmpty() && Q_ImportaXML["XML"].AsString() == "Não");
    };
    Q_ImportaXML.AfterOpen = habilitaDownload;
    Q_ImportaXML.AfterScroll = habilitaDownload;
    grd_ImportacaoXml["Check"].OnChange = [this] { ValidaEspecieSelecionada(Q_ImportaXML["ESPECIE"].AsString()); };
    grd_ImportacaoXml.OnDrawCell = [this](GridCell& cell) { PintaDocumento(cell); };
}

// The colours come from the labels of the legend, so a change there changes the rows too. The
// conditions are tried from top to bottom and the first match wins; the last one, without the XML
// column, catches what the narrower ones above have left.
void TF_Nota_Entrada_Novo::PintaDocumento(GridCell& cell) const
{
    const QString mde = cell["MDE"].AsString(), xml = cell["XML"].AsString();
    const QString evento = cell["EVENTO"].AsString();
    const QString ciencia = cell["CIENCIAOPERACAO_CONFIRMADA"].AsString();
    // Black stays where no condition matches, such as a document with its XML but without a
    // manifestation.
    cell.color = Color::Black;
    // A manifested document's cell opens its history; the cell has one hint, the button's where it shows.
    if (cell.column.FieldName() == "MDEDESCRICAO") {
        cell.button = mde == "Sim" || mde == "Sim/Confirmado";
        cell.hint = cell.button ? "Histórico de Manifesto" : "Clique aqui para visualizar os Detalhes da Manifestação";
    }
    // A document that is not authorised is struck out and gets no colour, whatever its
    // manifestation.
    if (cell["SITUACAO"].AsString().toUpper() != "AUTORIZADA")
        cell.struckOut = true;
    else if (mde == "Não" && xml == "Não" && ciencia == "N")
        cell.color = lbPendente.FontColor();
    else if (mde == "Sim" && xml == "Não" && IsOneOf(evento, {"2", "CC"}) && ciencia == "S")
        cell.color = lbManifestado.FontColor();
    else if (mde == "Sim/Confirmado" && xml == "Não" && IsOneOf(evento, {"1", "CO"}) && ciencia == "S")
        cell.color = lbManifestadoConfirmado.FontColor();
    else if (mde == "Sim" && xml == "Não" && IsOneOf(evento, {"3", "4", "DO", "OR"}) && ciencia == "S")
        cell.color = lbManifestadoDesconhecimento.FontColor();
    else if (IsOneOf(mde, {"Sim", "Sim/Confirmado"}) && xml == "Sim" && ciencia == "S")
        cell.color = lbXmlBaixado.FontColor();
    else if (IsOneOf(mde, {"Sim", "Sim/Confirmado"}) && ciencia == "N")
        cell.color = lbPendente.FontColor();
    MarcaLinhaAtual(cell, Q_ImportaXML, "ID_MDECONSULTARETORNO");
}

// Handles the waiting window messages so that the line appears while a long import is still
// running. Other pending events may run at that moment too, so callers should have their state in
// order before they log.
void TF_Nota_Entrada_Novo::RegistraResultado(const QString& texto, Color cor)
{
    redtResultado.Add(texto, cor);
    Application::ProcessMessages();
}

// Counts over the grid's rows and not by moving through the query, so the current record stays
// where it is. Each comparison adds 1 or 0.
int TF_Nota_Entrada_Novo::QtdeSelecionadas()
{
    int marcadas = 0;
    for (const GridRow& row : grd_ImportacaoXml.Rows())
        marcadas += row["Check"].AsInteger() == 1;
    return marcadas;
}

// Only authorised documents count for an import. With three rows marked and one of them authorised
// the result is 1, and b_importa_notaClick goes on with that one.
int TF_Nota_Entrada_Novo::QtdeSelecionadasAutorizadas()
{
    int marcadas = 0;
    for (const GridRow& row : grd_ImportacaoXml.Rows())
        marcadas += row["Check"].AsInteger() == 1 && row["SITUACAO"].AsString() == "AUTORIZADA";
    return marcadas;
}

// Compares the kind of the row just changed with the other marked rows. With an NF-e marked and a
// CT-e marked next, the loop meets the NF-e, takes the mark off the CT-e, which is still the
// current row, and aborts.
void TF_Nota_Entrada_Novo::ValidaEspecieSelecionada(const QString& especie)
{
    for (const GridRow& row : grd_ImportacaoXml.Rows()) {
        if (row["Check"].AsInteger() != 1 || row["ESPECIE"].AsString() == especie)
            continue;
        RegistraResultado("Não é permitido selecionar NF-e e CTe simultaneamente!", Color::Red);
        // The grid may already have put the row in edit mode, and Edit() is called only if it has
        // not.
        if (!Q_ImportaXML.Editing())
            Q_ImportaXML.Edit();
        Q_ImportaXML["Check"] = 0;
        // The cleared mark has to be posted before the Abort(), which leaves the method at once.
        Q_ImportaXML.Post();
        Abort();
    }
}

void TF_Nota_Entrada_Novo::MarcaTodos(int valor)
{
    MarcaLinhas([valor](int) { return valor; });
}

void TF_Nota_Entrada_Novo::InverteSelecao()
{
    // A value other than 1 counts as unmarked and becomes 1.
    MarcaLinhas([](int marca) { return marca == 1 ? 0 : 1; });
}

// Passes each row's mark through the given function and stores the answer; MarcaTodos and
// InverteSelecao differ only in that function.
void TF_Nota_Entrada_Novo::MarcaLinhas(const std::function<int(int)>& marca)
{
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    // The position can be restored by number because the loop neither adds nor removes rows. The
    // controls stay disabled until the old row is current again, so the grid does not scroll along
    // with the loop.
    const int atual = Q_ImportaXML.RecNo();
    Q_ImportaXML.DisableControls();
    Q_ImportaXML.First();
    while (!Q_ImportaXML.Eof()) {
        Q_ImportaXML.Edit();
        Q_ImportaXML["Check"] = marca(int(Q_ImportaXML["Check"].AsInteger()));
        Q_ImportaXML.Post();
        Q_ImportaXML.Next();
    }
    Q_ImportaXML.SetRecNo(atual);
    Q_ImportaXML.EnableControls();
}

// Works on the current row, whichever rows are marked.
void TF_Nota_Entrada_Novo::IgnoraImportacao(bool ignorar)
{
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    const QString pergunta = ignorar ? "Deseja realmente marcar esse documento como \"Importação de XML ignorada\"?"
                                     : "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?";
    if (!Confirm(pergunta))
        return;
    ExecSQL(sql::IgnoraImportacao, {{"IGNORAR_IMPORTACAO", ignorar ? 1 : 0},
                                    {"ID_MDECONSULTARETORNO", Q_ImportaXML["ID_MDECONSULTARETORNO"].Value()}});
    // The list is searched again because the document's flag has changed in the database, not in
    // the open query.
    B_LocalizaClick();
}

void TF_Nota_Entrada_Novo::btnForcarDownloadXMLClick()
{
    if (!Q_ImportaXML.Active() || Q_ImportaXML.IsEmpty())
        return;
    TQuery& q = Q_ImportaXML;
    // Copied now because the search below reloads the query, and the key is then needed to find
    // the document again.
    const QString chave = q["CHAVE"].AsString();
    {
        // The block keeps the controls frozen during the call, the search and the return to the
        // row; leaving it releases them, also when one of these throws.
        const DisabledControls congelada{q};
        ExecSQL(sql::ExportaXml, {{"PN_CODIGO_EMPRESA", q["CODIGO_EMPRESA"].AsFloat()},
                                  {"PV_TIPO_CONSULTA", q["ESPECIE"].AsString()},
                                  {"PV_DHEMI", q["DTEMISSAO"].Value()},
                                  {"PV_NNF", q["NNF"].AsString()},
                                  {"PV_CHAVE", chave},
                                  {"PV_NSU", q["NSU"].AsString()},
                                  {"PV_HANDLE", q["HANDLE"].AsString()}});
        B_LocalizaClick();
        q.Locate({{"CHAVE", chave}});
    }
    // The document may have dropped out of the list after the search; then there is no row to
    // report on.
    if (!q.Locate({{"CHAVE", chave}}))
        return;
    // The freshly read column shows whether the XML arrived.
    if (q["XML"].AsString() == "Não")
        Warn("Arquivo de importação não disponivel no eDoc no momento.");
    else
        RegistraResultado("XML baixado do eDoc. Chave de acesso: " + chave, Color::Black);
}

// Reads the e-Doc settings and builds ServerURL from them. Missing settings raise an exception
// before ServerURL is changed.
void TF_Nota_Entrada_Novo::CarregaParametrosXml()
{
    Q_ParametrosEDoc.Reopen();
    const std::pair<const char*, const char*> obrigatorios[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    bool completo = true;
    // The loop does not stop at the first gap, so the log names all the missing settings at once.
    for (auto [coluna, texto] : obrigatorios)
        if (Q_ParametrosEDoc[coluna].IsNull()) {
            RegistraResultado(texto, Color::Red);
            completo = false;
        }
    e_delimitador = Q_ParametrosEDoc["EDOC_DELIMITADOR"].AsString();
    if (e_delimitador.isEmpty())
        e_delimitador = "|";
    const QString cnpj = Q_ParametrosEDoc["CNPJ"].AsString();
    if (!completo)
        Raise("Atenção! Host não configurado para CNPJ " + cnpj);
    const QString host = Q_ParametrosEDoc["XML_HOST"].AsString(), porta = Q_ParametrosEDoc["XML_PORTA"].AsString();
    ServerURL = (host.trimmed().startsWith("http") ? host : "http://" + host) + ":" + porta;
    RegistraResultado("Conectado no e-Doc (" + ServerURL + "). CNPJ: " + cnpj, Color::Black);
}

void TF_Nota_Entrada_Novo::b_importa_notaClick()
{
    const int marcadas = QtdeSelecionadasAutorizadas();
    if (marcadas == 0) {
        RegistraResultado("Nenhuma nota foi selecionada para gerar a entrada!", Color::Red);
        return;
    }
    if (marcadas > 1) {
        const QString texto = "Não é permitido selecionar mais que 1 nota simultaneamente!";
        RegistraResultado(texto, Color::Red);
        Warn(texto);
        return;
    }
    // Work still pending is committed, not rolled back, so the generation does not start inside an
    // earlier transaction.
    if (DefaultDatabase().InTransaction())
        DefaultDatabase().Commit();
    // Cleared only after the two refusals above, which add their message to the log that is
    // already there.
    redtResultado.Clear();

    TQuery& q = Q_ImportaXML;
    q.First();
    // There is no test for the end of the query: the count above has found exactly one such row.
    // The condition must stay the same as in QtdeSelecionadasAutorizadas(), or the loop might not
    // end.
    while (!(q["Check"].AsInteger() == 1 && q["SITUACAO"].AsString() == "AUTORIZADA"))
        q.Next();
    const QString chave = q["CHAVE"].AsString(), especie = q["ESPECIE"].AsString();
    const QString evento = q["EVENTO"].AsString();
    // A lambda, so that each refusal can return early and still reach the common ending below. An
    // Abort() inside GeraEntradaPorChave leaves the whole method and skips that ending.
    const bool gerada = [&] {
        if (q["XML"].AsString() == "Não") {
            RegistraResultado("XML não encontrado! Chave de acesso: " + chave, Color::Red);
            RegistraResultado(ComoObterXml(especie, q["MDE"].AsString()), Color::Black);
            return false;
        }
        // The situation is asked for again by key, because the one in the list dates from when the
        // row was stored and the note may have been cancelled since.
        const QString situacao = SelectValue(sql::SituacaoChave, {{"PN_COD_EMPRESA", q["CODIGO_EMPRESA"].AsString()},
                                                                  {"PV_TIPO_CONSULTA", especie.toUpper()},
                                                                  {"PV_CHAVE", chave}})
                                     .AsString();
        if (situacao.contains("CANCELADA")) {
            // The cancellation is stored before the user is told, so the search at the end already
            // reads it.
            ExecSQL(sql::MarcaCancelada, {{"ID_MDECONSULTARETORNO", q["ID_MDECONSULTARETORNO"].Value()}});
            const QString texto = especie != "CTE" ? "Essa NF-e foi cancelada na SEFAZ! Chave de acesso: " + chave
                                                   : "Esse CT-e foi cancelado na SEFAZ! Chave de acesso: " + chave;
            RegistraResultado(texto, Color::Red);
            Warn(texto);
            return false;
        }
        if (!situacao.contains("AUTORIZADA")) {
            // Text that mentions neither state is shown to the user as received.
            RegistraResultado(situacao, Color::Red);
            return false;
        }
        const QString recusa = VerificaSituacaoNota(q["SITUACAO"].AsString());
        if (!recusa.isEmpty()) {
            RegistraResultado(recusa + " Chave de acesso: " + chave, Color::Red);
            return false;
        }
        if (EventoRecusado(evento)) {
            RegistraResultado("Não é permitido gerar entrada quando o evento do Manifesto é \"Desconhecimento da "
                              "Operação\", \"Operação não realizada\" ou \"Desacordo(CTe)\"! Chave de acesso: " +
                                  chave,
                              Color::Red);
            return false;
        }
        telaChamadaNotaEntrada = true;
        const auto fim = qScopeGuard([this] { telaChamadaNotaEntrada = false; });
        GeraEntradaPorChave(EmpresaDaLista(), chave, especie, q["NNF"].AsString());
        return true;
    }();
    if (!gerada) {
        RegistraResultado("Não foi gerado Entrada para a Chave de acesso: " + chave, Color::Red);
        RegistraResultado("", Color::White);
    }
    // After a refusal the flag is false during the search below, so that the reasons just logged
    // are kept; the guard sets it back to true even if the search throws.
    vLimpaMemo = gerada;
    const auto limpa = qScopeGuard([this] { vLimpaMemo = true; });
    B_LocalizaClick();
}

// Loads and checks the document first, inside the try, and then tests for a duplicate, the
// supplier and the layout before the screen is shown. It ends by showing the screen or by
// aborting, so a normal return means that the screen was shown.
void TF_Nota_Entrada_Novo::GeraEntradaPorChave(qint64 empresa, const QString& chave, const QString& especie,
                                               [[maybe_unused]] const QString& numero)
{
    // The stored XML is all that a generation reads: the company's settings give its state, and the XML store's
    // connection, which the manifestation and the forced download need, is not checked here.
    Q_Empresa.Locate({{"CODIGO_EMPRESA", empresa}});
    Q_ParametrosEDoc.Reopen();
    codEmpresa = empresa;
    // What fails from here on is logged with the key, and ends the generation. A refusal that has told its own
    // reason (a layout of another version, a GTVe, a document the company may not book) is such a failure too.
    bool registrada = false;
    // Logs and then aborts. The flag tells the handler below that the reason is already in the
    // log, so that it is not written twice.
    const auto falha = [&](const QString& texto) {
        RegistraResultado("Erro ao importar XML: " + texto + " - Chave de Acesso: " + chave, Color::Red);
        registrada = true;
        Abort();
    };
    // Writes two lines: the reason itself, then the general failure with the key.
    const auto recusa = [&](const QString& texto) {
        RegistraResultado(texto, Color::Red);
        falha("Operation aborted");
    };
    const QString versaoNaoSuportada =
        "Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: " + chave;

    QString xml;
    try {
        const Variant arquivo = SelectValue(sql::XmlDaChave, {{"CHAVE", chave.trimmed()}});
        if (arquivo.IsNull())
            recusa("Erro ao importar XML da Chave de Acesso: " + chave + " não encontrada!");
        xml = arquivo.AsString();
        if (especie == "CTE")
            AbreImportacaoCTe(xml, especie);
        else {
            // The version is checked before the screen is created, so a refused NF-e leaves no new
            // screen behind.
            if (VersaoLayoutXml(xml, "NFE") != "4.00")
                recusa(versaoNaoSuportada);
            auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create(*this);
            tela.CodigoEmpresa = empresa;
            tela.UfEmpresa = Q_ParametrosEDoc["UF"].AsString();
            tela.nChaveAcesso = chave;
            tela.CarregaXML(xml);
            tela.ExecutaWS("NFE");
        }
        // A document that the company may not book goes no further than its log line.
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->CodigoEmpresa = empresa;
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->nChaveAcesso = chave;
        // Chosen by its row, the document must be the one that the distribution summed up there.
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->IdDistribuicao = Q_ImportaXML["ID_MDECONSULTARETORNO"].Value();
        // Has to come after the company, the key and the distribution id have been set on the
        // screen. A refusal in it lands in the handlers below and is logged with the key.
        F_Nota_Entrada_DE_PARA_Produtos_V3_Novo->VerificaDocumento();
    } catch (const EAbort&) {
        // An abort that came from elsewhere, such as the GTVe case in VersaoLayoutXml, has not
        // been logged with the key yet; falha() does that and aborts again. One that came from
        // falha() is simply passed on.
        if (!registrada)
            falha("Operation aborted");
        throw;
    } catch (const Exception& e) {
        // falha() throws, so the code after the try runs only with a document that was loaded and
        // accepted.
        falha(e.Message());
    }

    auto& tela = *F_Nota_Entrada_DE_PARA_Produtos_V3_Novo;
    if (especie == "NFE") {
        // The search is by company and key, so the same document booked for another company is not
        // found by these parameters.
        const auto nota = CriaQuery(sql::Q_ConsultaNota, {{"CODIGO_EMPRESA", codEmpresa}, {"CHAVE", chave}});
        if (!nota.IsEmpty()) {
            RegistraResultado("Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\r"
                              "Documento: " +
                                  nota["NOTA_ENTRADA"].AsString() + "\rData de Entrada: " +
                                  nota["DATA_ENTRADA"].AsString() + "\rChave de Acesso: " + chave,
                              Color::Red);
            Abort();
        }
        // The issuer's document is taken from the screen, so this has to follow the loading of the
        // XML.
        const auto fornecedor = CriaQuery(sql::FornecedorDoEmitente, {{"CGC", tela.CNPJEmitente}});
        if (fornecedor.IsEmpty()) {
            RegistraResultado("Fornecedor não cadastrado! Chave de Acesso: " + chave, Color::Red);
            Abort();
        }
        tela.codigo_fornecedor = fornecedor["CODIGO_FORNECEDOR"].AsFloat();
    }
    const QString versao = VersaoLayoutXml(xml, especie);
    // The last gate on the layout: an NF-e passes with 4.00, a CT-e with 3.00 or 4.00. A kind
    // other than these two was loaded like an NF-e above and is stopped here.
    if (!(especie == "NFE" && versao == "4.00") && !(especie == "CTE" && IsOneOf(versao, {"3.00", "4.00"}))) {
        RegistraResultado(versaoNaoSuportada, Color::Red);
        Abort();
    }
    tela.CodigoEmpresa = empresa;
    // A CT-e needs the company's state as much as an NF-e: the automatic entry taxes look their rules up by it.
    tela.UfEmpresa = Q_ParametrosEDoc["UF"].AsString();
    tela.nChaveAcesso = chave;
    tela.nEspecie = especie;
    // Lives until the method ends, so it covers the whole time the modal screen is open, also when
    // the screen ends in an exception.
    const ScopedFormBase liberada{tela};
    tela.ShowModal();
}

// An NF-e is searched as plain text, without parsing, and the first version in the list that
// occurs anywhere in it wins. With none of the three the result is empty, which the callers
// refuse. A CT-e is parsed, and its version comes from the document object.
QString TF_Nota_Entrada_Novo::VersaoLayoutXml(const QString& xml, const QString& especie)
{
    if (especie == "NFE") {
        for (const char* versao : {"2.00", "4.00", "3.10"})
            if (xml.contains(QString("versao=\"%1\"").arg(versao)))
                return versao;
        return {};
    }
    XMLDocument1.SetXML(xml);
    if (XMLDocument1.DocumentElement().LocalName() == "GTVeProc") {
        RegistraResultado("Erro ao importar XML - Tipo GTVe!", Color::Red);
        // The document is marked before the abort, so that it leaves the list at the next search
        // instead of being tried again.
        ExecSQL(sql::MarcaGTVe, {{"ID_MDECONSULTARETORNO", IdDocumentoImportado()}});
        RegistraResultado("Chave de Acesso Removida da Listagem, Clique no botão Localizar para atualizar!",
                          Color::Black);
        Abort();
    }
    DocXMLCTe = procCTe_v200::GetcteProc(XMLDocument1);
    return DocXMLCTe.Get_versao();
}

// The row comes from the list whose page is active, so that the mark for a GTVe falls on the
// document the user chose.
Variant TF_Nota_Entrada_Novo::IdDocumentoImportado()
{
    if (pgPrincipal.ActivePage() == &tsMultiCte)
        return Q_MultiCTE["ID_MDECONSULTARETORNO"].Value();
    return Q_ImportaXML["ID_MDECONSULTARETORNO"].Value();
}

// The layout is checked first, so an unsupported CT-e aborts before a screen is created.
// GeraEntradaPorChave catches that abort and adds the line with the access key.
void TF_Nota_Entrada_Novo::AbreImportacaoCTe(const QString& xml, const QString& especie)
{
    if (!IsOneOf(VersaoLayoutXml(xml, especie), {"4.00", "3.00"})) {
        RegistraResultado("Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!", Color::Red);
        Abort();
    }
    auto& tela = F_Nota_Entrada_DE_PARA_Produtos_V3_Novo.Create(*this);
    tela.CarregaXML(xml);
    tela.ExecutaWS(especie);
}
