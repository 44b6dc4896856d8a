#include "finance/payments/retorno/Retorno.h"

#include "finance/cnab/Record.h"
#include "finance/payments/Programa.h"
#include "finance/payments/retorno/Retorno.sql.h"
#include "frame/Consultas.h"
#include "platform/core/Encoding.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Records.h"
#include "platform/core/Text.h"
#include "platform/ui/Dialogs.h"

using sql = Retorno_sql;

namespace {

/// The field, refused as the line's reader says when it holds anything but plain spaces that shows nothing.
QString Conferido(const LinhaRetorno& linha, int de, int ate, const QString& nome)
{
    const QString campo = Cut(linha.linha, de, ate);
    for (qsizetype i = 0; i < campo.size(); ++i)
        if (campo[i] != ' ' && IsBlank(campo[i].unicode()))
            Raise(QString("Linha %1: %2 (colunas %3 a %4) contém um caractere invisível ou de controle (%5) na coluna "
                          "%6. O arquivo não foi lido.")
                      .arg(linha.numero)
                      .arg(nome)
                      .arg(de)
                      .arg(ate)
                      .arg(ControlCharacterName(campo[i]))
                      .arg(de + i));
    return campo;
}

} // namespace

QString LinhaRetorno::Texto(int de, int ate) const
{
    return TrimSpaces(Bruto(de, ate));
}

QString LinhaRetorno::Bruto(int de, int ate) const
{
    return Conferido(*this, de, ate, "o campo");
}

QString LinhaRetorno::Chave(int de, int ate) const
{
    return TrimSpaces(Conferido(*this, de, ate, "a chave do pagamento"));
}

Variant LinhaRetorno::Numero(int de, int ate) const
{
    const QString texto = Texto(de, ate);
    return texto.isEmpty() ? Variant() : Variant(StrToInt(texto));
}

Variant LinhaRetorno::Valor(int de, int ate) const
{
    return Currency::FromUnits(StrToInt(Texto(de, ate)) * (Currency::Scale / 100));
}

bool SemData(const QString& texto)
{
    return texto.trimmed().isEmpty() || QString(texto).remove('0').isEmpty();
}

namespace {

// A year of two digits falls in the hundred years that begin fifty years before this one.
int Ano(const QString& texto)
{
    const int ano = static_cast<int>(StrToInt(texto));
    if (texto.size() > 2)
        return ano;
    const int inicio = Today().Year() - 50;
    const int seculo = inicio - inicio % 100 + ano;
    return seculo < inicio ? seculo + 100 : seculo;
}

} // namespace

Variant DataRetorno(const QString& texto, Ordem ordem)
{
    if (SemData(texto))
        return {};
    const int anoTamanho = texto.size() - 4;
    const bool primeiro = ordem == Ordem::AnoMesDia;
    const QString ano = primeiro ? texto.left(anoTamanho) : texto.mid(4);
    const QString mes = texto.mid(primeiro ? anoTamanho : 2, 2);
    const QString dia = primeiro ? texto.mid(anoTamanho + 2, 2) : texto.left(2);
    const int a = Ano(ano), m = static_cast<int>(StrToInt(mes)), d = static_cast<int>(StrToInt(dia));
    if (anoTamanho < 2 || !IsValidDate(a, m, d))
        throw EConvertError("'" + texto + "' não é uma data válida");
    return EncodeDate(a, m, d);
}

bool SemPagamento(const QString& texto)
{
    return !texto.isEmpty() && QString(texto).remove('0').isEmpty();
}

Variant DataPagamento(const QString& texto, Ordem ordem)
{
    if (texto.trimmed().isEmpty())
        throw EConvertError("A data de pagamento do registro está em branco.");
    return DataRetorno(texto, ordem);
}

