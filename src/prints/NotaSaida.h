// The print of outgoing invoices on pre-printed dot-matrix forms. One procedure runs every edition: it selects the
// invoices that the invoiced-notes browser marked, or the standalone invoices that the host listed under key 0 of
// TALVO.CLAUSULA_IN, gives each its fiscal number, prints it and records the print. An
// edition is a policy (which printer and page, one job per invoice or per run, where the number comes from, how the
// print is recorded, how items page) with tables of placements and a few hooks for what no table says.
//
// The fiscal number of an invoice, its titles' new numbers and its recording are one transaction: the sequence stays
// locked from the moment the number is read until the recording commits, and a print that is not recorded (a preview,
// a reprint, a cancel, an error) leaves the sequence and the titles as they were.
#pragma once

#include "sales/invoicing/faturamento/U_Nota_Faturada.h"

#include "contract/DevolucaoNotaSaida.h"
#include "contract/NotaAvulsa.h"

#include <array>
#include <functional>

namespace nota_saida {

class Impressao;

/// The money mask of the forms.
inline const QString Moeda = "###,###,##0.00";

/// What a placement prints, computed for the invoice (and item row) at hand.
using Valor = std::function<QString(const Impressao&)>;

/// A text at (line, column); line 0 is the running line of the item area.
struct Campo {
    int linha;
    int coluna;
    Valor valor;
    TFonte fonte = {};
    /// Printed with ImpF even without a style.
    bool comEstilo = false;
};
using Bloco = std::vector<Campo>;

/// A field formatted: what the tables write as "first 40 characters", "###,###,##0.00" and the like.
using Formato = std::function<QString(const TField&)>;

/// A number as the forms print it: the mask's text, in which "0" is a digit always shown and "#" one shown only when
/// significant, so that "#####.00" prints 0 as ",00" and "###.000" prints 0,5 as ",500".
template <typename T>
QString NumeroImpresso(const QString& mask, T value)
{
    return FormatFloat(mask, value);
}

/// The text with blanks in front up to n characters; a longer text whole.
QString CompletaEspacosEsquerda(const QString& text, int n);

Formato ComoTexto();
Formato Mascara(const QString& mask);
/// The mask, then blanks in front up to the width, as `CompletaEspacosEsquerda` and `RetRec` put them.
Formato MascaraDireita(const QString& mask, int largura);
Formato Primeiros(int caracteres);
/// Characters `de` to `ate`, counted from 1, of the trimmed text.
Formato Trecho(int de, int ate);
/// `FormataCNPJ`, except that a number without digits prints as it stands.
Formato ComoCnpj();

/// A column of the invoice (Q_Imprime_Nota) or of the item row at hand (Q_Item_Nota).
Valor Nota(const QString& coluna, Formato formato = ComoTexto());
Valor Item(const QString& coluna, Formato formato = ComoTexto());
Valor Texto(const QString& texto);
/// The fiscal number being printed.
Valor NumeroNota(const QString& mask = "000000");
/// The value only when the condition holds, else nothing is printed.
Valor Se(std::function<bool(const Impressao&)> condicao, Valor valor, Valor senao = {});

/// The text cut into lines of at most `largura` characters at blanks and tabs; a passage between quote characters is
/// never cut, and a word longer than a line stands whole on its own.
QStringList QuebraLinhas(const QString& texto, int largura);

/// A text that may hold line breaks, cleaned and cut after each CR: every piece but the last ends a line of its own,
/// with its CR kept (the form's driver expects it) and the line feeds gone.
QStringList PedacosPorLinha(const QString& texto);

/// "Data Vencimento: " and the due dates of `datas`, one row a date with `NUM`, the highest row number among that
/// date's titles: a single title's date alone, otherwise every date after " / ". The row number alone would print one
/// date of many when the first date's titles number one.
QString TextoVencimentos(TDataSet& datas);

/// The customer's tax number: the CNPJ mask for kind "J", the CPF mask otherwise; `estrangeiro` for kind "E" where the
/// edition tests it. A number without digits (or ".") prints as it stands.
Valor DocumentoCliente(const QString& estrangeiro = {});
/// The same for the carrier, kinds "J" and "F"; any other kind prints the number unchanged.
Valor DocumentoTransportadora();
/// The customer's number cut as stored into the CNPJ's groups for kind "J", the CPF's otherwise; "00.000.000/0000-00"
/// for a foreigner (kind "E") where the edition tests it.
Valor DocumentoEmGrupos(bool estrangeiroZerado = true);
/// The nature of the operation as the forms print it: the trimmed code's first character, a point, then the rest.
Valor NaturezaComPonto();
/// The standard two lines of totals (ICMS base and tax, the two substitution boxes, products; freight, insurance,
/// expenses, IPI, invoice total) at the five columns, the second line two below the first.
Bloco TotaisPadrao(int linha, std::array<int, 5> colunas);
/// The same places voided with asterisks, on a form that the invoice leaves.
Bloco TotaisAnulados(int linha, std::array<int, 5> colunas);

/// Where a form prints the carrier's three lines, two apart from `linha`: name, freight, plate and tax number (at
/// `documento`); address (at the name's column), city, state and registration (at `documento`); volumes, their kind
/// and the two weights.
struct PosicoesTransportadora {
    int linha, nome, frete, placa, cidade, uf, volumes, especie, bruto, liquido;
    int documento = 128;
    /// Where the voided name and address start, when not at the name's column.
    int nomeAnulado = 0;
    TFonte fontePlaca = comp12;
};
/// The carrier's fields at those places, the weights in `peso`.
Bloco BlocoTransportadora(const PosicoesTransportadora& p, Valor documento = Nota("CGC_TRANSPORTADORA"),
                          Valor volumes = Nota("QUANTIDADE_VOLUMES"), const QString& peso = "###.000");
/// The same places voided with asterisks, on a form that the invoice leaves.
Bloco TransportadoraAnulada(const PosicoesTransportadora& p);

/// Which state tells that a standalone invoice's customer is abroad, and so has no tax number printed: the entity's or
/// the customer's, either of them; or that of the record which the billing method reads the number from (the
/// entity's under METODO_C, the customer's otherwise).
enum class Exterior { Qualquer, PelaOrigem };

/// The standalone invoices that the host marked, for the layouts of that screen: with the rural property's street and
/// number where the invoice names a property (else the customer's street and district), or with the property's
/// description and district in place of the customer's.
QString NotasAvulsas(bool enderecoDaPropriedade, Exterior exterior = Exterior::Qualquer);
/// The same with the layout's own address columns (a fragment that gives ENDERECO_CLIENTE and BAIRRO_CLIENTE), read
/// from the agribusiness register of rural properties, whose state registration stands in place of the producer's;
/// the tax number as its source tells.
QString NotasAvulsasComInscricao(const QString& endereco);
/// The carrier's two lines of the Lowmoor form (name, freight, plate, tax number; address, city, state, registration),
/// the same for its invoiced and its standalone invoices, followed by the edition's own volume line.
Bloco TransportadoraLowmoor(Bloco volumes);

enum class Trabalho {
    PorNota,    ///< Abrir and Setup for each invoice, Fechar after it
    PorExecucao ///< one job, Novapagina between invoices
};

enum class Confirmacao {
    Setup,              ///< the pack's set-up; its answer is ignored
    SetupObrigatorio,   ///< a cancelled set-up ends the call silently
    DialogoImpressao,   ///< the form's print dialog; without a yes nothing at all is done
    DialogoESetup,      ///< the print dialog, then the set-up that ends the call silently when cancelled
    DialogoESetupLivre, ///< the print dialog, then the pack's set-up, whose answer is ignored
    Nenhuma,
};

/// When a run of the export's owner reads its documents (and, for returns, the rural property), against what it asks
/// the user: a database error there shows on the side of the dialogs that the form's procedure gives it.
enum class Leitura {
    AntesDoTrabalho,   ///< after the print dialog, before the job opens and its set-up shows
    AntesDoDialogo,    ///< before any dialog
    ComTrabalhoAberto, ///< once the job is open and its set-up answered: a cancelled set-up reads nothing
};

enum class Selecao {
    ClausulaIn, ///< sql_impressao with the invoices of key 0 of TALVO.CLAUSULA_IN
    ListaCampo, ///< the edition's statement with the form's clausula_in
};

enum class Numeracao {
    Sequencia,         ///< Max + 1 of the company's sequence under a lock, or the typed number
    SequenciaPulaZero, ///< the same, skipping a number whose last six digits are 0
    Armazenada,        ///< the invoice's stored NOTA_SAIDA
    Propria,           ///< the edition's `numeroProprio`, which neither draws from nor writes the sequence
};

/// A layout of standalone invoices, entered as its export enters it.
using LayoutAvulsa = void (*)(TComponent& AOwner, TRDprint& RDprint);

/// The columns that the standalone marking writes beside SITUACAO "I".
struct Marcacao {
    /// The number printed: where the layout numbers at print; a layout of stored numbers leaves it as it is.
    bool numero = true;
    /// The customer's state, as the invoice query gives it.
    bool uf = false;
    /// SERIE "U".
    bool serieU = false;
    /// Only an invoice that took its number at this print is recorded; one of a stored number is left as it is.
    bool soNumerada = false;
    /// Only a job sent straight to the printer records: a previewed one records nothing.
    bool foraDaPrevia = false; /// After composing, an invoice not yet printed is set printed ("I") once more and
                               /// committed, with or without a
    /// recording before: the mark of the layouts that number at print, and all that those of a stored number write.
    bool impressaDepois = false;
    /// The company's sequence is raised to the number.
    bool sequencia = true;
    /// The marking carries the edition's tag; a layout that tags every statement but its marking leaves it bare.
    bool etiquetada = true;
};

/// The statement with the tag after its first keyword, as a layout marks every statement it sends to the database.
QString Etiquetada(const QString& sql, const QString& etiqueta);

enum class Registro {
    AtualizaNotaC, ///< Q_Atualiza_NotaC, neither in preview nor for an invoice already printed
    AtualizaNota,  ///< Q_Atualiza_Nota, for every invoice
    Avulsa,        ///< a standalone invoice not yet printed: printed, its number, its titles, the sequence
    Devolucao,     ///< a customer return not yet printed: printed, its entry note's number, the sequence
    Proprio,       ///< the edition's own `registra` hook
    Nenhum,
};

/// How the item area pages. `Limite`: rows beyond `linhas` end the run with `mensagem`. `Transporte`: a page holds
/// `linhas` rows, and `linhasContinuacao` once a carried total has been brought onto a page (`DeTransporte`); a new
/// page starts exactly when a page is full and another row follows, through the hooks `aoTransportar` and
/// `aoContinuar`.
struct Paginacao {
    enum Tipo { Livre, Limite, Transporte } tipo = Livre;
    int linhas = 0;
    int linhasContinuacao = 0;
    QString mensagem = "A nota possui mais itens que o permitido!";
};

/// The carry-forward of a form whose items go on over pages: a page holds `linhas` item lines, one less once a
/// "DE TRANSPORTE" line has opened a page. After every item line, and before every further line of a description,
/// `Avanca` moves the cursor on; when the page's lines are used up and the invoice has more lines than a page, it
/// prints the running total to carry, voids the closing fields with `anulados`, prints `rodapeFolha`, starts a page
/// with the header, sets the cursor to `reinicio` and then, when the running total is above 0, prints it as carried.
struct Continuacao {
    int linhas = 0;
    int reinicio = 0;
    int colunaATransportar = 28;
    QString aTransportar = "A TRANSPORTAR....    ";
    QString mascaraATransportar = "##,###,##0.00";
    int colunaDeTransporte = 10;
    QString deTransporte = "DE TRANSPORTE .....  ";
    QString mascaraDeTransporte = "###,###,##0.00";
    Bloco anulados = {};
    Bloco rodapeFolha = {};
    /// How far below the cursor the carried line goes: 1 where the cursor stands on the last line printed, 0 where it
    /// already stands on the next one.
    int linhaATransportar = 1;
    /// The carried total is brought forward whenever it is not 0, a negative one too; otherwise only above 0.
    bool trazNegativo = false;
};

struct Geometria {
    int linhas;
    int colunas;
    /// None: the printer keeps its own spacing.
    std::optional<TLinhasPorPolegada> lpp;
    TTamanhoFonte fonte;
    /// The job goes through the print manager, or straight to the component's port; none: as the host's component
    /// has it, for a layout that prints on the component the host hands it and does not choose.
    std::optional<bool> gerenciador = true;
    /// Every print is shown in the preview first, and printed from there: for an edition that records each print
    /// whether previewed or not.
    bool previa = false;
    /// The preview is switched on before the set-up, where the user may switch it off; `imprimeDaPrevia`: the
    /// preview's print button stays active.
    bool propoePrevia = false;
    bool imprimeDaPrevia = false;
    /// The page is the one the host set up: the layout only switches the preview.
    bool doHost = false;
};

struct Edicao {
    TRDprint TF_Nota_Faturada::*impressora = &TF_Nota_Faturada::RDprint;
    Geometria geometria;
    Trabalho trabalho = Trabalho::PorNota;
    Confirmacao confirmacao = Confirmacao::Setup;
    Leitura leitura = Leitura::AntesDoTrabalho;
    Selecao selecao = Selecao::ClausulaIn;
    /// For Selecao::ListaCampo: the statement, which ends in its WHERE clause.
    QString sqlSelecao = {};
    /// For standalone invoices: the layout's statements of the invoices and of the items of the invoice :SEQ_NOTA.
    QString sqlNotas = {};
    QString sqlItens = {};
    /// For standalone invoices: the values that the statement of the invoices binds, read from the owner.
    std::function<NamedValues(TComponent& dono)> parametrosNotas = {};
    /// The parameter of the item statement and the column of the document that fills it.
    std::pair<QString, QString> chaveItens = {"SEQ_NOTA", "SEQUENCIAL_NOTA_SAIDA"};
    /// The document's stored number, and its status: one of `situacoesImpressas` keeps its number and is not recorded.
    QString colunaNumero = "NOTA_SAIDA";
    QString colunaSituacao = "SITUACAO";
    QStringList situacoesImpressas = {"I"};
    /// For standalone invoices: the value of CONTROLA_FORMULARIO under which an invoice takes its number at print.
    int numeraCom = 0;
    /// For standalone invoices: every invoice not yet printed takes its number at print; the setting is not read.
    bool numeraSempre = false;
    /// For standalone invoices: a selection whose highest company has a layout here goes whole to that layout, and
    /// the run then ends with the silent abort. The highest company of an empty selection is none.
    std::vector<std::pair<int, LayoutAvulsa>> despachoEmpresa = {};
    /// The company that `despachoEmpresa` looks up, read from the owner; the selection's highest when not given.
    std::function<Variant(TComponent& dono)> empresaDespacho = {};
    /// The tag of every statement that the run sends for this edition; none when empty.
    QString etiqueta = {};
    Numeracao numeracao = Numeracao::Sequencia;
    /// The tag of the lock and of the reading of the next number, for an edition whose statements carry one there.
    QString etiquetaNumero = {};
    /// The lock's own tag, where it is not `etiquetaNumero` (empty: a lock without a tag).
    std::optional<QString> etiquetaTrava = {};
    /// For Numeracao::Propria: the number of the invoice at hand.
    std::function<double(const Impressao&)> numeroProprio = {};
    Registro registro = Registro::AtualizaNotaC;
    /// For Registro::Avulsa.
    Marcacao marcacao = {};
    /// Renumbers the titles before the instalments print (the standard step), in the invoice's transaction.
    bool renumeraTitulos = true;
    /// For Registro::Proprio: the edition's recording gives the invoice's titles its number.
    bool registraRenumera = false;
    /// An invoice already printed takes a new number and is recorded again, instead of keeping its stored one.
    bool reimpressaoRenumera = false;
    /// Records the invoice, and commits, as soon as it has its number, before anything of it is printed.
    bool registraAntes = false;
    Paginacao paginacao = {};
    Continuacao continuacao = {};

