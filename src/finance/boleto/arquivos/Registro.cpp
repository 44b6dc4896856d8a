/*
 * Writes and reads the fixed-column lines exchanged with banks about collection titles. On the way
 * out, a Registro joins one title to the data of its file; the source functions pick a value from
 * it, and the fill rules turn a value into text for its column or refuse it. On the way back, Lida
 * cuts columns out of a received line. Its typed readers go through Numero, which raises on a
 * short line, except Inscricao, which takes an unreadable code as another kind of person.
 */
#include "finance/boleto/arquivos/Registro.h"

#include "finance/boleto/Campos.h"
#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace remessa {

// The base is built from the title at `indice`, so even a header or trailer needs that title to
// exist.
Registro::Registro(const TBolCobranca& cobranca, int indice, qint64 sequencia, bool doTitulo)
    : TBolTitulo(cobranca.Titulos.GetItem(indice)),
      DataArquivo(cobranca.DataArquivo),
      NumeroArquivo(cobranca.NumeroArquivo),
      Teste(cobranca.TipoMovimento == tmRemessaTeste),
      Sequencia(sequencia),
      DoTitulo(doTitulo)
{}

QString Identificacao(const Registro& registro)
{
    // A header also carries a title's data, so only this flag keeps its errors from being blamed
    // on that title.
    if (!registro.DoTitulo)
        return "Header ou trailer do arquivo";
    // One arg call fills both places at once, so a "%2" inside a document number is not taken for
    // a placeholder.
    return QString("Título %1 (nosso número %2)")
        .arg(registro.NumeroDocumento.isEmpty() ? registro.SeuNumero : registro.NumeroDocumento, registro.NossoNumero);
}

QString N(const Variant& valor, int tamanho)
{
    // Zeros in front beyond the column leave the number as it is: "0056789" is account 56789 in five columns.
    QString digitos = Trim(valor.AsString());
    // Stops as soon as the number fits: "00012" in four columns becomes "0012", while "123456" in
    // five stays too wide for Digits.
    while (digitos.size() > tamanho && digitos.startsWith('0'))
        digitos.remove(0, 1);
    return Digits(digitos, tamanho);
}

QString A(const Variant& valor, int tamanho)
{
    return FormatarCampo(valor.AsString(), tamanho, true, ' ');
}

QString Centavos(const Variant& valor, int tamanho)
{
    return CentsOf(valor.AsCurrency(), tamanho);
}

QString Data(const Variant& valor, int tamanho)
{
    if (valor.AsDateTime().IsEmpty())
        throw EFieldValue("a data está vazia");
    // 5 March 2024 gives 050324 in six columns; every other width takes the eight-digit form,
    // 05032024.
    return FormatDateTime(tamanho == 6 ? "ddmmyy" : "ddmmyyyy", valor.AsDateTime());
}

QString DataOuZeros(const Variant& valor, int tamanho)
{
    return valor.AsDateTime().IsEmpty() ? QString(tamanho, '0') : Data(valor, tamanho);
}

QString ZerosADireita(const Variant& valor, int tamanho)
{
    // Checked as a number of its own width, then kept on the left.
    const QString digitos = Trim(valor.AsString());
    Digits(digitos, tamanho);
    // 1234567 in eight columns becomes 12345670, where N would give 01234567.
    return PadRight(digitos, tamanho, '0');
}

QString BrancosAEsquerda(const Variant& valor, int tamanho)
{
    return FormatarCampo(valor.AsString(), tamanho, false, ' ');
}

Origem Conta(QString TBolContaBancaria::*campo)
{
    return [=](const Registro& registro) { return registro.Conta().*campo; };
}

Origem Cedente(QString TBolCedente::*campo)
{
    return [=](const Registro& registro) { return registro.Cedente.*campo; };
}

Origem Sacado(QString TBolPessoa::*campo)
{
    return [=](const Registro& registro) { return registro.Sacado.*campo; };
}

QString Logradouro(const Registro& registro)
{
    const TBolEndereco& endereco = registro.Sacado.Endereco;
    return endereco.Rua + " " + endereco.Numero + " " + endereco.Complemento;
}

QString Aceite(const Registro& registro)
{
    return registro.AceiteDocumento == adSim ? "A" : "N";
}

