/*
 * Walks the selected notes and, for each recipient whose settings ask for it, turns the note's
 * data into a file and queues it for e-mail. Expedicao holds the flow: enviar checks the
 * recipient's layout, consultaDados builds a SELECT from the layout's fields, and
 * gerarArquivoExpedicao pairs the resulting columns with those fields by position. gerarArquivo
 * picks the format by its letter and passes the values through the small formatting functions
 * above it, some of which have the database apply the mask. The finished file is read into a
 * notification's attachment once per address and then deleted.
 */
#include "fiscal/edoc/ArquivoExpedicao.h"

#include "fiscal/edoc/ArquivoExpedicao.sql.h"
#include "fiscal/edoc/U_eDoc.h"

#include "platform/core/DateTime.h"
#include "platform/core/EditMask.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/net/Json.h"

#include <QFileInfo>
#include <QRegularExpression>

using sql = ArquivoExpedicao_sql;

namespace {

/// One column of the data: its label, its format text and what kind of field the label says it is.
struct Coluna {
    QString rotulo;
    // What this text means depends on the column: a number mask, a date pattern, an edit mask or,
    // for fixed text, the very value to write.
    QString mascara;
    // Comes from the type of the data column, not from the label, and is tested before the label
    // is. A numeric column labelled "Data" is therefore still written as a number.
    bool numerica = false;

