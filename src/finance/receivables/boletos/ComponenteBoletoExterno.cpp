// The boleto run's side of the outside boleto component: the account, its images and e-mail defaults, and the title
// as the component's one document. The component lays out and prints it by itself.
#include "finance/receivables/boletos/ComponenteBoletoExterno.h"

#include "finance/receivables/boletos/GeracaoBoleto.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/IniFile.h"
#include "platform/core/Secrets.h"
#include "platform/ui/Dialogs.h"

namespace {

QString Data(TDateTime data)
{
    return FormatDateTime("dd/mm/yyyy", data);
}

} // namespace

// The order is fixed: both helpers work on the object held in CobreBemX, so it is created first,
// and printing comes last because a refusal in either helper must leave the title unprinted. A new
// component is created for each call, so no setting of an earlier title carries over.
void TF_eDocImpressaoBoleto::ImprimeBoletoCobreBemX(const TDataSet& row, RegrasBoleto regras)
{
    // The factory is a std::function, and calling an empty one would throw an error that says
    // nothing to the user; this test turns it into a readable message.
    if (!CriaComponenteBoletoExterno)
        Raise("O componente de boletos CobreBemX.ContaCorrente não está instalado nesta estação.");
    CobreBemX = CriaComponenteBoletoExterno();
    ConfiguraCobreBemX(row);
    PreencheDocumentoCobreBemX(row, regras);
    CobreBemX->ImprimeBoletosSemPreview();
}

void TF_eDocImpressaoBoleto::ConfiguraCobreBemX(const TDataSet& row)
{
    if (Q_ParametrosFinanceiro.IsEmpty() || Q_ParametrosFinanceiro["CAMINHO_IMAGENS_COBREBEMX"].IsNull()) {
        const QString texto = "É necessário informar o caminho das imagens nos Parâmetros Financeiro!";
        // The receivable titles screens get the refusal as an exception carrying the text; other
        // callers get a message box and then a silent stop. Neither way goes on to the settings
        // below.
        if (ImpressaoBoletoPelaTelaTituloReceber)
            Raise(texto);
        MessageDlg(texto + " ", Msg::Error);
        Abort();
    }

    ComponenteBoletoExterno& conta = *CobreBemX;
    Q_AgenciaBoleto.Reopen({{"SEQUENCIAL_CONTA_CORRENTE", row["SEQ_CONTA_CORRENTE_DEFAULT"].Value()},
                            {"SEQ_CONTA_CORRESPONDENTE", row["SEQ_CONTA_CORRESPONDENTE"].Value()}});
    conta.CodigoAgencia = Q_AgenciaBoleto["CODIGO_AGENCIA_DEFAULT"].AsString();
    // The digit is trimmed for the test, so one made of spaces leaves no dangling hyphen: branch
    // 1234 with digit 5 gives "1234-5", with a blank digit "1234".
    const QString digitoAgencia = Q_AgenciaBoleto["DIGITO_AGENCIA_DEFAULT"].AsString().trimmed();
    if (!digitoAgencia.isEmpty())
        conta.CodigoAgencia += "-" + Q_AgenciaBoleto["DIGITO_AGENCIA_DEFAULT"].AsString();
    conta.NumeroContaCorrente =
        row["CONTA_CORRENTE_DEFAULT"].AsString() + "-" + row["DIGITO_CONTA_CORRENTE_DEFAULT"].AsString();
    conta.CodigoCedente = row["CODIGO_CEDENTE_FORMATADO"].AsString().trimmed();
    // The component's own numbering is not used: each document brings its our number.
    conta.InicioNossoNumero = "1";
    conta.FimNossoNumero = "4";
    conta.ProximoNossoNumero = "2";

    // No e-mail goes out through the component (each document switches it off), but it wants its defaults.
    auto& email = conta.PadroesBoleto.PadroesBoletoEmail;
    email.SMTP.Servidor = Setting("ComponenteBoleto", "ServidorSMTP", "localhost");
    email.SMTP.Porta = Setting("ComponenteBoleto", "PortaSMTP", "25").toInt();
    email.SMTP.Usuario = Setting("ComponenteBoleto", "UsuarioSMTP");
    // The password may be kept protected; the installation's own is a clear text.
    const QString senha = Setting("ComponenteBoleto", "SenhaSMTP");
    email.SMTP.Senha = RevealSecret(senha).value_or(senha);
    email.URLImagensCodigoBarras = Setting("ComponenteBoleto", "URLImagensCodigoBarras");
    email.URLLogotipo = Setting("ComponenteBoleto", "URLLogotipo");
    email.PadroesEmail.Assunto = "Boleto de Cobrança";
    email.PadroesEmail.EmailFrom.Endereco = row["EMAIL_FINANCEIRO"].AsString();
    email.PadroesEmail.EmailFrom.Nome = row["NOME_EMPRESA"].AsString();
    email.PadroesEmail.FormaEnvio = 0;

    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    // CaminhoExe is built up in steps and used at two of them. From "D:\img" it becomes "D:\img\",
    // which is the bar code folder, and then "D:\img\BannerCBX.gif", which is the logo, so the
    // folder must be assigned before the file name is appended.
    CaminhoExe = Q_ParametrosFinanceiro["CAMINHO_IMAGENS_COBREBEMX"].AsString();
    if (!CaminhoExe.endsWith('\\'))
        CaminhoExe += '\\';
    impresso.CaminhoImagensCodigoBarras = CaminhoExe;
    CaminhoExe += "BannerCBX.gif";
    impresso.ArquivoLogotipo = CaminhoExe;
    impresso.MargemSuperior = 3;
}

