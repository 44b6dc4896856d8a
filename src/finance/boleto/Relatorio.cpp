// A collection as a plain-text report.
#include "finance/boleto/Campos.h"
#include "finance/boleto/Cobranca.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace {

// An occurrence without an entry here is reported by the fallback text in Identificacao, so a new
// one needs its line in this map to be named.
const QMap<TTipoOcorrencia, QString> Ocorrencias{
    {toRemessaRegistrar, "Registrar o título no banco"},
    {toRemessaBaixar, "Baixar o título no banco"},
    {toRemessaDebitarEmConta, "Debitar em conta"},
    {toRemessaConcederAbatimento, "Conceder abatimento"},
    {toRemessaCancelarAbatimento, "Cancelar abatimento"},
    {toRemessaConcederDesconto, "Conceder desconto"},
    {toRemessaCancelarDesconto, "Cancelar desconto"},
    {toRemessaAlterarVencimento, "Alterar vencimento"},
    {toRemessaProtestar, "Protestar o título"},
    {toRemessaCancelarInstrucaoProtesto, "Cancelar instrução de protesto"},
    {toRemessaDispensarJuros, "Dispensar juros"},
    {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
    {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
    {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
    {toRetornoRegistroRecusado, "Registro do título foi recusado"},
    {toRetornoComandoRecusado, "Comando recusado"},
    {toRetornoLiquidado, "O título foi liquidado"},
    {toRetornoBaixado, "O título foi baixado"},
    {toRetornoRecebimentoInstrucaoBaixar, "Recebimento de instrução para baixar título"},
    {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
    {toRetornoTituloEmSer, "Título em ser"},
    {toRetornoRecebimentoInstrucaoConcederAbatimento, "Recebimento de instrução para conceder abatimento"},
    {toRetornoAbatimentoConcedido, "Abatimento concedido"},
    {toRetornoRecebimentoInstrucaoCancelarAbatimento, "Recebimento de instrução para cancelar abatimento"},
    {toRetornoAbatimentoCancelado, "Abatimento cancelado"},
    {toRetornoRecebimentoInstrucaoConcederDesconto, "Recebimento de instrução para conceder desconto"},
    {toRetornoDescontoConcedido, "Desconto concedido"},
    {toRetornoRecebimentoInstrucaoCancelarDesconto, "Recebimento de instrução para cancelar desconto"},
    {toRetornoDescontoCancelado, "Desconto cancelado"},
    {toRetornoRecebimentoInstrucaoAlterarDados, "Recebimento de instrução para alterar dados"},
    {toRetornoDadosAlterados, "Dados alterados"},
    {toRetornoRecebimentoInstrucaoAlterarVencimento, "Recebimento de instrução para alterar vencimento"},
    {toRetornoVencimentoAlterado, "Vencimento alterado"},
    {toRetornoRecebimentoInstrucaoProtestar, "Recebimento de instrução para protestar título"},
    {toRetornoProtestado, "Título protestado"},
    {toRetornoRecebimentoInstrucaoSustarProtesto, "Recebimento de instrução para sustar protesto"},
    {toRetornoProtestoSustado, "Protesto sustado"},
    {toRetornoDebitoEmConta, "Debitado em conta"},
    {toRetornoRecebimentoInstrucaoAlterarNomeSacado, "Recebimento de instrução para alterar nome do sacado"},
    {toRetornoNomeSacadoAlterado, "Nome do sacado alterado"},
    {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
    {toRetornoEnderecoSacadoAlterado, "Endereço do sacado alterado"},
    {toRetornoEncaminhadoACartorio, "Título encaminhado para cartório"},
    {toRetornoRetiradoDeCartorio, "Título retirado do cartório"},
    {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
    {toRetornoJurosDispensados, "Juros dispensados"},
    {toRetornoManutencaoTituloVencido, "Manutenção de título vencido"},
    {toRetornoRecebimentoInstrucaoAlterarTipoCobranca, "Recebimento de instrução para alterar tipo de cobrança"},
    {toRetornoTipoCobrancaAlterado, "Tipo de cobrança alterado"},
    {toRetornoDespesasProtesto, "Despesas com protesto"},
    {toRetornoDespesasSustacaoProtesto, "Despesas com sustação de protesto"},
    {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
    {toRetornoDebitoTarifas, "Débito de tarifas"},
    {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
};

// Builds the report line by line in `Linhas`: Cabecalho once, then Titulo for each title. Labels
// are padded so that the colon falls in column 18 throughout; a new label has to keep that width.
// Most details go through SeHa, which drops the label along with a missing value.
class Texto {
public:
    void Cabecalho(const TBolCobranca& cobranca)
    {
        // Both lists are indexed by the enumeration's value, so their texts must follow the order
        // in which the enumerators are declared, and a new enumerator needs a text here.
        static const QStringList layouts{"CNAB240", "CNAB400", "Outro"};
        static const QStringList movimentos{"Remessa", "Retorno", "Remessa - Teste", "Retorno - Teste", "Outro"};
        Linhas << QString(80, '=') << "";
        Linhas << "Nome do arquivo  : " + cobranca.NomeArquivo;
        Linhas << "Número do arquivo: " + IntToStr(cobranca.NumeroArquivo);
        Linhas << "Data do arquivo  : " + DateTimeToStr(cobranca.DataArquivo);
        Linhas << "Layout do arquivo: " + layouts[cobranca.LayoutArquivo];
        Linhas << "Tipo de movimento: " + movimentos[cobranca.TipoMovimento];
        Linhas << "" << QString(80, '=');
    }

    // Writes one title's block: identification, values, the two parties and the instructions,
    // closed by a dashed rule. The assignor's code stands under CEDENTE because it belongs to that
    // party alone and is not part of Pessoa.
    void Titulo(const TBolTitulo& titulo)
    {
        Linhas << "";
        Identificacao(titulo);
        Valores(titulo);
        Linhas << "CEDENTE";
        Pessoa(titulo.Cedente);
        // Tests code and digit without the hyphen: the printed form contains one and would never
        // count as blank. Either of the two is enough for the line to appear.
        if (!Trim(titulo.Cedente.CodigoCedente + titulo.Cedente.DigitoCodigoCedente).isEmpty())
            Linhas << " Código cedente  : " +
                          Trim(titulo.Cedente.CodigoCedente + "-" + titulo.Cedente.DigitoCodigoCedente);
        Linhas << "SACADO";
        Pessoa(titulo.Sacado);
        // Instructions made up of blanks and line breaks alone count as none, and then the label
        // is left out too.
        if (!Trim(titulo.Instrucoes.Text()).isEmpty())
            Linhas << "<INSTRUÇÕES>     :" << titulo.Instrucoes.Text();
        Linhas << "" << QString(80, '-');
    }

    TStringList Linhas;

private:
    // The three overloads share one rule for text, date and amount: no value, no line. Here a text
    // of blanks counts as no value.
    void SeHa(const char* rotulo, const QString& texto)
    {
        if (!Trim(texto).isEmpty())
            Linhas << rotulo + texto;
    }

    void SeHa(const char* rotulo, TDateTime data)
    {
        if (!data.IsEmpty())
            Linhas << rotulo + DateToStr(data);
    }

    // Zero and negative amounts are left out. A figure that must appear whatever its value goes to
    // Valor directly.
    void SeHa(const char* rotulo, Currency valor)
    {
        if (valor > 0)
            Valor(rotulo, valor);
    }

    // Prints unconditionally, with two decimals and grouped thousands.
    void Valor(const char* rotulo, Currency valor) { Linhas << rotulo + FormatFloat("#,##0.00", valor); }

    void Identificacao(const TBolTitulo& t)
    {
        // The digit is joined only when the account asks for it and there is a number to join it
        // to. Without the second test, a title with no number would print a lone hyphen and digit,
        // since SeHa would no longer see a blank text.
        const bool comDigito = t.Conta().ImprimirDigitoBoleto == 1 && !Trim(t.NossoNumero).isEmpty();
        // The occurrence is always printed, unlike the details after it, which appear only when
        // filled in.
        Linhas << "Tipo ocorrência  : " + Ocorrencias.value(t.TipoOcorrencia, "Outra ocorrência não identificada");
        SeHa("Motivo rejeição  : ", t.MotivoRejeicaoComando);
        SeHa("Seu número       : ", t.SeuNumero);
        SeHa("Nosso número     : ", comDigito ? t.NossoNumero + "-" + t.DigitoNossoNumero() : t.NossoNumero);
        SeHa("Carteira         : ", t.Carteira);
        SeHa("Número documento : ", t.NumeroDocumento);
        SeHa("Data documento   : ", t.DataDocumento);
        SeHa("Data vencimento  : ", t.DataVencimento);
        SeHa("Data ocorrência  : ", t.DataOcorrencia);
        SeHa("Data crédito     : ", t.DataCredito);
    }

    // Lists the amounts and the dates that go with them. A date that qualifies an amount comes
    // just before it.
    void Valores(const TBolTitulo& t)
    {
        // Printed even when zero, so each title shows its document value.
        Valor("Valor documento  : ", t.ValorDocumento);
        SeHa("Despesa cobrança : ", t.ValorDespesaCobranca);
        SeHa("Abatimento até   : ", t.DataAbatimento);
        SeHa("Valor abatimento : ", t.ValorAbatimento);
        // The date decides how the discount is labelled: without one it is a plain value, with one
        // it is an amount per day under the line "Desconto até". A date without a discount above
        // zero is not printed at all.
        if (t.ValorDesconto > 0) {
            SeHa("Desconto até     : ", t.DataDesconto);
            Valor(t.DataDesconto.IsEmpty() ? "Valor desconto   : " : "Vr. desconto/dia : ", t.ValorDesconto);
        }
        // Follows the same pattern as the discount: a start date turns the interest into a daily
        // amount, and interest of zero hides the date as well.
        if (t.ValorMoraJuros > 0) {
            SeHa("Juros a partir de: ", t.DataMoraJuros);
            Valor(t.DataMoraJuros.IsEmpty() ? "Valor mora/juros : " : "Valor juros/dia  : ", t.ValorMoraJuros);
        }
        SeHa("Outros acréscimos: ", t.ValorOutrosCreditos);
        SeHa("Valor IOF        : ", t.ValorIOF);
        // The net credit is worked out here, and only for a title that has a credit date. A value
        // of 100 with a charge of 2, a discount of 5 and interest of 1 gives 100 - 2 - 5 + 1 = 94.
        // It goes through Valor because the result may be zero or negative and must still show.
        if (!t.DataCredito.IsEmpty())
            Valor("Valor do crédito : ", t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento -
                                             t.ValorDesconto + t.ValorMoraJuros + t.ValorOutrosCreditos -
                                             t.ValorOutrasDespesas);
        SeHa("Protestar em     : ", t.DataProtesto);
        SeHa("Baixar em        : ", t.DataBaixa);
    }

    // Serves assignor and payer alike. The name line is always written, while the address and
    // account lines depend on there being something to show.
    void Pessoa(const TBolPessoa& pessoa)
    {
        // The type of registration chooses both label and mask. A person of neither type gets the
        // number as it stands, under a neutral label.
        const QString nome = pessoa.Nome + " / ";
        const QString& numero = pessoa.NumeroCPFCGC;
        if (pessoa.TipoInscricao == tiPessoaFisica)
            Linhas << " Nome / CPF      : " + nome + FormatarMascara(R"(!###\.###\.###\.###\-##;0; )", numero);
        else if (pessoa.TipoInscricao == tiPessoaJuridica)
            Linhas << " Nome / CNPJ     : " + nome + FormatarMascara(R"(!##\.###\.###\/####\-##;0; )", numero);
        else
            Linhas << " Nome / Inscrição: " + nome + numero;

        // The references save copying the nested records; they stay valid because `pessoa`
        // outlives this call.
        const TBolEndereco& e = pessoa.Endereco;
        // The parts are joined twice: without separators to see whether anything is filled in, and
        // with " - " to print. The separators would make even an empty address look filled, and
        // Trim removes the blanks already placed between street, number and complement.
        const QStringList partes{e.Rua + " " + e.Numero + " " + e.Complemento, e.Bairro, e.Cidade, e.Estado};
        // A postal code has eight digits, and the mask keeps all of them: one of seven places would drop the last.
        if (!Trim(partes.join("") + e.CEP).isEmpty())
            Linhas << " Endereço        : " + partes.join(" - ") + " - " + FormatarMascara(R"(#####\-###;0; )", e.CEP);

        // The bank's code decides whether the line appears. An agency or account number without a
        // bank is not printed.
        const TBolContaBancaria& c = pessoa.ContaBancaria;
        if (!c.Banco.Codigo.isEmpty())
            Linhas << " Banco/Ag./Conta : " +
                          Trim(c.Banco.Codigo + "-" + c.Banco.Digito() + " - " + c.Banco.Nome() + " / " +
                               c.CodigoAgencia + " / " + c.NumeroConta + "-" + c.DigitoConta);
    }
};

} // namespace

// Leaves the collection unchanged and does not touch NomeArquivo's file. With no titles, the
// report is the heading alone; otherwise the titles follow in list order.
TStringList TBolCobranca::Relatorio() const
{
    Texto texto;
    texto.Cabecalho(*this);
    for (int i = 0; i < Titulos.Count(); ++i)
        texto.Titulo(Titulos.GetItem(i));
    return texto.Linhas;
}
