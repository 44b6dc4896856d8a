// The rules by which a row of the boleto run's selection becomes the boleto: beneficiary and account for each bank,
// portfolio, values, payer, guarantor and the texts printed, and the instruction lines stored with it.
#include "finance/receivables/boletos/GeracaoBoleto.h"

#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

using sql = GeracaoBoleto_sql;

namespace {

/// A code as so many digits, its other characters dropped; empty for a code without digits.
QString Digitos(const QString& texto, int tamanho)
{
    // Pads but does not cut: "12.345-6" with a size of 9 gives "000123456", while a code that has
    // more digits than the size keeps them all.
    const QString digitos = SomenteNumeros(texto);
    return digitos.isEmpty() ? QString() : digitos.rightJustified(tamanho, '0');
}

/// A number as it reads without a format: "2", "2.5".
// A number written as the system writes one: the shortest form, with the decimal comma.
QString Numero(const Variant& valor)
{
    return FloatToStr(valor.AsFloat());
}

QString Data(const Variant& valor)
{
    return valor.IsNull() ? QString() : FormatDateTime("dd/mm/yyyy", valor.AsDateTime());
}

/// The guarantor's tax number as a number of at least 14 digits, so that one kept in 15 digits prints as a CNPJ; 15
/// zeros when it has no digit.
QString DocumentoAvalista(const QString& documento)
{
    QString digitos = SomenteNumeros(documento);
    if (digitos.isEmpty())
        return QString(15, '0');
    // Only surplus leading zeros go: 15 digits beginning with one zero become 14, 15 digits
    // beginning with another digit stay 15, and 11 digits gain three zeros below.
    while (digitos.size() > 14 && digitos.startsWith('0'))
        digitos.remove(0, 1);
    return digitos.rightJustified(14, '0');
}

/// The company's and the payer's addresses come in columns of the same names.
void PreencheEndereco(TBolEndereco& endereco, const TDataSet& dados)
{
    endereco.Rua = dados["ENDERECO"].AsString();
    endereco.CEP = dados["CEP"].AsString();
    endereco.Bairro = dados["BAIRRO"].AsString();
    endereco.Cidade = dados["CIDADE"].AsString();
    endereco.Estado = dados["UF"].AsString();
}

} // namespace