// A due date that is not a date leaves the row without one and the reading goes on, as the layouts say: only the
// payment date, which books, stops a reading (`DataPagamento`).
Variant DataOuNada(const QString& texto, Ordem ordem)
{
    try {
        return DataRetorno(texto, ordem);
    } catch (const EConvertError&) {
        return {};
    }
}

QString ContaExibida(const Colunas& colunas)
{
    const auto valor = [&](const char* nome) {
        const auto found = std::ranges::find(colunas, nome, &Colunas::value_type::first);
        return found == colunas.end() ? QString() : found->second.AsString();
    };
    return valor("BANCO") + "/" + valor("AGENCIA") + "-" + valor("DIGITO_AGENCIA") + "/" + valor("CONTA_CORRENTE") +
           "-" + valor("DIGITO_CONTA_CORRENTE");
}

Variant ChaveNumerica(const QString& texto)
{
    const auto numero = TryStrToInt(texto.trimmed());
    return numero ? Variant(*numero) : Variant();
}

bool EntreCabecalhoETrailer(const QString&, int indice, int linhas)
{
    return indice > 0 && indice < linhas - 1;
}

bool RegistroZero(const QString& linha)
{
    return linha.startsWith('0');
}

namespace {

/// The header of a bank's file, as far as it can be told by its own columns: the bank's code and the layout's width.
struct CabecalhoDeBanco {
    int banco;
    int largura;
};

bool Digitos(const QString& texto)
{
    return !texto.isEmpty() && std::ranges::all_of(texto, [](QChar c) { return c.isDigit(); });
}

// A CNAB240 header has its bank in columns 1-3 and "0" in column 8; a header of 400 or 500 columns, "0", the kind of
// file and the bank in columns 77-79; Bradesco's own, below.
std::optional<CabecalhoDeBanco> CabecalhoDe(const QString& linha)
{
    if (HasWidth(linha, 240) && Cut(linha, 8, 8) == "0" && Digitos(Cut(linha, 1, 3)))
        return CabecalhoDeBanco{static_cast<int>(StrToInt(Cut(linha, 1, 3))), 240};
    for (const int largura : {400, 500})
        if (HasWidth(linha, largura) && linha.startsWith('0') &&
            (Cut(linha, 3, 9) == "RETORNO" || Cut(linha, 3, 9) == "REMESSA") && Digitos(Cut(linha, 77, 79)))
            return CabecalhoDeBanco{static_cast<int>(StrToInt(Cut(linha, 77, 79))), largura};
    // Bradesco's own layout of 500 columns names no bank in its header: "0", and in column 68 the file's origin digit.
    if (HasWidth(linha, 500) && linha.startsWith('0') && Digitos(Cut(linha, 68, 68)))
        return CabecalhoDeBanco{237, 500};
    return {};
}

QString NomeDoBanco(int banco)
{
    const QString nome = SelectValue(sql::NomeBanco, {{"CODIGO_BANCO", banco}}).AsString();
    return nome.isEmpty() ? IntToStr(banco) : IntToStr(banco) + " - " + nome;
}

} // namespace

LeituraRetorno::LeituraRetorno(F_Processar_Retorno_Var& form, int largura, EDetalhe detalhe, ECabecalho cabecalho,
                               QString programa)
    : form(form), programa(std::move(programa))
{
    TQuery& retorno = Form().Q_Retorno;
    retorno.Close();
    retorno.Open();
    while (!retorno.IsEmpty())
        retorno.Delete();
    semGrade.emplace(retorno);

    linhas = ReadRecords(Form().Edit2.Text(), {largura});
    // The header of another layout: the file is another bank's, or this bank's of another kind.
    if (const auto outro = linhas.isEmpty() ? std::nullopt : CabecalhoDe(linhas.first());
        outro && (outro->largura != largura || (cabecalho && !cabecalho(linhas.first()))))
        Raise(QString("Este arquivo é do banco %1, segundo o seu header, em registros de %2 posições, e não do leiaute "
                      "de %3 posições que este retorno lê. Escolha o banco do arquivo.")
                  .arg(NomeDoBanco(outro->banco))
                  .arg(outro->largura)
                  .arg(largura));
    if (cabecalho && !linhas.isEmpty() && !cabecalho(linhas.first()))
        Raise("Arquivo de retorno incompleto: falta o registro header (a linha 1 não é um header).");
    for (int indice = 0; indice < L(); ++indice)
        if (detalhe(linhas[indice], indice, L()))
            CheckWidth(linhas[indice], indice + 1, largura);
    // Only in a file of this layout do the record types stand where they are looked for.
    CheckOneFile(linhas, largura == 240 ? 8 : 1);
}