    /// Hands the whole call to another edition; true ends this one with the silent abort.
    std::function<bool(TF_Nota_Faturada&)> despacho = {};
    /// Checks an invoice (Q_Imprime_Nota's current row) before its job is opened or anything of it is printed.
    std::function<void(TF_Nota_Faturada&)> antesDaNota = {};
    /// Checks a document before it takes its number, in a run of the export's owner.
    std::function<void(Impressao&)> antesDoNumero = {};

    Bloco cabecalho = {};
    std::function<void(Impressao&)> parcelas = {};
    std::function<void(Impressao&)> itens = {};
    std::function<void(Impressao&)> observacoes = {};
    Bloco totais = {};
    Bloco transporte = {};
    /// Anything else the edition prints, after the carrier block.
    std::function<void(Impressao&)> rodape = {};
    std::function<void(Impressao&)> aoTransportar = {};
    std::function<void(Impressao&)> aoContinuar = {};
    std::function<void(Impressao&)> registra = {};
};

/// For `antesDaNota`: sets RDprint's port to the one of the invoice's kind of invoicing (bonus, sample or sale); a kind
/// without a port ends the run with the message. The statement carries `etiqueta` when given.
void PortaDoFaturamento(TF_Nota_Faturada& form, const QString& etiqueta = {});

/// Where the run's invoices come from: the browser's queries, or a standalone layout's own on its owner.
struct Origem {
    TQuery& notas;
    TQuery& itens;
    TF_Nota_Faturada* navegador = nullptr;
    TComponent* dono = nullptr;
    /// Opens `notas` once the run's job is open, for an edition that reads its documents only then.
    std::function<void()> abre = {};
};

/// The next number of the company's sequence, read under the exclusive lock, which holds until the open transaction
/// ends; both statements carry `etiqueta` when given, the lock `etiquetaTrava` instead when that is given. A company
/// without a sequence is an error that names it.
double ProximaNotaDaEmpresa(const Variant& empresa, const QString& etiqueta = {},
                            const std::optional<QString>& etiquetaTrava = {});

/// The run of one edition over the marked invoices. Entry for every edition's routine.
void Imprime(TF_Nota_Faturada& form, const Edicao& edicao);
/// The run over the standalone invoices of key 0 of TALVO.CLAUSULA_IN, for the export's owner and printer.
void Imprime(TComponent& dono, TRDprint& rd, const Edicao& edicao);
/// The print dialog of the host's screen that owns the print: the standalone invoices' or the customer returns'.
/// Another owner is an error that says so.
TPrintDialog& DialogoDoDono(TComponent& dono);
/// The host's standalone-invoice screen when it is the owner. When it is not, a layout that needs `paraQue` of it
/// stops with an error that says so; with `paraQue` empty, null.
TF_Nota_Avulsa* TelaNotaAvulsa(TComponent& dono, const QString& paraQue);

/// The state of the invoice being printed, which the hooks and the values read.
class Impressao {
public:
    Impressao(Origem& origem, const Edicao& edicao, TRDprint& impressora);