    // Labels are matched by their first characters in this exact case, so "Texto Fixo 2" counts
    // and "TEXTO FIXO" does not. The hour test is the exception: it looks anywhere in the label
    // and ignores case.
    bool TextoFixo() const { return rotulo.left(10) == "Texto Fixo"; }
    bool Data() const { return rotulo.left(4) == "Data"; }
    bool Hora() const { return rotulo.toUpper().contains("HORA"); }
    bool Zeros() const { return rotulo.left(5) == "Zeros"; }
};

QString Valor(const SqlText& consulta, const NamedValues& valores)
{
    return SelectValue(consulta, valores).AsString();
}

/// The number by the mask, as the database writes it; a mask with "," keeps "," as the decimal mark.
QString formatarNumeroLayout(const QString& mascara, double numero)
{
    // The query gets the mask with a decimal point and without "FM": "FM0000,00" is sent as
    // "0000.00". If the answer is "0012.50", the comma in the original mask turns it into
    // "0012,50".
    const QString m = QString(mascara).replace(',', '.').remove("FM");
    QString texto = Valor(sql::FormataNumero, {{"VALOR", numero}, {"MASCARA", m}});
    if (mascara.contains(','))
        texto.replace('.', ',');
    return texto;
}

QString formatarHoraLayout(const QString& dataHora, const QString& mascara)
{
    return Valor(sql::FormataHora, {{"TEXTO", dataHora}, {"MASCARA", QString(mascara).replace(',', '.')}});
}

QString completarTextoLayout(const QString& mascara, const QString& valor)
{
    // An empty value goes as one blank, so the query never receives an empty text.
    return Valor(sql::CompletaTexto, {{"VALOR", valor.isEmpty() ? QString(" ") : valor}, {"MASCARA", mascara}});
}

/// A text that reads as a date under the short date format, written by the mask as a date pattern. Day and month may
/// have one digit or two, the year two or four, and a day and month alone are of this year; a time is no date.
bool passoData(QString& texto, const QString& mascara)
{
    // The label is not consulted here, so a text with a slash from any kind of column may be taken
    // for a date. On success `texto` is rewritten in place: "25/12/2024" under "yyyymmdd" becomes
    // "20241225". On failure it is left untouched, which lets the caller try another mask.
    if (!texto.contains('/') || texto.contains(':'))
        return false;
    const std::optional<TDateTime> data = TryStrToDateTime(texto);
    if (!data)
        return false;
    texto = FormatDateTime(mascara, *data);
    return true;
}

QString passoMascara(const QString& texto, const Coluna& coluna)
{
    // Fixed text is exempt because its mask is already the value; applying the mask to itself
    // would alter any text that holds a 9.
    if (!coluna.mascara.contains('9') || coluna.TextoFixo())
        return texto;
    // A mask without its own ";" parts gets the two that a Delphi edit mask expects: keep the
    // literal characters, and use a space for blanks. So "99999-999" is applied as "99999-999;1;
    // ".
    return EditMask(coluna.mascara.contains(';') ? coluna.mascara : coluna.mascara + ";1; ").Apply(texto);
}

/// The value of a numeric column: one blank for a null under a mask of nines.
QString numero(const Coluna& coluna, const TField& campo)
{
    if (campo.IsNull() && coluna.mascara.startsWith('9'))
        return " ";
    // A null under any other mask is written as zero. The test looks at the first character of the
    // raw mask, so "999" gives a blank while "FM999" and "000" give a formatted zero.
    return formatarNumeroLayout(coluna.mascara, campo.IsNull() ? 0.0 : campo.AsFloat());
}

QString DataOuMascara(QString texto, const Coluna& coluna)
{
    // The date is tried first and the edit mask only when the text is no date. `texto` is taken by
    // value because passoData writes to it.
    return passoData(texto, coluna.mascara) ? texto : passoMascara(texto, coluna);
}

/// Fixed widths, and the first column of the separated formats.
QString valorPosicional(const Coluna& coluna, const TField& campo)
{
    if (coluna.numerica)
        return numero(coluna, campo);
    QString texto;
    // The order of these tests decides the result for labels that fit two of them. "Data Hora" is
    // taken as a date here, whereas valorSeparado, which has no date branch, treats it as an hour.
    if (coluna.TextoFixo()) {
        texto = coluna.mascara;
    } else if (coluna.Data()) {
        texto = campo.AsString();
    } else if (coluna.Hora()) {
        // The database formats the hour, yet the result still goes through DataOuMascara at the
        // end, like that of the other branches.
        texto = formatarHoraLayout(campo.AsString(), coluna.mascara);
    } else if (!coluna.mascara.startsWith('0') && !coluna.mascara.startsWith('9')) {
        texto = completarTextoLayout(coluna.mascara, campo.AsString());
    } else {
        bool ok = true;
        // A text column under a mask that starts with 0 or 9 is read as a number. Null or blank
        // counts as 0, "12,5" is read as 12.5, and a text that does not parse raises, which ends
        // the file for this note.
        const double valor = campo.IsNull() || campo.AsString().trimmed().isEmpty()
                                 ? 0.0
                                 : QString(campo.AsString()).replace(',', '.').toDouble(&ok);
        if (!ok)
            Raise("\"" + campo.AsString() + "\" não é um número.");
        texto = formatarNumeroLayout(coluna.mascara, valor);
    }
    return DataOuMascara(texto, coluna);
}

/// The second and later columns of the formats separated by ";" and "|".
QString valorSeparado(const Coluna& coluna, const TField& campo, QChar separador)
{
    if (coluna.numerica)
        return numero(coluna, campo);
    QString texto;
    // A separator inside the fixed text would open an extra column, so it becomes a blank: with
    // "|", the text "A|B" is written as "A B".
    if (coluna.TextoFixo())
        texto = QString(coluna.mascara).replace(separador, ' ');
    else if (coluna.Hora())
        texto = formatarHoraLayout(campo.AsString(), coluna.mascara);
    else if (coluna.Zeros())
        texto = coluna.mascara;
    else
        texto = campo.AsString().replace(',', '.');
    return DataOuMascara(texto, coluna).trimmed();
}

QString valorVirgula(const Coluna& coluna, const TField& campo)
{
    if (coluna.numerica)
        return numero(coluna, campo);
    QString texto;
    if (coluna.TextoFixo() || coluna.Zeros())
        texto = coluna.mascara;
    else if (coluna.Hora())
        texto = formatarHoraLayout(campo.AsString(), coluna.mascara);
    else
        texto = campo.AsString().replace(',', '.');
    // The result is ignored on purpose of the in-place rewrite: a date is already in `texto`, and
    // anything else stays as it is. Unlike the other formats, this one applies no edit mask.
    passoData(texto, coluna.mascara);
    return texto;
}

/// A value of the text formats, whose records are lines: a line feed in it would end its record there, and a NUL or an
/// escape reaches the customer's program as something else. `linha` counts the file's lines from 1.
QString SemControle(const QString& valor, qsizetype linha)
{
    if (const qsizetype at = ControlCharacterAt(valor); at >= 0)
        Raise(QString("O valor da linha %1 tem um caractere de controle (%2), que o arquivo não pode levar.")
                  .arg(linha)
                  .arg(ControlCharacterName(valor[at])));
    return valor;
}

/// Writes the rows in the layout's format; false for a letter that names none. `atual` names the field in hand.
bool gerarArquivo(TQuery& dados, const std::vector<Coluna>& colunas, const QString& formato, const QString& arquivo,
                  QString& atual)
{
    // Called before each field is read, so that when formatting raises, the caller's message can
    // name the column, for example "3 - Peso". The position counts from 1.
    const auto rotular = [&](size_t i) { atual = QString::number(i + 1) + " - " + colunas[i].rotulo; };
    QString texto;
    qsizetype linhas = 0;
    if (formato == "J") {
        Json lista = Json::Array();
        for (TDataSet& linha : dados) {
            Json objeto = Json::Object();
            for (size_t i = 0; i < colunas.size(); ++i) {
                rotular(i);
                const TField& campo = *linha.Fields()[i];
                if (colunas[i].numerica) {
                    // JSON takes the number itself and ignores the mask; a null becomes 0.
                    objeto.Set(colunas[i].rotulo, campo.IsNull() ? 0.0 : campo.AsFloat());
                } else {
                    QString valor = colunas[i].TextoFixo() ? colunas[i].mascara : campo.AsString();
                    passoData(valor, colunas[i].mascara);
                    objeto.Set(colunas[i].rotulo, valor);
                }
            }
            lista.Add(objeto);
        }
        texto = lista.Text() + "\r\n";
    } else if (formato == "E") {
        QStringList rotulos;
        for (const Coluna& coluna : colunas)
            rotulos << coluna.rotulo;
        texto = rotulos.join(';') + "\r\n";
        linhas = 1;
        for (TDataSet& linha : dados) {
            QStringList valores;
            for (size_t i = 0; i < colunas.size(); ++i) {
                rotular(i);
                // The check comes before the trim, so a control character at either end of the
                // value is still seen. Numeric values keep the blanks that their mask produced.
                const QString valor = SemControle(valorPosicional(colunas[i], *linha.Fields()[i]), linhas + 1);
                valores << (colunas[i].numerica ? valor : valor.trimmed());
            }
            texto += valores.join(';') + "\r\n";
            ++linhas;
        }
    } else if (formato == "T" || formato == "P" || formato == "F" || formato == "I") {
        // For "F" the separator is empty, since the widths alone divide the columns.
        const QString separador = formato == "T" ? "," : formato == "P" ? ";" : formato == "I" ? "|" : "";
        for (TDataSet& linha : dados) {
            for (size_t i = 0; i < colunas.size(); ++i) {
                rotular(i);
                const TField& campo = *linha.Fields()[i];
                QString valor;
                // "F" is the one format here that is not trimmed, as trimming would shift the
                // columns after it. In "T" the later columns have "," turned into ".", so 12,50
                // goes out as 12.50 and does not split in two. The last branch is reached only by
                // "P" and "I", whose separator has the one character that at(0) needs.
                if (formato == "F")
                    valor = valorPosicional(colunas[i], campo);
                else if (formato == "T")
                    valor =
                        (i == 0 ? valorVirgula(colunas[i], campo) : valorVirgula(colunas[i], campo).replace(',', '.'))
                            .trimmed();
                else
                    valor = (i == 0 ? valorPosicional(colunas[i], campo)
                                    : valorSeparado(colunas[i], campo, separador.at(0)))
                                .trimmed();
                texto += (i == 0 ? QString() : separador) + SemControle(valor, linhas + 1);
            }
            texto += "\r\n";
            ++linhas;
        }
    } else {
        return false;
    }
    // The text is gathered in memory and written once, so a value that raises in the loops leaves
    // no partial file behind.
    WriteTextFile(arquivo, texto, Encoding::Windows1252);
    return true;
}

// One object serves one run. It keeps the console by reference, so the console must outlive it.
class Expedicao {
public:
    explicit Expedicao(TF_eDoc& console) : console(console) {}

