// The certificate's validity beside the tabs, the panel that takes the place of the progress when the server fails or
// says that the certificate expired, the mode the server is in, and the server's date.
#include "fiscal/edoc/U_eDoc.h"

#include "fiscal/edoc/U_eDoc.sql.h"

#include "frame/rotinas/Rotinas.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"

using sql = U_eDoc_sql;

namespace {

constexpr auto Raiz = "/DivavadUDUDar/";
constexpr auto Vencido = "CERTIFICADO VENCIDO EM";

} // namespace

// Gives the position in the mode list for a mode's name in any letter case: "svcan" gives 2. An
// unknown name gives -1, which the caller must test before using it as an index.
int IndiceDoModo(const QString& modo)
{
    const QString m = modo.toUpper();
    if (m == "NORMAL")
        return 0;
    if (m == "FSDA" || m == "FS")
        return 1;
    if (m == "SVCAN" || m == "SVCRS")
        return 2;
    if (m == "EPEC")
        return 3;
    return -1;
}

// Shows the validity date and, near its end, a warning. With a notice of 30 days, 45 days left
// show the date alone, 12 show "Faltam 12", 0 says that it expires today and -3 that it has
// expired; the last three turn the date red. Failures end in a message here and do not reach the
// caller.
void TF_eDoc::VerificaVencimentoCertificado(const QString& tipo)
{
    // The text and colour of the previous check are reset first, since the early returns below do
    // not touch them.
    lblInfoCertificado.SetCaption({});
    lblInfoDataCertificado.SetFontColor(Color::Default);
    try {
        const QString validade = ValidadeCertificado(tipo).trimmed();
        if (validade.isEmpty()) {
            lblInfoCertificado.SetCaption("Data de Validade do Certificado não encontrada!");
            return;
        }
        lblInfoDataCertificado.SetCaption(validade);
        const int dias = SelectValue(sql::DiasParaVencerCertificado, {{"VALIDADE", validade}}).AsInteger();
        const int aviso = Q_Parametros["QTD_DIAS_NOTIFICACAO"].AsInteger();
        // The notice itself is still outside the warning: with 30 configured, the text first
        // appears at 29 days.
        if (dias >= aviso)
            return;
        if (dias > 0)
            lblInfoCertificado.SetCaption("Faltam " + QString::number(dias) +
                                          " Dia(s) para vencer o Certificado Digital!");
        else if (dias == 0)
            lblInfoCertificado.SetCaption("O Certificado Digital Vence Hoje!");
        else
            lblInfoCertificado.SetCaption("O Certificado Digital expirou!");
        lblInfoDataCertificado.SetFontColor(Color::Red);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        ShowError(ErroCertificadoNaoLocalizado() + "\r" + QString::fromUtf8(erro.what()));
    }
}

// Asks the document server, under the path of the document type. Only "nfse" also sends the city.
// City and group are encoded because a blank or an accent in them would break the query string.
QString TF_eDoc::ValidadeCertificado(const QString& tipo)
{
    const QString consulta =
        tipo == "nfse"
            ? "/modo?GETVENCIMENTOCERTIFICADO&nomecidade=" + CodificaURL(Q_Parametros["CIDADE"].AsString()) + "&Grupo="
            : QString("/modo?GETVENCIMENTOCERTIFICADO&Grupo=");
    const QString resposta = servidor.Get(Raiz + tipo + consulta + CodificaURL(Q_Parametros["EDOC_GRUPO"].AsString()) +
                                          "&CNPJ=" + Q_Parametros["CNPJ"].AsString());
    // The reply is checked before it is returned, because the caller shows it as the date.
    servidor.validaException(resposta);
    return resposta;
}

QString TF_eDoc::ErroCertificadoNaoLocalizado() const
{
    return "Não foi possível localizar o certificado digital. Favor verifique o cadastro no Vevedad eZez!";
}

// Takes the date from the component of the document type rather than from the server. A type
// without one, such as "nfse", gives an empty text, which VerificaVencimentoCertificado reports as
// a validity not found.
QString TF_eDoc_Nativo::ValidadeCertificado(const QString& tipo)
{
    // The casts give the three different components one common pointer type, which the chained
    // conditional needs.
    TKitComponente* motor = tipo == "nfe"    ? static_cast<TKitComponente*>(&kitNFe)
                            : tipo == "cte"  ? static_cast<TKitComponente*>(&kitCTe)
                            : tipo == "mdfe" ? static_cast<TKitComponente*>(&kitMDFe)
                                             : nullptr;
    return motor ? FormatDateTime("dd/mm/yyyy", motor->GetVencimentoCertificado()) : QString();
}

