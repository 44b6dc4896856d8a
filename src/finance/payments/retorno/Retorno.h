// What the readers of the banks' payment return files share: the run over the file that the host's return form names,
// the look-up of the items that the remittance carried, and the rows of the form's return table.
#pragma once

#include "contract/ProcessarRetorno.h"
#include "platform/core/DateTime.h"

#include <optional>

/// The columns of a row of the return table, as a reader fills them. A column that is not named stays empty.
using Colunas = std::vector<std::pair<QString, Variant>>;

/// A payment item that the remittance carried.
struct ItemRetorno {
    enum Tipo { Titulo, Transferencia } tipo;
    Variant titulo;     ///< the title's SEQUENCIAL_TITULO_PAGAR, or the transfer item's number
    Variant modalidade; ///< the title's ID_TITULO_PAGAR_MODALIDADE; none for a transfer
};

/// A line of the file, read by columns counted from 1.
///
/// Every field that is read, whatever it holds (the key, a date, an amount, a status, the bank's occurrence codes),
/// may hold plain spaces only besides what shows: a blank of another kind, an invisible or a control character
/// anywhere in it refuses the file, naming the line, the field's columns, the character and its column. Trimmed or
/// dropped, it would make another value of the field: a TAB before "00" would read as paid, one inside a key as the
/// key of another payment.
struct LinhaRetorno {
    QString linha;
    /// The line's number in the file, for the refusals that name it.
    int numero = 0;

    /// Without the plain spaces around it.
    QString Texto(int de, int ate) const;
    /// Without trimming.
    QString Bruto(int de, int ate) const;
    /// The field that names the payment, without the plain spaces around it; its refusal names it as the key.
    QString Chave(int de, int ate) const;
    /// Null when empty; raises EConvertError when it is no number.
    Variant Numero(int de, int ate) const;
    /// Cents, as a value; raises EConvertError when the field is empty or no number.
    Variant Valor(int de, int ate) const;
};

/// A date written day, month and year ("DDMMAAAA" or "DDMMAA"), or year first. Zeros or blanks are no date (Null).
enum class Ordem { DiaMesAno, AnoMesDia };
/// Raises EConvertError when the text is no valid date.
Variant DataRetorno(const QString& texto, Ordem ordem = Ordem::DiaMesAno);
/// The same, but an invalid date is no date either.
Variant DataOuNada(const QString& texto, Ordem ordem = Ordem::DiaMesAno);
/// Whether the text is a date that is none: blank, or zeros.
bool SemData(const QString& texto);
/// Whether a payment date says that nothing was paid. Only zeros do: a blank one is a date that does not read.
bool SemPagamento(const QString& texto);
/// The date of a payment that the bank made; raises EConvertError when the text is blank or no valid date.
Variant DataPagamento(const QString& texto, Ordem ordem = Ordem::DiaMesAno);

/// "BANCO/AGENCIA-DIGITO/CONTA-DIGITO", each part as the table keeps it.
QString ContaExibida(const Colunas& colunas);

/// Whether the line of that index, among that many, is one of the layout's detail records.
using EDetalhe = bool (*)(const QString& linha, int indice, int linhas);
/// Every line but the first and the last.
bool EntreCabecalhoETrailer(const QString& linha, int indice, int linhas);
/// Whether the first line of the file is the layout's header.
using ECabecalho = bool (*)(const QString& linha);
/// A header of a file of one line for each payment: a record of type 0.
bool RegistroZero(const QString& linha);

/// One run of a reader. It empties the return table and reads the file when it is made.
///
/// Each line is read as UTF-8 when it is valid UTF-8, else as Windows-1252, so that columns are counted in characters
/// whichever way it was saved; lines end at CR LF, LF or CR, and a DOS end mark after the last is no line. A detail
/// record of another width than the layout's refuses the whole file before any row is listed, since its columns would
/// be read from the wrong places: a payment that lost its occurrence codes would read as rejected, and be sent again.
/// Blanks past the width are allowed. A layout whose first line is its header, read apart or skipped, refuses a file
/// that begins with anything else: its first payment would be lost. A file that begins with the header of another
/// layout is refused as the file of the bank that its header names; a second header or a trailer before the last line
/// refuses the file too, since two files joined into one would list each payment twice.
class LeituraRetorno {
public:
    /// The look-ups of the items carry the layout's program tag, when it has one.
    LeituraRetorno(F_Processar_Retorno_Var& form, int largura, EDetalhe detalhe, ECabecalho cabecalho = nullptr,
                   QString programa = {});

    /// The form as its variable holds it now.
    TF_Processar_Retorno& Form() const { return *form; }
    const QStringList& Linhas() const { return linhas; }
    /// The number of lines, as the counting pass gives it.
    int L() const { return linhas.size(); }
    /// The line, or "" past the end, as reading at the end of a file gives.
    QString Linha(int index) const { return index < linhas.size() ? linhas[index] : QString(); }

    /// A file of one line for each payment ends with its trailer, a record of type 9. Without it the file was cut off
    /// and its last payment would pass for the trailer, so it is refused before any row is listed.
    void ExigeTrailer() const;

    void Confirma(int agendamento, const QString& legenda);
    /// A remittance given back as a return: the user is told, and the run ends silently.
    [[noreturn]] void RecusaRemessa() const;

    /// The untouched item of SEQUENCIAL_ITEM_PAGAMENTO, or none. A key that is no number finds nothing; a database
    /// error reaches the caller, and the reading stops: taken for an item not found, it would leave a paid item out
    /// of the return without a word, and the user would book the file as if it held no such payment.
    std::optional<ItemRetorno> Item(const Variant& sequencial) const;
    std::optional<ItemRetorno> Transferencia(const Variant& id) const;
    /// The modality whose tracking code that is.
    std::optional<ItemRetorno> Rastreamento(const QString& codigo) const;

    /// Inserts and posts a row: the columns of the item found, then those given.
    void Insere(const ItemRetorno& item, const Colunas& colunas) const;
    /// Goes to the first row, and enables or disables the process button.
    void Termina(bool habilita) const;

private:
    F_Processar_Retorno_Var& form;
    QString programa;
    QStringList linhas;
    /// The screen's grid is refreshed once, when the run ends, and not for each column of each row.
    std::optional<DisabledControls> semGrade;
};

/// The lines between the header and the trailer of a file of one line for each payment, with their places among them
/// (1 for the second line). What the header says has already been read.
void LinhasDePagamento(const LeituraRetorno& leitura, const std::function<void(const LinhaRetorno&, int)>& le);

/// Reads an item key given as text: the number, or none when it is no number.
Variant ChaveNumerica(const QString& texto);