namespace {

QString Documento(const QString& quem, const TBolPessoa& pessoa)
{
    // The bank refuses a tax number whose check digits are wrong; the user is told whose it is, so that one title's
    // payer, or the company's own registration, can be put right before the file goes.
    try {
        if (pessoa.TipoInscricao == tiPessoaFisica)
            return InscriptionNumber(pessoa.NumeroCPFCGC, Inscription::Cpf, 11);
        if (pessoa.TipoInscricao == tiPessoaJuridica)
            return InscriptionNumber(pessoa.NumeroCPFCGC, Inscription::Cnpj, 14);
        return CpfCnpjOrZeros(pessoa.NumeroCPFCGC, 14);
    } catch (const EFieldValue& erro) {
        const QString nome = pessoa.Nome.trimmed();
        // Rethrown as the same type, so callers that catch EFieldValue still do; a blank name
        // drops its brackets too.
        throw EFieldValue(
            QString("CPF/CNPJ %1%2: %3").arg(quem, nome.isEmpty() ? QString() : " (" + nome + ")", erro.Message()));
    }
}

} // namespace

QString DocumentoCedente(const Registro& registro)
{
    return Documento("do cedente", registro.Cedente);
}

QString DocumentoSacado(const Registro& registro)
{
    return Documento("do sacado", registro.Sacado);
}

int InscricaoCedente(const Registro& registro)
{
    // The code is the enum's position plus one, so reordering TTipoInscricao would change what the
    // files say.
    return registro.Cedente.TipoInscricao + 1;
}

int InscricaoSacado(const Registro& registro)
{
    return registro.Sacado.TipoInscricao + 1;
}

Origem Ocorrencia(const QMap<TTipoOcorrencia, QString>& codigos)
{
    // The map is captured by copy, so the source stays usable after the caller's map is gone.
    return [=](const Registro& registro) {
        if (!codigos.contains(registro.TipoOcorrencia))
            Raise(QString("Ocorrência inválida em remessa - Nosso número: %1 / Seu número: %2")
                      .arg(registro.NossoNumero, registro.SeuNumero));
        return codigos[registro.TipoOcorrencia];
    };
}

Origem Especie(const QMap<TEspecieDocumento, QString>& codigos)
{
    return [=](const Registro& registro) { return codigos.value(registro.EspecieDocumento, "99"); };
}

qint64 Lida::Numero(int de, int ate) const
{
    if (Linha.size() < ate)
        throw EConvertError(
            QString("Registro incompleto no arquivo de retorno: faltam as colunas %1 a %2").arg(de).arg(ate));
    return StrToInt(Texto(de, ate));
}

Currency Lida::Valor(int de, int ate) const
{
    // The columns hold whole cents and Scale / 100 is the units in one cent, so 12345 reads as
    // 123.45.
    return Currency::FromUnits(Numero(de, ate) * (Currency::Scale / 100));
}

TDateTime Lida::Data(int de, int ate) const
{
    // A write-off line may leave its credit date blank.
    if (Linha.size() >= ate && Texto(de, ate).trimmed().isEmpty())
        return {};
    if (Numero(de, ate) == 0)
        return {};
    const auto parte = [&](int inicio, int fim) { return static_cast<int>(Numero(inicio, fim)); };
    const int ano = parte(de + 4, ate);
    // With eight columns, ate - de is 7 and the year is already complete. With six, 70 becomes
    // 1970 and 69 becomes 2069.
    const int seculo = ate - de > 5 ? 0 : ano > 69 ? 1900 : 2000;
    return EncodeDate(seculo + ano, parte(de + 2, de + 3), parte(de, de + 1));
}

TTipoInscricao Lida::Inscricao(int de, int ate) const
{
    const qint64 tipo = StrToIntDef(Texto(de, ate), 0);
    return tipo == 1 ? tiPessoaFisica : tipo == 2 ? tiPessoaJuridica : tiOutro;
}

TTipoOcorrencia Lida::Ocorrencia(int de, int ate, const Ocorrencias& codigos) const
{
    const qint64 codigo = Numero(de, ate);
    // The first entry that lists the code wins, so order matters if two share one; an unlisted
    // code is no error.
    for (const auto& [ocorrencia, seus] : codigos)
        if (seus.contains(codigo))
            return ocorrencia;
    return toRetornoOutrasOcorrencias;
}

} // namespace remessa