    void enviar(TDataSet& selecao)
    {
        bool configurado = false;
        for (TDataSet& nota : selecao) {
            gerado = false;
            const Variant entidade = nota["ID_ENTIDADE_DEST"];
            auto cliente = CriaQuery(sql::ClienteExpedicao, {{"ID_ENTIDADE", entidade}});
            const Variant layout = cliente["ID_LAYOUT_ARQUIVO_EXP_REC"];
            if (!cliente.IsEmpty() && !layout.IsNull()) {
                // Only "A" and "B" stop the note, each with its own message; any other answer lets
                // it go on.
                const QString situacao = Valor(sql::Q_VerificaLayoutExp, {{"ID_LAYOUT_PARAMETO", layout}});
                const QString inicio = "Arquivo Expedição não enviado porque o Layout " + layout.AsString() +
                                       " parametrizado nas Preferências do Cliente " + entidade.AsString();
                if (situacao == "A") {
                    console.exibirLog(inicio + " não está Ativo.", Color::Red);
                    continue;
                }
                if (situacao == "B") {
                    console.exibirLog(inicio + " não é do tipo Expedição.", Color::Red);
                    continue;
                }
            }
            if (cliente.IsEmpty() || cliente["ENVIAR_ARQUIVO_EXPEDICAO_EMAIL"].AsInteger() != 1)
                continue;
            // The two opening lines are logged once per run, at the first note that gets this far,
            // and not at all when no recipient asks for the file.
            if (!configurado) {
                console.exibirLog("Configurando Layout Da Expedição para envio de email...");
                console.exibirLog("Carregando parâmetros...");
                configurado = true;
            }
            // A layout without fields is skipped silently, because a SELECT with no columns could
            // not be built from it.
            auto campos = CriaQuery(sql::CamposLayout, {{"ID_LAYOUT", layout}});
            if (!campos.IsEmpty())
                gerarArquivoExpedicao(campos, nota, layout);
        }
        if (gerado && existeAutoTexto)
            console.exibirLog("Envio de email com o Layout da Expedição finalizado.");
    }

private:
    /// The data statement: one column for each field, named by its label. The fields come from the catalogue, so
    /// each is a column of the data view; their names are checked all the same, and the labels quoted.
    static QString consultaDados(TDataSet& campos)
    {
        // A column name cannot be bound as a parameter and goes into the statement as text, so it
        // must consist of capital letters, digits and underscores and start with a letter.
        // Trimming and upper-casing come first, so " peso " passes as PESO.
        static const QRegularExpression identificador("^[A-Z][A-Z0-9_]*$");
        QStringList itens;
        for (TDataSet& campo : campos) {
            const QString nome = campo["CAMPO"].AsString().trimmed().toUpper();
            if (!identificador.match(nome).hasMatch())
                Raise("Campo do Layout de Arquivo Expedição inválido: " + nome);
            // Quotes inside a label are doubled to keep it one identifier. The order of the items
            // matters, as gerarArquivoExpedicao matches columns to fields by index.
            itens << "TMP." + nome + " \"" + campo["DESCRICAO"].AsString().replace('"', "\"\"") + "\"";
        }
        return "SELECT " + itens.join(", ") + "\n" + QString(sql::DadosDaNota);
    }

