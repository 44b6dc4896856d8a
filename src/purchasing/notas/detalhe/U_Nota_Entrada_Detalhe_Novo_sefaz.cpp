// The access key at the authority: the panel beside the key asks the company's XML store whether the supplier's NF-e
// is still authorised, and has the document server bring the documents addressed to the company up to date first.
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/DateTime.h"
#include "platform/core/Secrets.h"
#include "platform/net/Http.h"
#include "platform/ui/Application.h"
#include "purchasing/notas/U_Nota_Entrada_Novo.sql.h"
#include "purchasing/notas/detalhe/U_Nota_Entrada_Detalhe_Novo_sefaz.sql.h"
#include "services/mde/WS_MDE.h"

#include <QRegularExpression>

using sql = U_Nota_Entrada_Detalhe_Novo_sefaz_sql;

namespace {

/// The key as the store knows it: 44 digits once trimmed, or none.
QString ChaveConsultavel(const QString& chave)
{
    // The trim comes first because the anchored pattern would refuse a key with blanks around it.
    // What goes back is the trimmed key, and an empty string stands for a key that can't be looked
    // up.
    const QString aparada = chave.trimmed();
    static const QRegularExpression digitos("^[0-9]{44}$");
    return digitos.match(aparada).hasMatch() ? aparada : QString();
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::LigaConsultaSefaz()
{
    // The query needs its SQL before configuraConexaoEdoc reopens it, so this wiring must run
    // before either button can be clicked.
    Q_ParametrosEDoc.SetSQL(U_Nota_Entrada_Novo_sql::Q_ParametrosEDoc);
    TCabecalhoView& c = Cabecalho;
    c.SBConsultaSEFAZ.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick};
    c.SBSinconizaSEFAZ.OnClick = {this, &TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick};
    TimerSefaz.SetEnabled(false);
    TimerSefaz.OnTimer = {this, &TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer};
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeConsultaChaveAcesso()
{
    configuraConsultaSefaz();
}

// Brings the panel to its starting state for the note on screen. The timer is stopped first and
// started again only when the panel is offered, so a note without the panel leaves it stopped.
void TF_Nota_Entrada_Detalhe_Novo::configuraConsultaSefaz()
{
    TCabecalhoView& c = Cabecalho;
    c.LblResultadoSefaz.SetVisible(false);
    c.LblResultadoSefaz.SetCaption({});
    TimerSefaz.SetEnabled(false);
    // All four conditions must hold: for example, a model 55 note of an enabled company, with the
    // key field enabled and auxT at 0, still gets no panel when IMPORTADA is 1.
    const bool oferece = consultaChaveAcessoSefazAtiva() && c.DBEdit_ChaveAcessoNFe.Enabled() && Sessao.auxT == 0 &&
                         MainTable["IMPORTADA"].AsInteger() == 0;
    c.PnConsultaChaveAcesso.SetVisible(oferece);
    if (oferece)
        TimerSefaz.SetEnabled(true);
}

bool TF_Nota_Entrada_Detalhe_Novo::consultaChaveAcessoSefazAtiva()
{
    // Other document models are answered here without a query to the database.
    if (MainTable["CODIGO_MODELO_DOCUMENTO"].AsString() != "55")
        return false;
    return SelectValue(sql::ConsultaChaveAcessoSefaz, {{"CODIGO_EMPRESA", MainTable["CODIGO_EMPRESA"]}}).AsInteger() >
           0;
}

// Clears only what is on screen. Sessao.ErroChaveAcessoSefaz keeps its last verdict until a
// synchronisation or a look-up writes a new one.
void TF_Nota_Entrada_Detalhe_Novo::LimpaResultadoSefaz()
{
    TCabecalhoView& c = Cabecalho;
    c.SBResultadoSefazOk.SetVisible(false);
    c.SBResultadoSefazErro.SetVisible(false);
    c.LblResultadoSefaz.SetCaption({});
    c.LblResultadoSefaz.SetVisible(false);
}

// Each button runs the routine named here, whatever its hint says.
void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick()
{
    LimpaResultadoSefaz();
    sincronizaDocumentosSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick()
{
    LimpaResultadoSefaz();
    consultaNotaArmazenada();
}

void TF_Nota_Entrada_Detalhe_Novo::MostraResultadoSefaz(Color cor, const QString& texto)
{
    TLabel& rotulo = Cabecalho.LblResultadoSefaz;
    rotulo.SetFontColor(cor);
    rotulo.SetCaption(texto);
    rotulo.SetVisible(true);
    // The handlers that follow block the interface while they wait for a server, so the label has
    // to be painted now. Other waiting events may run here as well.
    Application::ProcessMessages();
}

// Prepares what both server calls rely on: the parameters in Q_ParametrosEDoc, the address in
// Sessao.ServerURL and the cookie in IdHTTP1. Callers must run it before they read any of these.
void TF_Nota_Entrada_Detalhe_Novo::configuraConexaoEdoc()
{
    Q_ParametrosEDoc.Reopen({{"CODIGO_EMPRESA", 0}});
    static const std::pair<const char*, const char*> exigidos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},   {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"}, {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"}, {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    // The first one missing is the one shown.
    const auto faltante = std::find_if(std::begin(exigidos), std::end(exigidos), [this](const auto& exigido) {
        return Q_ParametrosEDoc[exigido.first].IsNull();
    });
    if (faltante != std::end(exigidos)) {
        // The label names the missing parameter before the error ends the operation. The caller's
        // Finally still restarts the timer, which later takes the label away.
        MostraResultadoSefaz(Color::Red, faltante->second);
        Raise("Atenção! Host não configurado para CNPJ " + Q_ParametrosEDoc["CNPJ"].AsString());
    }
    Cabecalho.LblResultadoSefaz.SetFontColor(Color::Default);
    Cabecalho.LblResultadoSefaz.SetCaption({});

    // A host written with its scheme is taken as it stands: it is the only way to reach the server over TLS.
    const QString host = Q_ParametrosEDoc["XML_HOST"].AsString().trimmed();
    const QString porta = Q_ParametrosEDoc["XML_PORTA"].AsString();
    // The port is appended in both cases, so XML_HOST must carry neither a port nor a closing
    // slash.
    Sessao.ServerURL = host.startsWith("http") ? host + ":" + porta : "http://" + host + ":" + porta;
    // A protected password is revealed for the server; it is never shown.
    const QString senha = Q_ParametrosEDoc["XML_SENHA"].AsString();
    // The e-document server is spoken to in HTTP/1.0.
    IdHTTP1.Http10 = true;
    // The whole header list is replaced, so nothing from an earlier call stays in it. When
    // RevealSecret gives no value, the stored text itself is sent as the password.
    IdHTTP1.Headers = {{"Cookie", "DivavadUDUDar=cnpj=" + Q_ParametrosEDoc["CNPJ"].AsString() +
                                      "&grupo=" + Q_ParametrosEDoc["XML_GRUPO"].AsString() +
                                      "&usuario=" + Q_ParametrosEDoc["XML_USUARIO"].AsString() +
                                      "&senha=" + RevealSecret(senha).value_or(senha) + ";"}};
}

void TF_Nota_Entrada_Detalhe_Novo::sincronizaDocumentosSefaz()
{
    TCabecalhoView& c = Cabecalho;
    // Declared before anything can fail, so the timer also restarts when the settings are
    // incomplete or the request throws.
    Finally reinicia{[this] { TimerSefaz.SetEnabled(true); }};
    c.SBResultadoSefazOk.SetVisible(false);
    c.SBResultadoSefazErro.SetVisible(false);
    TimerSefaz.SetEnabled(false);
    c.LblResultadoSefaz.SetVisible(true);
    configuraConexaoEdoc();
    // Set before the request goes out: if it fails, the key stays marked as not located. Only a
    // look-up that finds the note authorised changes this to "N".
    Sessao.ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
    MostraResultadoSefaz(Color::Black, "Enviando solicitação a Sefaz...(esse processo demora um pouco)");

    HttpClient http = IdHTTP1;
    http.Headers.Set("Content-Type", "application/x-www-form-urlencoded");
    // The 13 bytes of "Documento=dfe" make 20 Base64 characters ending in "==", which is why the
    // value must still be form-encoded.
    const QString resposta = http.Post(Sessao.ServerURL + "/DivavadUDUDar/nfe/envia",
                                       UrlEncodeForm({{"arquivo", CodificaBase64("Documento=dfe")}}).toUtf8())
                                 .Text();
    // Must be set before consultaNotaArmazenada runs below; with 0 here, an empty look-up would
    // start another synchronisation.
    Sessao.SincronizacaoSolicitada = 1;

    const QString delimitador = Q_ParametrosEDoc["EDOC_DELIMITADOR"].AsString();
    const auto mostra = [this](Color cor, const QString& texto) {
        Cabecalho.LblResultadoSefaz.SetCaption({});
        Sleep(300);
        Application::ProcessMessages();
        MostraResultadoSefaz(cor, texto);
    };
    // The code counts only with the delimiter right after it: with ";" the search is for "138;". A
    // reply that holds several of these codes is handled by the first branch that matches.
    if (resposta.contains("138" + delimitador)) {
        mostra(Color::Red, "Existem mais documentos, por favor repita a operação.");
        // The look-up has the last word on the label: an authorised note hides the message above,
        // and a cancelled or missing one replaces it. With an incomplete key the message stays.
        consultaNotaArmazenada();
    } else if (resposta.contains("137" + delimitador)) {
        mostra(Color::Blue, "Sincronismo OK. Não existem mais documentos para sincronizar.");
        consultaNotaArmazenada();
    } else if (resposta.contains("656" + delimitador)) {
        mostra(Color::Red, "Consumo indevido, tente mais tarde.");
    } else {
        // An exception loses its class prefix, while any other reply is split into lines at the
        // delimiter, so "999;texto" shows as two lines. Both edits work on a copy because they
        // change the string in place.
        mostra(Color::Red, resposta.contains("EXCEPTION")
                               ? QString(resposta).remove("EXCEPTION,EKitAPIWebAuthenticationException,")
                               : QString(resposta).replace(delimitador, "\r"));
        c.SBResultadoSefazErro.SetVisible(true);
        c.SBResultadoSefazOk.SetVisible(false);
    }
}

// Looks the key up in the store and records the verdict in Sessao.ErroChaveAcessoSefaz: "N" for an
// authorised note, otherwise the situation found. An empty answer leads to one synchronisation and
// a second look-up.
void TF_Nota_Entrada_Detalhe_Novo::consultaNotaArmazenada()
{
    TCabecalhoView& c = Cabecalho;
    TimerSefaz.SetEnabled(false);
    const WaitCursor ampulheta;
    Finally reinicia{[this] { TimerSefaz.SetEnabled(true); }};

    // Only a whole key goes into the store's condition.
    const QString chave = ChaveConsultavel(MainTable["CHAVE_ACESSO_NFE"].AsString());
    // Leaves the label, the marks and the recorded verdict as they were; the timer restarts all
    // the same.
    if (chave.isEmpty())
        return;
    configuraConexaoEdoc();
    const IKVR kvr = GetIKVR();

    const TDateTime entrada = MainTable["DATA_ENTRADA"].AsDateTime();
    const bool ambas = !MainTable["DATA_ENTRADA"].IsNull() && !MainTable["DATA_EMISSAO"].IsNull();
    // With entry on the 20th and issue on the 12th, the search runs from the 12th to the 20th.
    // Without an issue date it goes back 15 days from entry, to the 5th.
    const TDateTime inicio = ambas ? MainTable["DATA_EMISSAO"].AsDateTime() : entrada - 15;
    wire::Value resposta = kvr.ConsultaNotasDestinadas(
        Q_ParametrosEDoc["XML_GRUPO"].AsString(), Q_ParametrosEDoc["CNPJ"].AsString(),
        FormatDateTime("dd/mm/yyyy", inicio), FormatDateTime("dd/mm/yyyy", entrada), 50, " chave like '" + chave + "'");
    const std::vector<NFeStruct> documentos = Documentos(resposta);

    for (const NFeStruct& documento : documentos) {
        // The loop doesn't stop at a match, so if the same key comes back twice, the later
        // document decides.
        if (documento.chave().trimmed() != chave)
            continue;
        // Anything but exactly "AUTORIZADA" counts as a refusal. The label has a fixed text; the
        // actual situation goes into the dialog and the recorded verdict.
        if (documento.situacao() != "AUTORIZADA") {
            MostraResultadoSefaz(Color::Red, "Nota Cancelada na SEFAZ!");
            c.SBResultadoSefazErro.SetVisible(true);
            c.SBResultadoSefazOk.SetVisible(false);
            Sessao.ErroChaveAcessoSefaz = documento.situacao();
            MessageDlg("Não é permitido gravar essa Nota pois ela se encontra " + documento.situacao() +
                           " na SEFAZ! Por favor, verifique!",
                       Msg::Error);
        } else {
            c.LblResultadoSefaz.SetVisible(false);
            c.SBResultadoSefazErro.SetVisible(false);
            c.SBResultadoSefazOk.SetVisible(true);
            Sessao.ErroChaveAcessoSefaz = "N";
        }
    }
    if (!documentos.empty())
        return;
    // The look-up and the synchronisation call each other at most once in a row.
    if (Sessao.SincronizacaoSolicitada != 0) {
        MostraResultadoSefaz(Color::Red, "Nota não localizada na SEFAZ! Tente a opção Sincronizar!");
        c.SBResultadoSefazErro.SetVisible(true);
        c.SBResultadoSefazOk.SetVisible(false);
        MessageDlg("Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\r"
                   "Por favor, informe a Data de Entrada e Emissão da nota, verifique clicando no botão\r"
                   "\"Sincronizar com SEFAZ\" e repita a operação! ",
                   Msg::Error);
        Sessao.ErroChaveAcessoSefaz = "NÃO LOCALIZADA";
        // Back to 0 so that the next look-up may synchronise again. In sequence: empty look-up at
        // 0, synchronisation sets 1, second empty look-up ends here.
        Sessao.SincronizacaoSolicitada = 0;
    } else {
        sincronizaDocumentosSefaz();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::TimerSefazTimer()
{
    TLabel& rotulo = Cabecalho.LblResultadoSefaz;
    // The timer keeps running between results, so most ticks may find nothing to clear. Only the
    // label expires; the OK and error marks stay until the next operation.
    if (!rotulo.Visible())
        return;
    rotulo.SetCaption({});
    rotulo.SetVisible(false);
    rotulo.SetFontColor(Color::Default);
}