QString TF_eDoc_Nativo::ErroCertificadoNaoLocalizado() const
{
    return "Não foi possível localizar o certificado digital. Favor verifique o parâmetro \"caminho do "
           "certificado\"!";
}

// True when the server's reply says that the certificate expired, in which case the panel is
// already showing it. The search ignores letter case, but the message is cut from the reply as it
// came.
bool TF_eDoc::verificaCertificadoVencido(const QString& retorno)
{
    const qsizetype inicio = retorno.toUpper().indexOf(Vencido);
    if (inicio >= 0) {
        // The phrase takes 22 of the 43 characters, which leaves 21 for what follows it; a shorter
        // reply is simply taken to its end.
        exibirMensagemFalhaComunicacao(true, "Atenção! " + retorno.mid(inicio, 43));
        return true;
    }
    // Hiding a panel that is not shown would enable the toolbar in the middle of an operation.
    if (pnlStatusComunicacaoManager.Visible())
        exibirMensagemFalhaComunicacao(false, {});
    return false;
}

// The panel and the two group boxes exclude each other, and the buttons are enabled only while the
// panel is hidden. Hiding therefore also enables the toolbar, which a caller in the middle of an
// operation must take into account.
void TF_eDoc::exibirMensagemFalhaComunicacao(bool exibir, const QString& texto)
{
    // Up to 99 characters the text is large, bold and centred, pushed down by two blank lines;
    // from 100 on it is small and left-aligned so that more of it fits.
    const bool longo = texto.size() > 99;
    MemoMensagemFalhaComunicacao.SetText(longo ? texto : "\r\n\r\n" + texto);
    MemoMensagemFalhaComunicacao.SetFontSize(longo ? 8 : 12);
    MemoMensagemFalhaComunicacao.SetBold(!longo);
    MemoMensagemFalhaComunicacao.SetAlignment(longo ? Align::Left : Align::Center);
    pnlStatusComunicacaoManager.SetVisible(exibir);
    habilitarBotoes(!exibir, true);
    GroupBoxProgresso.SetVisible(!exibir);
    GroupBoxEdoc.SetVisible(!exibir);
}

// Brings the mode list in line with the mode in use: the CT-e tab has its own reading, while the
// other tabs take it from the server's configuration. A failure is shown on the panel instead of
// being thrown.
void TF_eDoc::atualizarModoOperacao()
{
    try {
        QString modo;
        if (abaCTeAtiva()) {
            modo = retornaModoCTe();
        } else {
            const QString retorno = servidor.Get(abaMDFeAtiva() ? "/DivavadUDUDar/mdfe/modo?getconfig"
                                                                : "/DivavadUDUDar/nfe/modo?getconfig");
            modo = ValorConfiguracao(retorno, "ModoOperacao");
        }
        // A mode that the list does not hold leaves the choice as it is.
        const int indice = IndiceDoModo(modo);
        // The lower bound drops unknown modes, and the upper one a known mode that this console's
        // list is too short to hold.
        if (indice >= 0 && indice < comboModo.Count()) {
            comboModo.SetItemIndex(indice);
            modoAnterior = indice;
        }
        GroupBoxMotivoContingencia.SetVisible(comboModo.ItemIndex() != 0);
        // Getting this far means that the mode was read, so a panel left by an earlier failure is
        // taken down.
        exibirMensagemFalhaComunicacao(false, {});
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        FSemControle = true;
        exibirMensagemFalhaComunicacao(
            true, "Atenção! Falha de comunicação com o Vevedad eZez! Verifique se ele está ativo. [" +
                      QString::fromUtf8(erro.what()) + "]");
    }
}

// The coupons' dates are those of the point of sale's connection, on whichever database it reaches.
TDateTime TF_eDoc::fDataServidor()
{
    // Failures other than an abort are replaced by one fixed message; ServerDate runs the same
    // query and lets the original error through.
    try {
        return SelectValue(sql::DataServidor, {}, BancoPdv()).AsDateTime();
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        throw Exception("Erro ao buscar a Data Servidor");
    }
}

TDateTime TF_eDoc::ServerDate()
{
    return SelectValue(sql::DataServidor, {}, BancoPdv()).AsDateTime();
}

QString TF_eDoc::GetNomeDiretorioTemp()
{
    QString pasta = TempFolder();
    // The separator lets a file name be appended directly. An empty folder stays empty, since a
    // lone "/" would point at the root.
    if (!pasta.isEmpty() && !pasta.endsWith('/') && !pasta.endsWith('\\'))
        pasta += '/';
    return pasta;
}