    void gerarArquivoExpedicao(TDataSet& campos, TDataSet& nota, const Variant& layout)
    {
        const QString numero = nota["NUMERO_DOCUMENTO"].AsString();
        auto enderecos = CriaQuery(sql::EmailsFaturamento, {{"ID_ENTIDADE", nota["ID_ENTIDADE_DEST"]}});
        // This stands before the try block, so an invalid field name or a failing query leaves
        // this method as an exception instead of being logged as a format problem.
        TQuery dados(consultaDados(campos));
        dados.Reopen({{"ID_NOTA_FISCAL", nota["ID_NOTA_FISCAL"].AsFloat()}});
        if (dados.IsEmpty()) {
            console.exibirLog("Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por "
                              "Leitora para envio do Arquivo por E-mail!",
                              Color::Red);
            gerado = false;
            return;
        }
        gerado = true;
        std::vector<Coluna> colunas;
        int i = 0;
        for (TDataSet& campo : campos) {
            // Column i of the result belongs to row i of `campos`, because consultaDados wrote one
            // item per row in the same order.
            const TField& coluna = *dados.Fields()[i++];
            const FieldType tipo = coluna.DataType();
            colunas.push_back({campo["DESCRICAO"].AsString(), campo["FORMATO"].AsString(),
                               tipo == FieldType::Integer || tipo == FieldType::Float || tipo == FieldType::Currency});
        }
        const QString formato = Valor(sql::FormatoLayout, {{"ID_LAYOUT", layout}});
        const QString extensao = formato == "J" ? ".json" : formato == "E" ? ".csv" : ".txt";
        const QString arquivo = TempFolder() + "EXPEDICAO_NF" + numero + extensao;
        QString atual;
        try {
            // Removes a file left under the same name, which depends only on the note's number and
            // the extension.
            DeleteFile(arquivo);
            if (gerarArquivo(dados, colunas, formato, arquivo, atual)) {
                // Each address gets its own notification, and the file must stay until the last
                // one has read it.
                for (TDataSet& endereco : enderecos)
                    notificarArquivoExpedicao(arquivo, endereco["EMAIL"].AsString(), nota);
                DeleteFile(arquivo);
            }
            if (enderecos.IsEmpty()) {
                console.exibirLog("Este cliente não possui email parametrizado no cadastro de entidade, para o "
                                  "recebimento do documento " +
                                      numero + "!",
                                  Color::Red);
                gerado = false;
            }
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            DeleteFile(arquivo);
            console.exibirLog("Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
                              "configurado possui o campo " +
                                  atual + " com problema de formato." +
                                  " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " +
                                  QString::fromUtf8(erro.what()),
                              Color::Red);
            gerado = false;
        }
    }

