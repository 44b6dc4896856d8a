// Each bank's form is a table of placements over the title's row; one run composes them all.
#include "prints/BoletosFormulario.h"

#include "prints/BoletosFormulario.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "platform/core/Format.h"

namespace {

using sql = BoletosFormulario_sql;

/// What a placement reads: the title's row, its boleto number and its observation text.
struct Titulo {
    // Refers to the query itself, not to a copy of the row: once the query moves on, the
    // placements would read the next title.
    const TDataSet& row;
    double numero;
    QString observacao;
};

using Valor = std::function<QString(const Titulo&)>;

struct Campo {
    int linha;
    int coluna;
    Valor valor;
    TFonte fonte = {};
    /// The text ends at the column instead of starting there.
    bool direita = false;
};

struct Formulario {
    /// The form's length; 0 keeps the page of the caller's printer.
    int linhas;
    // Printed in this order, which need not be that of the lines on the paper.
    std::vector<Campo> campos;
    /// The form prints the invoices noted on the title.
    bool observacao = false;
};

// Returns a reader and reads nothing yet: the tables are built at program start, long before there
// is a row, and the column is looked up as each form is composed.
Valor Coluna(const char* nome)
{
    // Only the pointer is captured, so the name must outlive the table; a string literal does.
    return [nome](const Titulo& t) {
        const TField& campo = t.row[nome];
        if (campo.DataType() != FieldType::DateTime)
            return campo.AsString();
        // A date that is null leaves its place blank instead of printing the zero date.
        return campo.IsNull() ? QString() : FormatDateTime("dd/mm/yyyy", campo.AsDateTime());
    };
}

Valor Texto(const QString& texto)
{
    return [texto](const Titulo&) { return texto; };
}

/// The pieces, one after the other.
Valor Junta(std::initializer_list<Valor> partes)
{
    // The pieces are copied into a vector that the lambda owns, because the array behind an
    // initializer_list is gone once the statement that made it ends.
    return [lista = std::vector<Valor>(partes)](const Titulo& t) {
        QString texto;
        for (const Valor& parte : lista)
            texto += parte(t);
        return texto;
    };
}

Valor Numero(const char* nome)
{
    // The comma asks for thousands separators, and the zeros for at least one digit before the
    // decimal separator and two after it.
    return [nome](const Titulo& t) { return FormatFloat(",0.00", t.row[nome].AsFloat()); };
}

QString Moeda(double valor)
{
    return "R$ " + FormatFloat(",0.00", valor);
}

// Given a column name, this overload returns a reader for the tables; the one above formats an
// amount already in hand, and the lambda calls it.
Valor Moeda(const char* nome)
{
    return [nome](const Titulo& t) { return Moeda(t.row[nome].AsFloat()); };
}

const Valor NumeroBoleto = [](const Titulo& t) { return FormatFloat(",0", t.numero); };
// The observation is split by position, not at a word: the first line has characters 0 to 54 and
// the second goes on from 55, so none is lost or repeated between them. A short text leaves the
// second line empty.
const Valor Observacao1 = [](const Titulo& t) { return t.observacao.left(55); };
const Valor Observacao2 = [](const Titulo& t) { return t.observacao.mid(55, 111); };

const TFonte Vencimento{negrito, comp12};
const QString Protesto = "PROTESTAR 05 DIAS APÓS O VENCIMENTO";

const Formulario BancoDoBrasil{24,
                               {
                                   {2, 67, Coluna("DATA_VENCIMENTO"), Vencimento},
                                   {5, 2, Coluna("DATA_EMISSAO")},
                                   {5, 14, Coluna("NUMERO_TITULO")},
                                   {5, 38, Texto("DM")},
                                   {5, 47, Texto("N")},
                                   {5, 51, Coluna("DATA_EMISSAO")},
                                   {6, 80, Numero("VALOR"), {}, true},
                                   {8, 2, NumeroBoleto},
                                   {9, 2, Junta({Texto("Permanencia por dia: "), Moeda("MORA_DIARIA")})},
                                   {10, 2, Texto("Apos o vencimento pagar somente no Banco do Brasil.")},
                                   {11, 2, Junta({Texto("CNPJ cedente : "), Coluna("CNPJ")})},
                                   {12, 2, Texto(Protesto)},
                                   {15, 6, Coluna("NOME_CGC_CLIENTE")},
                                   {16, 6, Junta({Coluna("ENDERECO"), Texto(" - "), Coluna("BAIRRO")})},
                                   {17, 6, Junta({Coluna("CEP"), Texto(" - "), Coluna("CIDADE")})},
                                   {17, 80, Coluna("CODIGO_CLIENTE_REPRESENTANTE"), {}, true},
                               }};

const Formulario Bradesco{
    24,
    {
        {1, 68, Coluna("DATA_VENCIMENTO"), Vencimento},
        {2, 1, Coluna("CIDADE")},
        {5, 1, Coluna("DATA_EMISSAO")},
        {5, 13, Coluna("NUMERO_TITULO")},
        {5, 43, Coluna("DATA_EMISSAO")},
        {6, 77, Numero("VALOR"), {}, true},
        {8, 1, Moeda("VALOR_DESCONTO")},
        {8, 23, Coluna("DATA_DESCONTO")},
        {8, 35, Moeda("MORA_DIARIA")},
        {10, 1, NumeroBoleto},
        {11, 1, Junta({Texto("CNPJ cedente: "), Coluna("CNPJ")})},
        {12, 1, Texto(Protesto)},
        {13, 1,
         [](const Titulo& t) {
             // The fee is charged only on a boleto below the species' minimum value.
             return t.row["VALOR_MINIMO_BOLETO"].AsFloat() > t.row["VALOR"].AsFloat()
                        ? "Taxa Adicional: " + FormatFloat("###,##0.00", t.row["TAXA_ADICIONAL"].AsFloat())
                        : QString();
         }},
        {14, 1, Coluna("OBSERVACAO_ESPECIE")},
        {15, 5, Junta({Coluna("RAZAO_SOCIAL"), Texto(" - "), Coluna("CNPJ_CLIENTE")})},
        {16, 5, Junta({Coluna("ENDERECO"), Texto(" - "), Coluna("BAIRRO")})},
        {17, 5, Junta({Coluna("CEP"), Texto(" - "), Coluna("CIDADE"), Texto(" - "), Coluna("UF")})},
        {17, 77, Junta({Coluna("CODIGO_CLIENTE"), Texto("/"), Coluna("CODIGO_REPRESENTANTE")}), {}, true},
    }};

// The closing true makes Imprime look up the title's invoices. Without it the two observation
// placements would print empty texts.
const Formulario Credinosp{
    32,
    {
        {3, 62, Coluna("DATA_VENCIMENTO"), Vencimento},
        {7, 1, Coluna("DATA_EMISSAO")},
        {7, 13, Coluna("NUMERO_TITULO")},
        {7, 44, Coluna("DATA_EMISSAO"), comp17},
        {9, 69, Numero("VALOR"), {}, true},
        {12, 1, Texto("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"), comp12},
        {13, 1, Texto("DE 5% AO MES"), comp12},
        {15, 1, Observacao1, comp20},
        {16, 1, Observacao2, comp20},
        {21, 3, Junta({Coluna("RAZAO_SOCIAL"), Texto(" - "), Coluna("CNPJ_CLIENTE")}), comp20},
        {22, 3, Junta({Coluna("ENDERECO"), Texto(" - "), Coluna("BAIRRO")}), comp20},
        {23, 3, Junta({Coluna("CEP"), Texto(" - "), Coluna("CIDADE"), Texto(" - "), Coluna("UF")}), comp20},
    },
    true};

const Formulario Real{
    24,
    {
        {2, 1, Coluna("CIDADE")},
        {2, 68, Coluna("DATA_VENCIMENTO"), Vencimento},
        {6, 1, Coluna("DATA_EMISSAO")},
        {6, 13, Coluna("NUMERO_TITULO")},
        {6, 47, Coluna("DATA_EMISSAO")},
        {7, 77, Numero("VALOR"), {}, true},
        {9, 1, Texto("APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%")},
        {10, 1, Texto("AO MES")},
        {12, 1, Observacao1, comp20},
        {13, 1, Observacao2, comp20},
        {15, 5, Junta({Coluna("RAZAO_SOCIAL"), Texto(" - "), Coluna("CNPJ_CLIENTE")}), comp20},
        {16, 5, Junta({Coluna("ENDERECO"), Texto(" - "), Coluna("BAIRRO")}), comp20},
        {17, 5, Junta({Coluna("CEP"), Texto(" - "), Coluna("CIDADE"), Texto(" - "), Coluna("UF")}), comp20},
    },
    true};

const Formulario Mirbach{
    0,
    {
        {2, 2, Coluna("CIDADE")},
        {2, 62, Coluna("DATA_VENCIMENTO")},
        {6, 2, Coluna("DATA_EMISSAO")},
        {6, 14, Coluna("NUMERO_TITULO")},
        {6, 30, Texto("DUPL.")},
        {6, 39, Texto("N")},
        {7, 71, Numero("VALOR"), {}, true},
        {9, 36, [](const Titulo& t) { return Moeda(t.row["VALOR"].AsFloat() * t.row["MORA"].AsFloat()); }},
        {11, 2, Texto("PROTESTAR APOS 03 DIAS DO VENCIMENTO")},
        {12, 2, Texto("NAO EFETUAR DEPOSITOS")},
        {16, 9, Coluna("NOME_CGC_CLIENTE")},
        {17, 9, Junta({Coluna("ENDERECO"), Texto(" - "), Coluna("BAIRRO")})},
        {18, 9, Junta({Coluna("CEP"), Texto(" - "), Coluna("CIDADE")})},
    }};

/// "Nota Fiscal: " and the invoices noted on the title, for a cooperative's forms only.
QString NotasDoTitulo(const Variant& titulo)
{
    // Outside a cooperative the query is not even run, and the observation lines stay empty.
    if (LeConfiguracao("CODIGO_COOPERATIVA").AsFloat() <= 0)
        return {};
    QStringList notas;
    for (TDataSet& nota : CriaQuery(sql::Observacoes, {{"TITULO", titulo.AsInteger()}}))
        notas << nota["OBSERVACAO2"].AsString();
    // Two rows "123" and "124" give "Nota Fiscal: 123/124"; with no rows the label is left out
    // too.
    return notas.isEmpty() ? QString() : "Nota Fiscal: " + notas.join('/');
}

// Composes one form for each row from the given table, numbering the titles in the order of the
// query. An empty query composes no form but still opens and closes the print job.
void Imprime(TQuery& titulos, TRDprint& impressora, const Formulario& formulario)
{
    titulos.Open();
    // Only the first row's number is read, and it is counted up from there: a first number of 1000
    // over three titles gives 1000, 1001 and 1002. An empty result has no row to read, hence the
    // 0.
    double numero = titulos.IsEmpty() ? 0 : titulos["NUMERO_PRIMEIRO_BOLETO"].AsFloat();
    titulos.First();
    // The page is described before Abrir starts the job.
    if (formulario.linhas > 0) {
        impressora.FonteTamanhoPadrao = S12cpp;
        impressora.TamanhoQteColunas = 82;
        impressora.TamanhoQteLinhas = formulario.linhas;
    }
    impressora.Abrir();
    while (!titulos.Eof()) {
        // The key is held as a value of its own, since it serves both the search for invoices and
        // the update further down.
        const Variant chave = titulos["SEQUENCIAL_TITULO_RECEBER"].Value();
        const Titulo titulo{titulos, numero, formulario.observacao ? NotasDoTitulo(chave) : QString()};
        for (const Campo& campo : formulario.campos) {
            const QString texto = campo.valor(titulo);
            if (campo.direita)
                impressora.ImpD(campo.linha, campo.coluna, texto, campo.fonte);
            else
                impressora.ImpF(campo.linha, campo.coluna, texto, campo.fonte);
        }
        // Each title is numbered and committed as its form is composed, whatever becomes of the job.
        EmTransacao([&] {
            // The number stored is the one just composed, so this must come before the increment
            // below. A transaction for each title means that a failure on the third leaves the
            // first two marked.
            ExecSQL(sql::MarcaImpresso,
                    {{"numero_titulo_banco", static_cast<qint64>(numero)}, {"sequencial_titulo_receber", chave}});
        });
        titulos.Next();
        numero += 1;
        // Asked only after Next, so that a page break falls between forms and no blank page
        // follows the last one.
        if (!titulos.Eof())
            impressora.Novapagina();
    }
    impressora.Setup();
    impressora.Fechar();
}

} // namespace

// The public functions differ only in the table they hand to Imprime. A further form needs its own
// table and one more function like these.
void ImprimeBoletosBancoDoBrasil(TQuery& titulos, TRDprint& impressora)
{
    Imprime(titulos, impressora, BancoDoBrasil);
}

void ImprimeBoletosBradesco(TQuery& titulos, TRDprint& impressora)
{
    Imprime(titulos, impressora, Bradesco);
}

void ImprimeBoletosCredinosp(TQuery& titulos, TRDprint& impressora)
{
    Imprime(titulos, impressora, Credinosp);
}

void ImprimeBoletosReal(TQuery& titulos, TRDprint& impressora)
{
    Imprime(titulos, impressora, Real);
}

void ImprimeBoletoMirbach(TQuery& titulos, TRDprint& impressora)
{
    Imprime(titulos, impressora, Mirbach);
}