    Origem& origem;
    const Edicao& edicao;
    TRDprint& rd;

    /// The invoiced-notes browser; an error in a run of standalone invoices.
    TF_Nota_Faturada& Form() const;
    TQuery& NotaQuery() const { return origem.notas; }
    const TField& N(const QString& coluna) const { return origem.notas[coluna]; }
    const TField& I(const QString& coluna) const { return origem.itens[coluna]; }

    /// The fiscal number printed on this invoice.
    double numero = 0;
    bool previa = false;
    /// Already printed ("I"): it keeps its number and is not recorded again.
    bool impressa = false;
    /// The job is shown for want of a printer, and what the print records waits, in a transaction already open, for
    /// the job to leave that window printed or saved.
    bool aguardaSaida = false;
    /// The customer's SUFRAMA exemption holds for this invoice.
    bool suframa = false;

    int linha = 0;  ///< the running line of the item area
    int linhas = 0; ///< the rows the item area used
    int coluna = 1; ///< next free column of a flowing list
    double acumulado = 0;
    int pagina = 1;
    int paginas = 1;
    int linhasPagina = 0; ///< item lines on the current page, for `Avanca`
    int linhasNota = 0;   ///< the invoice's item rows, and the further description lines printed so far
    bool transportou = false;
    bool pendente = false;

