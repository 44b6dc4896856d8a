// The text-file editions write every duplicate of the run as a block of 36 lines into one file, whose bytes go to the
// default printer at the end; the printer-component editions compose one document per title on the browser's
// RDPrintDup. Each edition is a table of what it prints where.
#include "prints/Duplicatas.h"

#include "prints/Duplicatas.sql.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.sql.h"

#include "frame/Consultas.h"
#include "frame/U_TALVO.h"
#include "frame/rotinas/Rotinas.h"
#include "platform/core/Encoding.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/print/PrintSystem.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QRegularExpression>

namespace {

using sql = Duplicatas_sql;

const QChar Esc(27);

QString Data(const TField& campo)
{
    return campo.IsNull() ? QString() : FormatDateTime("dd/mm/yyyy", campo.AsDateTime());
}

/// A tax number without any digit cannot be formatted, and prints as it is stored: one customer's missing number
/// should not stop the run halfway, with the titles before it printed and the current page left unfinished.
QString Documento(const QString& numero, const QString& tipoPessoa)
{
    if (SomenteNumeros(numero).isEmpty())
        return numero;
    return tipoPessoa == "J" ? FormataCNPJ(numero) : FormataCPF(numero);
}

/// Cut or filled with blanks to exactly n characters.
QString Exato(const QString& texto, int n)
{
    return texto.leftJustified(n, ' ', true);
}

/// The value in words in the form's three pieces; the printer-component editions fill the rest with asterisks.
void Extenso(TF_Nota_Faturada& form, Currency valor, int tamanho, bool asteriscos)
{
    form.Extenso1.Value = valor;
    form.extenso = form.Extenso1.Text();
    if (asteriscos)
        form.extenso = (form.extenso + " " + QString(135, '*')).trimmed();
    form.texto1 = form.extenso.mid(0, tamanho);
    form.texto2 = form.extenso.mid(tamanho, tamanho);
    form.texto3 = form.extenso.mid(2 * tamanho, tamanho);
}

// The text-file editions

using Peca = std::function<QString(const TF_Nota_Faturada&)>;

struct LinhaArquivo {
    int linha;
    std::vector<Peca> pecas;
};

struct EdicaoArquivo {
    QString arquivo;
    /// The edition's own statement; without one, the browser's base statement with the key-0 filter.
    const SqlText* selecao;
    /// The title is marked printed after its block.
    bool marca;
    std::vector<LinhaArquivo> bloco;
};

Peca B(int n)
{
    return [n](const TF_Nota_Faturada&) { return QString(n, ' '); };
}

Peca Col(const char* nome)
{
    return [nome](const TF_Nota_Faturada& f) { return f.Q_Impressao_Duplicata[nome].AsString(); };
}

Peca Apar(const char* nome)
{
    return [nome](const TF_Nota_Faturada& f) { return f.Q_Impressao_Duplicata[nome].AsString().trimmed(); };
}

Peca Dt(const char* nome)
{
    return [nome](const TF_Nota_Faturada& f) { return Data(f.Q_Impressao_Duplicata[nome]); };
}

Peca Txt(const char* texto)
{
    return [texto](const TF_Nota_Faturada&) { return QString(texto); };
}

const Peca Nota = [](const TF_Nota_Faturada& f) {
    return FormatFloat("000000", f.Q_Impressao_Duplicata["NOTA_SAIDA"].AsFloat());
};
const Peca Valor = [](const TF_Nota_Faturada& f) {
    return FormatFloat("###,###,##0.00", f.Q_Impressao_Duplicata["VALOR"].AsFloat());
};
// Only a to z become capitals; accented letters stay as they are ("TRêS").
const Peca Texto1 = [](const TF_Nota_Faturada& f) { return UpperCase(f.texto1); };
const Peca Texto2 = [](const TF_Nota_Faturada& f) { return UpperCase(f.texto2); };
const Peca Texto3 = [](const TF_Nota_Faturada& f) { return UpperCase(f.texto3); };

Peca Cortado(const char* nome, int n)
{
    return
        [nome, n](const TF_Nota_Faturada& f) { return Exato(f.Q_Impressao_Duplicata[nome].AsString().trimmed(), n); };
}

const EdicaoArquivo Halvern{
    "Dup.txt",
    nullptr,
    true,
    {
        {6, {B(90), Dt("DATA_EMISSAO")}},
        {10, {B(38), Nota, B(17), Valor, B(17), Col("NUMERO_TITULO"), B(9), Dt("DATA_VENCIMENTO")}},
        {17, {B(47), Col("RAZAO_SOCIAL")}},
        {18, {B(47), Col("ENDERECO")}},
        {19, {B(47), Apar("DESCRICAO"), B(54), Col("UF")}},
        {20, {B(47), Col("DESCRICAO"), Txt(" - "), Col("UF"), B(43), Col("CEP")}},
        {21, {B(47), Col("ENDERECO")}},
        {22, {B(47), Col("CGC"), B(43), Col("INSCRICAO_ESTADUAL")}},
        {25, {B(47), Texto1}},
        {26, {B(47), Texto2}},
        {27, {B(47), Texto3}},
    }};

const EdicaoArquivo Mirbach{
    "C:\\Dup.txt",
    nullptr,
    true,
    {
        {8, {B(90), Dt("DATA_EMISSAO")}},
        {11, {B(38), Nota, B(17), Valor, B(17), Col("NUMERO_TITULO"), B(9), Dt("DATA_VENCIMENTO")}},
        {16, {B(47), Col("RAZAO_SOCIAL")}},
        {17, {B(47), Col("ENDERECO")}},
        {18, {B(47), Apar("DESCRICAO"), B(11), Col("UF"), B(8), Col("CEP")}},
        {19, {B(47), Col("DESCRICAO"), Txt(" - "), Col("UF")}},
        {20, {B(47), Col("CGC"), B(43), Col("INSCRICAO_ESTADUAL")}},
        {22, {B(47), Texto1}},
        {23, {B(47), Texto2}},
        {24, {B(47), Texto3}},
    }};

const EdicaoArquivo Bramwick{
    "C:\\Dup.txt",
    &sql::DuplicatasBramwick,
    false,
    {
        {7, {B(98), Dt("DATA_EMISSAO")}},
        {11, {B(35), Nota, B(17), Valor, B(17), Col("NUMERO_TITULO"), B(13), Dt("DATA_VENCIMENTO")}},
        {16, {B(39), Col("RAZAO_SOCIAL")}},
        {17, {B(39), Cortado("ENDERECO", 66), B(10), Col("BAIRRO")}},
        {18, {B(39), Cortado("DESCRICAO", 62), B(3), Col("UF"), B(8), Col("CEP")}},
        {19, {B(39), Col("DESCRICAO"), Txt(" - "), Col("UF")}},
        {20, {B(39), Col("CGC"), B(44), Col("INSCRICAO_ESTADUAL")}},
        {22, {B(39), Texto1}},
        {23, {B(39), Texto2}},
        {24, {B(39), Texto3}},
    }};

/// The base statement with the key-0 filter, opened; without rows and with marchant orders in the load list, the
/// duplicates of the invoices without titles instead.
void AbreBase(TF_Nota_Faturada& f, const QString& semTitulo)
{
    auto abre = [&f] {
        f.Q_Impressao_Duplicata.Close();
        f.Q_Impressao_Duplicata.SetSQL(f.sql_impressao_duplicata + "\n" + sql::FiltroChave0 + "\n" + sql::OrdemNota);
        f.Q_Impressao_Duplicata.Open();
    };
    abre();
    if (!f.Q_Impressao_Duplicata.IsEmpty())
        return;
    f.Q_VerificaMarchant.Reopen({{"SEQUENCIAL_ROMANEIO", f.Q_Nota_Fiscal["SEQUENCIAL_ROMANEIO"].Value()}});
    if (f.Q_VerificaMarchant["QUANTIDADE"].AsInteger() > 0) {
        f.sql_impressao_duplicata = semTitulo;
        abre();
    }
}

/// Marks the row's title printed; a row without a title (an instalment of an invoice without titles) has none.
void MarcaImpressa(const TDataSet& row)
{
    const TField* titulo = row.FindField("SEQUENCIAL_TITULO_RECEBER");
    if (titulo && !titulo->IsNull() && titulo->AsFloat() != 0)
        ExecSQL(sql::MarcaImpressa, {{"SEQUENCIAL_TITULO_RECEBER", titulo->Value()}});
}

void ImprimeArquivo(TF_Nota_Faturada& f, const EdicaoArquivo& edicao)
{
    // The printer's bytes on their way: a scratch file of the program's private folder, not of the folder the program
    // was started from nor of the disk's root, where a user may write nothing.
    const QString arquivo = TempFolder() + ExtractFileName(QString(edicao.arquivo).replace('\\', '/'));
    WriteFile(arquivo, {});

    if (edicao.selecao) {
        f.Q_Impressao_Duplicata.Close();
        f.Q_Impressao_Duplicata.SetSQL(*edicao.selecao);
        f.Q_Impressao_Duplicata.Open();
    } else {
        AbreBase(f, f.Q_DuplicataSemTitulo.SQL());
    }

    // The titles are marked printed as their duplicates are written. On a machine without a printer the file is
    // shown instead, and the marks stand only once it leaves that window saved as PDF.
    std::optional<Transaction> marcas;
    if (InstalledPrinters().isEmpty())
        marcas.emplace();
    // Each duplicate is a block of 36 lines, the first opening in condensed print unless the edition writes there.
    RawText texto;
    for (f.Q_Impressao_Duplicata.First(); !f.Q_Impressao_Duplicata.Eof(); f.Q_Impressao_Duplicata.Next()) {
        Extenso(f, f.Q_Impressao_Duplicata["VALOR"].AsCurrency(), 90, false);
        std::vector<std::optional<QString>> bloco(36);
        for (const LinhaArquivo& linha : edicao.bloco) {
            QString pecas;
            for (const Peca& peca : linha.pecas)
                pecas += peca(f);
            bloco[linha.linha - 1] = pecas;
        }
        for (std::size_t i = 0; i < bloco.size(); ++i) {
            if (bloco[i])
                texto.Text(*bloco[i]);
            else if (i == 0)
                texto.Command(QString(Esc) + QChar(15));
            texto.EndLine();
        }
        if (edicao.marca)
            MarcaImpressa(f.Q_Impressao_Duplicata);
    }
    texto.Command(QString(Esc) + QChar(18)).EndLine();

    WriteFile(arquivo, texto.Bytes());
    // The file's bytes go to the printer as they were written; a refusal reaches the user, and the run may be repeated.
    if (PrintRawOrShow(texto, "Duplicata", 36) && marcas)
        marcas->Commit();
}

// The printer-component editions. As in the text-file editions, only a to z become capitals ("MARçO").

QString DataExtensa(TDateTime data)
{
    return FormatDateTime("dd", data) + " DE " + UpperCase(MesExtenso(data.Month())) + " DE " +
           FormatDateTime("yyyy", data);
}

QString Vencimento(const TDataSet& row)
{
    if (!row["DATA_VENCIMENTO"].IsNull() && row["DATA_VENCIMENTO"].AsDateTime() == row["DATA_EMISSAO"].AsDateTime())
        return "C/Apresen.";
    return Data(row["DATA_VENCIMENTO"]);
}

QString Palavras(const QString& pedaco)
{
    return UpperCase(RemoveCaracteresEspeciais(pedaco));
}

/// The rural property's value when it has one, else the customer's.
QString DaPropriedade(const TDataSet& propriedade, const char* campo, const QString& cliente)
{
    if (propriedade.IsEmpty() || propriedade[campo].AsString().isEmpty())
        return cliente;
    return propriedade[campo].AsString();
}

/// The invoice value noted on a title, which the user types as text: a number, with or without its thousands points,
/// in the form's mask; any other text as it stands, never as a zero it does not say.
QString ValorNotado(const QString& texto)
{
    static const QRegularExpression agrupado(R"(^-?\d{1,3}(\.\d{3})+(,\d*)?$)");
    QString numero = Trim(texto);
    if (numero.isEmpty())
        return FormatFloat("0.00", 0);
    if (agrupado.match(numero).hasMatch())
        numero.remove('.');
    const std::optional<double> valor = TryStrToFloat(numero);
    return valor ? FormatFloat("0.00", *valor) : Trim(texto);
}

void PerguntaCondicoes(TF_Nota_Faturada& f)
{
    if (f.VerificouCondEspeciais)
        return;
    const QString resposta = AskText("Condições Especiais", "", "5,00%").value_or("5,00%");
    f.CondEspeciais = resposta.trimmed().isEmpty()
                          ? QString()
                          : QString("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace("%S", resposta);
    f.VerificouCondEspeciais = true;
}

void DuplicataOrlesca(TF_Nota_Faturada& f, const TDataSet& propriedade)
{
    TRDprint& p = f.RDPrintDup;
    const TDataSet& row = f.Q_Impressao_Duplicata;
    const TDateTime emissao = row["DATA_EMISSAO"].AsDateTime();
    const Variant titulo = row["SEQUENCIAL_TITULO_RECEBER"].Value();
    const QString acordo = Existe(sql::AcordoComercial, {{"TITULO", titulo}}) ? "REF. ACORDO COMERCIAL" : "";

    p.Imp(7, 56, DataExtensa(emissao));
    p.Imp(9, 7, UpperCase(MesExtenso(emissao.Month())));
    p.Imp(9, 22, FormatDateTime("yyyy", emissao));
    p.ImpF(11, 29, row["NUMERO_TITULO"].AsString(), comp17);
    p.Imp(11, 38, "R$");
    p.Imp(11, 41, AlinhaDireita(FormatFloat(",0.00", row["VALOR"].AsFloat()), 10));
    p.ImpF(11, 53, row["NUMERO_TITULO"].AsString(), comp17);
    p.ImpF(11, 62, Vencimento(row), comp12);
    if (row["ABATIMENTO"].AsFloat() > 0) {
        p.ImpF(13, 36, "R$ " + row["ABATIMENTO"].AsString() + " " + acordo, comp17);
    } else if (row["DESCONTO"].AsFloat() > 0) {
        p.Imp(13, 38, row["DESCONTO"].AsString());
        p.Imp(13, 60, Data(row["DATA_DESCONTO"]));
    }
    p.ImpF(14, 38, f.CondEspeciais, comp17);
    p.Imp(15, 39, row["RAZAO_SOCIAL"].AsString());
    p.Imp(16, 39, DaPropriedade(propriedade, "ENDERECO", row["ENDERECO"].AsString()));
    p.Imp(17, 39, DaPropriedade(propriedade, "CIDADE", row["DESCRICAO"].AsString()));
    p.ImpF(17, 66, DaPropriedade(propriedade, "CEP", row["CEP"].AsString()), comp17);
    p.ImpF(17, 77, DaPropriedade(propriedade, "UF", row["UF"].AsString()) + " ", comp17);
    p.ImpF(18, 39, row["PRACA_PAGAMENTO"].AsString().left(70), comp17);
    p.ImpF(19, 39, row["BAIRRO_COBRANCA"].AsString().left(50), comp17);
    p.ImpF(20, 39, Documento(row["CGC"].AsString(), row["TIPO_PESSOA"].AsString()), comp17);
    p.ImpF(20, 66, DaPropriedade(propriedade, "INSCRICAO_PRODUTOR", row["INSCRICAO_ESTADUAL"].AsString()), comp17);
    p.Imp(22, 38, Palavras(f.texto1));
    p.Imp(23, 38, Palavras(f.texto2));
    p.Imp(24, 38, Palavras(f.texto3));
    if (!row["NOTA_DIA_SAIDA"].AsString().trimmed().isEmpty())
        p.Imp(31, 29, row["NOTA_DIA_SAIDA"].AsString());
    p.Imp(32, 29, row["DESCRICAO_ESPECIE_COBRANCA"].AsString());
    p.Imp(33, 29, ("REPRESENTANTE.: " + row["REPRESENTANTE"].AsString()).left(52));

    int linha = 13;
    f.Q_Titulo_Observacao.Reopen({{"SEQUENCIAL_TITULO_RECEBER", titulo}});
    for (f.Q_Titulo_Observacao.First(); !f.Q_Titulo_Observacao.Eof(); f.Q_Titulo_Observacao.Next(), ++linha) {
        const TDataSet& obs = f.Q_Titulo_Observacao;
        p.Imp(linha, 2, obs["OBSERVACAO1"].AsString());
        p.Imp(linha, 5, obs["OBSERVACAO2"].AsString());
        p.Imp(linha, 13, obs["OBSERVACAO3"].AsString());
        p.Imp(linha, 17, AlinhaDireita(ValorNotado(obs["OBSERVACAO4"].AsString()), 10));
    }
}

void DuplicataGastrum(TF_Nota_Faturada& f, double valor)
{
    TRDprint& p = f.RDPrintDup;
    const TDataSet& row = f.Q_Impressao_Duplicata_Gastrum;
    const TDateTime emissao = row["DATA_EMISSAO"].AsDateTime();
    p.Imp(7, 39, DataExtensa(emissao));
    p.Imp(12, 3, "R$");
    p.Imp(12, 5, AlinhaDireita(FormatFloat(",0.00", row["VALOR_NOTA_SAIDA"].AsFloat()), 10));
    p.Imp(12, 16, row["NOTA_SAIDA"].AsString());
    p.Imp(12, 28, "R$");
    p.Imp(12, 30, AlinhaDireita(FormatFloat(",0.00", valor), 10));
    p.Imp(12, 41, row["NUMERO_TITULO"].AsString());
    p.ImpF(12, 53, Vencimento(row), comp12);
    p.Imp(14, 28, row["DESCONTO"].AsString());
    p.ImpF(14, 43, "_", comp12);
    if (row["DATA_DESCONTO"].IsNull())
        p.ImpF(14, 50, "_", comp12);
    else
        p.Imp(14, 50, Data(row["DATA_DESCONTO"]));
    p.Imp(18, 27, row["RAZAO_SOCIAL"].AsString());
    p.Imp(19, 27, row["ENDERECO_COBRANCA"].AsString());
    p.Imp(20, 27, row["PRACA_PAGAMENTO"].AsString());
    p.ImpF(20, 63, row["UF_COBRANCA"].AsString() + " ", comp17);
    p.Imp(21, 27, row["PRACA_PAGAMENTO"].AsString());
    p.ImpF(21, 63, row["CEP_COBRANCA"].AsString(), comp17);
    p.ImpF(22, 27, Documento(row["CGC"].AsString(), row["TIPO_PESSOA"].AsString()), comp17);
    p.ImpF(22, 59, row["INSCRICAO_ESTADUAL"].AsString(), comp17);
    p.Imp(24, 28, Palavras(f.texto1));
    p.Imp(25, 28, Palavras(f.texto2));
    p.Imp(26, 28, Palavras(f.texto3));
    p.Imp(30, 27, AlinhaDireita(FormatFloat(",0.00", row["MORA_DIARIA"].AsFloat()), 5));
    p.Imp(32, 23, FormatDateTime("dd", emissao));
    p.Imp(32, 29, FormatDateTime("mm", emissao));
    p.Imp(32, 35, FormatDateTime("yyyy", emissao));
}

/// The factor of the title's price index; 1 for a title without an index, and for a row without a title.
double FatorIndice(const TDataSet& row)
{
    const TField* titulo = row.FindField("SEQUENCIAL_TITULO_RECEBER");
    if (!titulo || titulo->IsNull())
        return 1;
    auto indice = CriaQuery(sql::ValorIndice, {{"TITULO", titulo->Value()}});
    return indice.IsEmpty() || indice["VALOR_INDICE"].IsNull() ? 1 : indice["VALOR_INDICE"].AsFloat();
}

} // namespace

void ImprimeDuplicataHalvern(FormVar<TF_Nota_Faturada>& form)
{
    ImprimeArquivo(*form, Halvern);
}

void ImprimeDuplicataMirbach(FormVar<TF_Nota_Faturada>& form)
{
    ImprimeArquivo(*form, Mirbach);
}

void ImprimeDuplicataBramwick(FormVar<TF_Nota_Faturada>& form)
{
    ImprimeArquivo(*form, Bramwick);
}

void ImprimeDuplicataOrlesca(FormVar<TF_Nota_Faturada>& form)
{
    TF_Nota_Faturada& f = *form;
    PerguntaCondicoes(f);
    f.Q_Impressao_Duplicata.Close();
    f.Q_Impressao_Duplicata.SetSQL(sql::DuplicatasOrlesca);
    f.Q_Impressao_Duplicata.Open();
    f.Q_Titulo_Observacao.Close();
    f.Q_Titulo_Observacao.SetSQL(sql::ObservacoesTitulo);
    TQuery propriedade(&f);
    propriedade.SetSQL(sql::PropriedadeRural);

    for (f.Q_Impressao_Duplicata.First(); !f.Q_Impressao_Duplicata.Eof(); f.Q_Impressao_Duplicata.Next()) {
        const Variant titulo = f.Q_Impressao_Duplicata["SEQUENCIAL_TITULO_RECEBER"].Value();
        Extenso(f, f.Q_Impressao_Duplicata["VALOR"].AsCurrency(), 43, true);
        f.RDPrintDup.Abrir();
        propriedade.Reopen({{"P_SEQUENCIAL_TITULO_RECEBER", titulo}});
        DuplicataOrlesca(f, propriedade);
        // A confirmed set-up marks the title; but a print that a machine without a printer shows instead is marked
        // only once it leaves that window, printed or saved as PDF.
        const bool confirmou = f.RDPrintDup.Setup();
        const bool aguarda = confirmou && !f.RDPrintDup.OpcoesPreview.Preview && f.RDPrintDup.SemImpressora();
        if (confirmou && !aguarda)
            MarcaImpressa(f.Q_Impressao_Duplicata);
        f.RDPrintDup.Fechar();
        if (aguarda && f.RDPrintDup.Saiu())
            MarcaImpressa(f.Q_Impressao_Duplicata);
    }
}

void ImprimeDuplicataGastrum(FormVar<TF_Nota_Faturada>& form)
{
    TF_Nota_Faturada& f = *form;
    TQuery& q = f.Q_Impressao_Duplicata_Gastrum;
    q.Close();
    q.SetSQL(U_Nota_Faturada_sql::Q_Impressao_Duplicata_Gastrum);
    q.Open();
    if (q.IsEmpty()) {
        f.Q_VerificaMarchant.Reopen({{"SEQUENCIAL_ROMANEIO", f.Q_Nota_Fiscal["SEQUENCIAL_ROMANEIO"].Value()}});
        if (f.Q_VerificaMarchant["QUANTIDADE"].AsInteger() > 0) {
            q.Close();
            q.SetSQL(sql::SemTituloGastrum);
            q.Open();
        }
    }
    for (q.First(); !q.Eof(); q.Next()) {
        const double valor = q["VALOR_DUPLICATA"].AsFloat() * FatorIndice(q);
        Extenso(f, Currency(valor), 43, true);
        f.RDPrintDup.Abrir();
        f.RDPrintDup.Setup();
        DuplicataGastrum(f, valor);
        f.RDPrintDup.Fechar();
    }
}