// Builds ObjetoBoleto from the row and from state that must be ready beforehand: the company and
// branch queries, the parameters, Banco_Correspondente and NumeroBoletoTitulo. Later steps
// overwrite or read what earlier ones set, so their order matters. The branch query is closed on
// the way and has to be open again before the next title.
void TF_eDocImpressaoBoleto::PreencheBoleto(const TDataSet& row, int OpcaoValor, RegrasBoleto regras)
{
    // This is true for the laser print as well as the direct one; laser narrows it further. A test
    // on !direta therefore means the generation run alone.
    const bool direta = regras != RegrasBoleto::Geracao;
    const bool laser = regras == RegrasBoleto::Laser;
    // Every title starts afresh, the laser print's too: an address, a guarantor or a species left by the title before
    // would be printed on another customer's boleto.
    ObjetoBoleto = {};
    // These two flags live outside ObjetoBoleto, so the reset above does not reach them.
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    TBolTitulo& b = ObjetoBoleto;
    TBolContaBancaria& conta = b.Cedente.ContaBancaria;
    const qint64 banco = row["CODIGO_BANCO"].AsInteger();

    b.LocalPagamento = row["LOCAL_PAGAMENTO"].AsString();
    if (row["LOCAL_PAGAMENTO"].IsNull())
        b.LocalPagamento = banco == 341 ? "APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ" : row["CIDADE"].AsString();
    b.Cedente.LinhaDigitavelRecibPagador = row["LINHA_DIGITAVEL_RECIB_PAGADOR"].AsString();
    b.DataVencimento = row["DATA_VENCIMENTO"].AsDateTime();
    b.DataJuliana = row["VENCIMENTO_JULIANO"].AsString();
    b.Parcela = row["PARCELA"].AsString();
    b.TipoIdentificadorBoleto = row["TIPO_IDENTIFICADOR_BOLETO"].AsInteger();
    b.CobrancaRegistrada = row["COBRANCA_REGISTRADA"].AsInteger();

    // Banks 107 and 741 issue on the rules of bank 237.
    conta.Banco.Codigo = banco == 107 || banco == 741 ? QString("237") : QString::number(banco);
    // Two codes are in use from here on: a row of bank 107 has "237" in regra, yet still meets the
    // tests for 107, which look at banco.
    const QString regra = conta.Banco.Codigo;

    const QString empresa = Q_DadosCedente["CEDENTE"].AsString();
    b.Cedente.Nome = IsBlank(row["NOME_CEDENTE"].AsString()) ? empresa : row["NOME_CEDENTE"].AsString();
    // In the generation run this replaces whichever name was chosen above, so it must stay after
    // that choice.
    if (banco == 604 && !direta)
        b.Cedente.Nome = row["NOME_BENEFICIARIO"].AsString();
    if (row["IMPRIME_ENDERECO_CEDENTE"].AsInteger() == 1)
        b.Cedente.EnderecoCedente = row["ENDERECO_CEDENTE"].AsString();
    b.Cedente.IdentificacaoEmpresa = row["IDENTIFICACAO_EMPRESA_COBRANCA"].AsString();
    b.Cedente.CodigoEmpresaBanco = row["CODIGO_EMPRESA_BANCO"].AsString();

    const QString cedente = row["CODIGO_CEDENTE"].AsString();
    // These are the values for banks in general; the generation run then replaces some of them for
    // particular banks, so the block below must follow.
    b.Cedente.CodigoCedente = Digitos(cedente, 9);
    b.Cedente.DigitoCodigoCedente = row["DIGITO_CEDENTE"].AsString();
    b.Cedente.CodigoConvenio = row["CODIGO_EMPRESA_BANCO"].AsString();
    if (!direta) {
        if (banco == 707) {
            b.Cedente.CodigoCedente = Digitos(row["CODIGO_CEDENTE_DAYCOVAL"].AsString(), 9);
            b.Cedente.DigitoCodigoCedente = row["DIGITO_CEDENTE_DAYCOVAL"].AsString();
        }
        if (banco == 707 || banco == 224)
            b.Cedente.CodigoConvenio = row["OPERACAO_DAYCOVAL"].AsString();
        // A short code of bank 33 is padded to seven places instead of nine: "12345" becomes
        // "0012345", not "000012345". A code of more than seven characters keeps the nine-place
        // form.
        if (banco == 33 && cedente.size() <= 7)
            b.Cedente.CodigoCedente = Digitos(cedente, 7);
        // The length is that of the code as stored, before padding and with any punctuation
        // counted; the padded code would never measure seven.
        b.Cedente.Cedente7posicoes = banco == 104 && cedente.size() == 7;
    }

    conta.NumeroConta = row["CONTA_CORRENTE_DEFAULT"].AsString();
    conta.DigitoConta = row["DIGITO_CONTA_CORRENTE_DEFAULT"].AsString();
    conta.TipoConta = row["TIPO_CONTA"].AsString();
    // A null becomes an empty text, which is what the comparisons with "320" here and in
    // LinhasMetodo and the empty test in ObservacaoBanco rely on. It must be set before those
    // methods are called.
    conta.BancoCorrespondente = Banco_Correspondente.IsNull() ? QString() : Banco_Correspondente.AsString();
    conta.UsoBanco = row["USO_BANCO_COBRANCA"].AsString();
    conta.ImprimirDigitoBoleto = row["IMPRIME_DIGITO_VERIFICADOR"].AsInteger();
    conta.CIP = row["CIP"].AsString();
    conta.NossoNumeroRegraPadrao = row["NOSSO_NUMERO_REGRA_PADRAO"].AsInteger();
    conta.BoletoResponsabilidade =
        row["BOLETO_RESPONSABILIDADE"].IsNull() ? QString("B") : row["BOLETO_RESPONSABILIDADE"].AsString();
    b.AceiteDocumento = row["ACEITE_COBRANCA"].AsString() == "S" ? adSim : adNao;
    // The direct and the laser print take the company's code with the bank as the agreement, for every bank.
    if (!direta && (banco == 246 || banco == 643))
        b.Cedente.CodigoConvenio = row["CODIGO_CONVENIO_PAGAMENTO"].AsString();
    if (banco == 453) {
        const QString identificacao = row["IDENTIFICACAO_EMPRESA_COBRANCA"].AsString();
        // The contract is cut out of the identification by position: "ABCD1234567890" gives type
        // "12", number "3456789" and digit "0". An identification that is too short gives empty
        // parts, not an error.
        conta.TipoContrato = identificacao.mid(4, 2);
        conta.NumeroContrato = identificacao.mid(6, 7);
        conta.DigitoContrato = identificacao.mid(13, 1);
    }
    if (conta.BancoCorrespondente == "320") {
        b.Cedente.RazaoSocial = empresa;
        b.Cedente.NumeroCPFCGC = FormataCpfCnpj15(Q_DadosCedente["CGC"].AsString());
        PreencheEndereco(b.Cedente.Endereco, Q_DadosCedente);
    }
    // This tests the code issued under and replaces only the street and the complement; the other
    // address fields keep what the block above may have set.
    if (regra == "399" && row["COBRANCA_REGISTRADA"].AsInteger() == 0) {
        b.Cedente.Endereco.Rua = row["ENDERECO_CEDENTE"].AsString();
        b.Cedente.Endereco.Complemento = row["COMPLEMENTO_CEDENTE"].AsString();
    }

    const TDataSet& agencia = Q_AgenciaBoleto;
    conta.CodigoAgencia = agencia["CODIGO_AGENCIA_DEFAULT"].AsString();
    conta.DigitoAgencia = agencia["DIGITO_AGENCIA_DEFAULT"].AsString();
    conta.CodigoAgenciaCorrespondente = agencia["CODIGO_AGENCIA_CORRESPONDENTE"].AsString();
    conta.DigitoAgenciaCorrespondente = agencia["DIGITO_AGENCIA_CORRESPONDENTE"].AsString();
    conta.NumeroContaCorrespondente = agencia["NUMERO_CONTA_CORRESPONDENTE"].AsString();
    conta.DigitoContaCorrespondente = agencia["DIGITO_CONTA_CORRESPONDENTE"].AsString();
    conta.PostoAgencia = agencia["POSTO_AGENCIA"].AsString();
    if (!direta) {
        V_PostoAgencia = agencia["POSTO_AGENCIA"].AsString();
        // The six values are joined in a fixed order and empty ones keep their place: a branch
        // 1234 with digit 5 and no correspondent gives "1234|5||||". Whoever splits the text
        // depends on that order.
        QStringList dados;
        for (const char* campo :
             {"CODIGO_AGENCIA_DEFAULT", "DIGITO_AGENCIA_DEFAULT", "CODIGO_AGENCIA_CORRESPONDENTE",
              "DIGITO_AGENCIA_CORRESPONDENTE", "NUMERO_CONTA_CORRESPONDENTE", "DIGITO_CONTA_CORRESPONDENTE"})
            dados << agencia[campo].AsString();
        V_DadosAgenciaBoleto = dados.join("|");
    }
    Q_AgenciaBoleto.Close();

    b.DataDocumento = row["DATA_EMISSAO"].AsDateTime();
    // The run names the stored file after it; the laser print prints it as the title has it.
    b.NumeroDocumento = laser ? row["NUMERO_TITULO"].AsString() : NomeArquivoValido(row["NUMERO_TITULO"].AsString());
    b.DataProcessamento = Now();
    b.NossoNumero = NumeroBoletoTitulo;

    const qint64 registrada = row["COBRANCA_REGISTRADA"].AsInteger();
    const bool semTipo = row["TIPO_COBRANCA_CARTEIRA"].AsInteger() == 0;
    // The portfolio for printing wins when the row has one, except for bank 741 and for bank 399
    // without a collection type. There the registration must be exactly 1 or 0 to be replaced;
    // another value keeps the row's portfolio. Without a portfolio for printing, bank 399 gets
    // "CSB" for 1 and "CNR" for anything else.
    if (!row["CARTEIRA_IMPRESSAO"].IsNull()) {
        if (banco == 741)
            b.Carteira = "19";
        else if (banco == 399 && semTipo && registrada == 1)
            b.Carteira = "CSB";
        else if (banco == 399 && semTipo && registrada == 0)
            b.Carteira = "CNR";
        else
            b.Carteira = row["CARTEIRA_IMPRESSAO"].AsString();
    } else if (banco == 453) {
        b.Carteira = "CS-46";
    } else if (banco == 422 && Metodo_Faturamento == "METODO_H") {
        b.Carteira = "02";
    } else if (banco == 399) {
        b.Carteira = registrada == 1 ? "CSB" : "CNR";
    } else if (banco == 741) {
        b.Carteira = "19";
    } else {
        b.Carteira = row["CARTEIRA"].AsString();
    }

    b.ValorDocumento = row["VALOR"].AsCurrency();
    // With option 2 the discount, rebate and interest fields stay at their initial values, in
    // keeping with the instruction added further down that the amount charged already includes
    // interest, fine and deductions.
    if (OpcaoValor != 2) {
        // The same two columns fill different fields: under these three methods the discount is
        // printed as a rebate, and only METODO_E gives it a date; under the others it is a
        // discount with its date.
        if (IsOneOf(Metodo_Faturamento, {"METODO_C", "METODO_H", "METODO_E"})) {
            b.ValorAbatimento = row["VALOR_DESCONTO"].AsCurrency();
            if (Metodo_Faturamento == "METODO_E")
                b.DataAbatimento = row["DATA_DESCONTO"].AsDateTime();
        } else {
            b.DataDesconto = row["DATA_DESCONTO"].AsDateTime();
            b.ValorDesconto = row["VALOR_DESCONTO"].AsCurrency();
        }
        // Under METODO_C the column is a daily percentage and is turned into money: a title of
        // 1500 at 0.2 gives 3.00 a day. Otherwise it is already an amount.
        b.ValorMoraJuros = Calculo_Mora == "METODO_C"
                               ? Currency(row["VALOR"].AsFloat() * row["MORA_DIARIA"].AsFloat() / 100)
                               : row["MORA_DIARIA"].AsCurrency();
    }

    // The bank's observation counts as added once the bank has one, even when its placeholders leave it empty.
    const bool observacao = ObservacaoBanco(row, OpcaoValor, regras);
    // Only the generation run keeps the observation as stored. The text to print is already among
    // the instructions, so clearing this does not remove it from the boleto.
    if (direta)
        V_ObservacaoBoleto.clear();

    // Other codes leave the species at its initial value. LinhasMetodo may still change it to an
    // invoice, so this has to come before that call.
    const QString especie = row["ESPECIE_BOLETO"].AsString().trimmed();
    if (especie == "DM")
        b.EspecieDocumento = edDuplicataMercantil;
    else if (especie == "DMI")
        b.EspecieDocumento = edDuplicataMercantialIndicacao;
    // This must follow ObservacaoBanco, which empties the instruction list: lines added earlier
    // would be lost. It also needs to know whether an observation was found.
    LinhasMetodo(row, OpcaoValor, observacao, regras);
    if (OpcaoValor == 2 && !direta) {
        b.Instrucoes << "ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.";
        b.Instrucoes << "VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.";
    }

    b.Sacado.Nome = row["NOME_CLIENTE"].AsString();
    // A person's number is formatted only when documentosDaEmpresa is set and is otherwise printed
    // as stored; a company's is formatted in both cases.
    if (row["TIPO_INSCRICAO"].AsString() == "F") {
        b.Sacado.TipoInscricao = tiPessoaFisica;
        b.Sacado.NumeroCPFCGC =
            documentosDaEmpresa ? FormataCpfCnpj15(row["CNPJ_CLIENTE"].AsString()) : row["CNPJ_CLIENTE"].AsString();
    } else {
        b.Sacado.TipoInscricao = tiPessoaJuridica;
        b.Sacado.NumeroCPFCGC = FormataCpfCnpj15(row["CNPJ_CLIENTE"].AsString());
    }
    PreencheEndereco(b.Sacado.Endereco, row);

    // The laser print states the rebate in its own field even when the observation names it too.
    if (Q_Parametros["DESCONTO_ABATIMENTO_BOLETO"].AsInteger() == 1 && (laser || ObservacaoValorAbatimento == 0))
        b.DescontoAbatimento = row["DESCONTO_ABATIMENTO"].AsCurrency();
    // A correspondent bank brings in the guarantor even when the row does not ask for one.
    // documentosDaEmpresa also decides which column the tax number comes from, not just its
    // format.
    if (!Banco_Correspondente.IsNull() || row["IMPRIME_SACADOR_AVALISTA"].AsInteger() == 1) {
        b.SacadoAvalista.Nome = row["SACADOR_AVALISTA"].AsString();
        b.SacadoAvalista.NumeroCPFCGC = documentosDaEmpresa
                                            ? FormataCpfCnpj15(row["CNPJ"].AsString())
                                            : DocumentoAvalista(row["SACADOR_AVALISTA_CNPJ"].AsString());
    }
    if (!Q_ParametrosFinanceiro.IsEmpty())
        b.ImprimeComprovanteEntrega =
            Q_ParametrosFinanceiro["IMPRIME_COMPROVANTE_ENTREGA"].AsInteger() == 1 ? aSim : aNao;
}