    /// The cursor's advance of `Continuacao`, with its page change.
    void Avanca();
    /// The page change of `Continuacao` at the cursor, without an advance of its own: when the page is full, the
    /// carried line one below the cursor and a new page with the cursor at `reinicio`; then, once the running total is
    /// above 0, the brought-forward line at the cursor and the cursor one below. `forca`: the page changes also when it
    /// is not full, for an area of the form that is. True when it printed the brought-forward line.
    bool VerificaPagina(bool forca = false);
    /// A further line of a description: it counts on the page and in the invoice, and advances.
    void LinhaSeguinte();

    /// Runs what a hook records of the print in a commit of its own, or, while the print's recording waits for its
    /// job, in the transaction that waits.
    void Grava(const std::function<void()>& gravacao);

    void Imp(int linhaTexto, int colunaTexto, const QString& texto);
    void ImpF(int linhaTexto, int colunaTexto, const QString& texto, TFonte fonte);
    /// Prints each placement; those of line 0 go on the running line.
    void Imprime(const Bloco& bloco);

    /// Counts a row of the item area for the edition's paging. With `Transporte`, when the page is full and `haMais`,
    /// it carries the page over first.
    void ContaLinha(bool haMais = false);
    /// Counts a row that is about to print on the running line. With `Transporte`, when the page is already full it
    /// carries the page over first, so that a page breaks exactly when another row follows.
    void NovaLinha();
    /// The pages that `total` rows take on this edition's pages, each row adding to the running total.
    int PaginasPara(int total) const;
    /// The pages that the rows take, given the running total after each: a page that a total not above 0 is carried
    /// onto brings no total, and holds the rows of a first page.
    int PaginasPara(const std::vector<double>& acumulados) const;
    /// With `Transporte`, in `aoContinuar`: once the running total is above 0, the brought-forward line one below the
    /// running line; from then on a page holds `linhasContinuacao` rows.
    void DeTransporte(int colunaTexto, const QString& mascara);
    /// With `Limite`: the run stops with the message when the rows passed the limit.
    void VerificaLimite() const;

