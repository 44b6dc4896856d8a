// The lots and validities of an incoming item: its received quantity split by product, with the validity and the
// manufacturer's lot of each. Each lot row is written as soon as it is posted or deleted.
#pragma once

#include "frame/Frame.h"

class TF_Nota_Entrada_Detalhe_Item_Novo;

class TLotesItem {
public:
    explicit TLotesItem(TF_Nota_Entrada_Detalhe_Item_Novo& editor);

    Layout Arranjo();
    /// The lots of the editor's item, and their total.
    void Abre();
    /// The update statement by the note's origin: a note that came back from a customer changes only validities.
    void ConfiguraOrigem(bool devolucao);
    /// The lot tab became the current one: the first lots of an item that has none are made in the database.
    void AbaAtivada();
    /// The check of the editor's close: false, after saying so, when the lots do not add up to the stock quantity.
    bool ConfereTotal();

    void b_AdicionaLoteClick();
    void b_ModificaLoteClick();
    void b_ExcluiLoteClick();

    TQuery Q_LoteValidade;
    TQuery Q_TotalLote;
    TDBGrid DBGrid2;
    TSpeedButton b_AdicionaLote, b_ModificaLote, b_ExcluiLote;
    TDBText txtTotalLote, txtUnidade;
    TMenuItem Adiciona2, Exclui2;
    TPopupMenu PopupLote;

private:
    void DBGrid2ColExit();
    void Formata();
    void Q_LoteValidadeBeforePost();
    void Q_LoteValidadeAfterPost();
    void AbreTotal();
    int contaProdutosUnidadeMaterial();
    /// Rejects the post with the message and the column selected.
    [[noreturn]] void Recusa(const QString& mensagem, const QString& coluna);

    TF_Nota_Entrada_Detalhe_Item_Novo& editor;
    bool saindoDaColuna = false;
};