// Puts the bank's observation at the head of the instructions and returns whether the bank has
// one, which LinhasMetodo uses to hold back its own lines. Everything is cleared before the
// lookup, so a return without an observation leaves no text of an earlier call.
bool TF_eDocImpressaoBoleto::ObservacaoBanco(const TDataSet& row, int OpcaoValor, RegrasBoleto regras)
{
    TBolTitulo& b = ObjetoBoleto;
    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    V_ObservacaoBoleto.clear();
    observacaoTitulo.clear();
    const QString correspondente = b.Cedente.ContaBancaria.BancoCorrespondente;
    // The laser print reads the title's own bank, bank 320 for a title it corresponds to, with the account whose
    // range of our numbers the title uses.
    const bool laser = regras == RegrasBoleto::Laser;
    const Variant banco = laser                      ? (correspondente == "320" ? Variant(320) : Codigo_Banco)
                          : correspondente.isEmpty() ? Codigo_Banco
                                                     : Variant(correspondente.toLongLong());
    const Variant conta = laser ? sequencial_conta : row["SEQ_CONTA_CORRENTE_DEFAULT"].Value();
    const Observacao obs = LeObservacao(row, banco, conta, OpcaoValor, regras);
    if (!obs.existe)
        return false;
    V_ObservacaoBoleto = obs.gravada;
    // The spacer is an entry of its own, so the observation comes second in the list, or first for
    // a title with bank 320 as correspondent.
    if (correspondente != "320")
        b.Instrucoes << "  ";
    if (!laser)
        b.GeraObsevacaoPadraoVariaveis = obs.padrao ? 1 : 0;
    observacaoTitulo = obs.texto;
    b.Instrucoes << obs.texto;
    return true;
}