    /// Joins the text into one line and prints it in pieces of `largura`, at most `pedacos`, one a line.
    void ImprimeTextoBlocos(const QString& texto, int colunaTexto, int largura, int pedacos);
    /// Prints a text that may hold line breaks: each piece up to a CR on its own line, the rest on the current one.
    void ImprimeTextoLinhas(const QString& texto, int colunaTexto);
    /// Opens Q_Observacao for the invoice with the standard statement: the Marchant one when the load list holds
    /// Marchant or distribution orders, else that of the standard method.
    void AbreObservacoes();
    /// Prints the text joined into one line and word-wrapped at `largura`, a line each from the running line on,
    /// while the running line is at most `ultimaLinha` (0: no limit).
    void ImprimeQuebrado(const QString& texto, int colunaTexto, int largura, TFonte fonte = {}, int ultimaLinha = 0);
    /// Opens Q_Item_Nota for the invoice with the statement of `fonte`.
    void AbreItens(const TQuery& fonte) { AbreItens(fonte.SQL()); }
    void AbreItens(const QString& sql);
    /// Prints Q_Item_Nota's rows a line each after the running one: a product with `produto`, a row without a
    /// product with `descricao`, or its observation of several lines at `colunaTexto` with the SUFRAMA discount at
    /// `colunaSuframa`. It leaves the query on its last row, which the freight rule reads.
    void ImprimeItens(const Bloco& produto, const Bloco& descricao, int colunaTexto, int colunaSuframa);
    /// The price of Q_Item_Nota's row at hand in the guideline table, when it is above the row's unit price; else 0.
    double PrecoPauta(const Variant& tabela) const;
    /// The instalments as one flowing list: each title's number, due date and value, wrapped before `limite`.
    void ParcelasCorridas(int primeiraLinha, int limite, int intervalo);
    /// "0,00" when the company does not print the freight and the price is not of type 1; else the invoice's freight.
    QString FreteNota(const QString& mask = "###,###,##0.00") const;

private:
    int Capacidade(bool trouxe) const;
    bool PaginaCheia() const;
    void TransportaContinuacao();
    bool TrazTransporte();
    /// Ends the page through `aoTransportar`, starts the next with the header, then `aoContinuar`.
    void Transporta();
};

} // namespace nota_saida
