// The sheet job on which every sanitary certificate and transit guide prints into the parameters form's open job: the
// item lines from a first line, so many to a sheet, "CONTINUA..." where the edition puts it when a sheet is closed,
// each sheet's totals, the edition's page block, and one of the four closings of the observations. An edition is a
// `Modelo` and a closing; its page block is a table of places.
#pragma once

#include "prints/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <functional>
#include <optional>

namespace certificados {

using Form = TF_Rel_Nota_Avulsa_Certificado_Inspecao;
class Folha;

/// Why a page block is printed: a sheet closed before a further row, a sheet closed for the observations, the last.
enum class Motivo { Itens, Observacao, Fim };

/// What a place prints, for the row and sheet at hand. A null text prints nothing.
using Valor = std::function<QString(Folha&)>;

/// A text at a line and column; `simples` prints it in the job's own pitch, without a style.
struct Campo {
    int linha;
    int coluna;
    Valor valor;
    TFonte fonte = comp17;
    bool simples = false;
};
using Bloco = std::vector<Campo>;

/// Where "CONTINUA..." stands on a sheet that is closed.
struct Marca {
    enum Linha { UltimoItem, AbaixoDoUltimoItem, Fixa };
    Linha onde = UltimoItem;
    int coluna = 0;
    int linha = 0; ///< for `Fixa`
    bool simples = false;
};

/// The item line: the description (cut to `corteDescricao` when set), the weight (",0.000" right-aligned in
/// `larguraPeso`), the quantity (",0.00" in `larguraQuantidade`) and the package. `simples`: all but the description in
/// the job's own pitch.
struct ColunasItem {
    int descricao, peso, quantidade, volume;
    int larguraPeso = 15;
    int larguraQuantidade = 10;
    int corteDescricao = 0;
    bool simples = false;
    int codigoSif = 0; ///< the column of the product's code and SIF before the description, when it is printed
};

/// What the edition leaves on the form after every row for the form's own blocks and the "DIVERSOS" check.
enum class Guarda { Nada, Inicio, InicioETotais };

struct Modelo {
    int primeira; ///< the line of a sheet's first item
    int linhas;   ///< item lines to a sheet
    ColunasItem item;
    std::optional<Marca> continua; ///< on a sheet closed between two rows
    Guarda guarda = Guarda::Nada;
    std::function<void(Folha&, Motivo)> bloco;
};

class Folha {
public:
    Folha(Form& form, Modelo modelo);

    Form& form;
    TRDprint& rd;
    const Modelo m;

    int linha;       ///< the next line of the item area
    int ultimo = 0;  ///< the line of the latest item
    int itens = 0;   ///< items printed on all sheets
    int pedacos = 0; ///< observation pieces printed
    double peso = 0; ///< of this sheet's items
    double quantidade = 0;
    QString consignatario; ///< of the first row
    QString destino;

    TQuery& Q() const { return form.Q_Relatorio; }
    QString Coluna(const QString& nome) const { return Q()[nome].AsString(); }
    int Fim() const { return m.primeira + m.linhas; }
    bool Cheia() const { return linha - m.primeira >= m.linhas; }
    bool Livre() const { return !Cheia(); }
    bool Vazia() const { return linha == m.primeira; }

    void Imprime(int linha, int coluna, const QString& texto, TFonte fonte = comp17);
    void Imprime(const Bloco& bloco);
    /// Prints the page block, the mark where it is given, and starts the next sheet.
    void FechaFolha(Motivo motivo, const std::optional<Marca>& marca);
    /// Goes to the first row and keeps its consignee and destination.
    void Inicio();
    /// The rows from the current one on, each after closing a full sheet; `aposItem` runs after each.
    void Itens(const std::function<void()>& aposItem = {});
    /// The last sheet's block.
    void Encerra() { m.bloco(*this, Motivo::Fim); }