// Reads the observation and fills in its markers, returning both forms: gravada keeps the markers
// and texto has the values. It also sets the two Observacao flags as a side effect, so callers
// that test them must call this first. The outside component's path uses it too, without going
// through ObservacaoBanco.
TF_eDocImpressaoBoleto::Observacao TF_eDocImpressaoBoleto::LeObservacao(const TDataSet& row, const Variant& banco,
                                                                        const Variant& conta, int OpcaoValor,
                                                                        RegrasBoleto regras)
{
    ObservacaoValorAbatimento = 0;
    ObservacaoDiasProtesto = 0;
    const bool laser = regras == RegrasBoleto::Laser;
    auto lida = CriaQuery(laser ? sql::ObservacaoBancoLaser : sql::Q_Observacao_Banco,
                          {{"BANCO", banco}, {"SEQUENCIAL_CONTA_CORRENTE", conta}});
    // No record and a null text are treated alike: the result has existe false, and both flags
    // stay at the zero set above.
    if (lida.IsEmpty() || lida["OBSERVACAO_BOLETO"].IsNull())
        return {};
    Observacao obs{true, lida["OBSERVACAO_BOLETO"].AsString(),
                   !laser && lida["GERAR_OBS_PADRAO_VARIAVEIS"].AsInteger() == 1};
    // The laser print always words the rebate, as the accounts that generate their standard texts do.
    const bool padrao = obs.padrao || laser;

    auto numero = [&](const char* campo) { return FormatFloat("####0.00", row[campo].AsFloat()); };
    // An account with standard texts gets a whole sentence, and only for a positive rebate with
    // option 0; in other cases its marker is replaced by nothing. Without standard texts the
    // marker gives the bare number, zero included.
    const double abatimento = row["DESCONTO_ABATIMENTO"].AsFloat();
    QString valorAbatimento = FormatFloat(",0.00", abatimento);
    if (padrao)
        valorAbatimento = abatimento > 0 && OpcaoValor == 0
                              ? " Conceder Abatimento de R$" + valorAbatimento + " sobre o Valor do Título"
                              : QString();
    // For 5 days the standard text reads "Sujeito a Protesto após 5 dias do Vencimento"; for zero
    // or fewer it is empty. Without standard texts the stored number stands alone.
    const qint64 dias = row["DIAS_PROTESTO"].AsInteger();
    QString diasProtesto = row["DIAS_PROTESTO"].AsString();
    if (padrao)
        diasProtesto = dias > 0 ? "Sujeito a Protesto após " + QString::number(dias) + " dias do Vencimento" : "";

    // One replacement: the marker, its value and, for some, the member flag that records whether
    // the text contained the marker.
    struct Troca {
        const char* marca;
        QString valor;
        int* sinal = nullptr;
    };
    // The first five entries must keep their places, because the laser list below picks them by
    // index. Markers match exactly, letter case included, which is why both spellings of the
    // fine's marker are listed.
    const std::vector<Troca> trocas{
        {"<numero nota>", row["NOTA_SAIDA"].IsNull() ? QString() : Numero(row["NOTA_SAIDA"])},
        {"<numero pedido>", row["NUMERO_PEDIDO"].IsNull() ? QString() : Numero(row["NUMERO_PEDIDO"])},
        {"<codigo cliente>", row["CODIGO_CLIENTE"].AsString()},
        {"<codigo agente>", row["CODIGO_REPRESENTANTE"].AsString()},
        {"<valor abatimento>", valorAbatimento, &ObservacaoValorAbatimento},
        {"<valor_multa>", numero("VALOR_MULTA")},
        {"<dias protesto>", diasProtesto, &ObservacaoDiasProtesto},
        {"<valor multa>", numero("VALOR_MULTA")},
        {"<multa>", numero("MULTA")},
        {"<percentual multa>", numero("MULTA")},
        {"<valor mora diaria>", numero("MORA_DIARIA")},
        {"<percentual mora diaria>", numero("PERCENTUAL_MORA_DIARIA")},
        {"<valor desconto>", numero("VALOR_DESCONTO")},
        {"<percentual desconto>", numero("DESCONTO")},
        {"<data desconto>", Data(row["DATA_DESCONTO"])},
        {"<data protesto>", row["DATA_PROTESTO"].AsString()}};
    // The laser print fills the first five markers, the fine in its shortest form, and leaves the others as written.
    const std::vector<Troca> trocasLaser{trocas[0], trocas[1],
                                         trocas[2], trocas[3],
                                         trocas[4], {"<valor_multa>", FloatToStr(row["VALOR_MULTA"].AsFloat())}};
    obs.texto = obs.gravada;
    for (const Troca& troca : laser ? trocasLaser : trocas) {
        // The flag is set before the replacement, since the marker is gone afterwards. It records
        // that the marker was present, even when its value is empty. The laser list has no protest
        // marker, so that flag stays zero there.
        if (troca.sinal)
            *troca.sinal = obs.texto.contains(troca.marca) ? 1 : 0;
        obs.texto.replace(troca.marca, troca.valor);
    }
    return obs;
}