void LeituraRetorno::ExigeTrailer() const
{
    if (linhas.isEmpty())
        Raise("Arquivo de retorno vazio: falta o registro trailer.");
    if (!linhas.last().startsWith('9'))
        Raise(
            QString("Arquivo de retorno incompleto: falta o registro trailer (a linha %1 não é um trailer).").arg(L()));
}

void LeituraRetorno::Confirma(int agendamento, const QString& legenda)
{
    Form().ConfirmacaoAgendamento = agendamento;
    Form().Label8.SetCaption(legenda);
}

void LeituraRetorno::RecusaRemessa() const
{
    Warn("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!");
    Abort();
}

std::optional<ItemRetorno> LeituraRetorno::Item(const Variant& sequencial) const
{
    if (sequencial.IsNull())
        return {};
    // A database failure stops the run: passed over as an item not found, a paid title would lose its write-off
    // while the table looked complete.
    const auto item = CriaQuery(ComPrograma(sql::Item, programa), {{"SEQUENCIAL", sequencial}});
    if (item.IsEmpty())
        return {};
    return ItemRetorno{ItemRetorno::Titulo, item["SEQUENCIAL_TITULO_PAGAR"].Value(),
                       item["ID_TITULO_PAGAR_MODALIDADE"].Value()};
}

std::optional<ItemRetorno> LeituraRetorno::Transferencia(const Variant& id) const
{
    if (id.IsNull())
        return {};
    const auto item = CriaQuery(ComPrograma(sql::Transferencia, programa), {{"SEQUENCIAL", id}});
    if (item.IsEmpty())
        return {};
    return ItemRetorno{ItemRetorno::Transferencia, item["ID_ITEM_PAGAMENTO_TRANSF"].Value(), {}};
}

std::optional<ItemRetorno> LeituraRetorno::Rastreamento(const QString& codigo) const
{
    const Variant modalidade = SelectValue(sql::Rastreamento, {{"CODIGO", codigo}});
    if (modalidade.IsNull())
        return {};
    return ItemRetorno{ItemRetorno::Titulo, {}, modalidade};
}

void LeituraRetorno::Insere(const ItemRetorno& item, const Colunas& colunas) const
{
    TQuery& retorno = Form().Q_Retorno;
    retorno.Append();
    const bool transferencia = item.tipo == ItemRetorno::Transferencia;
    retorno["TIPO"] = transferencia ? "T" : "D";
    if (!item.titulo.IsNull())
        retorno["NUMERO_TITULO"] = IntToStr(item.titulo.AsInteger());
    if (!transferencia)
        retorno["ID_TITULO_PAGAR_MODALIDADE"] = item.modalidade;
    for (const auto& [coluna, valor] : colunas)
        retorno[coluna] = valor;
    retorno.Post();
}

void LeituraRetorno::Termina(bool habilita) const
{
    Form().Q_Retorno.First();
    Form().b_processa.SetEnabled(habilita);
}

void LinhasDePagamento(const LeituraRetorno& leitura, const std::function<void(const LinhaRetorno&, int)>& le)
{
    for (int lidas = 0; lidas + 1 < leitura.L() && lidas < leitura.L() - 2; ++lidas)
        le(LinhaRetorno{leitura.Linha(lidas + 1), lidas + 2}, lidas + 1);
}
