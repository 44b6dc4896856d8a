// The titles of one remittance file for a bank, or of one return file from it.
#pragma once

#include "finance/boleto/Titulo.h"

#include <memory>
#include <vector>

/// An index outside the list raises an error.
class TBolTituloList {
public:
    int Count() const { return static_cast<int>(itens.size()); }
    TBolTitulo& GetItem(int Index) const;
    int IndexOf(const TBolTitulo& ATitulo) const;

    /// Appends what TBolTitulo::Assign copies, and gives its index.
    int Add(const TBolTitulo& ATitulo);
    void Insert(int Index, std::unique_ptr<TBolTitulo> ATitulo);
    void SetItem(int Index, std::unique_ptr<TBolTitulo> ATitulo);
    /// Gives the index that the title had, or -1.
    int Remove(const TBolTitulo& ATitulo);
    void Clear() { itens.clear(); }

private:
    std::vector<std::unique_ptr<TBolTitulo>> itens;
};

struct TBolCobranca {
    QString NomeArquivo;
    qint64 NumeroArquivo = 0;
    TDateTime DataArquivo;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;
    TBolTituloList Titulos;

    /// Writes NomeArquivo for the first title's bank. False, and no file, when that bank has nothing to write.
    bool GerarRemessa();
    /// Replaces the titles by those of NomeArquivo. False when the file has no room for a title, or is not read for
    /// its bank. After an error, the titles before the faulty one are there.
    bool LerRetorno();
    TStringList Relatorio() const;
};