// Appends the lines that belong to the invoicing method, after any observation. METODO_E gives way
// to an observation, while METODO_B and METODO_H add their lines beside it; combinations not
// tested here add nothing.
void TF_eDocImpressaoBoleto::LinhasMetodo(const TDataSet& row, int OpcaoValor, bool observacao, RegrasBoleto regras)
{
    const bool direta = regras != RegrasBoleto::Geracao;
    // The direct print has no protest line; the run and the laser print state it by the title's value.
    const bool protesto = regras != RegrasBoleto::Direta;
    TBolTitulo& b = ObjetoBoleto;
    const qint64 banco = row["CODIGO_BANCO"].AsInteger();
    const QString multa = "Apos o vencimento cobrar " + Numero(row["MULTA"]) + "%";
    if (Metodo_Faturamento == "METODO_B" && row["EMPRESA_LOCAL"].AsInteger() == 1) {
        b.Instrucoes << "  ";
        if (protesto) {
            // The limit itself falls on the longer term: a title of exactly 300 gets 20 days, and
            // only one above it gets 5.
            b.Instrucoes << (row["VALOR"].AsFloat() > 300 ? "PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO"
                                                          : "PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO");
            b.Instrucoes << "  ";
        }
        b.Instrucoes << "C.N.P.J./CEDENTE - " + Q_DadosCedente["CGC"].AsString();
        b.Instrucoes << "  ";
        // These two entries stand in for the spacer and observation that would have opened the
        // list. When the protest lines are present, the customer line below is thus the eighth
        // entry either way, the last that LinhasInstrucao takes.
        if (!observacao)
            b.Instrucoes << "  "
                         << "  ";
        b.Instrucoes << "(" + row["CODIGO_CLIENTE_REPRESENTANTE"].AsString() + ") (NF: " + Numero(row["NOTA_SAIDA"]) +
                            ")";
    } else if (Metodo_Faturamento == "METODO_E" && !observacao) {
        // Bank 453 is settled completely here: it returns before the lines on payment orders and
        // the three-day protest that follow for others.
        if (banco == 453) {
            b.EspecieDocumento = edFatura;
            if (OpcaoValor != 2)
                b.Instrucoes << multa;
            b.Instrucoes << "Sujeito a protesto apos 05 dias do vencimento";
            return;
        }
        if (b.Cedente.ContaBancaria.BancoCorrespondente != "320")
            b.EspecieDocumento = edFatura;
        if (direta) {
            if (b.Cedente.ContaBancaria.BancoCorrespondente == "320")
                return;
            b.Instrucoes << multa;
            if (ObservacaoDiasProtesto == 0)
                b.Instrucoes << "Sujeito a protesto apos 03 dias do vencimento";
            b.Instrucoes << "***Ordem de pagamento nao quita o boleto***";
            return;
        }
        // A title that bank 320 corresponds for gets none of these lines, as it gets no invoice species; nor does one
        // of Banco do Brasil.
        if (banco == 1 || b.Cedente.ContaBancaria.BancoCorrespondente == "320")
            return;
        if (OpcaoValor != 2)
            b.Instrucoes << multa;
        b.Instrucoes << "***Ordem de pagamento nao quita o boleto***";
        if (ObservacaoDiasProtesto == 0)
            b.Instrucoes << "Sujeito a protesto apos 03 dias do vencimento";
    } else if (Metodo_Faturamento == "METODO_H" && banco == 107) {
        b.EspecieDocumento = edFatura;
        if (OpcaoValor != 2)
            b.Instrucoes << "Após o vencimento cobrar R$" +
                                FormatFloat(",0.00", row["VALOR"].AsFloat() * row["MULTA"].AsFloat()) +
                                " diários, referentes a mora.";
        b.Instrucoes << "Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.";
    }
}