void TF_eDocImpressaoBoleto::PreencheDocumentoCobreBemX(const TDataSet& row, RegrasBoleto regras)
{
    const bool laser = regras == RegrasBoleto::Laser;
    ComponenteBoletoExterno& conta = *CobreBemX;
    conta.DocumentosCobranca.clear();

    auto& impresso = conta.PadroesBoleto.PadroesBoletoImpresso;
    // A bank that has its own HTML gets the customised receipt layout with that text; a null
    // selects the component's booklet layout instead.
    const Variant html =
        BuscaCampo("TALVO_FIN.BANCO", "HTML_BOLETO_COBREBEMX", "CODIGO_BANCO", row["CODIGO_BANCO"].Value());
    if (!html.IsNull()) {
        impresso.LayoutBoleto = "PadraoReciboPersonalizado";
        impresso.HTMLReciboPersonalizado = html.AsString();
    } else {
        impresso.LayoutBoleto = "CarnetReciboTopo";
    }

    TDocumentoCobrancaExterno& doc = conta.DocumentosCobranca.emplace_back();
    doc.NumeroDocumento =
        laser ? row["NUMERO_DOCUMENTO"].AsString() : NomeArquivoValido(row["NUMERO_DOCUMENTO"].AsString());
    doc.NomeSacado = row["NOME_CLIENTE"].AsString();
    // Only "F" is treated as a person; any other value puts the number in the CNPJ field. The
    // field not chosen stays empty.
    if (row["TIPO_INSCRICAO"].AsString() == "F")
        doc.CPFSacado = row["CNPJ_CLIENTE"].AsString();
    else
        doc.CNPJSacado = row["CNPJ_CLIENTE"].AsString();
    doc.EnderecoSacado = row["ENDERECO"].AsString();
    doc.BairroSacado = row["BAIRRO"].AsString();
    doc.CidadeSacado = row["CIDADE"].AsString();
    doc.EstadoSacado = row["UF"].AsString();
    doc.CepSacado = row["CEP"].AsString();

    doc.DataDocumento = Data(Today());
    if (!row["DATA_VENCIMENTO"].IsNull())
        doc.DataVencimento = Data(row["DATA_VENCIMENTO"].AsDateTime());
    doc.DataProcessamento = Data(Today());
    doc.ValorDocumento = row["VALOR"].AsFloat();
    // The method decides whether the column holds an amount or a percentage, and the two tests run
    // opposite ways: the daily interest is a percentage under METODO_C only, the fine under
    // METODO_A only.
    if (Calculo_Mora != "METODO_C")
        doc.ValorJurosDiaAtraso = row["MORA_DIARIA"].AsFloat();
    else
        doc.PercentualJurosDiaAtraso = row["MORA_DIARIA"].AsFloat();
    if (Calculo_Multa != "METODO_A")
        doc.valorMultaAtraso = row["MULTA"].AsFloat();
    else
        doc.PercentualMultaAtraso = row["MULTA"].AsFloat();
    // As the layouts of this path have always been given it: the daily percentage is then cleared again.
    doc.PercentualJurosDiaAtraso = 0;
    doc.ValorOutrosAcrescimos = 0;
    doc.PadroesBoleto.Demonstrativo.clear();

    // The correspondent bank's observation takes precedence over that of the title's own bank.
    // This call also sets ObservacaoValorAbatimento, which the discount below reads, so it has to
    // come first.
    const Observacao obs = LeObservacao(row, Banco_Correspondente.IsNull() ? Codigo_Banco : Banco_Correspondente,
                                        laser ? sequencial_conta : row["SEQ_CONTA_CORRENTE_DEFAULT"].Value(), 0,
                                        laser ? RegrasBoleto::Laser : RegrasBoleto::Geracao);
    doc.PadroesBoleto.InstrucoesCaixa = obs.texto;
    // Outside the laser print the rebate is left at zero when the observation text already names
    // it, so that it is not stated twice.
    doc.ValorDesconto =
        Q_Parametros["DESCONTO_ABATIMENTO_BOLETO"].AsInteger() == 1 && (laser || ObservacaoValorAbatimento == 0)
            ? row["DESCONTO_ABATIMENTO"].AsFloat()
            : 0;

    doc.EnderecosEmailSacado.push_back({doc.NomeSacado, QString()});
    doc.ControleProcessamentoDocumento = {0, 0, 0};

    doc.NossoNumero = NumeroBoletoTitulo;
    // A number no longer than the mask lacks its check digit. With a mask of 10 characters, one of
    // 10 has the digit calculated, while one of 11 is taken as complete.
    if (!doc.NossoNumero.isEmpty() && doc.NossoNumero.size() < conta.MascaraNossoNumero().size() + 1)
        doc.CalculaDacNossoNumero = true;
    // "000" is refused like an empty number. The empty test stands first so that StrToInt is not
    // given an empty text.
    if (doc.NossoNumero.isEmpty() || StrToInt(doc.NossoNumero) == 0)
        Falha("Nosso Número em branco ou Inválido (" + doc.NossoNumero + ")");
}