    /// The memo holds a line, though it be blank.
    bool MemoTemLinha() const { return !form.Memo1.Text().isEmpty(); }
    QString Memo() const { return form.Memo1.Text(); }
};

// The four closings.

/// (1) A closing line of asterisks below the items, then up to three pieces of the memo as typed, each trimmed, its
/// line breaks blanked. The n-th piece is printed when the trimmed memo is longer than (n - 1) pieces (the first when
/// it has two characters). The marks stand for the sheets closed at the closing line and before each piece.
struct Asteriscos {
    int quantos;
    int coluna;
    TFonte fonte = normal;
    bool simples = false;
    std::optional<Marca> marca; ///< when the closing line finds the sheet full
};
struct Pedacos {
    int largura;
    int coluna;
    bool simples = false;
    std::optional<Marca> primeira; ///< before the first piece
    std::optional<Marca> demais;
};
void FechaComAsteriscos(Folha& f, const Asteriscos& fecho, const Pedacos& pedacos);

/// (2) A block of `largura` asterisks, "Obs:" and the memo at the foot of the item area of every sheet that reaches
/// it, lines padded with "X"; after a blank memo a line of asterisks ends the items, after another the last sheet is
/// filled with the rest of the block and then lines of "X".
void ImprimeComBlocoObs(Folha& f, int coluna, int largura = 126);

/// (3) The memo's lines reserved at the foot of the item area, the free lines above them crossed out with "x": on the
/// first sheet when the rows go past it, and on the last. An observation longer than eight lines takes eight on each
/// further sheet until it is all printed.
struct Reservadas {
    int largura; ///< of an observation line
    int coluna;
    int riscos; ///< "x" in a cross-out line
    int colunaRisco;
    /// On the last sheet the observation follows the last row at once, and a single cross-out line closes it.
    bool abaixoDosItens = false;
};
void ImprimeComReservadas(Folha& f, const Reservadas& r);

/// (4) "OBS: " and the memo in one line, in pieces of `largura` filled with "*", then the free lines of the last sheet
/// in asterisks. `aposItens`: a full last sheet is closed with that mark when the memo has a line; `naObservacao`: the
/// mark of a sheet closed between pieces.
struct ObsAsteriscos {
    int largura;
    int coluna;
    std::optional<Marca> aposItens;
    std::optional<Marca> naObservacao;
};
void ImprimeComObs(Folha& f, const ObsAsteriscos& o);

// What the page blocks print.

Valor Texto(const QString& texto);
/// The column of the row at hand.
Valor Dado(const QString& nome);
/// Its first characters.
Valor Dado(const QString& nome, int caracteres);
Valor Edit(TEdit Form::*edit);
/// A text of the edition's own (`TextoEdicao`).
Valor DaEdicao(const QString& nome);
/// `MARCA`, or the edition's text where the brand is blank.
Valor MarcaOuEdicao(const QString& nome);
Valor Juntos(std::vector<Valor> partes);
/// Right-aligned in n columns.
Valor Direita(Valor valor, int n);
/// The text or nothing.
Valor Se(std::function<bool(Folha&)> condicao, Valor valor, Valor senao = {});
/// "DIVERSOS" when the form says so.
Valor OuDiversos(Valor valor);

Valor PesoFolha();
Valor QuantidadeFolha(int largura = 10);
Valor PesoForm();
Valor QuantidadeForm(const QString& mascara = ",0.00", int largura = 10);
/// `edGrau1`, a blank and `edGrau2`; `seNaoZero`: nothing while `edGrau1` holds "0".
Valor Graus(bool seNaoZero = false);
Valor Vias();
/// The seal time in the long time format; `seNaoZero`: nothing at midnight.
Valor HoraLacre(bool seNaoZero = false);
bool HoraLacreZero(Folha& f);
Valor Dia();
Valor Mes();
Valor Ano(bool quatroDigitos);
/// The first row's consignee and destination.
Valor ConsignatarioInicial();
Valor DestinoInicial();
/// `EdtSif` as typed, or the row's SIF when it is blank, after "SIF - ".
Valor SifDigitado();
/// The means of transport, or "ROD: " and the plate when that field is empty.
Valor TransporteOuPlaca();
/// "RODOVIARIO", the means and the plate, as the company prints its own data or not.
Valor TransporteRodoviario();
bool ImprimeDados(Folha& f);

/// The weight and the quantity of a row, right-aligned.
QString Peso(double valor, int largura = 15);
QString Quantidade(double valor, int largura = 10, const QString& mascara = ",0.00");

/// The edibility of the current invoice's products, found by its key, asked with the layout's program tag if it has
/// one; none ends the print with a message.
bool Comestivel(Form& form, const QString& etiqueta = {});

/// The form that the export's argument holds.
Form& FormDe(FormVar<Form>& variavel);

} // namespace certificados