// Returns exactly eight lines of at most 70 characters. An observation with text in it is the only
// source used; the instruction list serves when the observation is blank.
QStringList LinhasInstrucao(const QString& observacao, const QStringList& instrucoes)
{
    QStringList linhas;
    if (observacao.trimmed().isEmpty()) {
        // QStringList::value gives an empty text past the end of the list, so a short list is
        // filled up to eight lines without a bounds check.
        for (int i = 0; i < 8; ++i)
            linhas << instrucoes.value(i).left(70);
        return linhas;
    }
    // Line breaks do not divide the text: they are removed with no space put in their place, and
    // the full stops decide where each line ends.
    QString texto = QString(observacao).remove('\r').remove('\n');
    for (int i = 0; i < 8; ++i) {
        // "Multa de 2%. Nao receber." gives "Multa de 2%." and "Nao receber.", each with its full
        // stop, followed by six empty lines. The cut to 70 characters shortens only the line
        // taken; the search goes on after the full stop.
        const qsizetype ponto = texto.indexOf('.');
        // Once no full stop is left, the remaining rounds add empty lines instead of leaving the
        // loop, which keeps the count at eight.
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        linhas << texto.left(ponto + 1).trimmed().left(70);
        texto = texto.mid(ponto + 1).trimmed();
    }
    return linhas;
}