    /// One e-mail with the file, whose texts name the order of the note being mailed.
    void notificarArquivoExpedicao(const QString& arquivo, const QString& endereco, TDataSet& nota)
    {
        // The template is looked up again for each address by the note's company. Without one,
        // nothing is queued and the reason is logged.
        auto texto = CriaQuery(sql::AutoTextoExpedicao, {{"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
        existeAutoTexto = !texto.IsEmpty();
        if (!existeAutoTexto) {
            console.exibirLog("Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi "
                              "configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo "
                              "Expedição!",
                              Color::Red);
            return;
        }
        const QString pedido = nota["NUMERO_PEDIDO"].AsString();
        // Every occurrence is replaced in any case: with order 4512, "Pedido <numero_pedido>"
        // becomes "Pedido 4512".
        const QString mensagem = texto["MENSAGEM"].AsString().replace("<NUMERO_PEDIDO>", pedido, Qt::CaseInsensitive);
        const QString assunto = texto["ASSUNTO"].AsString().replace("<NUMERO_PEDIDO>", pedido, Qt::CaseInsensitive);
        TDatabase& banco = DefaultDatabase();
        try {
            // The notification and its attachment are stored together, so a failure in the second
            // insert does not leave a message without its file. The transaction covers one
            // address; an error is logged and the loop goes on to the next.
            banco.StartTransaction();
            const qint64 id = ProximoSequencial("TALVO.SQ_NOTIFICACAO");
            TQuery(sql::InsereNotificacao)
                .ExecSQL({{"ID", id},
                          {"USUARIO", UsuarioBanco().trimmed()},
                          {"REMETENTE", texto["REMETENTE_DEFAULT"]},
                          {"DESTINATARIO", endereco},
                          {"ASSUNTO", assunto},
                          {"MENSAGEM", mensagem},
                          {"CHAVE", nota["ID_NOTA_FISCAL"].AsString()},
                          {"CODIGO_EMPRESA", nota["CODIGO_EMPRESA"]}});
            TQuery(sql::InsereAnexo)
                .ExecSQL({{"ID", ProximoSequencial("TALVO.SQ_NOTIFICACAO_ANEXO")},
                          {"ID_NOTIFICACAO", id},
                          {"ANEXO", ReadFile(arquivo)},
                          {"NOME_ARQUIVO", QFileInfo(arquivo).fileName()}});
            banco.Commit();
        } catch (const EAbort&) {
            throw;
        } catch (const std::exception& erro) {
            // The failure may have come from StartTransaction itself, in which case there is
            // nothing to roll back.
            if (banco.InTransaction())
                banco.Rollback();
            console.exibirLog("ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição "
                              "Verifique: " +
                                  QString::fromUtf8(erro.what()),
                              Color::Red);
        }
    }

    TF_eDoc& console;
    // True while the note in hand has data rows, at least one address and no exception from the
    // file step; enviar clears it before each note.
    bool gerado = false;
    // Holds the answer of the latest template lookup, and stays false until a first address has
    // been tried.
    bool existeAutoTexto = false;
};

} // namespace

void enviarArquivoExpedicao(TF_eDoc& console, TDataSet& selecao)
{
    Expedicao(console).enviar(selecao);
}
