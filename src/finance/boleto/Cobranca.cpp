/*
 * Holds the titles of a collection and moves them to and from bank files. GerarRemessa takes the
 * bank from the first title, LerRetorno from the file's header, and both then hand the work to
 * that bank's `Arquivos`, which may be absent. The list owns its titles, and IndiceAte guards its
 * access by index.
 */
#include "finance/boleto/Cobranca.h"

#include "finance/boleto/arquivos/Arquivos.h"
#include "finance/cnab/Record.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Records.h"
#include "platform/core/Text.h"

namespace {

constexpr char BancoSemArquivos[] = "Processamento de arquivos remessa / retorno para o banco %1 não está disponível";

// `ultimo` is the last index allowed: Count() - 1 to reach a title, Count() to insert, which
// permits appending. In an empty list the former is -1, so every index raises.
int IndiceAte(int indice, int ultimo)
{
    if (indice < 0 || indice > ultimo)
        Raise(QString("Índice fora da lista (%1)").arg(indice));
    return indice;
}

// Columns are counted in characters: a line that an editor saved as UTF-8 reads as UTF-8, any other as the bank
// writes it, whatever the file's other lines are.
QStringList LinhasDoArquivo(const QString& caminho)
{
    return ReadRecords(caminho, {240, 400});
}

// Needs LayoutArquivo to be set already, since the layout decides where the mark of a return and
// the bank's code stand: columns 1 to 3 for CNAB240, 77 to 79 for CNAB400.
QString BancoDoRetorno(const TBolCobranca& cobranca, const QString& cabecalho)
{
    if (cobranca.LayoutArquivo == laOutro)
        NaoERetorno(cobranca, " com layout CNAB240 ou CNAB400");
    if (cobranca.LayoutArquivo == laCNAB240 && Cut(cabecalho, 143, 143) != "2")
        NaoERetorno(cobranca, " com layout CNAB240");
    if (cobranca.LayoutArquivo == laCNAB400 && !cabecalho.startsWith(InicioRetorno400))
        NaoERetorno(cobranca, " com layout CNAB400");
    return cobranca.LayoutArquivo == laCNAB240 ? Cut(cabecalho, 1, 3) : Cut(cabecalho, 77, 79);
}

} // namespace

TBolTitulo& TBolTituloList::GetItem(int Index) const
{
    return *itens[IndiceAte(Index, Count() - 1)];
}

// Compares addresses, not contents: an equal copy is not found, nor is the object that was passed
// to Add.
int TBolTituloList::IndexOf(const TBolTitulo& ATitulo) const
{
    const auto item = std::ranges::find(itens, &ATitulo, &std::unique_ptr<TBolTitulo>::get);
    return item == itens.end() ? -1 : static_cast<int>(item - itens.begin());
}

int TBolTituloList::Add(const TBolTitulo& ATitulo)
{
    itens.emplace_back(std::make_unique<TBolTitulo>())->Assign(ATitulo);
    return Count() - 1;
}

void TBolTituloList::Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo)
{
    itens.insert(itens.begin() + IndiceAte(Index, Count()), std::move(ATitulo));
}

// The title replaced is destroyed, and references to it from GetItem end with it.
void TBolTituloList::SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo)
{
    itens[IndiceAte(Index, Count() - 1)] = std::move(ATitulo);
}

// If `ATitulo` is in the list it is destroyed here, so the caller must not use the reference
// afterwards.
int TBolTituloList::Remove(const TBolTitulo& ATitulo)
{
    const int indice = IndexOf(ATitulo);
    if (indice >= 0)
        itens.erase(itens.begin() + indice);
    return indice;
}

bool TBolCobranca::GerarRemessa()
{
    if (Titulos.Count() == 0)
        Raise("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia");
    // Only the test remittance is kept; any other movement, the initial tmRetorno included,
    // becomes tmRemessa.
    if (TipoMovimento != tmRemessaTeste)
        TipoMovimento = tmRemessa;

    const Banco& banco = RegrasDoBanco(Titulos.GetItem(0).Conta().Banco.Codigo, BancoSemArquivos);
    if (!banco.Arquivos)
        ErroDoBanco("Geração de arquivo remessa não está disponível para o banco %1 - %2", banco);
    TStringList remessa;
    if (!banco.Arquivos->GerarRemessa(banco, *this, remessa))
        return false;
    // Reached only when the bank has produced its lines, so a refusal leaves an existing file
    // untouched.
    remessa.SaveToFile(NomeArquivo);
    return true;
}

bool TBolCobranca::LerRetorno()
{
    // Cleared before the file is looked for, so a missing file also leaves the list empty.
    Titulos.Clear();
    if (!FileExists(NomeArquivo))
        Raise(QString("O arquivo %1 não foi localizado").arg(NomeArquivo));
    const QStringList retorno = LinhasDoArquivo(NomeArquivo);
    // Also keeps an empty file from reaching `retorno[0]` below.
    if (retorno.size() <= 2)
        return false;

    const qsizetype tamanho = retorno[0].size();
    // The first line's length alone decides the layout, replacing whatever the caller had set.
    LayoutArquivo = tamanho == 240 ? laCNAB240 : tamanho == 400 ? laCNAB400 : laOutro;
    const QString codigo = BancoDoRetorno(*this, retorno[0]);
    TipoMovimento = tmRetorno;

    const Banco& banco = RegrasDoBanco(codigo, BancoSemArquivos);
    if (!banco.Arquivos)
        ErroDoBanco("Processamento de arquivo retorno não está disponível para o banco %1 - %2", banco);
    // A bank that reads nothing says so: a return whose titles were never read is not reported as read.
    return banco.Arquivos->LerRetorno(banco, *this, retorno);
}
